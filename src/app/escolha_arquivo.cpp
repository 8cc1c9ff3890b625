/*
 * Provides the file choosers that the commands use and the test of whether a file can be written
 * in place. PastaInicial picks the folder a chooser opens in. EscolheArquivoExistente and
 * EscolheArquivoNaPasta ask through Interacao, update the remembered location or folder, and
 * refuse a chosen path that ArquivoEscolhidoLegivel rejects. VerificaGravacao runs the three
 * OperacoesGravacao steps in order, and asks again for as long as a read-only medium is being
 * unprotected. OperacoesSistema carries out those steps with POSIX calls, and another
 * OperacoesGravacao can be passed in its place.
 */
#include "app/escolha_arquivo.h"

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "app/pastas.h"
#include "app/validacao_arquivo.h"
#include "base/cp1252.h"

namespace quivelar {

namespace {

constexpr std::string_view kTituloAbrir = "Abrir";

class OperacoesSistema final : public OperacoesGravacao {
public:
    // Only the owner's write bit is added and the other permission bits are kept, so mode 0444
    // becomes 0644. Masking with 07777 drops the file-type bits before chmod.
    int PermiteGravacao(const std::filesystem::path& caminho) override {
        struct stat info {};
        if (::stat(caminho.c_str(), &info) != 0) return errno;
        if ((info.st_mode & S_IWUSR) != 0) return 0;
        if (::chmod(caminho.c_str(), (info.st_mode & 07777) | S_IWUSR) != 0) return errno;
        return 0;
    }

    // access checks the process's real user and group IDs.
    int PermissaoGravacao(const std::filesystem::path& caminho) override {
        return ::access(caminho.c_str(), W_OK) == 0 ? 0 : errno;
    }

