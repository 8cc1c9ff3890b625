/*
 * Matches a record 51 or 53 against the type-50 records that share its invoice key, walking the
 * chain the invoice index starts. Each candidate is graded by how far IE, date, UF and model agree
 * before the first difference. The first candidate that agrees on all four settles the result by
 * its situation alone. Otherwise the field that reached furthest is reported against the last
 * record of the chain. TextoDiverge builds the shared divergence message.
 */
#include "validation/records/confere_nota50.h"

#include "validation/records/linha_preparada.h"

#include <algorithm>

#include "base/cp1252.h"

namespace quivelar::regras {

namespace {

// How far a type-50 record agreed with the record judged: the first field that differs.
enum Profundidade { IE, DATA, UF, MODELO, SITUACAO };

struct CampoComparado {
    std::string_view rotulo;
    Campo posicoes;
};
// These are the labels and field positions for the depths IE to MODELO, in enum order, so a depth
// indexes this array directly.
constexpr CampoComparado kComparados[] = {
    {"Inscrição Estadual ('"_cp, {17, 14}}, {"Data ('", {31, 8}}, {"UF ('", {39, 2}}, {"Modelo ('", {41, 2}}};

// The date must match exactly, while IE, UF and model ignore case. An empty model counts as
// agreeing, so only record 53 can stop at MODELO.
Profundidade Compara(const NotaReferida& nota, const Nota50& s) {
    if (!IguaisSemCaixa(nota.ie, s.ie.Texto())) return IE;
    if (nota.data != s.data.Texto()) return DATA;
    if (!IguaisSemCaixa(nota.uf, s.uf.Texto())) return UF;
    if (!nota.modelo.empty() && !IguaisSemCaixa(nota.modelo, s.modelo.Texto())) return MODELO;
    return SITUACAO;
}

} // namespace

std::string TextoDiverge(std::string_view rotulo, std::string_view valor, std::int32_t linha,
                         std::string_view valor_nota) {
    return Junta({rotulo, valor, "') diverge da informada no Registro Tipo 50 linha=", std::to_string(linha),
                  " ('", valor_nota, "')."});
}

void ConfereComNota50(ContextoValidacao& ctx, const NotaReferida& nota) {
    Achados achados(ctx, nota.documento);
    const auto& indices = ctx.indices;
    const std::int32_t primeira = BuscaChave(indices.indice50, ctx.preparada->chave_indice.value());
    if (primeira == 0) {
        achados.Rejeita(nota.sem_nota.posicoes, nota.sem_nota.texto);
        return;
    }
    // Starting at IE means the IE is reported when no candidate agrees on anything.
    int maior = IE;
    const RegistroArmazem<Nota50>* ultima = nullptr;
    for (const auto& [numero, registro] : Cadeia(indices.armazem50, primeira)) {
        const Nota50& s = registro.campos;
        const Profundidade profundidade = Compara(nota, s);
        // The first full agreement ends the walk. Equal situations, ignoring case, give no
        // finding; different ones give one finding at the situation column.
        if (profundidade == SITUACAO) {
            if (Maiuscula(nota.situacao) == Maiuscula(s.situacao)) return;
            const std::string_view situacao(&nota.situacao, 1);
            achados.Rejeita(
                nota.coluna_situacao, nota.coluna_situacao,
                TextoDiverge("Situação ('"_cp, situacao, registro.linha, std::string_view(&s.situacao, 1)));
            return;
        }
        maior = std::max<int>(maior, profundidade);
        ultima = &registro;
    }
    const Nota50& s = ultima->campos;
    const std::string_view valores[] = {nota.ie, nota.data, nota.uf, nota.modelo};
    const std::string_view valores_nota[] = {s.ie.Texto(), s.data.Texto(), s.uf.Texto(), s.modelo.Texto()};
    // Example: if candidates reached DATA and UF, maior is UF (2), so the finding uses the UF
    // field (column 39, width 2), its label, and both UF values.
    const auto indice = static_cast<std::size_t>(maior);
    achados.Rejeita(kComparados[indice].posicoes, TextoDiverge(kComparados[indice].rotulo, valores[indice],
                                                               ultima->linha, valores_nota[indice]));
}

} // namespace quivelar::regras
