#include "alvos.h"
#include "programa_isolado.h"

#include "base/arquivo.h"
#include "support/conexao_falsa.h"
#include "support/pasta_temporaria.h"
#include "transmission/config_servidor.h"

namespace quivelar::fuzz {

// Whatever the server serves as its configuration, it is read (or the defaults stand in), the local copy is
// gone afterwards, and the record read writes back to 2033 bytes that read the same.
void ExecutaConfigServidor(std::string_view entrada) {
    teste::PastaTemporaria trabalho;
    teste::ConexaoFalsa conexao;
    conexao.conteudo = std::string(entrada);
    const ConfigServidor lida = AbreArquivoConfiguracao(conexao, trabalho.Caminho(), "/prog");
    Exige(std::filesystem::is_empty(trabalho.Caminho()), "the downloaded copy was left behind");
    const std::string gravada = GravaConfigServidor(lida);
    Exige(gravada.size() == kTamanhoConfigServidor, "the record written is not 2033 bytes");
    Exige(GravaConfigServidor(LeConfigServidor(gravada)) == gravada, "the record written reads otherwise");
    if (entrada.size() < kTamanhoConfigServidor)
        Exige(gravada == GravaConfigServidor(ConfigServidorPadrao("/prog")),
              "a short record is not the defaults");
}

// The defaults, a configuration of a server that accepts this program and its media, and one cut short.
void SemeiaConfigServidor(const std::filesystem::path& destino, const std::filesystem::path&) {
    ConfigServidor atual = ConfigServidorPadrao("/srv/sftp");
    atual.instancia = "07";
    atual.pasta_remota = "entrada";
    atual.versao_maxima = "52 ";
    atual.midia_n.maxima = "N52  ";
    const std::string padrao = GravaConfigServidor(ConfigServidorPadrao("/prog"));
    GravaArquivoAtomico(destino / "padrao.txt", padrao);
    GravaArquivoAtomico(destino / "atual.txt", GravaConfigServidor(atual));
    GravaArquivoAtomico(destino / "curta.txt", padrao.substr(0, 1000));
}

} // namespace quivelar::fuzz
