// "Transmitir Midia do Quivelar via Internet" (`TransmiteMidia`): a media, chosen or just made, has its
// integrity checked, is confirmed by the person with a summary of whose file and which period it is, is sent
// to the state's server under its protocol number, and has the transmission recorded in itself
// (`RegistraProtocolo`); then its receipt is offered.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/relatorios.h"
#include "app/sessao.h"
#include "transmission/envio.h"

namespace quivelar {

// The workflow's two questions: whether to send the media, and whether to open its receipt once it is sent.
enum class PerguntaTransmissao { ENVIAR, ABRIR_RECIBO };
// Asks one of them; `linhas` (Windows-1252) are the text of a Yes/No box titled "Atenção".
using Pergunta = std::function<Resposta(PerguntaTransmissao, const std::vector<std::string>& linhas)>;

// Both questions as message boxes of `interacao`.
[[nodiscard]] Pergunta PerguntaPorMensagem(Interacao& interacao);

// What the workflow takes from beyond the session.
struct MeiosTransmissao {
    ConexaoSftp& conexao;
    Ambiente ambiente;      // where the connection settings may be overridden
    Pergunta pergunta;      // answers the two questions
    MostraRelatorio mostra; // shows the receipt, the media's extract
    int aleatorio = 0;      // the random instance of the protocol number, 0 to 10
};

// Sends the media `midia`. Nothing is sent when the media fails its integrity check ("ARQUIVO CORROMPIDO"),
// the person answers No, or the file changed while the question was open ("ARQUIVO ALTERADO": another
// length, or written or replaced since it was checked). After a sent media the session holds its control
// header marked as sent and `nome_midia` names it. The media sent (its protocol and path, under its new
// name) or none; a failure of the upload was told and recorded nothing.
[[nodiscard]] std::optional<MidiaEnviada> TransmiteMidia(Sessao& sessao, const MeiosTransmissao& meios,
                                                         const std::filesystem::path& midia);

} // namespace quivelar
