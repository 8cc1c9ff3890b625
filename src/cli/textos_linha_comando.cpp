/*
 * Puts the CLI11 parser's help and error texts into Portuguese. PreparaTextos relabels the help
 * formatter, sets the help and version flags and the footer, and installs MensagemUsoIncorreto as
 * the failure message. That function reports an unknown command by name, or translates the
 * parser's message through an ordered table of regular expressions, and points to the help of the
 * command in use.
 */
#include "cli/textos_linha_comando.h"

#include <regex>

#include "cli/versao.h"

namespace quivelar {

namespace {

constexpr const char* kRodape = R"(Códigos de saída:
  0  aceito sem advertências (ou relatório gravado, mídia criada, extrato mostrado, mídia enviada,
     versão aceita pelo servidor)
  1  aceito com advertências
  2  rejeitado
  3  cancelado: uma mensagem diz por quê
  4  uso incorreto
Com vários arquivos ou uma pasta, uma linha por arquivo e o pior código dos arquivos.

Variáveis de ambiente:
  QUIVELAR_HOME           pasta do programa (senão $XDG_DATA_HOME/quivelar ou ~/.local/share/quivelar)
  QUIVELAR_PAGINA         endereço da página do programa, aberta pelo link da janela principal
  QUIVELAR_SFTP_SERVIDOR  servidor do Estado            QUIVELAR_SFTP_PORTA    porta SSH (22)
  QUIVELAR_SFTP_USUARIO   conta                         QUIVELAR_SFTP_SENHA    senha
  QUIVELAR_SFTP_CHAVE     arquivo da chave privada      QUIVELAR_SFTP_HOSTS    arquivo known_hosts
  (as de conexão substituem as de transmissao.ini, na pasta do programa)

Sem argumentos, abre a janela principal. Manual: man quivelar)";

// The parser's messages (CLI11) and theirs in Portuguese; "$1" and "$2" are the parts they name.
struct Traducao {
    const char* ingles;
    const char* portugues;
};
// Entries are tried in order, and the first one matching the whole message wins; "$1" and "$2" are
// regex_replace back-references. For example, "--x: Value 9 not in range 1 to 4" becomes "--x:
// valor 9 inválido (aceita de 1 a 4)".
constexpr Traducao kTraducoes[] = {
    {"A subcommand is required", "indique um comando"},
    {"(.+) is required", "falta $1"},
    {"The following argument was not expected: (.+)", "argumento inesperado: $1"},
    {"The following arguments were not expected: (.+)", "argumentos inesperados: $1"},
    {"(.+) requires (.+)", "$1 só vale com $2"},
    {"(.+): \\d+ required .* missing", "$1 pede um valor"},
    {"Expected exactly \\d+ arguments? to (.+), got \\d+", "$1 pede um valor"},
    {"(.+): Value (.+) not in range (.+) to (.+)", "$1: valor $2 inválido (aceita de $3 a $4)"},
    {"(.+): Check (.+) value in \\{.*\\} FAILED", "$1: $2 não é uma das escolhas"},
    {"Could not convert: (.+) = (.+)", "$1: valor $2 inválido"},
    {"(.+): (.+) not in \\{.*\\}", "$1: $2 não é uma das escolhas"},
    {"(.+) excludes (.+)", "$1 não vale com $2"},
    {"(.+) was given a disallowed flag override", "$1 não aceita valor"},
    {"(.+): (data .+ inválida)", "$1: $2"}, // our own checks' texts
};

// regex_match needs the whole message to match, and each pattern is compiled on every call; a
// message with no match is kept in parentheses after a general text.
std::string Traduz(const std::string& mensagem) {
    for (const auto& t : kTraducoes) {
        const std::regex ingles(t.ingles);
        if (std::regex_match(mensagem, ingles)) return std::regex_replace(mensagem, ingles, t.portugues);
    }
    return "argumentos inválidos (" + mensagem + ")";
}

} // namespace

std::string MensagemUsoIncorreto(const CLI::App* app, const CLI::Error& erro) {
    // The parser asks for a command when the first argument names none.
    if (app != nullptr && app->get_subcommands().empty() && !app->remaining().empty())
        return "quivelar: comando desconhecido: " + app->remaining().front() + "\nVeja quivelar --help.\n";
    std::string ajuda = "quivelar --help";
    // Once a command has been parsed, the message points to that command's own help.
    if (app != nullptr && !app->get_subcommands().empty())
        ajuda = "quivelar " + app->get_subcommands().front()->get_name() + " --help";
    return "quivelar: " + Traduz(erro.what()) + "\nVeja " + ajuda + ".\n";
}

void PreparaTextos(CLI::App& app) {
    const auto formato = app.get_formatter();
    formato->label("Usage", "Uso");
    formato->label("OPTIONS", "OPÇÕES");
    formato->label("SUBCOMMAND", "COMANDO");
    formato->label("SUBCOMMANDS", "COMANDOS");
    formato->label("Positionals", "Argumentos");
    formato->label("REQUIRED", "OBRIGATÓRIO");
    formato->label("Needs", "Exige");
    formato->label("Excludes", "Exclui");
    formato->label("Env", "Variável");
    formato->label("TEXT", "ARQUIVO");
    formato->label("UINT", "N");
    formato->column_width(34);
    // Options added afterwards are listed under the heading "Opções".
    app.option_defaults()->group("Opções");
    app.set_help_flag("-h,--help", "Mostra esta ajuda e sai");
    app.set_version_flag("--version", "quivelar " + std::string(kNumeroVersao),
                         "Mostra a versão do programa e sai");
    app.footer(kRodape);
    // Every parse error from `app` is then written through MensagemUsoIncorreto.
    app.failure_message(MensagemUsoIncorreto);
}

} // namespace quivelar
