/*
 * Builds the box-08 figures of one month. Each code of the CFOP list that reads as an integer is
 * tested against every closed range of kFaixas, and each range holding it adds the month's valor
 * contábil and base de cálculo for that code and direction to the range's two lines. The month's
 * record-53 amounts are then moved between each state's lines and the tax-substitution lines, and
 * only after that are the four total lines summed. QuadroGIA pairs the page's row labels with
 * those line numbers.
 */
#include "reports/gia_valores.h"

#include <initializer_list>

#include "base/cp1252.h"
#include "validation/framework/numero.h"

namespace quivelar {

namespace {

// The codes each pair of lines (valor contábil, base de cálculo) of one direction sums, as closed ranges.
struct Faixa {
    // Lines of ValoresGIA that take the valor contábil and the base de cálculo of a matching code;
    // in this table the base line is always the valor line plus 10.
    int contabil, base;
    int direcao; // 1 entradas, 2 saídas
    // Both ends belong to the range, so {11, 21, kEntradas, 1154, 1154} matches code 1154 alone.
    int de, ate;
};

constexpr int kEntradas = 1, kSaidas = 2;
constexpr int kContabil = 2, kBase = 3; // value kinds of `TotaisCFOPMes`

constexpr Faixa kFaixas[] = {
    {11, 21, kEntradas, 1001, 1126}, {11, 21, kEntradas, 1151, 1152}, {11, 21, kEntradas, 1154, 1154},
    {11, 21, kEntradas, 1201, 1204}, {11, 21, kEntradas, 1206, 1206}, {11, 21, kEntradas, 1208, 1209},
    {11, 21, kEntradas, 1351, 1356}, {11, 21, kEntradas, 1501, 1501}, {11, 21, kEntradas, 1503, 1504},
    {11, 21, kEntradas, 1651, 1651}, {11, 21, kEntradas, 1658, 1658}, {11, 21, kEntradas, 1660, 1660},
    {11, 21, kEntradas, 1932, 1932}, {13, 23, kEntradas, 2101, 2126}, {13, 23, kEntradas, 2151, 2152},
    {13, 23, kEntradas, 2154, 2154}, {13, 23, kEntradas, 2201, 2204}, {13, 23, kEntradas, 2206, 2206},
    {13, 23, kEntradas, 2208, 2209}, {13, 23, kEntradas, 2351, 2356}, {13, 23, kEntradas, 2501, 2501},
    {13, 23, kEntradas, 2503, 2504}, {13, 23, kEntradas, 2651, 2651}, {13, 23, kEntradas, 2658, 2658},
    {13, 23, kEntradas, 2660, 2660}, {13, 23, kEntradas, 2932, 2932}, {14, 24, kEntradas, 3101, 3102},
    {14, 24, kEntradas, 3126, 3127}, {14, 24, kEntradas, 3201, 3202}, {14, 24, kEntradas, 3206, 3206},
    {14, 24, kEntradas, 3211, 3211}, {14, 24, kEntradas, 3351, 3351}, {14, 24, kEntradas, 3356, 3356},
    {14, 24, kEntradas, 3503, 3503}, {14, 24, kEntradas, 3651, 3651}, {14, 24, kEntradas, 3930, 3930},
    {14, 24, kEntradas, 3949, 3949}, {15, 25, kEntradas, 1401, 1415}, {15, 25, kEntradas, 1652, 1653},
    {15, 25, kEntradas, 1659, 1659}, {15, 25, kEntradas, 1661, 1662}, {15, 25, kEntradas, 2401, 2415},
    {15, 25, kEntradas, 2652, 2653}, {15, 25, kEntradas, 2659, 2659}, {15, 25, kEntradas, 2661, 2662},
    {15, 25, kEntradas, 3652, 3653}, {16, 26, kEntradas, 1551, 1557}, {16, 26, kEntradas, 2551, 2557},
    {16, 26, kEntradas, 3551, 3551}, {16, 26, kEntradas, 3553, 3553}, {16, 26, kEntradas, 3556, 3556},
    {17, 27, kEntradas, 1153, 1153}, {17, 27, kEntradas, 1207, 1207}, {17, 27, kEntradas, 1251, 1257},
    {17, 27, kEntradas, 2153, 2153}, {17, 27, kEntradas, 2207, 2207}, {17, 27, kEntradas, 2251, 2257},
    {17, 27, kEntradas, 3207, 3207}, {17, 27, kEntradas, 3251, 3251}, {18, 28, kEntradas, 1205, 1205},
    {18, 28, kEntradas, 1301, 1306}, {18, 28, kEntradas, 2205, 2205}, {18, 28, kEntradas, 2301, 2306},
    {18, 28, kEntradas, 3205, 3205}, {18, 28, kEntradas, 3301, 3301}, {19, 29, kEntradas, 1451, 1452},
    {19, 29, kEntradas, 1505, 1506}, {19, 29, kEntradas, 1663, 1664}, {19, 29, kEntradas, 1901, 1926},
    {19, 29, kEntradas, 1933, 1933}, {19, 29, kEntradas, 1949, 1949}, {19, 29, kEntradas, 2505, 2506},
    {19, 29, kEntradas, 2663, 2664}, {19, 29, kEntradas, 2901, 2925}, {19, 29, kEntradas, 2931, 2931},
    {19, 29, kEntradas, 2933, 2933}, {19, 29, kEntradas, 2949, 2949}, {31, 41, kSaidas, 5101, 5125},
    {31, 41, kSaidas, 5151, 5156},   {31, 41, kSaidas, 5201, 5210},   {31, 41, kSaidas, 5251, 5258},
    {31, 41, kSaidas, 5301, 5307},   {31, 41, kSaidas, 5351, 5357},   {31, 41, kSaidas, 5501, 5503},
    {31, 41, kSaidas, 5651, 5651},   {31, 41, kSaidas, 5658, 5658},   {31, 41, kSaidas, 5660, 5660},
    {31, 41, kSaidas, 5932, 5932},   {33, 43, kSaidas, 6101, 6125},   {33, 43, kSaidas, 6151, 6156},
    {33, 43, kSaidas, 6201, 6210},   {33, 43, kSaidas, 6251, 6258},   {33, 43, kSaidas, 6301, 6307},
    {33, 43, kSaidas, 6351, 6357},   {33, 43, kSaidas, 6501, 6503},   {33, 43, kSaidas, 6651, 6651},
    {33, 43, kSaidas, 6658, 6658},   {33, 43, kSaidas, 6660, 6660},   {33, 43, kSaidas, 6932, 6932},
    {34, 44, kSaidas, 7101, 7102},   {34, 44, kSaidas, 7105, 7106},   {34, 44, kSaidas, 7127, 7127},
    {34, 44, kSaidas, 7201, 7202},   {34, 44, kSaidas, 7205, 7207},   {34, 44, kSaidas, 7210, 7211},
    {34, 44, kSaidas, 7251, 7251},   {34, 44, kSaidas, 7301, 7301},   {34, 44, kSaidas, 7358, 7358},
    {34, 44, kSaidas, 7501, 7501},   {34, 44, kSaidas, 7651, 7651},   {34, 44, kSaidas, 7654, 7654},
    {34, 44, kSaidas, 7930, 7930},   {34, 44, kSaidas, 7949, 7949},   {35, 45, kSaidas, 5401, 5415},
    {35, 45, kSaidas, 5652, 5657},   {35, 45, kSaidas, 5659, 5659},   {35, 45, kSaidas, 5661, 5662},
    {35, 45, kSaidas, 6401, 6415},   {35, 45, kSaidas, 6652, 6657},   {35, 45, kSaidas, 6659, 6659},
    {35, 45, kSaidas, 6661, 6662},   {36, 46, kSaidas, 5551, 5557},   {36, 46, kSaidas, 6551, 6557},
    {36, 46, kSaidas, 7551, 7551},   {36, 46, kSaidas, 7553, 7553},   {36, 46, kSaidas, 7556, 7556},
    {39, 49, kSaidas, 5451, 5451},   {39, 49, kSaidas, 5504, 5505},   {39, 49, kSaidas, 5663, 5666},
    {39, 49, kSaidas, 5901, 5929},   {39, 49, kSaidas, 5949, 5949},   {39, 49, kSaidas, 6504, 6505},
    {39, 49, kSaidas, 6663, 6666},   {39, 49, kSaidas, 6901, 6925},   {39, 49, kSaidas, 6929, 6929},
    {39, 49, kSaidas, 6949, 6949},
};

// The record-53 amounts of a family leave the lines of their state (valor contábil loses the ICMS retained,
// base de cálculo the ST base) or join the lines of tax substitution.
void MoveST(ValoresGIA& v, const ValoresST& st, int contabil, int base, double sinal) {
    // With sinal -1 and an icms_retido of 50, the valor contábil line drops by 50, and with +1 it
    // grows by 50; the base line moves by base_st in the same direction.
    v.Linha(contabil) += sinal * st.icms_retido;
    v.Linha(base) += sinal * st.base_st;
}

// Reads the lines as they stand, so it yields final totals only after every addition and ST move
// is done.
double Soma(const ValoresGIA& v, std::initializer_list<int> linhas) {
    double soma = 0;
    for (const int linha : linhas)
        soma += v.Linha(linha);
    return soma;
}

} // namespace

const std::array<LinhaQuadroGIA, 9>& QuadroGIA() {
    static const std::array<LinhaQuadroGIA, 9> kQuadro = {{
        {"No Estado", 11, 21, 31, 41},
        {"Com Outros Estados", 13, 23, 33, 43},
        {"Com o Exterior", 14, 24, 34, 44},
        {"Subst. Tributária"_cp, 15, 25, 35, 45},
        {"Ativo Imob. e Mat. Uso", 16, 26, 36, 46},
        {"Energia Elétrica"_cp, 17, 27, 0, 0},
        {"Comunicação"_cp, 18, 28, 0, 0},
        {"Outras", 19, 29, 39, 49},
        {"TOTAL", 20, 30, 40, 50},
    }};
    return kQuadro;
}

ValoresGIA CalculaMesGIA(const DadosValidacao& dados, int mes) {
    // Every line starts at 0, so a line that no code and no ST family reaches shows as 0.
    ValoresGIA v;
    const ListaCFOP& lista = dados.lista_cfop;
    for (int i = 0; i < lista.Quantidade(); ++i) {
        const auto codigo = LeInteiro(lista.Codigo(i));
        // A code that does not read as an integer is skipped, and the month goes on.
        if (!codigo) continue;
        // Every range is tested, not just the first match, so a code adds once for each range that
        // holds it.
        for (const Faixa& f : kFaixas) {
            if (*codigo < f.de || *codigo > f.ate) continue;
            const int c = static_cast<int>(*codigo);
            // The same code and month are read twice, once for valor contábil and once for base de
            // cálculo.
            v.Linha(f.contabil) += dados.totais_cfop.ValorMes(kContabil, f.direcao, c, mes);
            v.Linha(f.base) += dados.totais_cfop.ValorMes(kBase, f.direcao, c, mes);
        }
    }

    // The ST moves must follow the CFOP sums they adjust. E1, E2 and E3 take the amounts out of
    // the entradas lines of each state and EST adds them to entradas substitution; S1, S2 and SST
    // do the same for saídas, and nothing moves for exterior saídas.
    const TotaisST53& st = dados.totais_st53;
    MoveST(v, st.Valores(FamiliaST::E1, mes), 11, 21, -1);
    MoveST(v, st.Valores(FamiliaST::E2, mes), 13, 23, -1);
    MoveST(v, st.Valores(FamiliaST::E3, mes), 14, 24, -1);
    MoveST(v, st.Valores(FamiliaST::EST, mes), 15, 25, +1);
    MoveST(v, st.Valores(FamiliaST::S1, mes), 31, 41, -1);
    MoveST(v, st.Valores(FamiliaST::S2, mes), 33, 43, -1);
    MoveST(v, st.Valores(FamiliaST::SST, mes), 35, 45, +1);

    v.Linha(20) = Soma(v, {11, 13, 14, 15, 16, 17, 18, 19});
    v.Linha(30) = Soma(v, {21, 23, 24, 25, 26, 27, 28, 29});
    // Saídas have no energy or communication lines, matching the 0 saídas lines of those rows in
    // QuadroGIA, so each saídas total adds six lines instead of eight.
    v.Linha(40) = Soma(v, {31, 33, 34, 35, 36, 39});
    v.Linha(50) = Soma(v, {41, 43, 44, 45, 46, 49});
    return v;
}

} // namespace quivelar
