/*
 * Draws the plan a generated file is written from. Montador's constructor trims the quotas to what
 * the layout generation knows and fixes the period's first and last day; Monta then fills parties,
 * products, invoices, transport, communication and exports, sets the ECF counts, and last gives
 * the items whatever line budget LinhasPlanejadas leaves over. Each part draws from its own stream
 * derived from the seed and a Ramo, so its draws do not depend on the others. Unico keeps every
 * CNPJ, CPF and IE handed out through it distinct across all parties.
 */
#include "plano.h"

#include <algorithm>
#include <array>

#include "datas.h"
#include "digitos.h"
#include "montador.h"
#include "nomes.h"

namespace quivelar::gerador {

namespace {

// How often each other state appears among the parties: the big markets more than the rest.
struct PesoUF {
    std::string_view uf;
    int peso;
};
constexpr std::array<PesoUF, 26> kOutrosEstados = {
    {{"SP", 30}, {"MG", 12}, {"RJ", 10}, {"RS", 9}, {"SC", 9}, {"BA", 5}, {"GO", 4}, {"PE", 3}, {"DF", 3},
     {"ES", 3},  {"CE", 2},  {"MT", 2},  {"MS", 2}, {"PA", 2}, {"AM", 1}, {"AL", 1}, {"AP", 1}, {"AC", 1},
     {"MA", 1},  {"PB", 1},  {"PI", 1},  {"RN", 1}, {"RO", 1}, {"RR", 1}, {"SE", 1}, {"TO", 1}}};

// The weights add up to 107; a draw of 45 passes SP (45 - 30 = 15) and MG (15 - 12 = 3), then
// stops at RJ because 3 < 10.
std::string_view OutroEstado(Aleatorio& aleatorio) {
    int total = 0;
    for (const auto& p : kOutrosEstados)
        total += p.peso;
    auto sorteio = static_cast<int>(aleatorio.Ate(static_cast<std::uint64_t>(total)));
    for (const auto& p : kOutrosEstados) {
        if (sorteio < p.peso) return p.uf;
        sorteio -= p.peso;
    }
    // Reached only if the draw is not below the total of the weights.
    return kOutrosEstados[0].uf;
}

template <typename T, std::size_t N> T Um(Aleatorio& aleatorio, const std::array<T, N>& lista) {
    return lista[aleatorio.Ate(N)];
}

// Keeps the last `largura` digits, zero-filled on the left: ComZeros(42, 5) is "00042" and
// ComZeros(1234567, 6) is "234567".
std::string ComZeros(std::uint64_t valor, int largura) {
    std::string s(static_cast<std::size_t>(largura), '0');
    for (int i = largura - 1; i >= 0; --i, valor /= 10)
        s[static_cast<std::size_t>(i)] = static_cast<char>('0' + valor % 10);
    return s;
}

// The informant's name: a trade, a proper name and a company form that fit the 35 columns of the header.
std::string RazaoSocial(Aleatorio& aleatorio) {
    // The longest mix, "MATERIAIS DE CONSTRU\xC7\xC3O TR\xCAS IRM\xC3OS EIRELI", is 42 bytes, so
    // some draws are rejected and drawn again.
    for (;;) {
        std::string nome = std::string(Um(aleatorio, kRamos)) + " " +
                           std::string(Um(aleatorio, kNomesProprios)) + " " +
                           std::string(Um(aleatorio, kSufixos));
        if (nome.size() <= 35) return nome;
    }
}

} // namespace

// TV, the informant's state in MontaParticipantes, also counts as south or south-east.
bool SulSudeste(std::string_view uf) {
    return uf == "SP" || uf == "MG" || uf == "RJ" || uf == "RS" || uf == "SC" || uf == "TV";
}

Montador::Montador(const Opcoes& opcoes) : cotas_(CalculaCotas(opcoes.linhas, opcoes.perfil)) {
    plano_.opcoes = opcoes;
    if (opcoes.geracao < 4) cotas_.exportacoes = 0; // no records 85 and 86 before 2005
    if (!ServicosVistos(opcoes)) cotas_.servicos = 0;
    if (!RegistrosPosConvenio31(opcoes)) // their lines go to the items
        cotas_.itens56 = cotas_.resumos60 = cotas_.notas76 = cotas_.itens88 = 0;
    const int ano = opcoes.inicio / 100, mes = opcoes.inicio % 100;
    plano_.data_inicial = DiaDaData(ano, mes, 1);
    // For 202501 and 12 months this is 2025 * 12 + 0 + 12 = 24312, that is January 2026, whose day
    // before is 2025-12-31.
    const int ultimo_mes =
        ano * 12 + (mes - 1) + opcoes.meses; // the month after the period, counted from year 0
    plano_.data_final = DiaDaData(ultimo_mes / 12, ultimo_mes % 12 + 1, 1) - 1;
    plano_.aaaammdd_inicial = AAAAMMDD(plano_.data_inicial);
    plano_.aaaammdd_final = AAAAMMDD(plano_.data_final);
}

// MontaItens runs last because it receives the lines left by everything counted in
// LinhasPlanejadas; plano_ is moved out at the end, so Monta is called once per Montador.
Plano Montador::Monta() {
    MontaParticipantes();
    MontaProdutos();
    MontaNotas();
    MontaTransporte();
    MontaComunicacao();
    MontaExportacoes();

    Aleatorio aleatorio = Aleatorio::Ramo(plano_.opcoes.semente, RAMO_ECF);
    const std::int64_t dias = plano_.data_final - plano_.data_inicial + 1;
    // One master record per cash register and day, the registers numbered in three digits; each master
    // record has one to nine analytic records, one per totalizer of the day (escrita.cpp).
    plano_.mestres60 = std::min<std::int64_t>(cotas_.mestres60, dias * 999);
    plano_.analiticos60 = std::clamp(cotas_.analiticos60, plano_.mestres60, plano_.mestres60 * 9);
    for (std::int64_t e = 0, n = (plano_.mestres60 + dias - 1) / dias; e < n; ++e)
        plano_.equipamentos.push_back("BE0" + ComZeros(aleatorio.Ate(100000), 5) +
                                      ComZeros(static_cast<std::uint64_t>(e) + 1, 12));
    // At most one summary per product and month, and at most 99 type-61 summaries a day.
    plano_.resumos60 = std::min<std::int64_t>(
        cotas_.resumos60, plano_.opcoes.meses * static_cast<std::int64_t>(plano_.produtos.size()));
    plano_.resumos61 = std::min<std::int64_t>(cotas_.resumos61, dias * 99);

    MontaItens(plano_.opcoes.linhas - LinhasPlanejadas());
    EscolheItensDerivados();
    return std::move(plano_);
}

// Counts every planned line except the invoice items: the products once for type 75 and once more
// for type 74 when the generation has that record.
std::int64_t Montador::LinhasPlanejadas() const {
    const auto n = [](const auto& v) { return static_cast<std::int64_t>(v.size()); };
    const std::int64_t produtos = n(plano_.produtos);
    return 4 /* 10, 11 and two of type 90 */ + n(plano_.grupos) + n(plano_.grupos51) + n(plano_.grupos53) +
           n(plano_.grupos55) + cotas_.itens56 + plano_.mestres60 + plano_.analiticos60 + plano_.resumos60 +
           plano_.resumos61 + n(plano_.conhecimentos) + n(plano_.notas71) +
           (RegistrosPosConvenio31(plano_.opcoes) ? produtos : 0) /* 74 */ + produtos +
           n(plano_.servicos) /* 75 */ + n(plano_.notas76) + n(plano_.itens77) + n(plano_.exportacoes) +
           n(plano_.remessas) + cotas_.itens88;
}

// The set holds all kinds of number together, so a draw equal to any earlier CNPJ, CPF or IE is
// drawn again.
std::string Montador::Unico(const std::function<std::string()>& gera) {
    for (;;) {
        std::string s = gera();
        if (usados_.insert(s).second) return s;
    }
}

std::int32_t Montador::Escolhe(const std::vector<std::int32_t>& grupo, Aleatorio& aleatorio) const {
    return grupo[aleatorio.Ate(grupo.size())];
}

std::int32_t Montador::PessoaJuridica(Aleatorio& aleatorio) const {
    // About 60 % of the legal-entity picks go to parties in the informant's own state.
    return Escolhe(aleatorio.Chance(0.6) ? internos_ : externos_, aleatorio);
}

void Montador::MontaParticipantes() {
    Aleatorio a = Aleatorio::Ramo(plano_.opcoes.semente, RAMO_PARTICIPANTES);
    const std::int64_t linhas = plano_.opcoes.linhas;
    plano_.informante = {Unico([&] { return GeraCNPJ(a); }), Unico([&] { return GeraIE("TV", a); }), "TV",
                         Pessoa::JURIDICA};
    plano_.razao_social = RazaoSocial(a);
    plano_.municipio = std::string(Um(a, kMunicipios));
    for (const auto uf : Estados())
        plano_.ie_substituto.push_back(uf == "TV" ? plano_.informante.ie
                                                  : Unico([&] { return GeraIE(uf, a); }));

    auto acrescenta = [&](std::vector<std::int32_t>& grupo, std::int64_t quantidade, auto&& cria) {
        for (std::int64_t i = 0; i < quantidade; ++i) {
            grupo.push_back(static_cast<std::int32_t>(plano_.participantes.size()));
            plano_.participantes.push_back(cria());
        }
    };
    auto juridica = [&](std::string_view uf) {
        return Participante{Unico([&] { return GeraCNPJ(a); }), Unico([&] { return GeraIE(uf, a); }),
                            std::string(uf), Pessoa::JURIDICA};
    };
    auto fisica = [&](std::string_view uf) {
        return Participante{Unico([&] { return GeraCPF(a); }), "ISENTO", std::string(uf), Pessoa::FISICA};
    };
    // For 1,000,000 lines this gives 3333 parties in the state, 2500 elsewhere, 1250 and 333
    // individuals and 50 abroad; for 1000 lines the lower bounds raise them to 8, 26, 4, 2 and 2.
    acrescenta(internos_, std::clamp<std::int64_t>(linhas / 300, 8, 8000), [&] { return juridica("TV"); });
    // One party in every other state first, so that even a small file shows the registrations of many states.
    std::size_t estado = 0;
    acrescenta(externos_, std::clamp<std::int64_t>(linhas / 400, kOutrosEstados.size(), 6000), [&] {
        return juridica(estado < kOutrosEstados.size() ? kOutrosEstados[estado++].uf : OutroEstado(a));
    });
    acrescenta(fisicas_internas_, std::clamp<std::int64_t>(linhas / 800, 4, 4000),
               [&] { return fisica("TV"); });
    acrescenta(fisicas_externas_, std::clamp<std::int64_t>(linhas / 3000, 2, 1000),
               [&] { return fisica(OutroEstado(a)); });
    acrescenta(exterior_, std::clamp<std::int64_t>(linhas / 20000, 2, 200), [&] {
        // Parties abroad all share the zero CNPJ and "ISENTO" and skip Unico, so they never enter
        // usados_.
        return Participante{std::string(14, '0'), "ISENTO", "EX", Pessoa::EXTERIOR};
    });
}

void Montador::MontaProdutos() {
    Aleatorio a = Aleatorio::Ramo(plano_.opcoes.semente, RAMO_PRODUTOS);
    // Codes from a fixed permutation of the index, so that they never repeat: EAN-13 bar codes mostly, the
    // informant's own six-digit codes for the rest.
    const std::uint64_t desvio_ean = a.Ate(1000000000), desvio_interno = a.Ate(1000000);
    for (std::int64_t i = 0; i < cotas_.produtos; ++i) {
        const auto u = static_cast<std::uint64_t>(i);
        const Mercadoria& m = Um(a, kMercadorias);
        Produto p;
        p.codigo = a.Chance(0.7)
                       ? ComDigitoEAN("789" + ComZeros((u * 387420489ULL + desvio_ean) % 1000000000ULL, 9))
                       : ComZeros((u * 7919ULL + desvio_interno) % 1000000ULL, 6);
        p.descricao = std::string(m.descricao) + std::string(Um(a, kVariantes));
        p.unidade = m.unidade;
        p.ncm = std::string(m.ncm) + ComZeros(a.Ate(10000), 4);
        p.fracionado = m.fracionada;
        p.preco = static_cast<std::int32_t>(a.Entre(m.preco_minimo, m.preco_maximo));
        // When present, the IPI rate is a multiple of 500 hundredths, that is 5 % steps.
        p.aliquota_ipi = a.Chance(0.3) ? static_cast<std::int32_t>(a.Entre(1, 3) * 500) : 0;
        const bool bebida = m.ncm == "2202" || m.ncm == "2203";
        // Beverages always take 25 %; the rest take 18 % with chance 0.8, otherwise 12 % or 7 %
        // half and half.
        p.aliquota_icms = bebida ? 2500 : a.Chance(0.8) ? 1800 : a.Chance(0.5) ? 1200 : 700;
        plano_.produtos.push_back(std::move(p));
    }
    // Sorted before anything stores a product index, so indices in the plan refer to this order;
    // codes compare as strings, so a six-digit code and a bar code interleave by their leading
    // characters.
    std::sort(plano_.produtos.begin(), plano_.produtos.end(),
              [](const Produto& x, const Produto& y) { return x.codigo < y.codigo; });

    for (std::int64_t i = 0; i < cotas_.servicos; ++i) {
        const Servico& s = kServicos[static_cast<std::size_t>(i) % kServicos.size()];
        plano_.servicos.push_back({"SV" + ComZeros(static_cast<std::uint64_t>(i) + 1, 4), s.descricao,
                                   static_cast<std::int32_t>(a.Entre(s.preco_minimo, s.preco_maximo))});
    }
}

// A fresh Montador per call, since Monta moves its plan out.
Plano MontaPlano(const Opcoes& opcoes) {
    return Montador(opcoes).Monta();
}

} // namespace quivelar::gerador
