// The verdict of a validated file, read from the total column of its count table.
#pragma once

#include <string_view>

#include "validation/framework/dados_validacao.h"

namespace quivelar {

enum class Veredito { ACEITO_SEM_ADVERTENCIAS, ACEITO_COM_ADVERTENCIAS, REJEITADO };

// The total column the reports read: by the convention code and the year of the Data Inicial of the type-10
// record (16, 19 or 21).
[[nodiscard]] int ColunaTotalDosDados(const DadosValidacao& dados);

[[nodiscard]] Veredito VereditoDe(const DadosValidacao& dados);

// "ARQUIVO ACEITO SEM ADVERTÊNCIAS", "ARQUIVO ACEITO COM ADVERTÊNCIAS" or "ARQUIVO REJEITADO" (Windows-1252).
[[nodiscard]] std::string_view TextoVeredito(Veredito veredito);

} // namespace quivelar
