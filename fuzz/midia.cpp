#include "alvos.h"
#include "arquivos_magneticos.h"
#include "programa_isolado.h"

#include <algorithm>

#include "app/cria_midia.h"
#include "app/recibo_midia.h"
#include "app/validacao_arquivo.h"
#include "base/arquivo.h"
#include "media/descompactacao.h"
#include "media/formato_midia.h"
#include "media/integridade.h"
#include "support/midias.h"

namespace quivelar::fuzz {

namespace {

// The entries of a folder, by name.
std::vector<std::string> Conteudo(const std::filesystem::path& pasta) {
    std::vector<std::string> nomes;
    std::error_code erro;
    for (std::filesystem::directory_iterator it(pasta, erro), fim; !erro && it != fim; it.increment(erro))
        nomes.push_back(it->path().filename().string());
    std::sort(nomes.begin(), nomes.end());
    return nomes;
}

} // namespace

// A media opened as "Visualizar Recibo de  Midia" does: whatever it holds, the unpacking writes only into its
// folder of the work folder and nothing stays there; an extract is shown only of an intact media, and then
// drawn.
void ExecutaMidia(std::string_view entrada) {
    ProgramaIsolado programa;
    Sessao& sessao = programa.sessao;
    const auto midia = programa.pasta.Grava("midia.amd", entrada);
    const auto antes = Conteudo(programa.pasta.Caminho());
    const auto temp = Conteudo(sessao.pastas.temp);
    bool mostrado = false;
    const bool aberto = AbreReciboMidia(sessao, midia, [&](Sessao& s) {
        mostrado = true;
        DesenhaTodasAsPaginas(s.relatorio, s.dados);
    });
    Exige(aberto == mostrado, "an extract was shown but the opening failed, or the reverse");
    Exige(!mostrado || ConfereIntegridade(midia, [](int) {}).has_value(), "the extract of a corrupt media");
    Exige(!mostrado || sessao.relatorio.tipo == TipoRelatorio::EXTRATO, "a media shown as another report");
    Exige(Conteudo(programa.pasta.Caminho()) == antes, "the opening wrote beside the media");
    Exige(Conteudo(sessao.pastas.temp / "extraido").empty(), "an unpacked file stayed behind");
    for (const std::string& nome : Conteudo(sessao.pastas.temp))
        Exige(nome == "extraido" || nome == "criticas.tmp" || nome == "apt.aut" ||
                  std::find(temp.begin(), temp.end(), nome) != temp.end(),
              "the opening wrote an unknown file in the work folder");
}

// The media of each magnetic seed without rejections, as the program makes it; a plain ZIP archive; and a
// media whose entry climbs out of its folder.
void SemeiaMidia(const std::filesystem::path& destino, const std::filesystem::path& exemplos) {
    int numero = 0;
    for (const ArquivoMagnetico& magnetico : ArquivosMagneticos(exemplos)) {
        ProgramaIsolado programa;
        Sessao& sessao = programa.sessao;
        if (!ValidaArquivoTexto(sessao, programa.pasta.Grava("arquivo.txt", magnetico.conteudo))) continue;
        const auto midia = ConstroiMidia(sessao, programa.interacao);
        if (midia.empty()) continue;
        GravaArquivoAtomico(destino / ("midia" + std::to_string(++numero) + ".amd"), LeArquivo(midia));
    }
    teste::PastaTemporaria pasta;
    const std::string texto = teste::ArquivoAceito();
    GravaArquivoAtomico(destino / "zip.zip", teste::ArquivoZip({{"apt.aut", texto}}, pasta.Caminho()));
    CabecalhoMidia cabecalho;
    cabecalho.controle.tamanho_arquivo = static_cast<double>(texto.size());
    GravaArquivoAtomico(
        destino / "sobe.amd",
        teste::MidiaCom(cabecalho, teste::ArquivoZip({{"../apt.aut", texto}}, pasta.Caminho())));
}

} // namespace quivelar::fuzz
