// `quivelar transmitir MIDIA.amd [--sim] [--recibo EXTRATO.pdf]`: sends a media to the state's server as the
// window's "Transmitir Midia do Quivelar via Internet" does, and prints its protocol number and the media's
// path under its new name. The confirmation is asked on the terminal unless `--sim` answers it; the receipt
// is written as a PDF file when `--recibo` names one. Messages go to standard error, with a progress line
// while the media is read and sent when standard error is a terminal.
#pragma once

#include <filesystem>
#include <istream>
#include <ostream>

namespace quivelar {

struct OpcoesTransmitir {
    std::filesystem::path midia;
    bool sim = false;             // Yes to the confirmation, without asking
    std::filesystem::path recibo; // empty: the receipt is not opened
};

// Exit statuses: the media sent (even when its receipt could not be written: a message says so); not sent,
// after the message that says why or a No; a request that cannot be served.
enum class SaidaTransmitir : int { ENVIADA = 0, NAO_ENVIADA = 3, USO_INCORRETO = 4 };

[[nodiscard]] SaidaTransmitir ComandoTransmitir(const OpcoesTransmitir& opcoes, std::istream& entrada,
                                                std::ostream& saida, std::ostream& erro);

} // namespace quivelar