    // An empty file reads 0 bytes and writes nothing, so it passes once it opens O_RDWR. Otherwise
    // the same byte goes back, so the content stays the same while the write itself is tried.
    int RegravaPrimeiroByte(const std::filesystem::path& caminho) override {
        const int fd = ::open(caminho.c_str(), O_RDWR | O_CLOEXEC);
        if (fd < 0) return errno;
        int erro = 0;
        char byte = 0;
        const ssize_t lidos = ::pread(fd, &byte, 1, 0);
        // This is an error when the read failed, or when one byte was read but the write did not
        // write exactly one.
        if (lidos < 0 || (lidos == 1 && ::pwrite(fd, &byte, 1, 0) != 1)) erro = errno;
        // A failing close is reported only when no earlier step failed.
        if (::close(fd) != 0 && erro == 0) erro = errno;
        return erro;
    }
};

// The mount point of the filesystem that holds `caminho`: the medium the person can unprotect.
std::filesystem::path PontoMontagem(const std::filesystem::path& caminho) {
    std::error_code ignorado;
    std::filesystem::path atual = std::filesystem::absolute(caminho, ignorado).lexically_normal();
    struct stat info {};
    if (::stat(atual.c_str(), &info) != 0) return caminho.parent_path();
    const dev_t dispositivo = info.st_dev;
    while (atual.has_relative_path()) {
        const auto acima = atual.parent_path();
        if (::stat(acima.c_str(), &info) != 0 || info.st_dev != dispositivo) break;
        atual = acima;
    }
    return atual;
}

void MostraErroSistema(Interacao& interacao, int erro) {
    // The message is the errno number followed by strerror's text converted to Windows-1252, for
    // example "30: " plus the text.
    interacao.Mensagem({}, {std::to_string(erro) + ": " + Utf8ParaCp1252(std::strerror(erro))}, Botoes::OK);
}

bool TentaNovamenteMidiaProtegida(Interacao& interacao, const std::filesystem::path& caminho) {
    const std::string pergunta =
        std::string(
            "Não é possivel gravar no disco porque ele está protegido contra gravação. Remova a proteção "_cp
            "contra gravação da unidade '"_cp) +
        Utf8ParaCp1252(PontoMontagem(caminho).string()) + "'. Tentar novamente?";
    return interacao.Mensagem({}, {pergunta}, Botoes::SIM_NAO) == Resposta::SIM;
}

} // namespace

// The error_code overloads make a missing or unreadable path count as not a folder instead of
// throwing. For a remembered "/home/x/notas.txt ", the trimmed path is not a folder, its parent
// /home/x is, so the chooser opens there.
std::filesystem::path PastaInicial(std::string_view lembrado, const std::filesystem::path& pasta_padrao) {
    const std::filesystem::path caminho = Cp1252ParaUtf8(SemBrancos(lembrado));
    std::error_code erro;
    if (!caminho.empty() && std::filesystem::is_directory(caminho, erro)) return caminho;
    if (caminho.has_parent_path() && std::filesystem::is_directory(caminho.parent_path(), erro))
        return caminho.parent_path();
    return pasta_padrao;
}

std::filesystem::path EscolheArquivoExistente(Interacao& interacao, std::string_view filtro,
                                              std::string& lembrado,
                                              const std::filesystem::path& pasta_padrao) {
    const PedidoArquivo pedido{std::string(kTituloAbrir), std::string(filtro),
                               PastaInicial(lembrado, pasta_padrao)};
    std::filesystem::path escolhido = interacao.EscolheArquivo(pedido);
    if (escolhido.empty()) return {};
    // The choice is remembered before the readability check, so even a refused file becomes the
    // next starting point.
    lembrado = Utf8ParaCp1252(escolhido.string());
    if (!ArquivoEscolhidoLegivel(interacao, escolhido)) return {};
    return escolhido;
}

std::filesystem::path EscolheArquivoNaPasta(Interacao& interacao, std::string_view filtro,
                                            std::filesystem::path& pasta) {
    const PedidoArquivo pedido{std::string(kTituloAbrir), std::string(filtro), pasta, {}};
    std::filesystem::path escolhido = interacao.EscolheArquivo(pedido);
    if (escolhido.empty()) return {};
    std::error_code erro;
    // The folder changes only when the chosen file's parent is an existing folder, and it changes
    // before the readability check.
    if (std::filesystem::is_directory(escolhido.parent_path(), erro)) pasta = escolhido.parent_path();
    if (!ArquivoEscolhidoLegivel(interacao, escolhido)) return {};
    return escolhido;
}

std::filesystem::path EscolheArquivoTexto(Sessao& sessao) {
    // The settings file of a first start remembers the program folder itself: no file was chosen yet, and the
    // chooser starts in the user's home folder.
    const bool nenhum =
        SemBrancos(sessao.ultimo_arquivo_texto) == Utf8ParaCp1252(sessao.pastas.programa.string());
    if (!nenhum)
        return EscolheArquivoExistente(sessao.interacao, kFiltroArquivoTexto, sessao.ultimo_arquivo_texto,
                                       sessao.pastas.programa);
    // A local string keeps the program-folder marker in the session when the person cancels. Only
    // a real choice replaces it.
    std::string escolhido;
    auto arquivo = EscolheArquivoExistente(sessao.interacao, kFiltroArquivoTexto, escolhido,
                                           PastaUsuario(sessao.pastas.programa));
    if (!escolhido.empty()) sessao.ultimo_arquivo_texto = escolhido;
    return arquivo;
}

bool VerificaGravacao(Interacao& interacao, const std::filesystem::path& caminho) {
    OperacoesSistema sistema;
    return VerificaGravacao(interacao, caminho, sistema);
}

// EROFS, a read-only filesystem, is the write-protected medium: it may be unprotected and the test repeated.
bool VerificaGravacao(Interacao& interacao, const std::filesystem::path& caminho,
                      OperacoesGravacao& operacoes) {
    // Each pass runs the steps in order. A PermiteGravacao error other than EROFS is shown, but
    // the test goes on. A PermissaoGravacao error other than EROFS gives false without a message.
    // RegravaPrimeiroByte decides the result unless it returns EROFS. EROFS from PermiteGravacao
    // skips to the question, and "Sim" repeats the whole pass.
    for (;;) {
        int erro = operacoes.PermiteGravacao(caminho);
        if (erro != 0 && erro != EROFS) MostraErroSistema(interacao, erro);
        if (erro != EROFS) {
            erro = operacoes.PermissaoGravacao(caminho);
            if (erro != 0 && erro != EROFS) return false;
            erro = operacoes.RegravaPrimeiroByte(caminho);
            if (erro != EROFS) return erro == 0;
        }
        if (!TentaNovamenteMidiaProtegida(interacao, caminho)) return false;
    }
}

} // namespace quivelar
