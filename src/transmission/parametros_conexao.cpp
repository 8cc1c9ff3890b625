/*
 * Gathers the SFTP login settings from the program folder's settings file and from the
 * environment. Incomplete or unsafe settings are refused with an ErroSftp that names the file.
 * LeArquivoParametros parses the file into a name-to-value map. LeParametrosConexao lays the
 * non-empty environment values over that map and turns it into ParametrosConexao, checking the
 * port and the required values.
 */
#include "transmission/parametros_conexao.h"

#include <sys/stat.h>

#include <array>
#include <charconv>
#include <cstdlib>
#include <map>

#include "base/arquivo.h"
#include "base/cp1252.h"

namespace quivelar {

namespace {

struct Parametro {
    std::string_view nome;
    std::string_view variavel;
};

// The accepted names, each with the environment variable that overrides it. A file line with any
// other name is refused.
constexpr std::array<Parametro, 6> kParametros = {{
    {"servidor", "QUIVELAR_SFTP_SERVIDOR"},
    {"porta", "QUIVELAR_SFTP_PORTA"},
    {"usuario", "QUIVELAR_SFTP_USUARIO"},
    {"senha", "QUIVELAR_SFTP_SENHA"},
    {"chave", "QUIVELAR_SFTP_CHAVE"},
    {"hosts", "QUIVELAR_SFTP_HOSTS"},
}};

[[noreturn]] void Recusa(const std::filesystem::path& arquivo, std::string_view problema) {
    throw ErroSftp(SFTP_FALHA, Utf8ParaCp1252(arquivo.string()) + ": " + std::string(problema));
}

// Only the end drops '\r', so a file with CRLF line ends parses the same as one with LF.
std::string_view Apara(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t'))
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r'))
        s.remove_suffix(1);
    return s;
}

bool Conhecido(std::string_view nome) {
    for (const auto& p : kParametros)
        if (p.nome == nome) return true;
    return false;
}

// The values of the file by name; none when the file does not exist.
std::map<std::string, std::string, std::less<>> LeArquivoParametros(const std::filesystem::path& arquivo) {
    std::map<std::string, std::string, std::less<>> valores;
    std::error_code erro;
    // A missing file is no error: the environment alone may give every setting.
    if (!std::filesystem::exists(arquivo, erro)) return valores;
    std::string conteudo;
    try {
        conteudo = LeArquivo(arquivo);
    } catch (const ErroSistema& e) {
        throw ErroSftp(SFTP_FALHA, e.what());
    }
    std::string_view resto = conteudo;
    // `numero` counts blank and comment lines too, so a refused line is named by its place in the
    // file.
    for (int numero = 1; !resto.empty(); ++numero) {
        const std::size_t fim = resto.find('\n');
        const std::string_view linha = Apara(resto.substr(0, fim));
        // A last line without '\n' ends the loop by leaving `resto` empty.
        resto = fim == std::string_view::npos ? std::string_view{} : resto.substr(fim + 1);
        if (linha.empty() || linha.front() == '#' || linha.front() == ';') continue;
        const std::size_t igual = linha.find('=');
        const std::string_view nome = Apara(linha.substr(0, igual));
        // The message names only the line number, never the line's text, so a value of the file
        // cannot appear in it.
        if (igual == std::string_view::npos || !Conhecido(nome))
            Recusa(
                arquivo,
                "linha " + std::to_string(numero) +
                    std::string(
                        " não entendida; os nomes aceitos são servidor, porta, usuario, senha, chave e hosts"_cp));
        // A name repeated later replaces the earlier value.
        valores[std::string(nome)] = std::string(Apara(linha.substr(igual + 1)));
    }
    struct stat estado {};
    // Only a password held in the file itself is checked. 077 covers the group and other
    // permission bits, so mode 600 passes and 640 is refused. A failing stat skips the check.
    if (valores.contains("senha") && stat(arquivo.c_str(), &estado) == 0 && (estado.st_mode & 077) != 0)
        Recusa(arquivo, "guarda uma senha e pode ser lido por outros usuários; restrinja-o ao dono "_cp
                        "(chmod 600) ou use uma chave"_cp);
    return valores;
}

} // namespace

std::optional<std::string> AmbienteProcesso(std::string_view nome) {
    // The copy into std::string gives getenv the terminating null a string_view may lack, and the
    // value is copied out before returning.
    const char* valor = std::getenv(std::string(nome).c_str());
    if (valor == nullptr) return std::nullopt;
    return std::string(valor);
}

ParametrosConexao LeParametrosConexao(const std::filesystem::path& pasta_programa, const Ambiente& ambiente) {
    const auto arquivo = pasta_programa / kNomeParametrosConexao;
    auto valores = LeArquivoParametros(arquivo);
    // An environment variable set to an empty value does not override the file.
    for (const auto& p : kParametros)
        if (auto valor = ambiente(p.variavel); valor && !valor->empty())
            valores[std::string(p.nome)] = *valor;
    const auto valor = [&](std::string_view nome) {
        const auto i = valores.find(nome);
        return i == valores.end() ? std::string{} : i->second;
    };

    ParametrosConexao parametros;
    parametros.servidor = valor("servidor");
    parametros.usuario = valor("usuario");
    parametros.senha = valor("senha");
    // Relative names are joined to the program folder; an absolute name replaces the folder under
    // path's operator/.
    if (const std::string chave = valor("chave"); !chave.empty()) parametros.chave = pasta_programa / chave;
    parametros.servidores_conhecidos =
        pasta_programa / (valor("hosts").empty() ? "known_hosts" : valor("hosts"));
    if (const std::string porta = valor("porta"); !porta.empty()) {
        const auto [fim, erro] = std::from_chars(porta.data(), porta.data() + porta.size(), parametros.porta);
        // Trailing characters, as in "22x", are refused by the `fim` check; 0 and values above
        // 65535 are refused by the range check.
        if (erro != std::errc{} || fim != porta.data() + porta.size() || parametros.porta < 1 ||
            parametros.porta > 65535)
            Recusa(arquivo, "porta inválida: um número de 1 a 65535 (porta ou QUIVELAR_SFTP_PORTA)"_cp);
    }
    if (parametros.servidor.empty())
        Recusa(arquivo, "servidor do estado não configurado (servidor ou QUIVELAR_SFTP_SERVIDOR)"_cp);
    if (parametros.usuario.empty())
        Recusa(arquivo, "conta não configurada (usuario ou QUIVELAR_SFTP_USUARIO)"_cp);
    if (parametros.senha.empty() && parametros.chave.empty())
        Recusa(arquivo, "nem senha nem chave configurada (senha, chave, QUIVELAR_SFTP_SENHA ou "
                        "QUIVELAR_SFTP_CHAVE)"_cp);
    return parametros;
}

} // namespace quivelar
