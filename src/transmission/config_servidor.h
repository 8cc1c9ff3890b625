// The server's configuration, "sftp/config.txt" on the state's server: a binary record of 2033 bytes
// (Windows-1252 texts of fixed width) with the server's instance code, the remote folder for uploads, the
// program and media versions the server accepts and the messages shown about them. When the server has none,
// the defaults stand in.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "transmission/conexao_sftp.h"

namespace quivelar {

inline constexpr std::size_t kTamanhoConfigServidor = 2033;
inline constexpr std::string_view kConfigServidorRemota = "sftp/config.txt";

// The versions of one kind of media ("N" or "S"): 5 characters each, kind letter first.
struct VersoesMidia {
    std::string minima;
    std::string mensagem_antiga; // the media's version is older than `minima`
    std::string maxima;
    std::string mensagem_desconhecida; // the media's version is newer than `maxima`
};

// Versions keep their width ("01 ", "N05  "); messages are held without surrounding blanks.
struct ConfigServidor {
    std::string instancia; // two digits; they end the protocol number
    std::int16_t nao_usado = 1001;
    std::string pasta_remota; // without surrounding blanks
    std::string versao_minima;
    std::string mensagem_versao_antiga;
    std::string mensagem_versao_nova; // a question: go on with the transmission?
    std::string versao_maxima;
    std::string mensagem_versao_desconhecida;
    VersoesMidia midia_n;
    VersoesMidia midia_s;
    std::string mensagem_versao_atual;
    std::string mensagem_versao_nova_aviso; // the same news without the question; not shown
};

// The defaults, for a server without a configuration: the remote folder is "dados" under `pasta_programa`.
[[nodiscard]] ConfigServidor ConfigServidorPadrao(const std::filesystem::path& pasta_programa);

// The first 2033 bytes of `bytes`; throws std::out_of_range when there are fewer.
[[nodiscard]] ConfigServidor LeConfigServidor(std::string_view bytes);

// The 2033 bytes of a configuration; texts longer than their field are cut.
[[nodiscard]] std::string GravaConfigServidor(const ConfigServidor& config);

// Fetches the server's configuration through the open connection into `pasta` (a work folder of this
// process), reads it and removes the local copy. A server without the file, or with one shorter than the
// record, gives the defaults; any other failure of the connection throws ErroSftp.
[[nodiscard]] ConfigServidor AbreArquivoConfiguracao(ConexaoSftp& conexao, const std::filesystem::path& pasta,
                                                     const std::filesystem::path& pasta_programa);

} // namespace quivelar
