/*
 * Measures text as the report canvas would draw it. Each byte's advance in font units is summed,
 * and the sum is scaled by the font size rounded to whole twips. Widths are divided by the twips
 * of a column, and heights by the twips of a line. Either table is chosen by weight on each call,
 * and both metric functions share the same rounding of the size.
 */
#include "support/metricas_arial.h"

#include <array>
#include <cmath>

namespace quivelar::teste {

namespace {

// Font units per em, and twip counts per point, per column and per line. These turn font units
// into the column and line units the canvas uses.
constexpr double kUnidadesPorEm = 2048;
constexpr double kAscendente = 1854;
constexpr double kDescendente = 434;
constexpr double kTwipsPorPonto = 20;
constexpr double kTwipsPorColuna = 120;
constexpr double kTwipsPorLinha = 240;
constexpr unsigned kPrimeiro = 0x20; // below it, control bytes drawn as the missing-glyph box
// Each byte below 0x20 is counted with this advance.
constexpr int kCaixaAusente = 748;

// Advance widths of the Windows-1252 bytes from 0x20, in units per em, taken from the fonts' own tables
// (LiberationSans-Regular.ttf and LiberationSans-Bold.ttf); the soft hyphen (0xAD) is not drawn.
constexpr std::array<int, 224> kRegular = {
    569,  569,  727,  1139, 1139, 1821, 1366, 391,  682,  682,  797,  1196, 569,  682,  569,  569,
    1139, 1139, 1139, 1139, 1139, 1139, 1139, 1139, 1139, 1139, 569,  569,  1196, 1196, 1196, 1139,
    2079, 1366, 1366, 1479, 1479, 1366, 1251, 1593, 1479, 569,  1024, 1366, 1139, 1706, 1479, 1593,
    1366, 1593, 1479, 1366, 1251, 1479, 1366, 1933, 1366, 1366, 1251, 569,  569,  569,  961,  1139,
    682,  1139, 1139, 1024, 1139, 1139, 569,  1139, 1139, 455,  455,  1024, 455,  1706, 1139, 1139,
    1139, 1139, 682,  1024, 569,  1139, 1024, 1479, 1024, 1024, 1024, 684,  532,  684,  1196, 748,
    1139, 748,  455,  1139, 682,  2048, 1139, 1139, 682,  2048, 1366, 682,  2048, 748,  1251, 748,
    748,  455,  455,  682,  682,  717,  1139, 2048, 682,  2048, 1024, 682,  1933, 748,  1024, 1366,
    569,  682,  1139, 1139, 1139, 1139, 532,  1139, 682,  1509, 758,  1139, 1196, 0,    1509, 1131,
    819,  1124, 682,  682,  682,  1180, 1100, 569,  682,  682,  748,  1139, 1708, 1708, 1708, 1251,
    1366, 1366, 1366, 1366, 1366, 1366, 2048, 1479, 1366, 1366, 1366, 1366, 569,  569,  569,  569,
    1479, 1479, 1593, 1593, 1593, 1593, 1593, 1196, 1593, 1479, 1479, 1479, 1479, 1366, 1366, 1251,
    1139, 1139, 1139, 1139, 1139, 1139, 1821, 1024, 1139, 1139, 1139, 1139, 569,  569,  569,  569,
    1139, 1139, 1139, 1139, 1139, 1139, 1139, 1124, 1251, 1139, 1139, 1139, 1139, 1024, 1139, 1024,
};
// Same layout as kRegular: entry k belongs to byte 0x20 + k, so 224 entries cover every byte up to
// 0xFF.
constexpr std::array<int, 224> kNegrito = {
    569,  682,  971,  1139, 1139, 1821, 1479, 487,  682,  682,  797,  1196, 569,  682,  569,  569,
    1139, 1139, 1139, 1139, 1139, 1139, 1139, 1139, 1139, 1139, 682,  682,  1196, 1196, 1196, 1251,
    1997, 1479, 1479, 1479, 1479, 1366, 1251, 1593, 1479, 569,  1139, 1479, 1251, 1706, 1479, 1593,
    1366, 1593, 1479, 1366, 1251, 1479, 1366, 1933, 1366, 1366, 1251, 682,  569,  682,  1196, 1139,
    682,  1139, 1251, 1139, 1251, 1139, 682,  1251, 1251, 569,  569,  1139, 569,  1821, 1251, 1251,
    1251, 1251, 797,  1139, 682,  1251, 1139, 1593, 1139, 1139, 1024, 797,  573,  797,  1196, 748,
    1139, 748,  569,  1139, 1024, 2048, 1139, 1139, 682,  2048, 1366, 682,  2048, 748,  1251, 748,
    748,  569,  569,  1024, 1024, 717,  1139, 2048, 682,  2048, 1139, 682,  1933, 748,  1024, 1366,
    569,  682,  1139, 1139, 1139, 1139, 573,  1139, 682,  1509, 758,  1139, 1196, 0,    1509, 1131,
    819,  1124, 682,  682,  682,  1180, 1139, 569,  682,  682,  748,  1139, 1708, 1708, 1708, 1251,
    1479, 1479, 1479, 1479, 1479, 1479, 2048, 1479, 1366, 1366, 1366, 1366, 569,  569,  569,  569,
    1479, 1479, 1593, 1593, 1593, 1593, 1593, 1196, 1593, 1479, 1479, 1479, 1479, 1366, 1366, 1251,
    1139, 1139, 1139, 1139, 1139, 1139, 1821, 1139, 1139, 1139, 1139, 1139, 569,  569,  569,  569,
    1251, 1251, 1251, 1251, 1251, 1251, 1251, 1124, 1251, 1251, 1251, 1251, 1251, 1139, 1251, 1139,
};

// The font's size in twips as the canvas sets it: a whole number of twips.
double TwipsDaFonte(double pontos) {
    // Rounds to whole twips: 10 pt gives 200 twips, and 7.33 pt gives 146.6, rounded to 147.
    return static_cast<double>(std::lround(pontos * kTwipsPorPonto));
}

} // namespace

FuncaoLargura LarguraArial() {
    // The returned function captures nothing, so one instance can be shared and called with any
    // size and weight.
    return [](std::string_view texto, double pontos, bool negrito) {
        const auto& avancos = negrito ? kNegrito : kRegular;
        double unidades = 0;
        for (const char c : texto) {
            const auto byte = static_cast<unsigned char>(c);
            // The byte is read as unsigned so that bytes from 0x80 up index the upper part of the
            // table instead of going negative.
            unidades += byte < kPrimeiro ? kCaixaAusente : avancos[byte - kPrimeiro];
        }
        // Example: advances summing to 2048 units at 12 pt are 2048/2048 × 240 twips / 120 = 2
        // columns.
        return unidades / kUnidadesPorEm * TwipsDaFonte(pontos) / kTwipsPorColuna;
    };
}

double AlturaTextoArial(double pontos) {
    // Ascent plus descent, 2288 units, at 12 pt gives 2288/2048 × 240 / 240 ≈ 1.117 lines.
    return (kAscendente + kDescendente) / kUnidadesPorEm * TwipsDaFonte(pontos) / kTwipsPorLinha;
}

} // namespace quivelar::teste
