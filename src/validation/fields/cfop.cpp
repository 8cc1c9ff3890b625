/*
 * Checks a CFOP field for the run's generation. The digits are read once into a number. G1 accepts
 * only three-digit fields whose last two digits appear in the list for their first digit. The
 * other generations look the number up in a table marked from kFaixas; G3 and G2 use a table with
 * kAusentesG3 cleared. An accepted code yields its first digit, and ValidaCFOP otherwise returns
 * 0, 8, 9 or 10.
 */
#include "validation/fields/cfop.h"

#include <algorithm>
#include <cstdint>

#include "base/algarismos.h"

namespace quivelar {

namespace {

// A run of valid codes handed to TabelaCFOP::Marca; single codes appear with both bounds equal.
struct Faixa {
    int de;
    int ate;
};

// The valid codes, by first digit; the three-digit codes first.
// clang-format off
constexpr Faixa kFaixas[] = {
    // three-digit
    {111, 114}, {121, 124}, {131, 134}, {141, 146}, {151, 155}, {161, 165}, {171, 179}, {181, 182},
    {185, 186}, {191, 199}, {211, 214}, {221, 224}, {231, 235}, {241, 246}, {251, 255}, {261, 265},
    {271, 279}, {285, 286}, {291, 299}, {311, 313}, {321, 324}, {331, 331}, {341, 341}, {351, 354},
    {391, 391}, {394, 394}, {397, 397}, {399, 399}, {511, 517}, {521, 526}, {531, 534}, {541, 546},
    {551, 553}, {561, 563}, {571, 579}, {581, 581}, {585, 589}, {591, 597}, {599, 599}, {611, 619},
    {621, 626}, {631, 635}, {641, 646}, {651, 653}, {661, 663}, {671, 679}, {681, 681}, {685, 689},
    {691, 697}, {699, 699}, {711, 712}, {716, 717}, {731, 734}, {751, 751}, {761, 761}, {799, 799},
    // 1
    {1101, 1102}, {1111, 1111}, {1113, 1113}, {1116, 1118}, {1120, 1122}, {1124, 1126}, {1151, 1154},
    {1201, 1209}, {1251, 1257}, {1301, 1306}, {1350, 1356}, {1401, 1401}, {1403, 1403}, {1406, 1411},
    {1414, 1415}, {1451, 1452}, {1501, 1501}, {1503, 1506}, {1551, 1557}, {1601, 1605}, {1651, 1653},
    {1658, 1664}, {1901, 1926}, {1931, 1933}, {1949, 1949},
    // 2
    {2101, 2102}, {2111, 2111}, {2113, 2113}, {2116, 2118}, {2120, 2122}, {2124, 2126}, {2151, 2154},
    {2201, 2209}, {2251, 2257}, {2301, 2306}, {2350, 2356}, {2401, 2401}, {2403, 2403}, {2406, 2411},
    {2414, 2415}, {2501, 2501}, {2503, 2506}, {2551, 2557}, {2603, 2603}, {2651, 2653}, {2658, 2664},
    {2901, 2925}, {2931, 2933}, {2949, 2949},
    // 3
    {3101, 3102}, {3126, 3127}, {3201, 3202}, {3205, 3207}, {3211, 3211}, {3251, 3251}, {3301, 3301},
    {3350, 3356}, {3503, 3503}, {3551, 3551}, {3556, 3556}, {3651, 3653}, {3658, 3664}, {3930, 3933},
    {3949, 3949},
    // 5
    {5101, 5106}, {5109, 5120}, {5122, 5125}, {5127, 5127}, {5151, 5153}, {5155, 5156}, {5201, 5202},
    {5205, 5211}, {5251, 5258}, {5301, 5307}, {5350, 5357}, {5359, 5359}, {5401, 5403}, {5405, 5405},
    {5408, 5415}, {5451, 5451}, {5501, 5505}, {5551, 5557}, {5601, 5603}, {5605, 5606}, {5651, 5666},
    {5901, 5929}, {5931, 5933}, {5949, 5949},
    // 6
    {6101, 6120}, {6122, 6125}, {6151, 6153}, {6155, 6156}, {6201, 6202}, {6205, 6210}, {6251, 6258},
    {6301, 6307}, {6350, 6357}, {6359, 6359}, {6401, 6404}, {6408, 6415}, {6501, 6505}, {6551, 6557},
    {6603, 6603}, {6651, 6666}, {6901, 6925}, {6929, 6929}, {6931, 6933}, {6949, 6949},
    // 7
    {7101, 7102}, {7105, 7106}, {7127, 7127}, {7201, 7202}, {7205, 7207}, {7210, 7211}, {7251, 7251},
    {7301, 7301}, {7358, 7358}, {7501, 7501}, {7551, 7551}, {7553, 7553}, {7556, 7556}, {7651, 7666},
    {7930, 7930}, {7949, 7949},
};
// clang-format on

// Codes that the tables of G3 and G2 do not hold.
constexpr int kAusentesG3[] = {1505, 1506, 2505, 2506, 5504, 5505, 5606, 6504, 6505};

// G1: the last two digits of the three-digit codes, by first digit (none for 0, 4, 8 and 9). The longer lists
// are split over two lines.
// clang-format off
// NOLINTBEGIN(bugprone-suspicious-missing-comma)
constexpr std::string_view kFinaisG1[10] = {
    /* 0 */ "",
    /* 1 */ "11121314212223243132333441424344454651525354556162"
            "63646571727374757677787981828586919293949596979899",
    /* 2 */ "111213142122232431323334354142434445465152535455"
            "61626364657172737475767778798586919293949596979899",
    /* 3 */ "1112132122232431415152535491949799",
    /* 4 */ "",
    /* 5 */ "1112131415161721222324252631323334414243444546515253"
            "6162637172737475767778798185868788899192939495969799",
    /* 6 */ "111213141516171819212223242526313233343541424344454651"
            "52536162637172737475767778798185868788899192939495969799",
    /* 7 */ "111216173132333441516199",
    /* 8 */ "",
    /* 9 */ "",
};
// NOLINTEND(bugprone-suspicious-missing-comma)
// clang-format on

constexpr int kSemCodigo = 10000; // above every code

// The field read as a whole number, held at kSemCodigo once it reaches it; empty when some character is not a
// digit. One pass over the field gives both the number check and the code.
std::optional<int> CodigoSeAlgarismos(std::string_view campo) {
    // Up to eight characters go through ValorSeAlgarismos, and the value is then clamped: "12345"
    // gives 10000 and "0512" gives 512.
    if (campo.size() <= 8) {
        const auto valor = ValorSeAlgarismos(campo);
        if (!valor) return std::nullopt;
        return static_cast<int>(std::min<std::uint64_t>(*valor, kSemCodigo));
    }
    // Wider than any CFOP field: read digit by digit, so that no length can overflow.
    if (!SoAlgarismos(campo)) return std::nullopt;
    int codigo = 0;
    for (const char c : campo) {
        // Stops as soon as the running value reaches kSemCodigo, so a long field of leading zeros
        // still reads its code: "0000005102" gives 5102.
        codigo = codigo * 10 + (c - '0');
        if (codigo >= kSemCodigo) return kSemCodigo;
    }
    return codigo;
}

bool QuatroDigitos(int codigo) {
    // 9999 is excluded along with three-digit codes: 999 and 9999 give false, 5102 gives true.
    return codigo >= 1000 && codigo <= 9998;
}

int PrimeiroDigito(int codigo) {
    while (codigo >= 10)
        codigo /= 10;
    return codigo;
}

int ValidaCFOPG1(std::string_view campo) {
    if (campo.size() != 3) return 8;
    // ValidaCFOP reaches this only after every character was read as a digit, so grupo is 0 to 9;
    // a group with an empty list returns 8.
    const int grupo = campo[0] - '0';
    const std::string_view finais = kFinaisG1[grupo];
    // Endings are compared in pairs from even offsets, so a pair that straddles two entries never
    // matches.
    for (std::size_t i = 0; i + 2 <= finais.size(); i += 2)
        if (finais.substr(i, 2) == campo.substr(1, 2)) return grupo;
    return 8;
}

} // namespace

TabelaCFOP MontaTabelaCFOP(Geracao geracao) {
    TabelaCFOP tabela;
    // Every generation starts from all the ranges; G3 and G2 then clear the codes in kAusentesG3.
    for (const Faixa& faixa : kFaixas)
        tabela.Marca(faixa.de, faixa.ate);
    if (geracao == Geracao::G3 || geracao == Geracao::G2)
        for (const int codigo : kAusentesG3)
            tabela.Desmarca(codigo);
    return tabela;
}

const TabelaCFOP& TabelaCFOPDe(Geracao geracao) {
    // Each table is built once, on the first call; G1 and G4 share the full table.
    static const TabelaCFOP kTabela = MontaTabelaCFOP(Geracao::G4);
    static const TabelaCFOP kTabelaG3 = MontaTabelaCFOP(Geracao::G3);
    return geracao == Geracao::G3 || geracao == Geracao::G2 ? kTabelaG3 : kTabela;
}

bool FormatoCFOP(std::string_view campo, bool& cfop_quatro_digitos) {
    // A field with a non-digit reads as 0, which clears the flag.
    cfop_quatro_digitos = QuatroDigitos(CodigoSeAlgarismos(campo).value_or(0));
    return cfop_quatro_digitos;
}

int ValidaCFOP(Geracao geracao, std::string_view campo, std::string_view data_documento,
               std::optional<bool>& formato) {
    const std::optional<int> lido = CodigoSeAlgarismos(campo);
    if (!lido) return 10;
    const int codigo = *lido;
    // Zero is checked before the G1 branch, so "000" returns 9 in every generation.
    if (codigo == 0) return 9;
    if (geracao == Geracao::G1) return ValidaCFOPG1(campo);

    const bool marcado = TabelaCFOPDe(geracao).Marcado(codigo);
    if (geracao != Geracao::G4) {
        // G3 and G2 only. A field starting with '0', such as "0512" read as 512, returns 8 when
        // dated on or after 20030101 by string comparison; otherwise it returns its first digit if
        // marked, and 0 if not.
        if (campo.front() == '0') {
            if (data_documento >= "20030101") return 8;
            return marcado ? PrimeiroDigito(codigo) : 0;
        }
        // An unmarked G3 or G2 code returns 0 and an unmarked G4 code returns 8, both without
        // touching formato.
        if (!marcado) return 0;
    } else if (!marcado) {
        return 8;
    }
    // Only marked codes get here; a marked three-digit code sets formato false and returns 8,
    // while 5102 returns 5.
    formato = QuatroDigitos(codigo);
    return *formato ? codigo / 1000 : 8;
}

int ValidaCFOP(Geracao geracao, std::string_view campo, std::string_view data_documento,
               bool& cfop_quatro_digitos) {
    std::optional<bool> formato;
    const int resultado = ValidaCFOP(geracao, campo, data_documento, formato);
    // The caller's flag changes only when the full check reached a verdict on the format; every
    // other return leaves it as it was.
    if (formato) cfop_quatro_digitos = *formato;
    return resultado;
}

} // namespace quivelar
