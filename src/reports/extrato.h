// The extract of a media (receipt): one portrait page with the validation summary of the data packed in the
// media, its transmission state and protocol, a declaration for the taxpayer to date and sign, and how to
// obtain the delivery receipt.
#pragma once

#include <string>
#include <string_view>

#include "reports/canvas.h"
#include "validation/framework/dados_validacao.h"

namespace quivelar {

// Where the receipt of a delivery is obtained, printed in the notice.
inline constexpr std::string_view kEnderecoRecibo = "http://www.fazenda.tv.gov.br";

// The transmission line: where, when and under which protocol the media was sent, or
// "- ARQUIVO/MIDIA PENDENTE DE ENTREGA." for a media never sent.
[[nodiscard]] std::string TextoRemessa(const CabecalhoControle& controle);

// Draws the extract (`PaginaExtrato`), every column shifted by `margem`.
void PaginaExtrato(Canvas& alvo, const DadosValidacao& dados, double margem);

// The two closing sections; each starts below the line where the drawing cursor stands and sets `linha` to
// the line after its box.
void SecaoDeclaracao(Canvas& alvo, double margem, int& linha);
void SecaoAvisoRecibo(Canvas& alvo, double margem, int& linha);

} // namespace quivelar
