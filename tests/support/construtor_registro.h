// Builds test records field by field: a 126-column blank line with the type in columns 1-2, fields put at
// their columns. Texts are Windows-1252 (use the _cp literal for accented text).
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace quivelar::teste {

class ConstrutorRegistro {
public:
    explicit ConstrutorRegistro(std::string_view tipo) : linha_(126, ' ') { Em(1, tipo); }

    // Puts `valor` at column `coluna` (1-based), overwriting what is there.
    ConstrutorRegistro& Em(int coluna, std::string_view valor) {
        linha_.replace(static_cast<std::size_t>(coluna - 1), valor.size(), valor);
        return *this;
    }
    [[nodiscard]] const std::string& Texto() const { return linha_; }
    operator std::string() const { return linha_; } // NOLINT(google-explicit-constructor)

private:
    std::string linha_;
};

// A type-10 header of the reference layout, valid in every field: code "3", period `inicio` to `fim`
// (AAAAMMDD; by default a month within five years of the test clock, 2026-12-13), CNPJ 11222333000181, UF
// "TV" and its IE 1234567850.
[[nodiscard]] std::string Registro10(std::string_view inicio = "20261101", std::string_view fim = "20261130",
                                     char codigo = '3');
// A type-11 record, valid in every field.
[[nodiscard]] std::string Registro11();
// One total element of a type-90 record: the record type and its number of records.
struct TotalRegistros {
    std::string_view tipo;
    int quantidade;
};
// A type-90 record of the informant of `Registro10` holding `totais` as its elements, in order (the grand
// total is the pseudo-type "99"), and `quantidade_90` in column 126.
[[nodiscard]] std::string Registro90(const std::vector<TotalRegistros>& totais, char quantidade_90 = '1');
// A type-90 record declaring the grand total of records only.
[[nodiscard]] std::string Registro90(int total_registros);

// A whole file of `Registro10(inicio, fim)`, `Registro11()`, `registros` and a type-90 record declaring the
// number of records of each type of `registros` and the grand total, each line ended with CR LF.
[[nodiscard]] std::string ArquivoCom(const std::vector<std::string>& registros,
                                     std::string_view inicio = "20261101", std::string_view fim = "20261130");

// Lines joined with CR LF after each one.
[[nodiscard]] std::string ComCRLF(const std::vector<std::string>& linhas);

} // namespace quivelar::teste
