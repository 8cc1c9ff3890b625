// The invoices (type 50), their items (54) and what hangs on them: IPI (51), tax substitution (53), GNRE
// guides (55), vehicle items (56) and ECF items (88).
#include <algorithm>
#include <array>
#include <string_view>
#include <tuple>

#include "datas.h"
#include "montador.h"
#include "sorteio.h"

namespace quivelar::gerador {

namespace {

// Picks the participant pool an operation draws its counterpart from: MontaNotas maps each value
// to exactly one pool in its switch, and PJ_QUALQUER goes through PessoaJuridica instead of a
// fixed list.
enum class Contraparte : std::uint8_t {
    PJ_INTERNA,
    PJ_EXTERNA,
    PJ_QUALQUER,
    PF_INTERNA,
    PF_EXTERNA,
    EXTERIOR
};

// A kind of operation: how often it occurs, with whom, its CFOP inside the state and towards another state,
// who issues the invoice and the tax situation of its items (origin * 100 + tax code).
struct Operacao {
    // Relative weight for SorteiaOperacao; a weight of zero means the draw can never return that
    // row, so it only appears when placed on purpose.
    int peso;
    Contraparte contraparte;
    // MontaNotas takes cfop_interno when the participant's uf is "TV" and cfop_externo otherwise,
    // so rows whose two codes are equal (5405, import, export) keep one code whatever the
    // counterpart.
    std::int16_t cfop_interno;
    std::int16_t cfop_externo;
    // 'P' numbers the invoice from the informant's own counters and makes it eligible for
    // cancellation and vehicle items; any other value advances the third-party counter by a random
    // gap before reading it.
    char emitente;
    // Only cst % 100 is tested by SemImposto and MontaItens, so 100 (origin 1, code 00) is taxed
    // exactly like 0.
    std::uint8_t cst;
};

// The weights add up to 98, so a plain sale is drawn with chance 26/98 and an import with 1/98;
// the export row adds nothing to the total.
constexpr std::array<Operacao, 18> kOperacoes = {{
    {26, Contraparte::PJ_INTERNA, 5102, 6102, 'P', 0},  // sale
    {8, Contraparte::PF_INTERNA, 5102, 6108, 'P', 0},   // sale to a consumer
    {11, Contraparte::PJ_EXTERNA, 5102, 6102, 'P', 0},  // interstate sale
    {2, Contraparte::PF_EXTERNA, 5102, 6108, 'P', 0},   // interstate sale to a non-taxpayer
    {4, Contraparte::PJ_INTERNA, 5403, 6403, 'P', 10},  // sale with tax substitution
    {3, Contraparte::PJ_EXTERNA, 5403, 6403, 'P', 10},  // interstate sale with tax substitution
    {5, Contraparte::PJ_INTERNA, 5405, 5405, 'P', 60},  // sale of goods whose tax was withheld before
    {3, Contraparte::PJ_QUALQUER, 5101, 6101, 'P', 0},  // sale of own production (IPI)
    {2, Contraparte::PJ_QUALQUER, 5202, 6202, 'P', 0},  // return of a purchase
    {1, Contraparte::PJ_INTERNA, 5949, 6949, 'P', 41},  // other exit, not taxed
    {13, Contraparte::PJ_INTERNA, 1102, 2102, 'T', 0},  // purchase for resale
    {10, Contraparte::PJ_EXTERNA, 1102, 2102, 'T', 0},  // interstate purchase
    {3, Contraparte::PJ_QUALQUER, 1101, 2101, 'T', 0},  // purchase of industrial goods (IPI)
    {3, Contraparte::PJ_QUALQUER, 1403, 2403, 'T', 10}, // purchase with tax substitution
    {2, Contraparte::PJ_QUALQUER, 1556, 2556, 'T', 0},  // purchase for own use
    {1, Contraparte::PJ_QUALQUER, 1202, 2202, 'T', 0},  // return of a sale
    {1, Contraparte::EXTERIOR, 3102, 3102, 'P', 100},   // import
    {0, Contraparte::EXTERIOR, 7102, 7102, 'P', 41},    // export: placed by count, never drawn
}};
// Indices into kOperacoes; the static_asserts below check each one against its CFOP, so reordering
// the table breaks the build instead of silently changing which operation is forced or exported.
constexpr std::uint8_t kVendaIndustrial = 7;
constexpr std::uint8_t kVendaSTInterestadual = 5;
constexpr std::uint8_t kImportacao = 16;
constexpr std::uint8_t kExportacao = 17;
static_assert(kOperacoes[kVendaIndustrial].cfop_interno == 5101 &&
              kOperacoes[kVendaSTInterestadual].cfop_externo == 6403);
static_assert(kOperacoes[kImportacao].cfop_interno == 3102 && kOperacoes[kExportacao].cfop_interno == 7102);

// Walks the table subtracting each weight from a draw in [0, total). Example: a draw of 40 passes
// the sale (26, leaving 14) and the consumer sale (8, leaving 6), then stops at the interstate
// sale because 6 < 11, returning index 2.
std::uint8_t SorteiaOperacao(Aleatorio& aleatorio) {
    int total = 0;
    for (const auto& op : kOperacoes)
        total += op.peso;
    auto sorteio = static_cast<int>(aleatorio.Ate(static_cast<std::uint64_t>(total)));
    for (std::uint8_t i = 0; i < kOperacoes.size(); ++i) {
        if (sorteio < kOperacoes[i].peso) return i;
        sorteio -= kOperacoes[i].peso;
    }
    return 0;
}

// Codes 40, 41 and 60 carry no ICMS of their own here: Aliquota returns 0 for them, and MontaItens
// then books the group total as other (60) or exempt (40, 41).
bool SemImposto(std::uint8_t cst) {
    return cst % 100 == 40 || cst % 100 == 41 || cst % 100 == 60;
}

// Rate in hundredths of a percent, as MontaItens divides by 10000. The checks run in order:
// untaxed codes, foreign counterparts at 18%, then "TV" counterparts drawn 18% with 75%, 12% with
// 0.25 × 0.6 = 15% and 25% with the remaining 10%, then the informant's own interstate exits by
// region, and 12% for the rest.
std::int16_t Aliquota(const Operacao& op, const Participante& p, Aleatorio& aleatorio) {
    if (SemImposto(op.cst)) return 0;
    if (p.pessoa == Pessoa::EXTERIOR) return 1800;
    if (p.uf == "TV") return aleatorio.Chance(0.75) ? 1800 : aleatorio.Chance(0.6) ? 1200 : 2500;
    if (op.emitente == 'P') return SulSudeste(p.uf) ? 1200 : 700;
    return 1200;
}

} // namespace

// Builds one type-50 group per invoice in ascending date order, then sometimes a second group with
// continua_nota set for the same invoice. A final pass lists which normal groups need IPI, ST and
// GNRE records. MontaItens relies on the groups and their continua_nota order, and
// MontaExportacoes relies on grupos_exportacao_.
void Montador::MontaNotas() {
    Aleatorio a = Aleatorio::Ramo(plano_.opcoes.semente, RAMO_NOTAS);
    const std::int64_t n = cotas_.notas;
    const std::vector<std::int32_t> datas = DistribuiPorDias(a, n, plano_.data_inicial, plano_.data_final);

    std::vector<std::uint8_t> operacoes(static_cast<std::size_t>(n));
    // Exports are capped at a quarter of the invoices, and Selecao yields exactly that many as the
    // loop asks once per invoice. Example: 100 invoices with an export quota of 40 give exactly 25
    // exports.
    Selecao exportacoes(std::min(cotas_.exportacoes, n / 4), n);
    for (auto& op : operacoes)
        op = exportacoes.Escolhe(a) ? kExportacao : SorteiaOperacao(a);
    // Operations every file shows at least once, whatever the draw: IPI, and ST with a GNRE guide.
    std::vector<bool> obrigatoria(static_cast<std::size_t>(n), false);
    constexpr std::array<std::uint8_t, 2> kObrigatorias = {kVendaIndustrial, kVendaSTInterestadual};
    for (std::size_t j = 0; j < kObrigatorias.size(); ++j) {
        // The forced operations land at evenly spaced slots: with 90 invoices, slots 30 and 60. An
        // export or an already forced slot moves the placement forward, wrapping to the start.
        auto p = static_cast<std::size_t>(static_cast<std::int64_t>(j + 1) * n / (kObrigatorias.size() + 1));
        while (operacoes[p] == kExportacao || obrigatoria[p])
            p = (p + 1) % operacoes.size();
        operacoes[p] = kObrigatorias[j];
        obrigatoria[p] = true;
    }

    // The informant's electronic and paper invoices and third-party invoices use separate
    // counters, each starting at a random number.
    Numeracao propria55(a.Entre(1000, 90000), '1'), propria01(a.Entre(100, 9000), '5');
    Numeracao terceiros(a.Entre(1, 5000), '1');
    // A GNRE guide only goes on a normal ST group whose CFOP is an interstate exit (6xxx). Forced
    // slots always get one when they qualify; other groups get one with chance 0.4.
    auto acrescenta = [&](Grupo50 g, bool forcar_gnre) {
        g.gnre = g.situacao == 'N' && TemST(g.cfop) && g.cfop / 1000 == 6 && (forcar_gnre || a.Chance(0.4));
        plano_.grupos.push_back(g);
    };

    for (std::size_t i = 0; i < operacoes.size(); ++i) {
        const Operacao& op = kOperacoes[operacoes[i]];
        std::int32_t indice = 0;
        switch (op.contraparte) {
        case Contraparte::PJ_INTERNA:
            indice = Escolhe(internos_, a);
            break;
        case Contraparte::PJ_EXTERNA:
            indice = Escolhe(externos_, a);
            break;
        case Contraparte::PJ_QUALQUER:
            indice = PessoaJuridica(a);
            break;
        case Contraparte::PF_INTERNA:
            indice = Escolhe(fisicas_internas_, a);
            break;
        case Contraparte::PF_EXTERNA:
            indice = Escolhe(fisicas_externas_, a);
            break;
        case Contraparte::EXTERIOR:
            indice = Escolhe(exterior_, a);
            break;
        }
        const Participante& p = plano_.participantes[static_cast<std::size_t>(indice)];

        Grupo50 g{};
        g.data = datas[i];
        g.participante = indice;
        g.cfop = p.uf == "TV" ? op.cfop_interno : op.cfop_externo;
        g.emitente = op.emitente;
        g.situacao = 'N';
        g.cst = op.cst;
        if (op.emitente == 'P') {
            // The invoice is electronic with chance 0.85, unless EletronicaExiste rules it out for
            // these options. The number is read before advancing, while third-party numbers
            // advance 1 to 4 first, leaving gaps.
            const bool eletronica = a.Chance(0.85) && EletronicaExiste(plano_.opcoes);
            Numeracao& numeracao = eletronica ? propria55 : propria01;
            g.modelo = eletronica ? '5' : '1';
            g.serie = numeracao.Serie();
            g.numero = numeracao.Numero();
            numeracao.Avanca(1);
        } else {
            g.modelo = a.Chance(0.75) && EletronicaExiste(plano_.opcoes) ? '5' : '1';
            terceiros.Avanca(a.Entre(1, 4));
            g.serie = terceiros.Serie();
            g.numero = terceiros.Numero();
        }
        g.aliquota = Aliquota(op, p, a);

        // Only the informant's ordinary invoices can be cancelled, at 1.5%. Forced slots, exports
        // and imports never are, so the guaranteed IPI and GNRE cases and every export keep their
        // values and items.
        const bool propria_comum =
            op.emitente == 'P' && operacoes[i] != kExportacao && operacoes[i] != kImportacao;
        if (propria_comum && !obrigatoria[i] && a.Chance(0.015)) {
            g.situacao = 'S'; // a cancelled invoice: no values, no items
            g.aliquota = 0;
            acrescenta(g, false);
            continue;
        }
        // The index is taken before acrescenta pushes, so it equals the position the export group
        // is about to get.
        if (operacoes[i] == kExportacao)
            grupos_exportacao_.push_back(static_cast<std::int32_t>(plano_.grupos.size()));
        acrescenta(g, obrigatoria[i]);

        // Some invoices have a second CFOP or a second rate: one more type-50 record each.
        Grupo50 outro = g;
        // The copy keeps the date, number and participant, and the flag makes MontaItens continue
        // item numbering and place freight only on the invoice's last group.
        outro.continua_nota = true;
        // At most one variant applies, tried in order. 12% of 5102 sales to legal persons add a
        // 5405 part with withheld tax. Otherwise 6% of 5102 invoices not already at 7% add a CST
        // 20 part at 7%. 8% of 6102 or 1102 invoices add an ST part, whose GNRE is never forced.
        if (g.cfop == 5102 && p.pessoa == Pessoa::JURIDICA && a.Chance(0.12)) {
            outro.cfop = 5405;
            outro.cst = 60;
            outro.aliquota = 0;
            acrescenta(outro, false);
        } else if (g.cfop == 5102 && g.aliquota != 700 && a.Chance(0.06)) {
            outro.cst = 20;
            outro.aliquota = 700;
            acrescenta(outro, false);
        } else if ((g.cfop == 6102 || g.cfop == 1102) && a.Chance(0.08)) {
            outro.cfop = g.cfop == 6102 ? 6403 : 1403;
            outro.cst = 10;
            acrescenta(outro, false);
        }
    }

    // Runs after every group exists so the indices are final, and skips cancelled groups so they
    // never get 51, 53 or 55 records.
    for (std::size_t gi = 0; gi < plano_.grupos.size(); ++gi) {
        const Grupo50& g = plano_.grupos[gi];
        if (g.situacao != 'N') continue;
        if (TemIPI(g.cfop)) plano_.grupos51.push_back(static_cast<std::int32_t>(gi));
        if (TemST(g.cfop)) plano_.grupos53.push_back(static_cast<std::int32_t>(gi));
        if (g.gnre) plano_.grupos55.push_back(static_cast<std::int32_t>(gi));
    }
}

// Each normal group gets one item, and cancelled groups get none. Each further item up to
// quantidade tries up to 8 random groups and is lost if all of them already hold 40, so the total
// can end below quantidade.
void Montador::MontaItens(std::int64_t quantidade) {
    Aleatorio a = Aleatorio::Ramo(plano_.opcoes.semente, RAMO_ITENS);
    std::vector<std::int32_t> normais;
    std::vector<std::int32_t> por_grupo(plano_.grupos.size(), 0);
    for (std::size_t gi = 0; gi < plano_.grupos.size(); ++gi)
        if (plano_.grupos[gi].situacao == 'N') {
            normais.push_back(static_cast<std::int32_t>(gi));
            por_grupo[gi] = 1;
        }
    constexpr std::int32_t kMaximoPorGrupo = 40;
    for (std::int64_t extra = static_cast<std::int64_t>(normais.size()); extra < quantidade; ++extra)
        for (int tentativa = 0; tentativa < 8; ++tentativa) {
            auto& n = por_grupo[static_cast<std::size_t>(Escolhe(normais, a))];
            if (n < kMaximoPorGrupo) {
                ++n;
                break;
            }
        }

    const auto produtos = static_cast<std::uint64_t>(plano_.produtos.size());
    // Numbering restarts at 1 for each invoice but runs on through its continua_nota groups. An
    // invoice split into groups of 3 and 2 items numbers them 1 to 5.
    std::int16_t proximo_numero = 1;
    for (std::size_t gi = 0; gi < plano_.grupos.size(); ++gi) {
        Grupo50& g = plano_.grupos[gi];
        if (!g.continua_nota) proximo_numero = 1;
        g.primeiro_item = static_cast<std::int32_t>(plano_.itens.size());
        g.quantidade_itens = por_grupo[gi];
        const bool ultimo_da_nota = gi + 1 == plano_.grupos.size() || !plano_.grupos[gi + 1].continua_nota;
        // Freight goes only on the invoice's last group, when it has at least 2 items and is not
        // an export (7xxx), with chance 0.05. It replaces the last item, has no product and number
        // 991, and its amount is carried in desconto and added to the total.
        const bool frete = ultimo_da_nota && g.quantidade_itens >= 2 && g.cfop / 1000 != 7 && a.Chance(0.05);

        for (std::int32_t j = 0; j < g.quantidade_itens; ++j) {
            Item54 it{};
            if (frete && j == g.quantidade_itens - 1) {
                it.produto = kSemProduto;
                it.numero = 991;
                it.desconto =
                    static_cast<std::int32_t>(a.Entre(2000, 50000)); // freight charged on the invoice
                g.total += it.desconto;
                plano_.itens.push_back(it);
                continue;
            }
            it.produto = static_cast<std::int32_t>(a.Ate(produtos));
            it.numero = proximo_numero++;
            const Produto& pr = plano_.produtos[static_cast<std::size_t>(it.produto)];
            // Unit price varies 90 to 110 percent of the product price, never below 1.
            const std::int64_t preco = std::max<std::int64_t>(1, Proporcao(pr.preco, a.Entre(90, 110), 100));
            // Quantities are in thousandths: products above 100000 take 1 to 3 units, fractional
            // ones 0.250 to 30.000, and the rest 1 to 24 units. Example: quantity 3000 at price
            // 1500 gives value 3000 × 1500 / 1000 = 4500.
            it.quantidade = static_cast<std::int32_t>(pr.preco > 100000 ? a.Entre(1, 3) * 1000
                                                      : pr.fracionado   ? a.Entre(250, 30000)
                                                                        : a.Entre(1, 24) * 1000);
            it.valor =
                static_cast<std::int32_t>(std::max<std::int64_t>(1, Proporcao(it.quantidade, preco, 1000)));
            it.desconto =
                a.Chance(0.08) ? static_cast<std::int32_t>(Proporcao(it.valor, a.Entre(1, 10), 100)) : 0;
            const std::int64_t liquido = it.valor - it.desconto;
            // IPI uses the product's rate, or 500 (5%) when that is zero, over the net value: net
            // 1000 gives 50.
            if (TemIPI(g.cfop))
                it.ipi = static_cast<std::int32_t>(
                    Proporcao(liquido, pr.aliquota_ipi ? pr.aliquota_ipi : 500, 10000));
            // CST 20 reduces the base to two thirds, so a net value of 900 has base 600.
            if (g.aliquota > 0)
                it.base = static_cast<std::int32_t>(g.cst % 100 == 20 ? Proporcao(liquido, 2, 3) : liquido);
            // The ST base adds a 40% margin to net plus IPI: (1000 + 50) × 140 / 100 = 1470.
            if (TemST(g.cfop)) it.base_st = static_cast<std::int32_t>(Proporcao(liquido + it.ipi, 140, 100));
            g.total += liquido + it.ipi;
            g.base += it.base;
            g.ipi += it.ipi;
            g.base_st += it.base_st;
            plano_.itens.push_back(it);
        }
        // Taxed groups book the untaxed part of the total as other. CST 60 books the whole total
        // as other, and the remaining zero-rate groups book it as exempt.
        g.icms = Proporcao(g.base, g.aliquota, 10000);
        if (g.aliquota > 0)
            g.outras = g.total - g.base;
        else if (g.cst % 100 == 60)
            g.outras = g.total;
        else
            g.isenta = g.total;
        // ST owed is 18% of the ST base minus the group's own ICMS, at least 1. Example: 1470 ×
        // 1800 / 10000 ≈ 264.6, minus 120 of ICMS (1000 at 12%), is about 144.
        if (TemST(g.cfop)) g.icms_st = std::max<std::int64_t>(1, Proporcao(g.base_st, 1800, 10000) - g.icms);
    }
}

// The first pass counts the eligible items, so each Selecao picks exactly its quota, capped at
// that count, in the second pass, which visits items in the same order. Vehicle items need a
// normal own exit (5xxx or 6xxx) with a real product. ECF items need a normal group, a real
// product and a counterpart that is not foreign. Each ECF item also gets a random equipment index.
void Montador::EscolheItensDerivados() {
    Aleatorio a = Aleatorio::Ramo(plano_.opcoes.semente, RAMO_DERIVADOS);
    const auto& grupos = plano_.grupos;
    auto comum = [&](const Grupo50& g, const Item54& it) {
        return g.situacao == 'N' && it.produto != kSemProduto;
    };
    auto veiculo = [&](const Grupo50& g, const Item54& it) {
        return comum(g, it) && g.emitente == 'P' && (g.cfop / 1000 == 5 || g.cfop / 1000 == 6);
    };
    auto ecf = [&](const Grupo50& g, const Item54& it) {
        return comum(g, it) &&
               plano_.participantes[static_cast<std::size_t>(g.participante)].pessoa != Pessoa::EXTERIOR;
    };
    std::int64_t veiculos = 0, ecfs = 0;
    for (const auto& g : grupos)
        for (std::int32_t j = 0; j < g.quantidade_itens; ++j) {
            const Item54& it = plano_.itens[static_cast<std::size_t>(g.primeiro_item + j)];
            veiculos += veiculo(g, it) ? 1 : 0;
            ecfs += ecf(g, it) ? 1 : 0;
        }
    Selecao escolhe56(cotas_.itens56, veiculos), escolhe88(cotas_.itens88, ecfs);
    const auto equipamentos = static_cast<std::uint64_t>(plano_.equipamentos.size());
    for (std::size_t gi = 0; gi < grupos.size(); ++gi)
        for (std::int32_t j = 0; j < grupos[gi].quantidade_itens; ++j) {
            const ItemDeNota ref{static_cast<std::int32_t>(gi), grupos[gi].primeiro_item + j};
            const Item54& it = plano_.itens[static_cast<std::size_t>(ref.item)];
            if (veiculo(grupos[gi], it) && escolhe56.Escolhe(a)) plano_.itens56.push_back(ref);
            if (ecf(grupos[gi], it) && escolhe88.Escolhe(a))
                plano_.itens88.push_back({ref, static_cast<std::int32_t>(a.Ate(equipamentos))});
        }

    // Type-88 records go in the order of their key: CNPJ, series, number and item.
    auto chave = [&](const ItemECF& e) {
        const Grupo50& g = grupos[static_cast<std::size_t>(e.item.grupo)];
        return std::tuple(
            std::string_view(plano_.participantes[static_cast<std::size_t>(g.participante)].cnpj), g.serie,
            g.numero, plano_.itens[static_cast<std::size_t>(e.item.item)].numero);
    };
    // Tuples compare field by field: CNPJ text first, then series, invoice number and item number.
    // The stable sort keeps generation order for any equal keys.
    std::stable_sort(plano_.itens88.begin(), plano_.itens88.end(),
                     [&](const ItemECF& x, const ItemECF& y) { return chave(x) < chave(y); });
}

} // namespace quivelar::gerador
