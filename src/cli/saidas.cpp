#include "cli/saidas.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace quivelar {

namespace {

// Whether two paths name one file: the same file when both exist, else the same path once links and ".."
// are resolved.
bool MesmoArquivo(const std::filesystem::path& a, const std::filesystem::path& b) {
    std::error_code erro;
    if (std::filesystem::exists(a, erro) && std::filesystem::exists(b, erro))
        return std::filesystem::equivalent(a, b, erro);
    const auto canonico_a = std::filesystem::weakly_canonical(a, erro);
    if (erro) return a == b;
    const auto canonico_b = std::filesystem::weakly_canonical(b, erro);
    return !erro && canonico_a == canonico_b;
}

// Why the file `caminho` cannot be written (its folder missing, not a folder, or taking no writing; the path
// a folder itself), or an empty text. The file is written beside its place and renamed into it, so its folder
// is what must take the writing.
std::string ConfereGravavel(std::string_view opcao, const std::filesystem::path& caminho) {
    std::error_code erro;
    const std::string nome = caminho.string();
    if (std::filesystem::is_directory(caminho, erro))
        return std::string(opcao) + ": " + nome + " é uma pasta; indique um arquivo.";
    const std::filesystem::path pasta = caminho.has_parent_path() ? caminho.parent_path() : ".";
    if (!std::filesystem::exists(pasta, erro))
        return std::string(opcao) + ": a pasta " + pasta.string() + " não existe.";
    if (!std::filesystem::is_directory(pasta, erro))
        return std::string(opcao) + ": " + pasta.string() + " não é uma pasta.";
    if (::access(pasta.c_str(), W_OK | X_OK) != 0)
        return std::string(opcao) + ": não é possível gravar na pasta " + pasta.string() + ": " +
               std::strerror(errno) + ".";
    return {};
}

} // namespace

std::string ConfereSaidas(const std::filesystem::path& entrada, std::span<const SaidaPedida> saidas) {
    for (std::size_t i = 0; i < saidas.size(); ++i) {
        const SaidaPedida& saida = saidas[i];
        if (saida.caminho.empty() || saida.caminho == kSaidaPadrao) continue;
        if (MesmoArquivo(saida.caminho, entrada))
            return std::string(saida.opcao) + " gravaria sobre o arquivo de entrada (" +
                   saida.caminho.string() + "); indique outro arquivo.";
        for (std::size_t j = 0; j < i; ++j)
            if (!saidas[j].caminho.empty() && MesmoArquivo(saida.caminho, saidas[j].caminho))
                return std::string(saidas[j].opcao) + " e " + std::string(saida.opcao) +
                       " gravariam no mesmo arquivo (" + saida.caminho.string() +
                       "); indique arquivos diferentes.";
        if (std::string motivo = ConfereGravavel(saida.opcao, saida.caminho); !motivo.empty()) return motivo;
    }
    return {};
}

bool PdfSemQt(bool pedido, std::string_view opcoes, std::ostream& erro) {
#ifdef QUIVELAR_COM_JANELA
    (void)pedido, (void)opcoes, (void)erro;
    return false;
#else
    if (pedido)
        erro << "quivelar: esta versão foi compilada sem Qt e não grava relatórios em PDF (" << opcoes
             << ").\n";
    return pedido;
#endif
}

bool SaidasAceitas(const std::filesystem::path& entrada, std::span<const SaidaPedida> saidas,
                   std::ostream& erro) {
    const std::string conflito = ConfereSaidas(entrada, saidas);
    if (!conflito.empty()) erro << "quivelar: " << conflito << '\n';
    return conflito.empty();
}

} // namespace quivelar
