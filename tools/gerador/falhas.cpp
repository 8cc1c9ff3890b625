/*
 * Spoils a valid record so that it carries one fault of a chosen kind. Campos maps each record
 * type to the columns of the fields a fault can touch, with 0 meaning the type has no such field.
 * SorteiaFalha gathers the kinds that make sense for a given line and draws one of them.
 * EstragaCampo then rewrites the matching field in place. Kinds that touch no field leave the line
 * unchanged here.
 */
#include "falhas.h"

#include <array>
#include <string_view>

namespace quivelar::gerador {

namespace {

// Where the fields that a fault can spoil lie in each kind of record (column 0: the record has none).
struct CamposComFalha {
    int cnpj = 0;
    int ie = 0;
    int data = 0;
    bool data_so_invalida = false; // the record accepts dates outside the period: only a non-date is a fault
    int cfop = 0;
    int valor = 0;
    // Width of the value field, used only to find its middle.
    int largura_valor = 0;
};

constexpr CamposComFalha Campos(Tipo tipo) {
    switch (tipo) {
    case Tipo::R50:
        return {3, 17, 31, false, 52, 57, 13};
    case Tipo::R51:
        return {3, 17, 31, false, 50, 54, 13};
    case Tipo::R53:
        return {3, 17, 31, false, 52, 57, 13};
    case Tipo::R54:
        return {3, 0, 0, false, 28, 63, 12};
    case Tipo::R55:
        return {0, 0, 31, true, 0, 70, 13};
    case Tipo::R56:
        return {0, 0, 0, false, 0, 67, 4};
    case Tipo::R60M:
        return {0, 0, 4, false, 0, 74, 16};
    case Tipo::R60A:
        return {0, 0, 0, false, 0, 36, 12};
    case Tipo::R60R:
        return {0, 0, 0, false, 0, 37, 16};
    case Tipo::R61:
        return {0, 0, 31, false, 0, 58, 13};
    case Tipo::R70:
        return {3, 17, 31, false, 52, 56, 13};
    case Tipo::R71:
        return {54, 68, 82, false, 0, 101, 14};
    case Tipo::R74:
        return {0, 0, 3, true, 0, 38, 13};
    case Tipo::R75:
        return {0, 0, 3, false, 0, 114, 13};
    case Tipo::R76:
        return {3, 17, 52, false, 47, 75, 13};
    case Tipo::R77:
        return {0, 0, 0, false, 0, 89, 12};
    case Tipo::R85:
        return {0, 0, 14, false, 0, 0, 0};
    case Tipo::R86:
        return {23, 37, 59, false, 0, 0, 0};
    case Tipo::R88:
        // The CNPJ and CFOP of its type-54 item: spoiled, the record matches no item.
        return {6, 0, 0, false, 31, 0, 0};
    // Types without an entry get all columns 0, so only the faults that apply to any line can be
    // drawn for them.
    default:
        return {};
    }
}

bool SoDigitos(std::string_view s) {
    return !s.empty() && s.find_first_not_of("0123456789") == std::string_view::npos;
}

// The registration without its trailing blanks.
std::string_view IE(const Linha& linha, int coluna) {
    std::string_view ie = linha.Campo(coluna, 14);
    // A field of only blanks gives npos plus 1, which is 0, so the result is empty and SoDigitos
    // then rejects it.
    return ie.substr(0, ie.find_last_not_of(' ') + 1);
}

bool Aplicavel(Falha falha, const Linha& linha, const CamposComFalha& c, bool pode_reter) {
    switch (falha) {
    case Falha::DIGITO_CNPJ:
        // A CNPJ of all zeros is left alone, as is one holding any non-digit.
        return c.cnpj != 0 && SoDigitos(linha.Campo(c.cnpj, 14)) &&
               linha.Campo(c.cnpj, 14) != "00000000000000";
    case Falha::DIGITO_IE:
        return c.ie != 0 && SoDigitos(IE(linha, c.ie));
    case Falha::DATA_FORA:
        return c.data != 0;
    case Falha::CFOP_INVALIDO:
        return c.cfop != 0;
    case Falha::VALOR_NAO_NUMERICO:
        return c.valor != 0;
    case Falha::FORA_DE_ORDEM:
        // Only allowed when the caller says the line may be held back.
        return pode_reter;
    case Falha::TIPO_DESCONHECIDO:
    case Falha::LINHA_VAZIA:
    case Falha::LINHA_LONGA:
        // These kinds need no field, so every record type accepts them.
        return true;
    }
    return false;
}

void TrocaUltimoDigito(Linha& linha, int coluna, std::string_view campo) {
    const int posicao = coluna + static_cast<int>(campo.size()) - 1;
    // Adds one to the last digit, wrapping 9 to 0. With coluna 3 and a 14-digit field ending in 7,
    // column 16 becomes 8.
    const char digito = static_cast<char>('0' + (campo.back() - '0' + 1) % 10);
    linha.Texto(posicao, 1, std::string_view(&digito, 1));
}

} // namespace

Falha SorteiaFalha(const Linha& linha, Tipo tipo, bool pode_reter, Aleatorio& aleatorio) {
    const CamposComFalha c = Campos(tipo);
    std::array<Falha, 9> possiveis{};
    std::size_t n = 0;
    // The loop includes LINHA_LONGA, which always applies, so n is never zero.
    for (int f = 0; f <= static_cast<int>(Falha::LINHA_LONGA); ++f)
        if (Aplicavel(static_cast<Falha>(f), linha, c, pode_reter)) possiveis[n++] = static_cast<Falha>(f);
    return possiveis[aleatorio.Ate(n)];
}

void EstragaCampo(Falha falha, Linha& linha, Tipo tipo, std::uint32_t aaaammdd_final, Aleatorio& aleatorio) {
    const CamposComFalha c = Campos(tipo);
    const std::uint32_t ano_final = aaaammdd_final / 10000;
    switch (falha) {
    case Falha::DIGITO_CNPJ:
        TrocaUltimoDigito(linha, c.cnpj, linha.Campo(c.cnpj, 14));
        break;
    case Falha::DIGITO_IE:
        TrocaUltimoDigito(linha, c.ie, IE(linha, c.ie));
        break;
    case Falha::DATA_FORA:
        // A date in the year after the period, or the 13th month where only non-dates are refused.
        linha.Numero(c.data, 8,
                     c.data_so_invalida || aleatorio.Chance(0.3) ? ano_final * 10000 + 1301
                                                                 : (ano_final + 1) * 10000 + 115);
        break;
    case Falha::CFOP_INVALIDO:
        // The second choice has a letter O in place of a digit.
        linha.Texto(c.cfop, 4, aleatorio.Chance(0.5) ? "5108" : "51O2");
        break;
    case Falha::VALOR_NAO_NUMERICO:
        // With valor 57 and width 13, the X goes at column 63.
        linha.Texto(c.valor + c.largura_valor / 2, 1, "X");
        break;
    // Kinds that touch no field leave the line as it was.
    default:
        break;
    }
}

} // namespace quivelar::gerador
