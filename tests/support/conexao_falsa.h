// A connection that serves one remote file from memory, or fails every download with a code, and keeps in
// memory what is uploaded to it; the rest does nothing.
#pragma once

#include <map>
#include <optional>
#include <string>

#include "base/arquivo.h"
#include "transmission/conexao_sftp.h"

namespace quivelar::teste {

class ConexaoFalsa : public ConexaoSftp {
public:
    std::optional<std::string> conteudo; // nothing: the download fails with `codigo_falha`
    int codigo_falha = SFTP_NAO_ENCONTRADO;
    std::string pedido;                          // the remote path last asked for
    std::map<std::string, std::string> enviados; // remote path -> the bytes uploaded there

    void Conecta(const ParametrosConexao&) override {}
    void Baixa(std::string_view remoto, const std::filesystem::path& local) override {
        pedido = remoto;
        if (!conteudo) throw ErroSftp(codigo_falha, std::string(TextoCodigoSftp(codigo_falha)));
        GravaArquivoAtomico(local, *conteudo);
    }
    void Envia(const std::filesystem::path& local, std::string_view remoto,
               const ProgressoEnvio& progresso) override {
        std::string& bytes = enviados[std::string(remoto)];
        bytes = LeArquivo(local);
        progresso(bytes.size(), bytes.size());
    }
    void Desconecta() noexcept override {}
};

} // namespace quivelar::teste
