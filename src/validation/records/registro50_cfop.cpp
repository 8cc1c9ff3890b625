// The CFOP judgement of a normal type-50 document: a transport code belongs to record 70 (except the codes an
// informant's own entries may carry), a code of the wrong state group is warned, an invalid code rejected,
// and a code of a valid group takes the document into the CFOP totals.
#include <string>

#include "base/algarismos.h"
#include "base/cp1252.h"
#include "validation/framework/mensagens.h"
#include "validation/framework/numero.h"
#include "validation/records/registro50.h"

namespace quivelar::registro50 {

namespace {

// The transport codes of group g, g35x, belong to record 70; the entry codes g350, g352 and g353 of the
// informant's own record (its IE or CNPJ, or issued by it) pass.
bool Transporte(const ContextoValidacao& ctx, const Nota50Lida& n, int grupo) {
    const std::string_view cfop = n.Texto(n.cfop);
    const auto p3 = LeInteiro(cfop.substr(0, 3));
    if (!p3 || *p3 != grupo * 100 + 35) return false;
    if (grupo > 3) return true;
    const char final = cfop[3];
    const Registro& cabecalho = ctx.dados.registro10;
    const bool proprio =
        n.IEDoInformante(cabecalho) || n.CNPJDoInformante(cabecalho) || Maiuscula(n.r.Coluna(56)) == 'P';
    return !((final == '0' || final == '2' || final == '3') && proprio);
}

} // namespace

void JulgaCFOP(ContextoValidacao& ctx, const Nota50Lida& n, Achados& achados) {
    const std::string_view cfop = n.Texto(n.cfop);
    const int inicio = n.cfop.coluna;
    const int fim = n.cfop.Final();
    switch (n.f_cfop) {
    case 8:
        achados.Rejeita(inicio, fim,
                        Junta({"CFOP ('", cfop,
                               "') inválido (veja artigo 5º e anexo do Convênio SINIEF S/N de "_cp
                               "15.12.70)."_cp}));
        return;
    case 9:
        achados.Rejeita(inicio, fim,
                        Junta({"CFOP não pode ser zero ('"_cp, cfop, "'), a informação é obrigatória."_cp}));
        return;
    case 10:
        achados.Rejeita(inicio, fim, Junta({"CFOP ('", cfop, "') ", msg::kFormatoInvalido}));
        return;
    case 1:
    case 2:
    case 3:
    case 5:
    case 6:
    case 7:
        break;
    default: // 0: a code the generation's table lacks
        return;
    }
    const int grupo = n.f_cfop;
    // Entry groups 1 to 3 and exit groups 5 to 7 share their state: 1 and 5 internal, 2 and 6 interstate,
    // 3 and 7 foreign.
    const int ambito = grupo > 4 ? grupo - 4 : grupo;
    if (!n.g1 && Transporte(ctx, n, grupo))
        achados.Rejeita(inicio, fim,
                        Junta({"CFOP ('", cfop, "') inválido (TRANSPORTE utilize o registro 70)."_cp}));
    if ((n.u_uf == 1 || n.u_uf == 2 || n.u_uf == 3) && n.u_uf != ambito)
        achados.Adverte(inicio, fim, Junta({"CFOP ('", cfop, regras::TextoAmbito(n.u_uf), n.uf, "')."}));

    // A document judged here has a date and all-digit amounts (their field checks passed): the date is read
    // without checking it again, the amounts were read with the record (`centavos`).
    const auto codigo = LeInteiro(cfop);
    if (!codigo) return;
    const auto mes = ValorAlgarismos(n.data.substr(0, 6));
    ctx.dados.totais_cfop.SomaDocumento(grupo > 4 ? 2 : 1, static_cast<int>(*codigo), static_cast<int>(mes),
                                        static_cast<double>((*n.centavos)[0]) / 100,
                                        static_cast<double>((*n.centavos)[1]) / 100,
                                        static_cast<double>((*n.centavos)[2]) / 100);
}

} // namespace quivelar::registro50
