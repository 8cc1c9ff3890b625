// `quivelar relatorio ARQUIVO.res|.cri|.rec [--pdf SAIDA.pdf] [--texto SAIDA.txt]`: opens a saved report
// file as the window's "Visualizar Arquivo Relatorio" does and writes it as a PDF file (every page, as
// printed on A4 paper) or, for a critique report, as the plain-text listing of its findings (to `saida` for
// "--texto -").
#pragma once

#include <filesystem>
#include <ostream>

namespace quivelar {

struct OpcoesRelatorio {
    std::filesystem::path arquivo;
    std::filesystem::path pdf;   // empty: no PDF file
    std::filesystem::path texto; // empty: no text listing; "-": the standard output
};

// Exit statuses of the command: its files written; the report file missing or refused, or an output that
// could not be written (the message says which); a request that cannot be served.
enum class SaidaRelatorio : int { GRAVADO = 0, FALHOU = 3, USO_INCORRETO = 4 };

[[nodiscard]] SaidaRelatorio ComandoRelatorio(const OpcoesRelatorio& opcoes, std::ostream& saida,
                                              std::ostream& erro);

} // namespace quivelar
