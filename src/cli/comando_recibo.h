// `quivelar recibo MIDIA.amd [--pdf EXTRATO.pdf]`: opens a media as the window's "Visualizar Recibo de
// Midia" does (unpacked, validated again, its integrity checked) and prints the verdict and the transmission
// line of its extract; writes the extract as a PDF file when asked.
#pragma once

#include <filesystem>
#include <ostream>
#include <string>

namespace quivelar {

struct OpcoesRecibo {
    std::filesystem::path midia;
    std::filesystem::path pdf;   // empty: no PDF file
    std::string data_referencia; // AAAAMMDD taken for today by the validation again; empty: the clock's
};

// Exit statuses: the extract shown; the media corrupt, not a media, refused or not readable, or the PDF file
// not written (a message says why); a request that cannot be served.
enum class SaidaRecibo : int { MOSTRADO = 0, FALHOU = 3, USO_INCORRETO = 4 };

[[nodiscard]] SaidaRecibo ComandoRecibo(const OpcoesRecibo& opcoes, std::ostream& saida, std::ostream& erro);

} // namespace quivelar
