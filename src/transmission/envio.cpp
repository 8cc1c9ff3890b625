/*
 * Runs one upload of a media to the state's server. It reads the connection settings and connects,
 * then fetches the server's configuration and applies its version rule. It then makes the protocol
 * number and remote name, uploads with progress, and finally renames the local media and marks the
 * control header. Every path out of ArquivoEnviar disconnects. Failures of the system or of the
 * file system are shown through AvisaFalha.
 */
#include "transmission/envio.h"

#include <string>

#include "base/cp1252.h"
#include "transmission/config_servidor.h"
#include "transmission/progresso_envio.h"
#include "transmission/protocolo.h"
#include "transmission/versoes.h"

namespace quivelar {

namespace {

// The person's answer is dropped, since the box offers only OK.
void AvisaFalha(Interacao& interacao, int codigo, std::string_view texto) {
    (void)interacao.Mensagem(
        "", {"   ERRO AO ENVIAR ARQUIVO", "- Erro (" + std::to_string(codigo) + "): " + std::string(texto)},
        Botoes::OK);
}

} // namespace

std::optional<MidiaEnviada> ArquivoEnviar(Sessao& sessao, ConexaoSftp& conexao, const Ambiente& ambiente,
                                          const std::filesystem::path& midia, CabecalhoControle& controle,
                                          int aleatorio) {
    try {
        const ParametrosConexao parametros = LeParametrosConexao(sessao.pastas.programa, ambiente);
        conexao.Conecta(parametros);
        std::error_code erro;
        // The media is checked only after connecting, so a bad connection setting is told first.
        // The error_code keeps is_regular_file from throwing on a path it cannot inspect.
        if (midia.empty() || !std::filesystem::is_regular_file(midia, erro)) {
            Avisa(sessao.interacao, {std::string("Erro nos parametros iniciais da conexão."_cp)});
            conexao.Desconecta();
            return std::nullopt;
        }
        const ConfigServidor config =
            AbreArquivoConfiguracao(conexao, sessao.pastas.temp, sessao.pastas.programa);
        if (VerVersaoMidia(config, controle.versao, sessao.interacao) == DecisaoVersao::PARA) {
            conexao.Desconecta();
            return std::nullopt;
        }
        // The clock is read once, so the protocol number and the date and time written into
        // `controle` agree.
        const DataHora agora = sessao.relogio.Agora();
        MidiaEnviada enviada;
        enviada.protocolo = NumeroProtocolo(agora, aleatorio, config.instancia);
        const std::string nome = NomeRemoto(enviada.protocolo, parametros.usuario, controle.versao);
        const std::string pasta = config.pasta_remota;
        // With an empty remote folder, the remote path is the name alone.
        conexao.Envia(midia, pasta.empty() ? nome : pasta + "/" + nome,
                      [&](std::uint64_t enviados, std::uint64_t total) {
                          sessao.progresso.Processando(PorcentagemEnvio(enviados, total),
                                                       Processo::TRANSMISSAO,
                                                       " " + TextoBytesEnviados(total));
                      });
        conexao.Desconecta();
        // The media is on the server now, and the transmission goes on to be recorded: a folder that takes
        // no renaming keeps it under its own name.
        const std::filesystem::path renomeada = midia.parent_path() / nome;
        std::error_code erro_renomear;
        std::filesystem::rename(midia, renomeada, erro_renomear);
        // A failed rename is not an error: `caminho` then keeps the original path.
        enviada.caminho = erro_renomear ? midia : renomeada;
        // `controle` is changed only from here on, after the upload, so every earlier return
        // leaves it as it was.
        controle.situacao_remessa = kRemessaTransmitida;
        controle.destino_remessa = "TV";
        controle.data_hora_remessa = agora.Formata();
        controle.protocolo_remessa = enviada.protocolo;
        return enviada;
    } catch (const ErroSistema& erro) {
        conexao.Desconecta();
        AvisaFalha(sessao.interacao, erro.Codigo(), erro.what());
    } catch (const std::filesystem::filesystem_error& erro) {
        conexao.Desconecta();
        AvisaFalha(sessao.interacao, erro.code().value(), erro.what());
    }
    return std::nullopt;
}

} // namespace quivelar
