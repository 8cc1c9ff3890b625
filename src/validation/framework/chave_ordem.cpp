// The order key of each record type, read from the line alone.
#include <initializer_list>

#include "base/cp1252.h"
#include "validation/framework/ordem.h"

namespace quivelar {

namespace {

// A field by its first column and width.
struct Campo {
    int coluna = 0;
    int largura = 0;
};

// Always inlined: with the columns known where it is called, each piece is a copy of a fixed size.
[[gnu::always_inline]] inline ChaveOrdem Chave(std::string_view prefixo, const Registro& r,
                                               std::initializer_list<Campo> campos) {
    ChaveOrdem chave;
    chave = prefixo;
    for (const Campo c : campos)
        chave.Acrescenta(r.Campo(c.coluna, c.largura));
    return chave;
}

} // namespace

ChaveOrdem ChaveOrdemDaLinha(Geracao geracao, const Registro& r, int tipo) {
    const bool g1 = geracao == Geracao::G1;
    switch (tipo) {
    case 50:
    case 51:
    case 53:
    case 55:
    case 61:
    case 70:
    case 71:
        return Chave(r.Tipo(), r, {{31, 8}}); // records that ascend by their date
    case 54:
        // The invoice's CNPJ, series, number and the item; the oldest layout has a sub-series and a
        // three-digit CFOP.
        return g1 ? Chave("54", r, {{3, 14}, {19, 3}, {22, 8}, {33, 3}})
                  : Chave("54", r, {{3, 14}, {19, 3}, {22, 6}, {35, 3}});
    case 60:
        // The master before its analytic records in the oldest layout (" M" sorts before "A"); the monthly
        // summary by month and product in the others.
        switch (Maiuscula(r.Coluna(3))) {
        case 'M':
            return g1 ? Chave("60", r, {{4, 8}, {12, 3}}).Acrescenta(" M") : ChaveOrdem();
        case 'A':
            return g1 ? Chave("60", r, {{4, 8}, {12, 3}}).Acrescenta("A") : ChaveOrdem();
        case 'R':
            return g1 ? ChaveOrdem() : Chave("602", r, {{4, 6}, {10, 14}});
        default:
            return {};
        }
    case 74:
        return Chave("74", r, {{3, 8}, {11, 14}});
    case 75:
        return Chave("75", r, {{19, 14}});
    case 88:
        return Chave("88", r, {{6, 14}, {22, 3}, {25, 6}, {38, 3}});
    default:
        return {};
    }
}

} // namespace quivelar
