/*
 * Validates many files at once by running one child `validar --json` process per file, at most a
 * limit at a time, and prints one line per file in the order the files were given. ArquivosDoLote
 * turns the names into a file list, expanding folders. Each Tarefa gets numbered output and error
 * files in a temporary PastaSaidas. The main loop starts tasks until the limit is reached, waits
 * for any child, marks the matching task ended, and then prints every finished task at the head of
 * the order. Documento reads a task's JSON, or builds a cancelled one when there is none; StatusDe
 * maps it to an exit status, and the batch returns the largest.
 */
#include "cli/lote.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "base/arquivo.h"
#include "base/erro.h"
#include "cli/json.h"
#include "cli/texto_saida.h"

extern char** environ; // NOLINT: the process's environment, passed to the validating processes

namespace quivelar {

namespace {

// The files of the batch: the files named, and the regular files of each folder named (not those whose name
// starts with "."), by name. A folder that cannot be read is told on `erro`; false then.
bool ArquivosDoLote(const std::vector<std::filesystem::path>& nomes,
                    std::vector<std::filesystem::path>& arquivos, std::ostream& erro) {
    // A name that is not a folder goes in as it is, a missing one included, since is_directory
    // then gives false; its own validation process deals with it.
    for (const auto& nome : nomes) {
        std::error_code falha;
        if (!std::filesystem::is_directory(nome, falha)) {
            arquivos.push_back(nome);
            continue;
        }
        std::vector<std::filesystem::path> da_pasta;
        // The error_code forms of construction, increment and is_regular_file stop the loop with
        // `falha` set instead of throwing, so a failure partway through a listing is reported as
        // an unreadable folder.
        for (std::filesystem::directory_iterator it(nome, falha), fim; !falha && it != fim;
             it.increment(falha))
            if (it->is_regular_file(falha) && !it->path().filename().string().starts_with("."))
                da_pasta.push_back(it->path());
        if (falha) {
            erro << "quivelar: " << nome.string() << ": não foi possível ler a pasta: " << falha.message()
                 << ".\n";
            return false;
        }
        // Directory order is unspecified, so a folder's files are sorted by path to keep the line
        // order repeatable; they take the folder's place among the names.
        std::sort(da_pasta.begin(), da_pasta.end());
        arquivos.insert(arquivos.end(), da_pasta.begin(), da_pasta.end());
    }
    return true;
}

// One file's validation: its process and where its output goes.
struct Tarefa {
    std::filesystem::path arquivo;
    std::filesystem::path saida, erro; // the process's standard output and error
    // Stays -1 for a task that could not start, so it never matches a pid from waitpid.
    pid_t pid = -1;
    int status = -1; // exit status once ended; 128 + signal for a process killed
    // Set when the process ended or could not start; only tasks with it set are printed.
    bool terminada = false;
};

// Starts `quivelar validar --json` on the task's file, at the batch's reference date when it has one; false
// (errno) when no process could be started.
bool Inicia(Tarefa& tarefa, const std::string& executavel, const std::string& data_referencia) {
    posix_spawn_file_actions_t acoes;
    posix_spawn_file_actions_init(&acoes);
    // The child reads /dev/null, so it never waits on the terminal; its output and messages go to
    // the task's files, truncated and created readable by the owner only.
    posix_spawn_file_actions_addopen(&acoes, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&acoes, STDOUT_FILENO, tarefa.saida.c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_addopen(&acoes, STDERR_FILENO, tarefa.erro.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0600);
    // posix_spawn wants non-const char*, so each argument is copied into a local string that
    // outlives the call. The argv is "programa validar --json [--data-referencia data] --
    // arquivo", and the "--" keeps a file name starting with "-" from being read as an option.
    std::string programa = executavel, comando = "validar", json = "--json", opcao = "--data-referencia",
                data = data_referencia, fim = "--", arquivo = tarefa.arquivo.string();
    std::vector<char*> argv = {programa.data(), comando.data(), json.data()};
    if (!data.empty()) argv.insert(argv.end(), {opcao.data(), data.data()});
    argv.insert(argv.end(), {fim.data(), arquivo.data(), nullptr});
    // posix_spawn returns its error number instead of setting errno; it is copied into errno so
    // the caller's strerror(errno) can name it.
    const int erro = posix_spawn(&tarefa.pid, executavel.c_str(), &acoes, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&acoes);
    errno = erro;
    return erro == 0;
}

// A read that fails with ErroSistema gives empty text, so a missing output file counts as no
// output.
std::string Conteudo(const std::filesystem::path& caminho) {
    try {
        return LeArquivo(caminho);
    } catch (const ErroSistema&) {
        return {};
    }
}

// The task's JSON document: the process's, or a cancelled run's made here when the process gave none (it
// could not start, or died).
nlohmann::json Documento(const Tarefa& tarefa, const std::string& falha_inicio) {
    // With exceptions off, invalid JSON gives a discarded value instead of throwing; only an
    // object with "codigo" is taken, so empty or cut-off output counts as none.
    auto documento = nlohmann::json::parse(Conteudo(tarefa.saida), nullptr, false);
    if (!documento.is_discarded() && documento.is_object() && documento.contains("codigo")) return documento;
    std::string causa = falha_inicio;
    // A start failure gives its own reason; otherwise, a status of 137, for example, reads as
    // signal 9 (137 − 128).
    if (causa.empty())
        causa = tarefa.status > 128
                    ? "o processo da validação terminou pelo sinal " + std::to_string(tarefa.status - 128)
                    : "o processo da validação não deu resultado";
    // The cancelled document is parsed back into JSON so that its line and status come out the
    // same way as a process's.
    return nlohmann::json::parse(JsonCancelado(tarefa.arquivo.string(), {{"Erro", {causa}}}));
}

void ImprimeLinha(const nlohmann::json& documento, const Tarefa& tarefa, bool json, std::ostream& saida) {
    if (json) {
        // An indent of -1 keeps the document on one line; the replace handler substitutes invalid
        // UTF-8 instead of throwing.
        saida << documento.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
        return;
    }
    // The name is escaped, so a tab or newline in it cannot split the line; a missing verdict
    // gives an empty field, and missing totals are printed as 0.
    saida << CampoTexto(tarefa.arquivo.string()) << '\t' << documento.value("veredito", "");
    if (const auto t = documento.find("totais"); t != documento.end())
        saida << '\t'
              << TextoTotais(t->value("lidos", 0), t->value("aceitos", 0), t->value("advertidos", 0),
                             t->value("rejeitados", 0));
    saida << '\n';
}

// Any other code, a missing one included, counts as cancelled.
int StatusDe(const nlohmann::json& documento) {
    const std::string codigo = documento.value("codigo", "");
    if (codigo == "aceito") return static_cast<int>(CodigoSaida::ACEITO_SEM_ADVERTENCIAS);
    if (codigo == "aceito_com_advertencias") return static_cast<int>(CodigoSaida::ACEITO_COM_ADVERTENCIAS);
    if (codigo == "rejeitado") return static_cast<int>(CodigoSaida::REJEITADO);
    return static_cast<int>(CodigoSaida::CANCELADO);
}

// A private folder for the processes' output under the system's temporary folder, removed at the end.
class PastaSaidas {
public:
    PastaSaidas() {
        // An empty TMPDIR counts as unset; mkdtemp fills in the X's of `modelo` in place and
        // creates the folder with mode 0700.
        const char* tmp = std::getenv("TMPDIR");
        std::string modelo = std::string(tmp && *tmp ? tmp : "/tmp") + "/quivelar-lote-XXXXXX";
        if (::mkdtemp(modelo.data()) == nullptr) throw ErroSistema(errno, "não foi possível criar " + modelo);
        caminho_ = modelo;
    }
    // Errors are ignored, so the destructor never throws.
    ~PastaSaidas() {
        std::error_code ignorado;
        std::filesystem::remove_all(caminho_, ignorado);
    }
    // A copy would remove the folder while the other still used it.
    PastaSaidas(const PastaSaidas&) = delete;
    PastaSaidas& operator=(const PastaSaidas&) = delete;
    [[nodiscard]] const std::filesystem::path& Caminho() const { return caminho_; }

private:
    std::filesystem::path caminho_;
};

} // namespace

bool PedeLote(const OpcoesValidar& opcoes) {
    std::error_code falha;
    // front() needs at least one name; one folder is also a batch.
    return opcoes.arquivos.size() > 1 || std::filesystem::is_directory(opcoes.arquivos.front(), falha);
}

CodigoSaida ComandoValidarLote(const OpcoesValidar& opcoes, std::ostream& saida, std::ostream& erro) {
    if (!opcoes.resumo_pdf.empty() || !opcoes.criticas_pdf.empty() || !opcoes.cfop_pdf.empty() ||
        !opcoes.gia_pdf.empty()) {
        erro << "quivelar: --resumo, --criticas, --cfop e --gia valem para a validação de um arquivo só.\n";
        return CodigoSaida::USO_INCORRETO;
    }
    // Children read /dev/null as stdin, so "-" cannot be passed on.
    if (std::find(opcoes.arquivos.begin(), opcoes.arquivos.end(), "-") != opcoes.arquivos.end()) {
        erro << "quivelar: a entrada padrão (-) só se valida sozinha.\n";
        return CodigoSaida::USO_INCORRETO;
    }
    std::vector<std::filesystem::path> arquivos;
    if (!ArquivosDoLote(opcoes.arquivos, arquivos, erro)) return CodigoSaida::CANCELADO;

    std::error_code falha;
    // The children run this same executable, found through the running process's /proc link.
    const std::string executavel = std::filesystem::read_symlink("/proc/self/exe", falha).string();
    // Held in an optional so it can be created inside the try yet live until the function returns,
    // which removes the folder.
    std::optional<PastaSaidas> pasta;
    try {
        if (falha) throw ErroSistema(falha.value(), "não foi possível achar o programa em /proc/self/exe");
        pasta.emplace();
    } catch (const ErroSistema& e) {
        erro << "quivelar: " << e.what() << ": " << std::strerror(e.Codigo()) << ".\n";
        return CodigoSaida::CANCELADO;
    }

    std::vector<Tarefa> tarefas(arquivos.size());
    std::vector<std::string> falhas_inicio(arquivos.size());
    for (std::size_t i = 0; i < tarefas.size(); ++i) {
        tarefas[i].arquivo = arquivos[i];
        // Files are named by index ("0.json", "1.erro"), so files with the same name in different
        // folders cannot collide.
        tarefas[i].saida = pasta->Caminho() / (std::to_string(i) + ".json");
        tarefas[i].erro = pasta->Caminho() / (std::to_string(i) + ".erro");
    }
    // hardware_concurrency may report 0, so it is raised to at least 1.
    const std::size_t limite =
        opcoes.tarefas > 0 ? opcoes.tarefas : std::max(1U, std::thread::hardware_concurrency());
    std::size_t proxima = 0, impressas = 0, rodando = 0;
    int pior = 0;
    while (impressas < tarefas.size()) {
        // A task that fails to start is marked ended with its reason and not counted as running,
        // so the loop moves on.
        for (; rodando < limite && proxima < tarefas.size(); ++proxima) {
            Tarefa& tarefa = tarefas[proxima];
            if (Inicia(tarefa, executavel, opcoes.data_referencia)) {
                ++rodando;
            } else {
                falhas_inicio[proxima] =
                    std::string("não foi possível iniciar a validação: ") + std::strerror(errno);
                tarefa.terminada = true;
            }
        }
        if (rodando > 0) {
            int status = 0;
            // Waits for any child; on EINTR it tries again, and any other failure ends the loop.
            const pid_t pid = ::waitpid(-1, &status, 0);
            if (pid < 0) {
                if (errno == EINTR) continue;
                break;
            }
            for (auto& tarefa : tarefas)
                if (tarefa.pid == pid && !tarefa.terminada) {
                    // A child killed by signal 15 gets status 143.
                    tarefa.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
                    tarefa.terminada = true;
                    --rodando;
                }
        }
        // Only the finished tasks at the head are printed, so the order matches the input: if task
        // 1 ends first, nothing is printed until task 0 ends, and then both are.
        for (; impressas < tarefas.size() && tarefas[impressas].terminada; ++impressas) {
            const Tarefa& tarefa = tarefas[impressas];
            const auto documento = Documento(tarefa, falhas_inicio[impressas]);
            ImprimeLinha(documento, tarefa, opcoes.json, saida);
            // Flushed so that each line comes before the messages of its file on erro.
            saida.flush();
            erro << Conteudo(tarefa.erro);
            if (!falhas_inicio[impressas].empty())
                erro << "quivelar: " << tarefa.arquivo.string() << ": " << falhas_inicio[impressas] << ".\n";
            // For files with statuses 0, 2 and 1, the batch returns 2.
            pior = std::max(pior, StatusDe(documento));
        }
    }
    return static_cast<CodigoSaida>(pior);
}

} // namespace quivelar
