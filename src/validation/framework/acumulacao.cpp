#include "validation/framework/acumulacao.h"

#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <optional>

#include "validation/framework/numero.h"
#include "validation/records/linha_preparada.h"

namespace quivelar {

namespace {

constexpr int kEntradas = 1, kSaidas = 2;

// A field by its first column and width; width 0 is no field.
struct Campo {
    int coluna = 0;
    int largura = 0;
};

// A record whose amounts go to the sums as they stand: count, valor contábil, base and ICMS of a fiscal
// document or service bill.
struct Documento {
    int tipo;
    int grupo;
    int coluna_situacao;        // 0: every situation adds
    std::string_view situacoes; // the situations that add
    Campo contabil, base, icms; // no field adds nothing to that kind
    Campo cfop;                 // no field: always saídas
    int coluna_data;
};

constexpr std::array<Documento, 6> kDocumentos = {{
    {50, 1, 126, "N", {57, 13}, {70, 13}, {83, 13}, {52, 4}, 31},
    {51, 2, 126, "N", {54, 13}, {}, {}, {50, 4}, 31},
    {53, 3, 96, "N", {}, {57, 13}, {70, 13}, {52, 4}, 31},
    {61, 7, 0, "", {58, 13}, {71, 13}, {84, 12}, {}, 31},
    {70, 8, 126, "N", {56, 13}, {69, 14}, {83, 14}, {52, 4}, 31},
    {76, 9, 126, "NEX", {62, 13}, {75, 13}, {88, 12}, {47, 4}, 52},
}};

// The oldest layout: three-digit CFOPs at other columns, no record 76.
constexpr std::array<Documento, 5> kDocumentosG1 = {{
    {50, 1, 126, "N", {57, 13}, {70, 13}, {83, 13}, {54, 3}, 31},
    {51, 2, 126, "N", {54, 13}, {}, {}, {51, 3}, 31},
    {53, 3, 96, "N", {}, {57, 13}, {70, 13}, {54, 3}, 31},
    {61, 7, 0, "", {58, 13}, {71, 13}, {84, 12}, {}, 31},
    {70, 8, 126, "N", {56, 13}, {69, 14}, {83, 14}, {52, 4}, 31},
}};

// The columns of the type-54 item and of the type-60A record that differ in the oldest layout.
struct Colunas54 {
    Campo cfop, item;
};
constexpr Colunas54 kItem54{{28, 4}, {35, 3}};
constexpr Colunas54 kItem54G1{{30, 3}, {33, 3}};

struct Colunas60A {
    Campo situacao, valor;
};
constexpr Colunas60A kAnalitico60{{32, 4}, {36, 12}};
constexpr Colunas60A kAnalitico60G1{{15, 4}, {19, 12}};

std::string_view Texto(const Registro& r, Campo c) {
    return r.Campo(c.coluna, c.largura);
}

// The readers of the amounts: any field, and a field known to be digits, read without checking them again.
constexpr auto kLeInteiro = [](std::string_view campo) { return LeInteiro(campo); };
constexpr auto kLeAlgarismos = [](std::string_view campo) {
    return std::optional<std::int64_t>(static_cast<std::int64_t>(ValorAlgarismos(campo)));
};

// An amount in reais (the field holds cents); 0 for no field; empty when the field does not read as a number.
std::optional<double> Montante(const Registro& r, Campo c) {
    if (c.largura == 0) return 0.0;
    const auto centavos = LeInteiro(Texto(r, c));
    if (!centavos) return std::nullopt;
    return static_cast<double>(*centavos) / 100.0;
}

// Entradas or saídas by the CFOP. The oldest layout compares the three-digit code with "400" as text; the
// others take the number without leading zeros, whose text from "4" on is an exit.
std::optional<int> Direcao(Geracao geracao, std::string_view cfop) {
    if (geracao != Geracao::G1 && cfop.size() == 4) {
        // Usual case, four digits: the first significant one tells, found in one word (padded with '0').
        std::uint32_t caracteres;
        std::memcpy(&caracteres, cfop.data(), sizeof caracteres);
        const std::uint64_t palavra = (algarismos::kZeros << 32) | caracteres;
        if (algarismos::OitoAlgarismos(palavra)) {
            const std::uint64_t diferentes = palavra ^ algarismos::kZeros;
            if (diferentes == 0) return kEntradas;
            const auto primeiro = static_cast<char>(palavra >> (std::countr_zero(diferentes) & ~7));
            return primeiro >= '4' ? kSaidas : kEntradas;
        }
    }
    if (!LeInteiro(cfop)) return std::nullopt;
    if (geracao == Geracao::G1) return cfop < "400" ? kEntradas : kSaidas;
    // Digits with blanks around them only: the first character that is neither is the first significant
    // digit.
    for (const char c : cfop)
        if (c != ' ' && c != '0') return c >= '4' ? kSaidas : kEntradas;
    return kEntradas;
}

// The month AAAAMM of the first six characters of a date.
std::optional<std::int64_t> MesDe(std::string_view data) {
    return LeInteiro(data.substr(0, 6));
}

// A share of the month `mes` (AAAAMM); a month no date can have adds nothing.
ParcelaValores Parcela(int grupo, int direcao, std::int64_t mes, double contabil, double base, double icms) {
    if (mes < 0 || mes > 999999) return {};
    return {grupo, direcao, static_cast<int>(mes), contabil, base, icms};
}

// The valor contábil, base and ICMS of a document, in reais.
using MontantesDocumento = std::array<double, 3>;

// A document whose amounts `montantes()` gives: empty when one of them does not read as a number.
template <class Montantes>
ParcelaValores ParcelaDocumento(Geracao geracao, const Registro& r, const Documento& d, Montantes montantes) {
    if (d.coluna_situacao != 0 &&
        d.situacoes.find(Maiuscula(r.Coluna(d.coluna_situacao))) == std::string_view::npos)
        return {};
    const std::optional<MontantesDocumento> valores = montantes();
    const auto direcao =
        d.cfop.largura == 0 ? std::optional<int>(kSaidas) : Direcao(geracao, Texto(r, d.cfop));
    const auto mes = MesDe(r.Campo(d.coluna_data, 8));
    if (!valores || !direcao || !mes) return {};
    const auto [contabil, base, icms] = *valores;
    return Parcela(d.grupo, *direcao, *mes, contabil, base, icms);
}

// A document's amounts as its fields read.
ParcelaValores ParcelaDocumento(Geracao geracao, const Registro& r, const Documento& d) {
    return ParcelaDocumento(geracao, r, d, [&]() -> std::optional<MontantesDocumento> {
        const auto contabil = Montante(r, d.contabil);
        const auto base = Montante(r, d.base);
        const auto icms = Montante(r, d.icms);
        if (!contabil || !base || !icms) return std::nullopt;
        return MontantesDocumento{*contabil, *base, *icms};
    });
}

// A type-54 item numbered `numero_item`: valor contábil and ICMS of an ordinary item (numbered before 990)
// are computed from the product value, IPI, discount, base and rate; the items from 990 on (freight,
// insurance, other expenses) add their amount only. `le` reads the amounts.
template <class Le>
ParcelaValores Parcela54(Geracao geracao, std::optional<std::int64_t> mes, const Registro& r,
                         std::optional<std::int64_t> numero_item, Le le) {
    const Colunas54& c = geracao == Geracao::G1 ? kItem54G1 : kItem54;
    const auto produto = le(r.Campo(63, 12));
    const auto desconto = le(r.Campo(75, 12));
    const auto base = le(r.Campo(87, 12));
    const auto direcao = Direcao(geracao, Texto(r, c.cfop));
    if (!numero_item || !produto || !desconto || !base || !direcao || !mes) return {};

    std::int64_t contabil = *desconto;
    double icms = 0;
    if (ComparaTexto(Texto(r, c.item), "990") < 0) {
        const auto ipi = le(r.Campo(111, 12));
        const auto aliquota = le(r.Campo(123, 4));
        if (!ipi || !aliquota) return {};
        contabil = *produto + *ipi - *desconto;
        icms = static_cast<double>(*base * *aliquota / 10000) / 100.0;
    }
    ParcelaValores parcela = Parcela(4, *direcao, *mes, static_cast<double>(contabil) / 100.0,
                                     static_cast<double>(*base) / 100.0, icms);
    parcela.so_nota_normal = true;
    return parcela;
}

// Situations of a cash-register total that carry no rate: substitution ("F"), exempt ("I") and not taxed
// ("N").
bool SemAliquota(std::string_view situacao) {
    const std::string_view s = SemBrancos(situacao);
    return s.size() == 1 && (Maiuscula(s[0]) == 'F' || Maiuscula(s[0]) == 'I' || Maiuscula(s[0]) == 'N');
}

// A cash-register total by situation (60A) or by product (60R): with a rate (hundredths of a percent) it adds
// its base and the ICMS at that rate; without one (F, I, N) its valor contábil only; other situations
// nothing.
ParcelaValores ParcelaECF(const Registro& r, int grupo, std::int64_t mes, Campo situacao, Campo valor,
                          Campo base) {
    const auto montante = Montante(r, valor);
    if (!montante) return {};
    if (const auto aliquota = LeInteiro(Texto(r, situacao))) {
        // The analytic record's base is its value: read once.
        const auto base_calculo =
            base.coluna == valor.coluna && base.largura == valor.largura ? montante : Montante(r, base);
        if (!base_calculo) return {};
        return Parcela(grupo, kSaidas, mes, *montante, *base_calculo,
                       static_cast<double>(*aliquota) / 10000.0 * *montante);
    }
    if (SemAliquota(Texto(r, situacao))) return Parcela(grupo, kSaidas, mes, *montante, 0, 0);
    return {};
}

ParcelaValores Parcela60A(Geracao geracao, const Registro& r) {
    const Colunas60A& c = geracao == Geracao::G1 ? kAnalitico60G1 : kAnalitico60;
    const auto mes = MesDe(r.Campo(4, 8));
    return mes ? ParcelaECF(r, 5, *mes, c.situacao, c.valor, c.valor) : ParcelaValores{};
}

// The month of a 60R record is written MMAAAA.
ParcelaValores Parcela60R(const Registro& r) {
    const std::array<char, 6> aaaamm{r.Coluna(6), r.Coluna(7), r.Coluna(8),
                                     r.Coluna(9), r.Coluna(4), r.Coluna(5)};
    const auto mes = LeInteiro({aaaamm.data(), aaaamm.size()});
    return mes ? ParcelaECF(r, 6, *mes, {69, 4}, {37, 16}, {53, 16}) : ParcelaValores{};
}

template <std::size_t N> const Documento* Busca(const std::array<Documento, N>& tabela, int tipo) {
    for (const auto& d : tabela)
        if (d.tipo == tipo) return &d;
    return nullptr;
}

} // namespace

std::optional<std::int64_t> MesDosItens(const Registro& cabecalho) {
    return MesDe(cabecalho.Campo(108, 8));
}

ParcelaValores ParcelaDe(Geracao geracao, std::optional<std::int64_t> mes_itens, const Registro& r,
                         int tipo) {
    const bool g1 = geracao == Geracao::G1;
    switch (tipo) {
    case 54:
        return Parcela54(geracao, mes_itens, r, LeInteiro(Texto(r, g1 ? kItem54G1.item : kItem54.item)),
                         kLeInteiro);
    case 60:
        switch (Maiuscula(r.Coluna(3))) {
        case 'A':
            return Parcela60A(geracao, r);
        case 'R':
            return g1 ? ParcelaValores{} : Parcela60R(r);
        default:
            return {};
        }
    default:
        break;
    }
    const Documento* d = g1 ? Busca(kDocumentosG1, tipo) : Busca(kDocumentos, tipo);
    return d != nullptr ? ParcelaDocumento(geracao, r, *d) : ParcelaValores{};
}

ParcelaValores ParcelaNotaAlgarismos(Geracao geracao, const Registro& r,
                                     const std::array<std::int64_t, 3>& centavos) {
    static_assert(kDocumentos[0].tipo == 50 && kDocumentosG1[0].tipo == 50);
    return ParcelaDocumento(geracao, r, geracao == Geracao::G1 ? kDocumentosG1[0] : kDocumentos[0], [&] {
        return std::optional<MontantesDocumento>({static_cast<double>(centavos[0]) / 100.0,
                                                  static_cast<double>(centavos[1]) / 100.0,
                                                  static_cast<double>(centavos[2]) / 100.0});
    });
}

ParcelaValores ParcelaItemAlgarismos(Geracao geracao, std::optional<std::int64_t> mes_itens,
                                     const Registro& r, std::optional<std::int64_t> numero_item) {
    return Parcela54(geracao, mes_itens, r, numero_item, kLeAlgarismos);
}

void AcumulaValores(ContextoValidacao& ctx) {
    const ParcelaValores& p = ctx.preparada->parcela;
    if (p.grupo == 0 || (p.so_nota_normal && Maiuscula(ctx.situacao_nota50) != 'N')) return;
    ctx.dados.totais_registro_mes.SomaDocumento(p.grupo, p.direcao, p.mes, p.contabil, p.base, p.icms);
}

void AcumulaInventario(ContextoValidacao& ctx) {
    const Registro& r = *ctx.linha_atual;
    const auto valor = Montante(r, {38, 13});
    if (!valor) return;
    for (auto& inventario : ctx.dados.inventarios) {
        if (inventario.data == r.Campo(3, 8)) {
            ++inventario.registros;
            inventario.valor += *valor;
            return;
        }
    }
}

} // namespace quivelar
