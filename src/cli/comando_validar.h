// `quivelar validar ARQUIVO [--json] [--resumo SAIDA.pdf] [--criticas SAIDA.pdf [--selecao ...]] [--cfop
// SAIDA.pdf] [--gia SAIDA.pdf]`: validates a file as the window's validation command does and prints the
// verdict, the totals and the findings; writes the validation summary, the critique report, the CFOP report
// and the GIA summary as PDF files when asked. "-" validates the standard input, through a working copy.
// Several files, or a folder, are validated in batch (cli/lote.h).
#pragma once

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

namespace quivelar {

// Exit statuses of the command line.
enum class CodigoSaida : int {
    ACEITO_SEM_ADVERTENCIAS = 0,
    ACEITO_COM_ADVERTENCIAS = 1,
    REJEITADO = 2,
    CANCELADO = 3,
    USO_INCORRETO = 4,
};

// The findings of the critique report: "Rejeições e Advert.", "apenas Rejeições", "apenas Advertências".
enum class SelecaoCriticas { TODAS, REJEICOES, ADVERTENCIAS };

struct OpcoesValidar {
    std::vector<std::filesystem::path> arquivos; // one file, "-", or a batch
    unsigned tarefas = 0;                        // validations at a time in a batch; 0: one per core
    bool json = false;
    std::filesystem::path resumo_pdf;   // empty: no summary
    std::filesystem::path criticas_pdf; // empty: no critique report
    SelecaoCriticas selecao = SelecaoCriticas::TODAS;
    std::filesystem::path cfop_pdf; // empty: no CFOP report
    std::filesystem::path gia_pdf;  // empty: no GIA summary
    std::string data_referencia;    // AAAAMMDD taken for today by the rules; empty: the clock's date
};

// Validates `arquivo` as the options ask (their list of files aside).
[[nodiscard]] CodigoSaida ComandoValidar(const OpcoesValidar& opcoes, const std::filesystem::path& arquivo,
                                         std::ostream& saida, std::ostream& erro);

} // namespace quivelar
