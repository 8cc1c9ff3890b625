#include "alvos.h"
#include "programa_isolado.h"

#include "app/configuracao.h"
#include "base/arquivo.h"
#include "base/cp1252.h"

namespace quivelar::fuzz {

// Whatever the file held, the program starts with a path no longer than the field, leaves a settings file of
// 503 bytes behind, and reads the same path from it at the next start.
void ExecutaConfiguracao(std::string_view entrada) {
    teste::PastaTemporaria pasta;
    const auto arquivo = pasta.Grava("quivelar.ini", entrada);
    const std::string lembrado = LeConfiguracao(pasta.Caminho());
    Exige(lembrado.size() <= kTamanhoCaminhoConfiguracao, "the path read is longer than its field");
    Exige(LeArquivo(arquivo).size() == kTamanhoConfiguracao, "no settings file of 503 bytes was left");
    Exige(LeConfiguracao(pasta.Caminho()) == lembrado, "the next start reads another path");
}

// Settings files as the program writes them: the program folder's, an accented path, an empty one and one
// that fills the field.
void SemeiaConfiguracao(const std::filesystem::path& destino, const std::filesystem::path&) {
    const std::string caminhos[] = {"", "/home/ana/Documentos/sintegra/marco.txt",
                                    std::string("/dados/movimentação/março.txt"_cp),
                                    "/" + std::string(kTamanhoCaminhoConfiguracao - 1, 'a')};
    int numero = 0;
    for (const std::string& caminho : caminhos) {
        teste::PastaTemporaria pasta;
        GravaConfiguracao(pasta.Caminho(), caminho);
        GravaArquivoAtomico(destino / ("quivelar" + std::to_string(++numero) + ".ini"),
                            LeArquivo(pasta.Caminho() / "quivelar.ini"));
    }
}

} // namespace quivelar::fuzz
