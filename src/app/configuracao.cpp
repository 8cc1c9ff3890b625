#include "app/configuracao.h"

#include "base/arquivo.h"
#include "base/cp1252.h"
#include "base/erro.h"

namespace quivelar {

namespace {

constexpr std::string_view kNomeConfiguracao = "quivelar.ini";
constexpr std::string_view kMarcaConfiguracao = "52 ";

std::string PastaProgramaCp1252(const std::filesystem::path& pasta_programa) {
    return Utf8ParaCp1252(pasta_programa.string());
}

// Whether the bytes are a settings file: the mark, and a field of printable characters.
bool ConfiguracaoIntegra(std::string_view conteudo) {
    if (conteudo.size() != kTamanhoConfiguracao || conteudo.substr(0, 3) != kMarcaConfiguracao) return false;
    for (char c : conteudo.substr(3))
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) return false;
    return true;
}

} // namespace

std::string LeConfiguracao(const std::filesystem::path& pasta_programa) {
    const auto arquivo = pasta_programa / kNomeConfiguracao;
    std::error_code erro;
    if (std::filesystem::file_size(arquivo, erro) == kTamanhoConfiguracao && !erro) {
        try {
            const std::string conteudo = LeArquivo(arquivo);
            if (ConfiguracaoIntegra(conteudo))
                return std::string(SemBrancos(std::string_view(conteudo).substr(3)));
        } catch (const ErroSistema&) {
            // Unreadable: written anew below.
        }
    }
    const std::string programa = PastaProgramaCp1252(pasta_programa);
    GravaConfiguracao(pasta_programa, programa);
    return programa;
}

void GravaConfiguracao(const std::filesystem::path& pasta_programa, std::string_view ultimo_arquivo_texto) {
    std::string caminho(ultimo_arquivo_texto);
    if (caminho.size() > kTamanhoCaminhoConfiguracao) caminho = PastaProgramaCp1252(pasta_programa);
    if (caminho.size() > kTamanhoCaminhoConfiguracao) caminho.clear();
    std::string conteudo(kMarcaConfiguracao);
    conteudo += caminho;
    conteudo.resize(kTamanhoConfiguracao, ' ');
    try {
        GravaArquivoAtomico(pasta_programa / kNomeConfiguracao, conteudo);
    } catch (const ErroSistema&) {
        // The settings file only remembers a folder; losing it costs one more step in the next dialog.
    }
}

} // namespace quivelar
