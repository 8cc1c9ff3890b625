// `quivelar validar ARQUIVO [--json] [--resumo SAIDA.pdf] [--criticas SAIDA.pdf [--selecao ...]] [--cfop
// SAIDA.pdf] [--gia SAIDA.pdf]`: validates a file as the window's validation command does and prints the
// verdict, the totals and the findings; writes the validation summary, the critique report, the CFOP report
// and the GIA summary as PDF files when asked.
#pragma once

#include <filesystem>
#include <ostream>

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
    std::filesystem::path arquivo;
    bool json = false;
    std::filesystem::path resumo_pdf;   // empty: no summary
    std::filesystem::path criticas_pdf; // empty: no critique report
    SelecaoCriticas selecao = SelecaoCriticas::TODAS;
    std::filesystem::path cfop_pdf; // empty: no CFOP report
    std::filesystem::path gia_pdf;  // empty: no GIA summary
};

[[nodiscard]] CodigoSaida ComandoValidar(const OpcoesValidar& opcoes, std::ostream& saida,
                                         std::ostream& erro);

} // namespace quivelar
