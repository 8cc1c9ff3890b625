// A connection that serves one remote file from memory, or fails every download with a code; uploads and the
// rest do nothing.
#pragma once

#include <optional>
#include <string>

#include "base/arquivo.h"
#include "transmission/conexao_sftp.h"

namespace quivelar::teste {

class ConexaoFalsa : public ConexaoSftp {
public:
    std::optional<std::string> conteudo; // nothing: the download fails with `codigo_falha`
    int codigo_falha = SFTP_NAO_ENCONTRADO;
    std::string pedido; // the remote path last asked for

    void Conecta(const ParametrosConexao&) override {}
    void Baixa(std::string_view remoto, const std::filesystem::path& local) override {
        pedido = remoto;
        if (!conteudo) throw ErroSftp(codigo_falha, std::string(TextoCodigoSftp(codigo_falha)));
        GravaArquivoAtomico(local, *conteudo);
    }
    void Envia(const std::filesystem::path&, std::string_view, const ProgressoEnvio&) override {}
    void Desconecta() noexcept override {}
};

} // namespace quivelar::teste
