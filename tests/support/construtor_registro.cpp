/*
 * Builds the lines of test input files in the reference layout: the type-10 and type-11 records of
 * one fixed informant, type-90 totals records, and whole files. `ArquivoCom` chains them, counting
 * `registros` by type so that the type-90 record declares what the file holds. `ComCRLF` joins
 * every result into file text.
 */
#include "support/construtor_registro.h"

#include <cstdio>
#include <map>

namespace quivelar::teste {

// Each field is put at its 1-based column over a blank 126-column line; `codigo` lands in column
// 124, and columns 125 and 126 are always "3" and "1".
std::string Registro10(std::string_view inicio, std::string_view fim, char codigo) {
    return ConstrutorRegistro("10")
        .Em(3, "11222333000181")
        .Em(17, "1234567850")
        .Em(31, "EMPRESA DE TESTE LTDA")
        .Em(66, "CAPITAL")
        .Em(96, "TV")
        .Em(98, "0000000000")
        .Em(108, inicio)
        .Em(116, fim)
        .Em(124, std::string(1, codigo))
        .Em(125, "3")
        .Em(126, "1");
}

std::string Registro11() {
    return ConstrutorRegistro("11")
        .Em(3, "RUA DAS FLORES")
        .Em(37, "00100")
        .Em(64, "CENTRO")
        .Em(79, "69900000")
        .Em(87, "FULANO DE TAL")
        .Em(115, "006832230000");
}

// Elements take 10 columns each from column 31: the two-character type, then the count as eight
// zero-padded digits. For {{"50", 3}, {"99", 6}}: "50" at 31, "00000003" at 33, "99" at 41,
// "00000006" at 43.
std::string Registro90(const std::vector<TotalRegistros>& totais, char quantidade_90) {
    ConstrutorRegistro r("90");
    r.Em(3, "11222333000181").Em(17, "1234567850").Em(126, std::string(1, quantidade_90));
    int coluna = 31;
    for (const auto& t : totais) {
        char quantidade[16];
        std::snprintf(quantidade, sizeof quantidade, "%08d", t.quantidade);
        r.Em(coluna, t.tipo).Em(coluna + 2, quantidade);
        coluna += 10;
    }
    return r;
}

// The single element is the pseudo-type "99", so the record declares the grand total only.
std::string Registro90(int total_registros) {
    return Registro90({{"99", total_registros}});
}

// The counts come from the first two characters of each record; `std::map` keeps the types
// ascending, so the elements follow type order with "99" last. The grand total adds 3 for the 10,
// 11 and 90 lines: two "50" and one "54" records give 50:2, 54:1, 99:6.
std::string ArquivoCom(const std::vector<std::string>& registros, std::string_view inicio,
                       std::string_view fim) {
    std::map<std::string, int> por_tipo;
    for (const auto& r : registros)
        ++por_tipo[r.substr(0, 2)];
    std::vector<TotalRegistros> totais;
    for (const auto& [tipo, quantidade] : por_tipo)
        totais.push_back({tipo, quantidade});
    totais.push_back({"99", static_cast<int>(registros.size()) + 3});
    std::vector<std::string> linhas = {Registro10(inicio, fim), Registro11()};
    linhas.insert(linhas.end(), registros.begin(), registros.end());
    linhas.push_back(Registro90(totais));
    return ComCRLF(linhas);
}

// The last line gets CR LF too; no lines give an empty text.
std::string ComCRLF(const std::vector<std::string>& linhas) {
    std::string texto;
    for (const auto& l : linhas)
        texto += l + "\r\n";
    return texto;
}

} // namespace quivelar::teste
