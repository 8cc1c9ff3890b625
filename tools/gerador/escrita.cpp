/*
 * Writes a whole file from a prepared Plano: Escritor walks the plan in a fixed order of record
 * types, builds each fixed-column line with Linha and hands it to the Emissor, which counts it and
 * may give it a fault. Values the plan leaves open, such as ECF counters, chassis characters, 60R
 * quantities and stock, come from its own RAMO_ESCRITA stream. When geracao is 1 several records
 * shift their fields and use the three-digit CFOP from Cfop31. Totais90 reads the counts the
 * Emissor kept, so it runs after every other record and before Conclui flushes the buffer.
 */
#include "escrita.h"

#include <algorithm>
#include <array>
#include <string>
#include <tuple>
#include <vector>

#include "datas.h"
#include "digitos.h"
#include "montador.h"
#include "nomes.h"
#include "sorteio.h"

namespace quivelar::gerador {

namespace {

std::string_view Modelo50(char modelo) {
    // Any model other than '5' is written as "01".
    return modelo == '5' ? "55" : "01";
}

// The three-digit code of Convênio 31/99 that an operation's four-digit CFOP had: the same first digit (the
// direction and the reach) and the operation's old number.
std::uint64_t Cfop31(std::int16_t cfop) {
    // Example: CFOP 5102 leaves operation 102, old number 12, so 5 × 100 + 12 gives 512; 1403
    // gives 113.
    const int operacao = cfop % 1000;
    const int antigo = operacao == 101   ? 11
                       : operacao == 403 ? 13
                       : operacao == 405 ? 15
                       : operacao == 202 ? 32
                       : operacao == 353 ? 62 // transport of goods of a trade
                       : operacao == 556 ? 97
                       : operacao == 949 ? 99
                                         : 12; // 102 and 108: a sale or purchase of goods
    return static_cast<std::uint64_t>(cfop / 1000 * 100 + antigo);
}

// The ECF totalizers of a 60A record: the rates, then the untaxed, cancelled and discount codes.
constexpr std::array<std::string_view, 9> kSituacoes60A = {"1800", "1200", "0700", "2500", "F   ",
                                                           "I   ", "N   ", "CANC", "DESC"};
// Drawn uniformly into column 67 of each type-85 record.
constexpr std::array<std::string_view, 8> kTiposConhecimento = {"01", "02", "10", "11",
                                                                "12", "16", "20", "99"};
// Drawn uniformly into the four-digit field at column 69 of each type-85 record.
constexpr std::array<int, 6> kPaises = {249, 63, 1600, 1058, 5860, 2674};
// Letters and digits without I, O and Q, drawn to fill each chassis after its fixed start.
constexpr std::string_view kCaracteresChassi = "ABCDEFGHJKLMNPRSTUVWXYZ0123456789";

// Turns one Plano into records through one Emissor; a single pass of Escreve.
class Escritor {
public:
    // The stream comes from the seed and RAMO_ESCRITA alone, so these draws do not depend on how
    // many the planning used.
    Escritor(const Plano& plano, Emissor& emissor)
        : plano_(plano), emissor_(emissor), a_(Aleatorio::Ramo(plano.opcoes.semente, RAMO_ESCRITA)) {}

    // The records a generation lacks have no lines in the plan; only the inventory (74) is written from
    // the products alone.
    void Escreve() {
        // Types 10 and 11 open the file and type 90 closes it; Totais90 must come after every
        // record it counts.
        Cabecalho();
        Notas50();
        Ipi51();
        SubstituicaoTributaria53();
        Itens54();
        Guias55();
        Veiculos56();
        Ecf60();
        Resumos60R();
        Resumos61();
        Transporte70();
        Cargas71();
        // The inventory is written only for generations where RegistrosPosConvenio31 holds.
        if (RegistrosPosConvenio31(plano_.opcoes)) Inventario74();
        Produtos75();
        Comunicacao76();
        Servicos77();
        Exportacoes85();
        Remessas86();
        ItensEcf88();
        Totais90();
        emissor_.Conclui();
    }

private:
    // Generation 1 selects the older layout that every Convenio31 branch below writes.
    [[nodiscard]] bool Convenio31() const { return plano_.opcoes.geracao == 1; }
    // Indices are positions in the plan's vectors and must be in range.
    [[nodiscard]] const Participante& P(std::int32_t indice) const {
        return plano_.participantes[static_cast<std::size_t>(indice)];
    }
    [[nodiscard]] const Grupo50& G(std::int32_t indice) const {
        return plano_.grupos[static_cast<std::size_t>(indice)];
    }
    [[nodiscard]] const Produto& Prod(std::int32_t indice) const {
        return plano_.produtos[static_cast<std::size_t>(indice)];
    }
    // Writes the day number as eight digits AAAAMMDD starting at coluna.
    static void Data(Linha& l, int coluna, std::int32_t dia) { l.Numero(coluna, 8, AAAAMMDD(dia)); }
    // CNPJ, IE, date and UF in columns 3-40, as records 50, 51, 53 and 70 give them.
    void Parte(Linha& l, const Participante& p, std::int32_t data) const {
        l.Texto(3, 14, p.cnpj).Texto(17, 14, p.ie).Texto(39, 2, p.uf);
        Data(l, 31, data);
    }

