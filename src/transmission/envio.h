// `ArquivoEnviar`: one media sent to the state's server under its protocol name.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "app/sessao.h"
#include "transmission/conexao_sftp.h"
#include "transmission/parametros_conexao.h"
#include "validation/framework/cabecalho.h"

namespace quivelar {

struct MidiaEnviada {
    std::string protocolo;
    std::filesystem::path caminho; // the media under its remote name, in its own folder
};

// Reads the connection settings and connects; checks that the media exists; fetches the server's
// configuration and applies its rule for the media's version (`controle.versao`); makes the protocol number
// (the session's clock, the random instance `aleatorio`, 0 to 10) and the remote name; uploads the media
// under that name into the configuration's remote folder with the progress display running. Only after the
// upload the media is renamed, in its own folder (it keeps its name where the folder refuses the renaming),
// and `controle` marked as sent to "TV" with date, time and protocol; nothing is written into the media here.
// Any failure is told ("   ERRO AO ENVIAR ARQUIVO", "- Erro (code): text", or the version rule's message)
// and changes nothing.
[[nodiscard]] std::optional<MidiaEnviada> ArquivoEnviar(Sessao& sessao, ConexaoSftp& conexao,
                                                        const Ambiente& ambiente,
                                                        const std::filesystem::path& midia,
                                                        CabecalhoControle& controle, int aleatorio);

} // namespace quivelar
