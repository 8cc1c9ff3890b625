// Transport documents (types 70 and 71), communication invoices (76 and 77) and exports (85 and 86).
#include <algorithm>

#include "montador.h"
#include "sorteio.h"

namespace quivelar::gerador {

// Builds one bill per quota in ascending date order, each against a legal person with ICMS at 12%
// of its total. Own bills get 1 to 3 type-71 invoices, stored contiguously from primeira_nota71.
// For example, a total of 100000 gives ICMS 12000.
void Montador::MontaTransporte() {
    Aleatorio a = Aleatorio::Ramo(plano_.opcoes.semente, RAMO_TRANSPORTE);
    const std::int64_t n = cotas_.conhecimentos;
    const std::vector<std::int32_t> datas = DistribuiPorDias(a, n, plano_.data_inicial, plano_.data_final);
    Numeracao propria(a.Entre(1, 20000), '1'), terceiros(a.Entre(1, 20000), '1');
    bool algum_proprio = false;
    for (std::int64_t i = 0; i < n; ++i) {
        Conhecimento70 c{};
        c.data = datas[static_cast<std::size_t>(i)];
        c.participante = PessoaJuridica(a);
        const bool interno = plano_.participantes[static_cast<std::size_t>(c.participante)].uf == "TV";
        // Bills issued by the informant as a carrier list the invoices of their cargo (type 71); the others
        // are transport the informant paid for.
        const bool proprio = a.Chance(0.5) || (i == n - 1 && !algum_proprio);
        algum_proprio = algum_proprio || proprio;
        if (proprio) {
            c.cfop = interno ? 5353 : 6353;
            c.numero = propria.Numero();
            propria.Avanca(1);
        } else {
            c.cfop = interno ? 1353 : 2353;
            // Third-party numbers advance 1 to 9 before use, while own numbers are used and then
            // advanced by one.
            terceiros.Avanca(a.Entre(1, 9));
            c.numero = terceiros.Numero();
        }
        c.cif_fob = a.Chance(0.6) ? '1' : '2';
        c.total = a.Entre(8000, 600000);
        c.base = c.total;
        c.icms = Proporcao(c.base, 1200, 10000);
        c.primeira_nota71 = static_cast<std::int32_t>(plano_.notas71.size());
        c.quantidade_notas71 = proprio ? static_cast<std::int32_t>(a.Entre(1, 3)) : 0;
        for (std::int32_t k = 0; k < c.quantidade_notas71; ++k) {
            Nota71 nf{};
            // Redraws until the cargo invoice names a different participant from the bill itself.
            do {
                nf.participante = PessoaJuridica(a);
            } while (nf.participante == c.participante);
            // The cargo invoice is dated 0 to 5 days before its bill.
            nf.data = c.data - static_cast<std::int32_t>(a.Entre(0, 5));
            nf.numero = static_cast<std::int32_t>(a.Entre(1, 999999));
            nf.valor = a.Entre(50000, 8000000);
            plano_.notas71.push_back(nf);
        }
        plano_.conhecimentos.push_back(c);
    }
}

// About 75% of communication invoices are the informant's own, and the last one is forced own if
// none came before. Own invoices get 1 to 3 type-77 items, and third-party ones get no items and a
// drawn total. ICMS is 25% of the total, so 200000 gives 50000.
void Montador::MontaComunicacao() {
    Aleatorio a = Aleatorio::Ramo(plano_.opcoes.semente, RAMO_COMUNICACAO);
    const std::int64_t n = cotas_.notas76;
    const std::vector<std::int32_t> datas = DistribuiPorDias(a, n, plano_.data_inicial, plano_.data_final);
    // Own numbers are pre-incremented, so the first own invoice is the start plus 1. Third-party
    // numbers advance 1 to 50 between invoices.
    std::int64_t propria = a.Entre(1000000, 90000000), terceiros = a.Entre(1, 900000000);
    const auto servicos = static_cast<std::int32_t>(plano_.servicos.size());
    // Service indices are handed out 0, 1, 2 and so on until the list is exhausted, then drawn at
    // random.
    std::int32_t proximo_servico = 0; // the first items go through every service once: each one is used
    bool alguma_propria = false;
    for (std::int64_t i = 0; i < n; ++i) {
        Nota76 nf{};
        nf.data = datas[static_cast<std::size_t>(i)];
        nf.modelo = a.Chance(0.7) ? '2' : '1';
        nf.primeiro_item77 = static_cast<std::int32_t>(plano_.itens77.size());
        const bool propria_nota = a.Chance(0.75) || (i == n - 1 && !alguma_propria);
        alguma_propria = alguma_propria || propria_nota;
        if (propria_nota) {
            const bool pessoa = a.Chance(0.7), interna = a.Chance(0.8);
            nf.participante = Escolhe(pessoa ? (interna ? fisicas_internas_ : fisicas_externas_)
                                             : (interna ? internos_ : externos_),
                                      a);
            nf.cfop = pessoa ? (interna ? 5307 : 6307) : (interna ? 5303 : 6303);
            nf.numero = ++propria;
            nf.quantidade_itens77 = static_cast<std::int32_t>(a.Entre(1, 3));
            // With no services, an own invoice gets no items and a drawn total, so the service
            // list is never indexed.
            if (servicos == 0) {
                nf.quantidade_itens77 = 0;
                nf.total = a.Entre(5000, 200000);
            }
            for (std::int32_t k = 0; k < nf.quantidade_itens77; ++k) {
                Item77 it{};
                it.servico = proximo_servico < servicos
                                 ? proximo_servico++
                                 : static_cast<std::int32_t>(a.Ate(static_cast<std::uint64_t>(servicos)));
                it.quantidade = 1000;
                // Each item is one unit (1000 thousandths) priced at 80 to 120 percent of the
                // service price.
                it.valor = static_cast<std::int32_t>(Proporcao(
                    plano_.servicos[static_cast<std::size_t>(it.servico)].preco, a.Entre(80, 120), 100));
                nf.total += it.valor;
                plano_.itens77.push_back(it);
            }
        } else {
            nf.participante = PessoaJuridica(a);
            nf.cfop =
                plano_.participantes[static_cast<std::size_t>(nf.participante)].uf == "TV" ? 1303 : 2303;
            terceiros += a.Entre(1, 50);
            nf.numero = terceiros;
            nf.total = a.Entre(5000, 200000);
        }
        nf.base = nf.total;
        nf.icms = Proporcao(nf.total, 25, 100);
        plano_.notas76.push_back(nf);
    }
}

// Builds one type-85 record per export group, in the order MontaNotas recorded them. Declaration
// and registration numbers come from two random bases stepped by 3 and 7 per export, so they
// differ within a run. Half the exports are indirect, and the last is forced indirect if none came
// before. Indirect exports get 1 to 3 type-86 remittances, stored contiguously from
// primeira_remessa.
void Montador::MontaExportacoes() {
    Aleatorio a = Aleatorio::Ramo(plano_.opcoes.semente, RAMO_EXPORTACAO);
    const std::int64_t declaracao = a.Entre(20000000000LL, 29000000000LL);
    const std::int64_t registro = a.Entre(250000000000LL, 259000000000LL);
    const auto produtos = static_cast<std::uint64_t>(plano_.produtos.size());
    const std::int32_t data_final = plano_.data_final;
    bool alguma_indireta = false;
    for (std::size_t k = 0; k < grupos_exportacao_.size(); ++k) {
        const Grupo50& g = plano_.grupos[static_cast<std::size_t>(grupos_exportacao_[k])];
        // Adds a random number of days to the export invoice's date, never past data_final.
        // Example: an invoice one day before the end with a draw of 6 lands on data_final.
        auto depois = [&](std::int64_t de, std::int64_t ate) {
            return std::min(data_final, g.data + static_cast<std::int32_t>(a.Entre(de, ate)));
        };
        Exportacao85 e{};
        e.grupo = grupos_exportacao_[k];
        e.declaracao = declaracao + static_cast<std::int64_t>(k) * 3;
        e.registro = registro + static_cast<std::int64_t>(k) * 7;
        // The registration comes before the export invoice; declaration, shipment and proof come after it.
        e.data_registro = g.data - static_cast<std::int32_t>(a.Entre(0, 5));
        e.data_declaracao = depois(0, 3);
        e.data_embarque = depois(0, 6);
        e.data_comprovante = depois(2, 10);
        e.data_averbacao = e.data_comprovante;
        e.conhecimento = a.Entre(1000000000000000LL, 9999999999999999LL);
        const bool indireta = a.Chance(0.5) || (k + 1 == grupos_exportacao_.size() && !alguma_indireta);
        alguma_indireta = alguma_indireta || indireta;
        e.natureza = indireta ? '2' : '1';
        e.primeira_remessa = static_cast<std::int32_t>(plano_.remessas.size());
        e.quantidade_remessas = indireta ? static_cast<std::int32_t>(a.Entre(1, 3)) : 0;
        for (std::int32_t r = 0; r < e.quantidade_remessas; ++r) {
            Remessa86 rem{};
            rem.participante = PessoaJuridica(a);
            rem.numero = static_cast<std::int32_t>(a.Entre(1, 999999));
            // Each remittance is dated 1 to 25 days before the export invoice. Its value is
            // quantity × unit price / 1000, since quantities are whole units in thousandths.
            rem.data = g.data - static_cast<std::int32_t>(a.Entre(1, 25));
            rem.produto = static_cast<std::int32_t>(a.Ate(produtos));
            rem.quantidade = static_cast<std::int32_t>(a.Entre(1, 500) * 1000);
            rem.valor_unitario = plano_.produtos[static_cast<std::size_t>(rem.produto)].preco;
            rem.valor = Proporcao(rem.quantidade, rem.valor_unitario, 1000);
            // Ate(3) gives 0 to 2, so relacionamento is '0', '1' or '2'.
            rem.relacionamento = static_cast<char>('0' + a.Ate(3));
            plano_.remessas.push_back(rem);
        }
        plano_.exportacoes.push_back(e);
    }
}

} // namespace quivelar::gerador