    void Cabecalho();
    void Notas50();
    void Ipi51();
    void SubstituicaoTributaria53();
    [[nodiscard]] Linha Item(const Grupo50& g, const Item54& it) const;
    void Itens54();
    void Guias55();
    void Veiculos56();
    void Ecf60();
    void Resumos60R();
    void Resumos61();
    void Transporte70();
    void Cargas71();
    void Inventario74();
    void Produtos75();
    void Comunicacao76();
    void Servicos77();
    void Exportacoes85();
    void Remessas86();
    void ItensEcf88();
    void Totais90();

    const Plano& plano_;
    Emissor& emissor_;
    Aleatorio a_;
};

void Escritor::Cabecalho() {
    const Participante& inf = plano_.informante;
    Linha r10("10");
    r10.Texto(3, 14, inf.cnpj)
        .Texto(17, 14, inf.ie)
        .Texto(31, 35, plano_.razao_social)
        .Texto(66, 30, plano_.municipio)
        .Texto(96, 2, inf.uf)
        .Numero(98, 10, static_cast<std::uint64_t>(a_.Entre(4130000000LL, 4139999999LL)))
        .Numero(108, 8, plano_.aaaammdd_inicial)
        .Numero(116, 8, plano_.aaaammdd_final)
        .Caracter(124, BuscaGeracao(plano_.opcoes.geracao, plano_.opcoes.convenio)->codigo_convenio)
        .Caracter(125, '3')  // every operation of the period
        .Caracter(126, '1'); // a normal file
    emissor_.Emite(r10, Tipo::R10);

    Linha r11("11");
    // Address and contact come from the name lists; the complement at column 42 is "SALA n" half
    // the time, otherwise blank.
    r11.Texto(3, 34, kLogradouros[a_.Ate(kLogradouros.size())])
        .Numero(37, 5, static_cast<std::uint64_t>(a_.Entre(1, 4999)))
        .Texto(42, 22, a_.Chance(0.5) ? "SALA " + std::to_string(a_.Entre(1, 40)) : std::string())
        .Texto(64, 15, kBairros[a_.Ate(kBairros.size())])
        .Numero(79, 8, static_cast<std::uint64_t>(a_.Entre(80000000, 87999999)))
        .Texto(87, 28, kContatos[a_.Ate(kContatos.size())])
        .Numero(115, 12, static_cast<std::uint64_t>(a_.Entre(4130000000LL, 4139999999LL)));
    emissor_.Emite(r11, Tipo::R11);
}

void Escritor::Notas50() {
    for (const Grupo50& g : plano_.grupos) {
        Linha l("50");
        Parte(l, P(g.participante), g.data);
        l.Texto(41, 2, Modelo50(g.modelo)).Caracter(43, g.serie);
        // Generation 1 puts the number at 48 and a three-digit CFOP at 54 with no emitter; later
        // ones use 46, a four-digit CFOP at 52 and the emitter at 56.
        if (Convenio31()) // sub-series 46-47, left blank
            l.Numero(48, 6, static_cast<std::uint64_t>(g.numero)).Numero(54, 3, Cfop31(g.cfop));
        else
            l.Numero(46, 6, static_cast<std::uint64_t>(g.numero))
                .Numero(52, 4, static_cast<std::uint64_t>(g.cfop))
                .Caracter(56, g.emitente);
        l.Numero(57, 13, static_cast<std::uint64_t>(g.total))
            .Numero(70, 13, static_cast<std::uint64_t>(g.base))
            .Numero(83, 13, static_cast<std::uint64_t>(g.icms))
            .Numero(96, 13, static_cast<std::uint64_t>(g.isenta))
            .Numero(109, 13, static_cast<std::uint64_t>(g.outras))
            .Numero(122, 4, static_cast<std::uint64_t>(g.aliquota))
            .Caracter(126, g.situacao);
        emissor_.Emite(l, Tipo::R50);
    }
}

void Escritor::Ipi51() {
    // Only the groups listed in grupos51 get an IPI record, with columns 80 and 93 written as
    // zero.
    for (const std::int32_t gi : plano_.grupos51) {
        const Grupo50& g = G(gi);
        Linha l("51");
        Parte(l, P(g.participante), g.data);
        l.Caracter(41, g.serie);
        if (Convenio31()) // series 41-42, sub-series 43-44 left blank
            l.Numero(45, 6, static_cast<std::uint64_t>(g.numero)).Numero(51, 3, Cfop31(g.cfop));
        else
            l.Numero(44, 6, static_cast<std::uint64_t>(g.numero))
                .Numero(50, 4, static_cast<std::uint64_t>(g.cfop));
        l.Numero(54, 13, static_cast<std::uint64_t>(g.total))
            .Numero(67, 13, static_cast<std::uint64_t>(g.ipi))
            .Numero(80, 13, 0)
            .Numero(93, 13, 0)
            .Caracter(126, g.situacao);
        emissor_.Emite(l, Tipo::R51);
    }
}

void Escritor::SubstituicaoTributaria53() {
    // Only groups in grupos53 get this record, with the substitution base and tax from the group
    // and situation at column 96.
    for (const std::int32_t gi : plano_.grupos53) {
        const Grupo50& g = G(gi);
        Linha l("53");
        Parte(l, P(g.participante), g.data);
        l.Texto(41, 2, Modelo50(g.modelo)).Caracter(43, g.serie);
        if (Convenio31()) // as record 50 of its time
            l.Numero(48, 6, static_cast<std::uint64_t>(g.numero)).Numero(54, 3, Cfop31(g.cfop));
        else
            l.Numero(46, 6, static_cast<std::uint64_t>(g.numero))
                .Numero(52, 4, static_cast<std::uint64_t>(g.cfop))
                .Caracter(56, g.emitente);
        l.Numero(57, 13, static_cast<std::uint64_t>(g.base_st))
            .Numero(70, 13, static_cast<std::uint64_t>(g.icms_st))
            .Numero(83, 13, 0)
            .Caracter(96, g.situacao);
        emissor_.Emite(l, Tipo::R53);
    }
}

Linha Escritor::Item(const Grupo50& g, const Item54& it) const {
    // Shared by types 54, 56 and 88: the last two copy columns 3-51 of this line, so these fields
    // fix their layout too.
    Linha l("54");
    l.Texto(3, 14, P(g.participante).cnpj).Texto(17, 2, Modelo50(g.modelo)).Caracter(19, g.serie);
    // Generation 1 writes the quantity as 13 digits at column 50 and no tax situation.
    if (Convenio31()) { // sub-series 22-23 blank, no tax situation
        l.Numero(24, 6, static_cast<std::uint64_t>(g.numero))
            .Numero(30, 3, Cfop31(g.cfop))
            .Numero(33, 3, static_cast<std::uint64_t>(it.numero))
            .Numero(50, 13, static_cast<std::uint64_t>(it.quantidade));
        // A line with kSemProduto, such as freight, leaves the product code blank.
        if (it.produto != kSemProduto) l.Texto(36, 14, Prod(it.produto).codigo);
    } else {
        l.Numero(22, 6, static_cast<std::uint64_t>(g.numero))
            .Numero(28, 4, static_cast<std::uint64_t>(g.cfop))
            .Numero(35, 3, static_cast<std::uint64_t>(it.numero))
            .Numero(52, 11, static_cast<std::uint64_t>(it.quantidade));
        if (it.produto != kSemProduto) l.Numero(32, 3, g.cst).Texto(38, 14, Prod(it.produto).codigo);
        // Before 2005 every item, freight and charges included, carries the tax situation.
        else if (plano_.opcoes.geracao < 4)
            l.Numero(32, 3, g.cst);
    }
    l.Numero(63, 12, static_cast<std::uint64_t>(it.valor))
        .Numero(75, 12, static_cast<std::uint64_t>(it.desconto))
        .Numero(87, 12, static_cast<std::uint64_t>(it.base))
        .Numero(99, 12, static_cast<std::uint64_t>(it.base_st))
        .Numero(111, 12, static_cast<std::uint64_t>(it.ipi))
        .Numero(123, 4, static_cast<std::uint64_t>(g.aliquota));
    return l;
}

void Escritor::Itens54() {
    // In the invoices' order; the code-1 files keep theirs by party, series and number (an invoice's groups
    // stay together, their items numbered on).
    std::vector<const Grupo50*> grupos;
    // Pointers let the groups be reordered without copying or changing the plan.
    grupos.reserve(plano_.grupos.size());
    for (const Grupo50& g : plano_.grupos)
        grupos.push_back(&g);
    if (Convenio31())
        std::stable_sort(grupos.begin(), grupos.end(), [&](const Grupo50* a, const Grupo50* b) {
            return std::tie(P(a->participante).cnpj, a->serie, a->numero) <
                   std::tie(P(b->participante).cnpj, b->serie, b->numero);
        });
    for (const Grupo50* g : grupos)
        for (std::int32_t j = 0; j < g->quantidade_itens; ++j) {
            Linha l = Item(*g, plano_.itens[static_cast<std::size_t>(g->primeiro_item + j)]);
            emissor_.Emite(l, Tipo::R54);
        }
}

void Escritor::Guias55() {
    const auto estados = Estados();
    for (const std::int32_t gi : plano_.grupos55) {
        const Grupo50& g = G(gi);
        // The party's code must be one of Estados, since its position indexes ie_substituto.
        const std::string& uf = P(g.participante).uf;
        const auto estado =
            static_cast<std::size_t>(std::find(estados.begin(), estados.end(), uf) - estados.begin());
        const std::uint32_t data = AAAAMMDD(g.data);
        Linha l("55");
        l.Texto(3, 14, plano_.informante.cnpj)
            .Texto(17, 14, plano_.ie_substituto[estado])
            .Numero(31, 8, data)
            .Texto(39, 2, plano_.informante.uf)
            .Texto(41, 2, uf)
            .Texto(43, 3, "001")
            .Numero(46, 4, static_cast<std::uint64_t>(a_.Entre(1, 9999)))
            .Numero(50, 20, a_.Ate(10000000000000000000ULL))
            .Numero(70, 13, static_cast<std::uint64_t>(g.icms_st))
            .Numero(83, 8, data)                                       // due on the day of the invoice
            .Numero(91, 6, (data / 100 % 100) * 10000 + data / 10000); // its month, MMAAAA
        if (Convenio31()) // the bank's authentication instead of the agreement
            l.Numero(97, 22, static_cast<std::uint64_t>(a_.Entre(1, 999999999999999999LL)));
        else
            l.Texto(97, 30, "CONVENIO ICMS 142/18");
        emissor_.Emite(l, Tipo::R55);
    }
}

void Escritor::Veiculos56() {
    // Each listed item must name a product, since its IPI rate is read from it.
    for (const ItemDeNota& ref : plano_.itens56) {
        const Item54& it = plano_.itens[static_cast<std::size_t>(ref.item)];
        const Linha item = Item(G(ref.grupo), it);
        // The fixed three-character start plus 14 drawn characters makes 17.
        std::string chassi = "9BW";
        while (chassi.size() < 17)
            chassi += kCaracteresChassi[a_.Ate(kCaracteresChassi.size())];
        Linha l("56");
        // Columns 3-51 of the item's own type-54 line, then a drawn digit 1 to 3 at column 52.
        l.Texto(3, 49, item.Campo(3, 49))
            .Caracter(52, static_cast<char>('1' + a_.Ate(3)))
            .Texto(53, 14, plano_.informante.cnpj)
            .Numero(67, 4, static_cast<std::uint64_t>(Prod(it.produto).aliquota_ipi))
            .Texto(71, 17, chassi);
        emissor_.Emite(l, Tipo::R56);
    }
}

void Escritor::Ecf60() {
    // Each pair of day and machine is one slot: dias × equipamentos of them.
    const std::int64_t dias = plano_.data_final - plano_.data_inicial + 1;
    const std::int64_t equipamentos = static_cast<std::int64_t>(plano_.equipamentos.size());
    struct Contadores {
        std::int64_t operacao, reducoes, total_geral;
    };
    std::vector<Contadores> contadores;
    for (std::int64_t e = 0; e < equipamentos; ++e)
        contadores.push_back({a_.Entre(1, 400000), a_.Entre(1, 2000), a_.Entre(100000000, 900000000)});
    // Every day with sales has at least one 60A record; the rest are spread over the days.
    std::vector<std::uint8_t> analiticos(static_cast<std::size_t>(plano_.mestres60), 1);
    for (std::int64_t extra = plano_.mestres60; extra < plano_.analiticos60;) {
        auto& n = analiticos[a_.Ate(analiticos.size())];
        if (n < kSituacoes60A.size()) {
            ++n;
            ++extra;
        }
    }

    // Selecao picks which slots have sales; each pick takes the next entry of analiticos through
    // mestre.
    Selecao dias_de_venda(plano_.mestres60, dias * equipamentos);
    std::size_t mestre = 0;
    std::array<std::size_t, kSituacoes60A.size()> situacoes{};
    std::array<std::int64_t, kSituacoes60A.size()> valores{};
    for (std::int64_t d = 0; d < dias; ++d)
        for (std::int64_t e = 0; e < equipamentos; ++e) {
            if (!dias_de_venda.Escolhe(a_)) continue;
            const std::int32_t data = plano_.data_inicial + static_cast<std::int32_t>(d);
            const std::string& serie = plano_.equipamentos[static_cast<std::size_t>(e)];
            // The day's totalizers: always the main rate, then others drawn without repetition.
            const std::size_t n = analiticos[mestre++];
            // Reset to the identity for each slot, so index 0, the first rate, is always first.
            for (std::size_t i = 0; i < situacoes.size(); ++i)
                situacoes[i] = i;
            std::int64_t venda_bruta = 0;
            for (std::size_t i = 0; i < n; ++i) {
                // A partial shuffle: position i is swapped with a random one from i to 8, so the n
                // totalizers differ and position 0 stays put.
                if (i > 0) std::swap(situacoes[i], situacoes[i + a_.Ate(situacoes.size() - i)]);
                // Indices 7 and 8 are CANC and DESC, drawn small, yet both are added into
                // venda_bruta.
                const bool ajuste = situacoes[i] >= 7; // cancellations and discounts are small
                valores[i] = ajuste ? a_.Entre(100, 20000) : a_.Entre(5000, 2000000);
                venda_bruta += valores[i];
            }
            Contadores& c = contadores[static_cast<std::size_t>(e)];
            // The start values are taken before the counters advance, so the master record shows
            // both ends.
            const std::int64_t inicio = c.operacao, total_inicial = c.total_geral;
            // Kept below 1000000 for its six digits: 999900 plus 200 wraps to 100.
            c.operacao = (c.operacao + a_.Entre(20, 400)) % 1000000;
            // Runs 1 to 999999 and back to 1.
            c.reducoes = c.reducoes % 999999 + 1;
            c.total_geral += venda_bruta;

            const auto maquina = static_cast<std::uint64_t>(e + 1);
            Linha m("60");
            m.Caracter(3, 'M');
            // The 15-character serial is the first 3 characters of the serial plus those from the
            // ninth on, which is 15 for a 20-character serial.
            if (Convenio31()) // the machine number first, a 15-character serial number, both grand totals
                m.Numero(12, 3, maquina)
                    .Texto(15, 15, serie.substr(0, 3) + serie.substr(8))
                    .Texto(30, 2, "2D")
                    .Numero(32, 6, static_cast<std::uint64_t>(inicio))
                    .Numero(38, 6, static_cast<std::uint64_t>(c.operacao))
                    .Numero(44, 6, static_cast<std::uint64_t>(c.reducoes))
                    .Numero(50, 16, static_cast<std::uint64_t>(total_inicial))
                    .Numero(66, 16, static_cast<std::uint64_t>(c.total_geral));
            else
                m.Texto(12, 20, serie)
                    .Numero(32, 3, maquina)
                    .Texto(35, 2, "2D")
                    .Numero(37, 6, static_cast<std::uint64_t>(inicio))
                    .Numero(43, 6, static_cast<std::uint64_t>(c.operacao))
                    .Numero(49, 6, static_cast<std::uint64_t>(c.reducoes))
                    .Numero(55, 3, 1)
                    .Numero(58, 16, static_cast<std::uint64_t>(venda_bruta))
                    .Numero(74, 16, static_cast<std::uint64_t>(c.total_geral));
            Data(m, 4, data);
            emissor_.Emite(m, Tipo::R60M);
            for (std::size_t i = 0; i < n; ++i) {
                Linha an("60");
                an.Caracter(3, 'A');
                if (Convenio31())
                    an.Numero(12, 3, maquina)
                        .Texto(15, 4, kSituacoes60A[situacoes[i]])
                        .Numero(19, 12, static_cast<std::uint64_t>(valores[i]));
                else
                    an.Texto(12, 20, serie)
                        .Texto(32, 4, kSituacoes60A[situacoes[i]])
                        .Numero(36, 12, static_cast<std::uint64_t>(valores[i]));
                Data(an, 4, data);
                emissor_.Emite(an, Tipo::R60A);
            }
        }
}

void Escritor::Resumos60R() {
    // The order key holds the month as MMAAAA: a period across two years lists January before December.
    std::vector<std::uint32_t> meses; // MMAAAA
    for (int m = 0; m < plano_.opcoes.meses; ++m) {
        const int corrido = plano_.opcoes.inicio / 100 * 12 + plano_.opcoes.inicio % 100 - 1 + m;
        meses.push_back(static_cast<std::uint32_t>((corrido % 12 + 1) * 10000 + corrido / 12));
    }
    std::sort(meses.begin(), meses.end());
    const auto produtos = static_cast<std::int64_t>(plano_.produtos.size());
    const auto quantidade_meses = static_cast<std::int64_t>(meses.size());
    for (std::int64_t m = 0; m < quantidade_meses; ++m) {
        // Spread over the months, the first ones taking the remainder: 10 summaries over 3 months
        // give 4, 3 and 3.
        const std::int64_t no_mes =
            plano_.resumos60 / quantidade_meses + (m < plano_.resumos60 % quantidade_meses ? 1 : 0);
        Selecao escolhidos(no_mes, produtos);
        for (std::int32_t p = 0; p < produtos; ++p) {
            if (!escolhidos.Escolhe(a_)) continue;
            const Produto& pr = Prod(p);
            // Whole-unit products get multiples of 1000; the value is scaled by the price through
            // Proporcao and kept at least 1.
            const std::int64_t quantidade = pr.fracionado ? a_.Entre(1000, 400000) : a_.Entre(1, 300) * 1000;
            const std::int64_t valor = std::max<std::int64_t>(1, Proporcao(quantidade, pr.preco, 1000));
            // Taxed with probability 0.7: base equals value and the product's ICMS rate follows;
            // otherwise base 0 and "F" in the rate field.
            const bool tributado = a_.Chance(0.7);
            Linha l("60");
            l.Caracter(3, 'R')
                .Numero(4, 6, meses[static_cast<std::size_t>(m)])
                .Texto(10, 14, pr.codigo)
                .Numero(24, 13, static_cast<std::uint64_t>(quantidade))
                .Numero(37, 16, static_cast<std::uint64_t>(valor))
                .Numero(53, 16, tributado ? static_cast<std::uint64_t>(valor) : 0);
            if (tributado)
                l.Numero(69, 4, static_cast<std::uint64_t>(pr.aliquota_icms));
            else
                l.Texto(69, 4, "F");
            emissor_.Emite(l, Tipo::R60R);
        }
    }
}

void Escritor::Resumos61() {
    // Consumer sales notes, model 02 series D: one summary per day and sub-series (at most 99 a day).
    const std::int64_t dias = plano_.data_final - plano_.data_inicial + 1;
    // One running note number per sub-series, carried over from day to day.
    std::array<std::int64_t, 99> numeros{};
    for (auto& n : numeros)
        n = a_.Entre(1, 500000);
    // Starting from -1 makes the first record sub-series 0.
    std::int64_t dia_anterior = -1, subserie = 0;
    for (std::int64_t j = 0; j < plano_.resumos61; ++j) {
        // Records are spread in order over the days: 5 records over 3 days fall on days 0, 0, 1,
        // 1, 2, so sub-series 1, 2, 1, 2, 1.
        const std::int64_t dia = j * dias / plano_.resumos61;
        subserie = dia == dia_anterior ? subserie + 1 : 0;
        dia_anterior = dia;
        std::int64_t& numero = numeros[static_cast<std::size_t>(subserie)];
        // The next range starts after the last note, reduced to stay within six digits: a final of
        // at most 999000 + 80.
        const std::int64_t inicial = numero % 999000 + 1, final = inicial + a_.Entre(5, 80);
        numero = final;
        const std::int64_t total = a_.Entre(20000, 800000), base = total;
        Linha l("61");
        Data(l, 31, plano_.data_inicial + static_cast<std::int32_t>(dia));
        l.Texto(39, 2, "02")
            .Texto(41, 3, "D")
            .Numero(44, 2, static_cast<std::uint64_t>(subserie + 1))
            .Numero(46, 6, static_cast<std::uint64_t>(inicial))
            .Numero(52, 6, static_cast<std::uint64_t>(final))
            .Numero(58, 13, static_cast<std::uint64_t>(total))
            .Numero(71, 13, static_cast<std::uint64_t>(base))
            .Numero(84, 12, static_cast<std::uint64_t>(Proporcao(base, 1800, 10000)))
            .Numero(96, 13, 0)
            .Numero(109, 13, 0)
            .Numero(122, 4, 1800);
        emissor_.Emite(l, Tipo::R61);
    }
}

void Escritor::Transporte70() {
    for (const Conhecimento70& c : plano_.conhecimentos) {
        Linha l("70");
        Parte(l, P(c.participante), c.data);
        l.Texto(41, 2, "08").Caracter(43, 'U').Numero(46, 6, static_cast<std::uint64_t>(c.numero));
        // In both layouts the total ends at column 68: a three-digit CFOP with a 14-digit total,
        // or a four-digit CFOP with a 13-digit total.
        if (Convenio31()) // a three-digit CFOP, a wider Valor Total
            l.Numero(52, 3, Cfop31(c.cfop)).Numero(55, 14, static_cast<std::uint64_t>(c.total));
        else
            l.Numero(52, 4, static_cast<std::uint64_t>(c.cfop))
                .Numero(56, 13, static_cast<std::uint64_t>(c.total));
        l.Numero(69, 14, static_cast<std::uint64_t>(c.base))
            .Numero(83, 14, static_cast<std::uint64_t>(c.icms))
            .Numero(97, 14, 0)
            .Numero(111, 14, 0)
            .Caracter(125, c.cif_fob)
            .Caracter(126, 'N');
        emissor_.Emite(l, Tipo::R70);
    }
}

void Escritor::Cargas71() {
    for (const Conhecimento70& c : plano_.conhecimentos)
        for (std::int32_t k = 0; k < c.quantidade_notas71; ++k) {
            const Nota71& nf = plano_.notas71[static_cast<std::size_t>(c.primeira_nota71 + k)];
            const Participante& p = P(nf.participante);
            Linha l("71");
            Parte(l, P(c.participante), c.data); // the bill of lading, as its type-70 record gives it
            l.Texto(41, 2, "08")
                .Caracter(43, 'U')
                .Numero(46, 6, static_cast<std::uint64_t>(c.numero))
                .Texto(52, 2, p.uf)
                .Texto(54, 14, p.cnpj)
                .Texto(68, 14, p.ie)
                .Texto(90, 2, EletronicaExiste(plano_.opcoes) ? "55" : "01")
                .Texto(92, 3, "1");
            if (Convenio31()) // series 92-93 and sub-series 94-95 (left blank)
                l.Numero(96, 6, static_cast<std::uint64_t>(nf.numero))
                    .Numero(102, 14, static_cast<std::uint64_t>(nf.valor));
            else
                l.Numero(95, 6, static_cast<std::uint64_t>(nf.numero))
                    .Numero(101, 14, static_cast<std::uint64_t>(nf.valor));
            Data(l, 82, nf.data);
            emissor_.Emite(l, Tipo::R71);
        }
}

void Escritor::Inventario74() {
    // The stock at the close of the day before the period, every product; a few held by or for others.
    for (const Produto& pr : plano_.produtos) {
        const std::int64_t quantidade = pr.fracionado ? a_.Entre(1000, 900000) : a_.Entre(1, 400) * 1000;
        Linha l("74");
        Data(l, 3, plano_.data_inicial - 1);
        l.Texto(11, 14, pr.codigo)
            .Numero(25, 13, static_cast<std::uint64_t>(quantidade))
            .Numero(38, 13,
                    static_cast<std::uint64_t>(
                        std::max<std::int64_t>(1, Proporcao(quantidade, pr.preco * 6, 10000))));
        // With probability 0.95 the informant holds the stock: code '1', zero CNPJ and the
        // informant's state.
        if (a_.Chance(0.95)) {
            l.Caracter(51, '1').Texto(52, 14, "00000000000000").Texto(80, 2, plano_.informante.uf);
        } else {
            const Participante* p = nullptr;
            // Redraws until a legal person comes up, so the plan needs at least one.
            do {
                p = &plano_.participantes[a_.Ate(plano_.participantes.size())];
            } while (p->pessoa != Pessoa::JURIDICA);
            l.Caracter(51, a_.Chance(0.5) ? '2' : '3')
                .Texto(52, 14, p->cnpj)
                .Texto(66, 14, p->ie)
                .Texto(80, 2, p->uf);
        }
        emissor_.Emite(l, Tipo::R74);
    }
}

void Escritor::Produtos75() {
    auto comum = [&](Linha& l, std::string_view codigo) {
        l.Numero(3, 8, plano_.aaaammdd_inicial).Numero(11, 8, plano_.aaaammdd_final).Texto(19, 14, codigo);
    };
    // The code-1 files have the products their items use: no other record of theirs names one.
    std::vector<bool> usados(plano_.produtos.size(), !Convenio31());
    for (const Item54& it : plano_.itens)
        if (it.produto != kSemProduto) usados[static_cast<std::size_t>(it.produto)] = true;
    for (std::size_t i = 0; i < plano_.produtos.size(); ++i) {
        if (!usados[i]) continue;
        const Produto& pr = plano_.produtos[i];
        Linha l("75");
        comum(l, pr.codigo);
        l.Texto(33, 8, pr.ncm).Texto(41, 53, pr.descricao).Texto(94, 6, pr.unidade);
        // Generations up to 2 use the narrower layout with the tax situation first at column 100.
        if (plano_.opcoes.geracao <= 2) // the tax situation first, narrower rates and base
            l.Numero(100, 3, 0)
                .Numero(103, 4, static_cast<std::uint64_t>(pr.aliquota_ipi))
                .Numero(107, 4, static_cast<std::uint64_t>(pr.aliquota_icms))
                .Numero(111, 4, 0)
                .Numero(115, 12, 0);
        else
            l.Numero(100, 5, static_cast<std::uint64_t>(pr.aliquota_ipi))
                .Numero(105, 4, static_cast<std::uint64_t>(pr.aliquota_icms))
                .Numero(109, 5, 0)
                .Numero(114, 13, 0);
        emissor_.Emite(l, Tipo::R75);
    }
    // Services follow the products with fixed fields and rate 2500.
    for (const ServicoPlano& s : plano_.servicos) {
        Linha l("75");
        comum(l, s.codigo);
        l.Texto(33, 8, "00000000")
            .Texto(41, 53, s.descricao)
            .Texto(94, 6, "UN")
            .Numero(100, 5, 0)
            .Numero(105, 4, 2500)
            .Numero(109, 5, 0)
            .Numero(114, 13, 0);
        emissor_.Emite(l, Tipo::R75);
    }
}

void Escritor::Comunicacao76() {
    for (const Nota76& nf : plano_.notas76) {
        const Participante& p = P(nf.participante);
        Linha l("76");
        l.Texto(3, 14, p.cnpj)
            .Texto(17, 14, p.ie)
            .Texto(31, 2, nf.modelo == '2' ? "22" : "21")
            .Texto(33, 2, "U")
            .Numero(37, 10, static_cast<std::uint64_t>(nf.numero))
            .Numero(47, 4, static_cast<std::uint64_t>(nf.cfop))
            .Caracter(51, '1')
            .Texto(60, 2, p.uf)
            .Numero(62, 13, static_cast<std::uint64_t>(nf.total))
            .Numero(75, 13, static_cast<std::uint64_t>(nf.base))
            .Numero(88, 12, static_cast<std::uint64_t>(nf.icms))
            .Numero(100, 12, 0)
            .Numero(112, 12, 0)
            .Numero(124, 2, 25)
            .Caracter(126, 'N');
        Data(l, 52, nf.data);
        emissor_.Emite(l, Tipo::R76);
    }
}

void Escritor::Servicos77() {
    for (const Nota76& nf : plano_.notas76)
        for (std::int32_t k = 0; k < nf.quantidade_itens77; ++k) {
            const Item77& it = plano_.itens77[static_cast<std::size_t>(nf.primeiro_item77 + k)];
            Linha l("77");
            l.Texto(3, 14, P(nf.participante).cnpj)
                .Texto(17, 2, nf.modelo == '2' ? "22" : "21")
                .Texto(19, 2, "U")
                .Numero(23, 10, static_cast<std::uint64_t>(nf.numero))
                .Numero(33, 4, static_cast<std::uint64_t>(nf.cfop))
                .Caracter(37, '1')
                .Numero(38, 3, static_cast<std::uint64_t>(k + 1))
                .Texto(41, 11, plano_.servicos[static_cast<std::size_t>(it.servico)].codigo)
                .Numero(52, 13, static_cast<std::uint64_t>(it.quantidade))
                .Numero(65, 12, static_cast<std::uint64_t>(it.valor))
                .Numero(77, 12, 0)
                .Numero(89, 12, static_cast<std::uint64_t>(it.valor))
                .Numero(101, 2, 25)
                .Texto(103, 14, plano_.informante.cnpj)
                .Numero(117, 10, static_cast<std::uint64_t>(a_.Entre(4130000000LL, 4139999999LL)));
            emissor_.Emite(l, Tipo::R77);
        }
}

void Escritor::Exportacoes85() {
    for (const Exportacao85& e : plano_.exportacoes) {
        // The group gives the invoice's number, model, series and date.
        const Grupo50& g = G(e.grupo);
        Linha l("85");
        l.Numero(3, 11, static_cast<std::uint64_t>(e.declaracao))
            .Caracter(22, e.natureza)
            .Numero(23, 12, static_cast<std::uint64_t>(e.registro))
            .Numero(43, 16, static_cast<std::uint64_t>(e.conhecimento))
            .Texto(67, 2, kTiposConhecimento[a_.Ate(kTiposConhecimento.size())])
            .Numero(69, 4, static_cast<std::uint64_t>(kPaises[a_.Ate(kPaises.size())]))
            .Numero(89, 6, static_cast<std::uint64_t>(g.numero))
            .Texto(103, 2, Modelo50(g.modelo))
            .Caracter(105, g.serie);
        Data(l, 14, e.data_declaracao);
        Data(l, 35, e.data_registro);
        Data(l, 59, e.data_embarque);
        Data(l, 73, e.data_averbacao);
        Data(l, 81, e.data_comprovante);
        Data(l, 95, g.data);
        emissor_.Emite(l, Tipo::R85);
    }
}

void Escritor::Remessas86() {
    for (const Exportacao85& e : plano_.exportacoes)
        for (std::int32_t r = 0; r < e.quantidade_remessas; ++r) {
            const Remessa86& rem = plano_.remessas[static_cast<std::size_t>(e.primeira_remessa + r)];
            const Participante& p = P(rem.participante);
            Linha l("86");
            l.Numero(3, 12, static_cast<std::uint64_t>(e.registro))
                .Texto(23, 14, p.cnpj)
                .Texto(37, 14, p.ie)
                .Texto(51, 2, p.uf)
                .Numero(53, 6, static_cast<std::uint64_t>(rem.numero))
                .Texto(67, 2, "55")
                .Texto(69, 3, "1")
                .Texto(72, 14, Prod(rem.produto).codigo)
                .Numero(86, 11, static_cast<std::uint64_t>(rem.quantidade))
                .Numero(97, 12, static_cast<std::uint64_t>(rem.valor_unitario))
                .Numero(109, 12, static_cast<std::uint64_t>(rem.valor))
                .Caracter(121, rem.relacionamento);
            Data(l, 15, e.data_registro);
            Data(l, 59, rem.data);
            emissor_.Emite(l, Tipo::R86);
        }
}

void Escritor::ItensEcf88() {
    for (const ItemECF& e : plano_.itens88) {
        // Columns 3-51 of the item's type-54 line move to 6-54, after the fixed "ECF".
        const Linha item = Item(G(e.item.grupo), plano_.itens[static_cast<std::size_t>(e.item.item)]);
        Linha l("88");
        l.Texto(3, 3, "ECF")
            .Texto(6, 49, item.Campo(3, 49))
            .Texto(55, 20, plano_.equipamentos[static_cast<std::size_t>(e.equipamento)]);
        emissor_.Emite(l, Tipo::R88);
    }
}

void Escritor::Totais90() {
    struct Total {
        std::string_view tipo;
        std::int64_t quantidade;
    };
    // The counts include every record the Emissor has taken so far, faulted ones as well.
    auto q = [&](Tipo t) { return emissor_.Quantidade(t); };
    const std::array<Total, 17> por_tipo = {{
        {"50", q(Tipo::R50)},
        {"51", q(Tipo::R51)},
        {"53", q(Tipo::R53)},
        {"54", q(Tipo::R54)},
        {"55", q(Tipo::R55)},
        {"56", q(Tipo::R56)},
        {"60", q(Tipo::R60M) + q(Tipo::R60A) + q(Tipo::R60R)},
        {"61", q(Tipo::R61)},
        {"70", q(Tipo::R70)},
        {"71", q(Tipo::R71)},
        {"74", q(Tipo::R74)},
        {"75", q(Tipo::R75)},
        {"76", q(Tipo::R76)},
        {"77", q(Tipo::R77)},
        {"85", q(Tipo::R85)},
        {"86", q(Tipo::R86)},
        {"88", q(Tipo::R88)},
    }};
    std::vector<Total> elementos;
    std::int64_t registros = q(Tipo::R10) + q(Tipo::R11);
    // Types with no records are left out of the totals.
    for (const Total& t : por_tipo)
        if (t.quantidade > 0) {
            elementos.push_back(t);
            registros += t.quantidade;
        }
    // Nine totals a record; the grand total, which counts the type-90 records too, closes the last one.
    const auto quantidade_90 = static_cast<std::int64_t>(elementos.size() / 9 + 1);
    // The grand total counts types 10 and 11, every listed type and the type-90 records
    // themselves.
    elementos.push_back({"99", registros + quantidade_90});
    for (std::int64_t r = 0; r < quantidade_90; ++r) {
        Linha l("90");
        l.Texto(3, 14, plano_.informante.cnpj).Texto(17, 14, plano_.informante.ie);
        for (std::size_t j = 0; j < 9; ++j) {
            const std::size_t k = static_cast<std::size_t>(r) * 9 + j;
            if (k >= elementos.size()) break;
            const int coluna = 31 + 10 * static_cast<int>(j);
            l.Texto(coluna, 2, elementos[k].tipo)
                .Numero(coluna + 2, 8, static_cast<std::uint64_t>(elementos[k].quantidade));
        }
        // The number of type-90 records, written as one digit.
        l.Caracter(126, static_cast<char>('0' + quantidade_90));
        emissor_.Emite(l, Tipo::R90);
    }
}

} // namespace

void EscreveArquivo(const Plano& plano, Emissor& emissor) {
    // A fresh Escritor per call, so each file starts its own RAMO_ESCRITA stream.
    Escritor(plano, emissor).Escreve();
}

} // namespace quivelar::gerador
