// The file choosers of the commands and the writability test of a file.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "app/sessao.h"
#include "base/interacao.h"

namespace quivelar {

inline constexpr std::string_view kFiltroArquivoTexto =
    "arquivos textos (*.txt)|*.txt|todos os arquivos (*.*)|*.*";

// The folder a chooser starts in for the remembered location `lembrado` (Windows-1252): the folder itself,
// the folder of a file's path, else `pasta_padrao` when neither exists any more.
[[nodiscard]] std::filesystem::path PastaInicial(std::string_view lembrado,
                                                 const std::filesystem::path& pasta_padrao);

// Asks for a file with `filtro`, starting at the remembered location `lembrado`, which then remembers the
// chosen path. The chosen path; empty on cancel and, after "ARQUIVO NÃO ENCONTRADO", when no file exists
// there.
[[nodiscard]] std::filesystem::path EscolheArquivoExistente(Interacao& interacao, std::string_view filtro,
                                                            std::string& lembrado,
                                                            const std::filesystem::path& pasta_padrao);

// Asks for a file with `filtro`, starting in the folder `pasta`, which then becomes the chosen file's folder.
// The chosen path; empty on cancel and, after "ARQUIVO NÃO ENCONTRADO", when no file exists there.
[[nodiscard]] std::filesystem::path EscolheArquivoNaPasta(Interacao& interacao, std::string_view filtro,
                                                          std::filesystem::path& pasta);

// The text-file chooser of the validation command; remembers the choice in `ultimo_arquivo_texto`. Before any
// choice (the settings file remembers the program folder itself) it starts in the user's home folder.
[[nodiscard]] std::filesystem::path EscolheArquivoTexto(Sessao& sessao);

// The file-system steps of the writability test; each returns 0 or the errno of its failure.
class OperacoesGravacao {
public:
    virtual ~OperacoesGravacao() = default;
    // Gives the file its owner's write permission when it lacks it.
    [[nodiscard]] virtual int PermiteGravacao(const std::filesystem::path& caminho) = 0;
    // Whether the permissions let this process write the file.
    [[nodiscard]] virtual int PermissaoGravacao(const std::filesystem::path& caminho) = 0;
    // Reads the first byte and writes it back in place (an empty file is only opened for writing).
    [[nodiscard]] virtual int RegravaPrimeiroByte(const std::filesystem::path& caminho) = 0;
};

// True when the file can be written in place. A file without its owner's write permission gets it (a failure
// is shown as "errno: text"); when it still cannot be written the result is false. A file on a read-only
// filesystem (a write-protected medium) asks whether to try again after the protection of its mount point is
// removed; "Não" gives false.
[[nodiscard]] bool VerificaGravacao(Interacao& interacao, const std::filesystem::path& caminho);
[[nodiscard]] bool VerificaGravacao(Interacao& interacao, const std::filesystem::path& caminho,
                                    OperacoesGravacao& operacoes);

} // namespace quivelar
