// The table of valid CFOP codes and the CFOP field check. The first digit of a code is its group: 1, 2 and 3
// entries (same state, another state, abroad), 5, 6 and 7 exits.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

#include "validation/framework/geracao.h"

namespace quivelar {

// One mark per code 1 to 9999. Three-digit codes of the pre-2003 numbering are marked too.
class TabelaCFOP {
public:
    // Marks the codes `de` to `ate`.
    void Marca(int de, int ate) {
        for (int codigo = de; codigo <= ate; ++codigo)
            marcas_[static_cast<std::size_t>(codigo)] = true;
    }
    void Desmarca(int codigo) { marcas_[static_cast<std::size_t>(codigo)] = false; }
    // False for code 0 and for any number outside 1 to 9999.
    [[nodiscard]] bool Marcado(int codigo) const {
        return codigo > 0 && codigo < kCodigos && marcas_[static_cast<std::size_t>(codigo)];
    }

private:
    static constexpr int kCodigos = 10000;
    std::array<bool, kCodigos> marcas_{};
};

// Builds the table of a generation: 569 four-digit codes and the three-digit codes; G3 and G2 lack 1505,
// 1506, 2505, 2506, 5504, 5505, 5606, 6504 and 6505. G1 checks its codes against fixed lists instead.
[[nodiscard]] TabelaCFOP MontaTabelaCFOP(Geracao geracao);

// The table of a generation, built once on first use and then only read.
[[nodiscard]] const TabelaCFOP& TabelaCFOPDe(Geracao geracao);

// True when the text reads as a number from 1000 to 9998; stores the outcome in `cfop_quatro_digitos`.
[[nodiscard]] bool FormatoCFOP(std::string_view campo, bool& cfop_quatro_digitos);

// The 4-column CFOP field (3 columns in G1): 1, 2, 3, 5, 6 or 7 the code's group; 8 not a valid code; 9 zero;
// 10 some character is not a digit. G3 and G2 read the document's date `data_documento` (AAAAMMDD): a code
// written with a leading "0" is a three-digit code, refused with 8 from 20030101; and they give 0 for a code
// their table does not mark. `FormatoCFOP` runs only on a marked four-digit code and sets the flag.
[[nodiscard]] int ValidaCFOP(Geracao geracao, std::string_view campo, std::string_view data_documento,
                             bool& cfop_quatro_digitos);
// The same check leaving the outcome of `FormatoCFOP` in `formato` (empty when it did not run), for a caller
// that gives it to the shared flag later.
[[nodiscard]] int ValidaCFOP(Geracao geracao, std::string_view campo, std::string_view data_documento,
                             std::optional<bool>& formato);

} // namespace quivelar
