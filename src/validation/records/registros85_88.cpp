// The rules of records 85 (an export), 86 (an invoice of a shipment for export) and 88 (an ECF item). None of
// their checks ends the record's checks.
//
// Record 85:  1 declaration date   2 export registration date   3 bill of lading date   4 proof of export
//             date (each also against the date of the export invoice)   5 export invoice date   6 type of
//             bill of lading   7 blanks; then `Confere85Com86` looks its export registration up among the
//             type-86 records.
// Record 86:  1 export registration date   2 shipment invoice date (both also against the export invoice
//             date of the last type-85 record read)   3 CNPJ   4 IE   5 relationship code   6 blanks; then
//             `Confere86Com85` and `Confere86Com75` find its export and its product.
// Record 88:  1 sub-type   2 serial number   3 blanks; then `Confere88Com54` reports an item that no type-54
//             record read before it matched (`MarcaRegistro88`, run for every type-54 record).
#include "validation/records/registros85_88.h"
#include "base/cp1252.h"
#include "validation/fields/campos.h"
#include "validation/records/linha_preparada.h"
#include "validation/records/regras.h"

namespace quivelar {

namespace regras {

namespace {

constexpr Campo kDeclaracao{14, 8}, kDataRegistro85{35, 8}, kEmbarque{59, 8}, kTipoConhecimento{67, 2},
    kComprovante{81, 8}, kNota85{89, 6}, kEmissao85{95, 8}, kBrancos85{108, 19};
constexpr Campo kDataRegistro86{15, 8}, kCNPJ86{23, 14}, kIE86{37, 14}, kUF86{51, 2}, kNota86{53, 6},
    kRemessa{59, 8}, kRelacionamento{121, 1}, kBrancos86{122, 5};
constexpr Campo kSubtipo88{3, 3}, kNota88{25, 6}, kSerie88{55, 20}, kBrancos88{75, 52};

// Periods that begin up to this day need a type-86 record for every export.
constexpr std::string_view kUltimoDiaSem20E = "20050630";
constexpr std::string_view kConsulte20E = "Consulte o art. 20E, da Tabela I, do Anexo VI, do RICMS/TV.";

std::int8_t Codigo(int resultado) {
    return static_cast<std::int8_t>(resultado);
}

// A date of record 85 or 86: its label (and the one of the finding of a text that is no date), and the side
// of the export invoice's date on which it gets a finding of `status` (`sentido` below 0: earlier; above:
// later; 0: not compared).
struct DataExportacao {
    Campo campo;
    std::string_view rotulo, rotulo_invalida;
    int sentido;
    Status status;
};

constexpr std::array<DataExportacao, 5> kDatas85{{
    {kDeclaracao, "Data de Declaração de Exportação('"_cp, "Data da Declaração de Exportação('"_cp, -1,
     Status::ADVERTENCIA},
    {kDataRegistro85, "Data do Registro de Exportação('"_cp, "Data do Registro de Exportação('"_cp, 1,
     Status::ADVERTENCIA},
    {kEmbarque, "Data do Conhecimento de Embarque('", "Data do Conhecimento de Embarque('", -1,
     Status::ADVERTENCIA},
    {kComprovante, "Data do Comprovante de Exportação ('"_cp, "Data do Comprovante de Exportação ('"_cp, -1,
     Status::REJEICAO},
    {kEmissao85, "Data da Emissão ('"_cp, "Data da Emissão ('"_cp, 0, Status::REJEICAO},
}};
constexpr DataExportacao kDataRegistro{kDataRegistro86, "Data de Registro de Exportação ('"_cp,
                                       "Data do Registro de Exportação ('"_cp, 1, Status::REJEICAO};
constexpr DataExportacao kDataRemessa{kRemessa, "Data de Emissão da NF da Remessa('"_cp,
                                      "Data de Emissão da NF da Remessa('"_cp, 1, Status::REJEICAO};

} // namespace

Exportacao85Lida::Exportacao85Lida(const ContextoCampos& campos, const Registro& r)
    : d_datas{}, tipo_invalido(ValidaCodigo(kTipoConhecimento.De(r), kTiposConhecimento85) != 1),
      brancos(!SoBrancos(kBrancos85.De(r))) {
    for (std::size_t i = 0; i < kDatas85.size(); ++i)
        d_datas[i] = Codigo(ValidaData(campos, kDatas85[i].campo.De(r)));
}

Remessa86Lida::Remessa86Lida(const ContextoCampos& campos, const Registro& r)
    : d_registro(Codigo(ValidaData(campos, kDataRegistro86.De(r)))),
      d_remessa(Codigo(ValidaData(campos, kRemessa.De(r)))),
      c_cnpj(Codigo(ValidaCNPJ(campos, kCNPJ86.De(r), cpf_repetido))),
      i_ie(Codigo(ValidaIE(campos, kIE86.De(r), kUF86.De(r)))),
      relacionamento_invalido(ValidaCodigo(kRelacionamento.De(r), kRelacionamento86) != 1),
      brancos(!SoBrancos(kBrancos86.De(r))) {}

ItemEcf88Lido::ItemEcf88Lido(const Registro& r)
    : subtipo_invalido(!IguaisSemCaixa(kSubtipo88.De(r), "ECF")),
      serie_branco(ValidaInicio(kSerie88.De(r), kInicioTexto) == 2), brancos(!SoBrancos(kBrancos88.De(r))) {}

namespace {

// A date of `ValidaData` result `resultado`, and, when it is a date, against the export invoice's date `nota`
// (empty: none to compare with), which the findings call `rotulo_nota`.
void ConfereData(const DataExportacao& d, int resultado, const Registro& r, std::string_view data_final,
                 std::string_view nota, std::string_view rotulo_nota, Achados& achados) {
    const std::string_view data = d.campo.De(r);
    if (resultado == 4) {
        achados.Rejeita(d.campo, Junta({d.rotulo_invalida, data,
                                        " ') inválida (veja subitem 5.3.1 do AnexoVI-RICMS/TV)."_cp}));
        return;
    }
    if (resultado == 2)
        achados.Rejeita(d.campo, Junta({d.rotulo, data, " ') maior que a Data Final ('", data_final,
                                        "') informada no registro tipo 10."}));
    if (d.sentido == 0 || nota.empty()) return;
    const int ordem = ComparaTexto(data, nota);
    if (d.sentido < 0 ? ordem >= 0 : ordem <= 0) return;
    achados.Grava(d.status, d.campo.coluna, d.campo.Final(),
                  Junta({d.rotulo, data, d.sentido < 0 ? " ') menor que " : " ') maior que ", rotulo_nota,
                         nota, "') informada no registro tipo 85."}));
}

// Record 86, steps 3 and 4: the counterparty.
void Contraparte86(const ContextoValidacao& ctx, const Remessa86Lida& n, const Registro& r,
                   Achados& achados) {
    const Registro& cabecalho = ctx.dados.registro10;
    const std::string_view cnpj = kCNPJ86.De(r), ie = kIE86.De(r), uf = kUF86.De(r);
    switch (n.c_cnpj) {
    case 1:
        if (cnpj == cabecalho.Campo(3, 14))
            achados.Adverte(kCNPJ86, Junta({"CNPJ ('", cnpj, "') igual ao informado no registro tipo 10."}));
        break;
    case 4:
        achados.Rejeita(kCNPJ86,
                        Junta({"Dígito do CNPJ informado ('"_cp, cnpj,
                               "') não confere (Inscrição Estadual='"_cp, ie, "', UF='", uf, "')."}));
        break;
    case 5:
        RejeitaFormato(achados, r, kCNPJ86, "CNPJ ('");
        break;
    default:
        break;
    }
    static constexpr std::string_view kIE = "Inscrição Estadual "_cp;
    switch (n.i_ie) {
    case 1:
        if (IguaisSemCaixa(ie, cabecalho.Campo(17, 14)))
            achados.Adverte(kIE86, Junta({kIE, "('", ie, "') igual ao informado no registro tipo 10."}));
        break;
    case 5:
        achados.Rejeita(kIE86, Junta({kIE, "não informada, a informação é obrigatória (CNPJ='"_cp, cnpj,
                                      "', UF='", uf, "')."}));
        break;
    case 4:
        achados.Rejeita(kIE86, Junta({kIE, msg::kIniciaCaracterInvalido}));
        break;
    case 3:
        achados.Rejeita(kIE86,
                        Junta({kIE, "('", ie, "') inválida para UF='"_cp, uf, "' (CNPJ='", cnpj, "')."}));
        break;
    default:
        break;
    }
}

} // namespace

} // namespace regras

void ValidaRegistro85(ContextoValidacao& ctx) {
    using namespace regras;
    const Registro& r = *ctx.linha_atual;
    const Exportacao85Lida& n = Preparada<Exportacao85Lida>(ctx);
    Achados achados(ctx, kNota85.De(r));
    const std::string_view data_final = ctx.dados.registro10.Campo(116, 8);
    for (std::size_t i = 0; i < kDatas85.size(); ++i)
        ConfereData(kDatas85[i], n.d_datas[i], r, data_final, kEmissao85.De(r),
                    "a Data de Emissão da NF de Exportação('"_cp, achados);
    if (n.tipo_invalido)
        achados.Rejeita(kTipoConhecimento,
                        Junta({"Tipo de Conhecimento ('", kTipoConhecimento.De(r),
                               "') inválido (veja subitem 20C.1.6 do Convênio ICMS 20/04)."_cp}));
    if (n.brancos)
        achados.Com("").Adverte(kBrancos85, "As posições de 108 a 126 devem ser preenchidas com brancos."_cp);
}

void Confere85Com86(ContextoValidacao& ctx) {
    using namespace regras;
    const Registro& r = *ctx.linha_atual;
    // The reading stage looked the export registration up.
    const bool com_86 = Preparada<Exportacao85Lida>(ctx).registro86 != 0;
    Achados achados(ctx, kNota85.De(r));
    if (ctx.dados.registro10.Campo(108, 8) <= kUltimoDiaSem20E) {
        if (!com_86)
            achados.Rejeita(
                kRegistroExportacao85,
                Junta({"Não foi encontrado Registro Tipo 86 com informações iguais às do campo 5 "_cp
                       "(número registro de exportação = '"_cp,
                       kRegistroExportacao85.De(r), "')."}));
        return;
    }
    // An indirect export (kind 2) needs its shipments; another kind has none.
    if (r.Coluna(22) == '2') {
        if (!com_86)
            achados.Rejeita(kRegistroExportacao85,
                            Junta({"Falta o registro tipo 86 correspondente. ", kConsulte20E}));
    } else if (com_86) {
        achados.Adverte(kRegistroExportacao85, kConsulte20E);
    }
}

void ValidaRegistro86(ContextoValidacao& ctx) {
    using namespace regras;
    const Registro& r = *ctx.linha_atual;
    const Remessa86Lida& n = Preparada<Remessa86Lida>(ctx);
    if (n.cpf_repetido) ctx.dados.cpf_repetido = true;
    Achados achados(ctx, kNota86.De(r));
    const std::string_view data_final = ctx.dados.registro10.Campo(116, 8);
    // The export invoice of the last type-85 record read: the pre-read has read them all, so before the
    // first one of the main pass it is the file's last. A file without one has no date to compare with.
    const std::string_view nota =
        ctx.indices.indice85.Quantidade() != 0 ? kEmissao85.De(ctx.registro85) : std::string_view();
    static constexpr std::string_view kRotuloNota = "a Data de Emissão ('"_cp;
    ConfereData(kDataRegistro, n.d_registro, r, data_final, nota, kRotuloNota, achados);
    ConfereData(kDataRemessa, n.d_remessa, r, data_final, nota, kRotuloNota, achados);
    Contraparte86(ctx, n, r, achados);
    if (n.relacionamento_invalido)
        achados.Rejeita(kRelacionamento,
                        Junta({"Código de Relacionamento ('"_cp, kRelacionamento.De(r),
                               "') inválido (veja subitem 20D.1.5 do Convênio ICMS 20/04)."_cp}));
    if (n.brancos)
        achados.Com("").Adverte(kBrancos86, "As posições de 122 a 126 devem ser preenchidas com brancos."_cp);
}

void Confere86Com85(ContextoValidacao& ctx) {
    using namespace regras;
    const Registro& r = *ctx.linha_atual;
    // The reading stage looked the export registration up.
    if (Preparada<Remessa86Lida>(ctx).registro85 != 0) return;
    Achados(ctx, kNota86.De(r))
        .Rejeita(
            kRegistroExportacao86,
            Junta({"Não foi encontrado Registro Tipo 85 com informações iguais as informadas no campo 2 "_cp
                   "(número registro de exportação = '"_cp,
                   kRegistroExportacao86.De(r), "')."}));
}

void Confere86Com75(ContextoValidacao& ctx) {
    using namespace regras;
    const Registro& r = *ctx.linha_atual;
    // The reading stage looked the product up.
    const std::int32_t numero = Preparada<Remessa86Lida>(ctx).produto75;
    if (numero == 0) {
        Achados(ctx, kNota86.De(r))
            .Rejeita(kProduto86, Junta({"Não foi encontrado Registro Tipo 75 com informações iguais às do "_cp
                                        "campo 11 (código do produto = '"_cp,
                                        kProduto86.De(r), "')."}));
        return;
    }
    // The product index holds the first record of each code only: one record to mark.
    MarcaArmazem(ctx.indices.armazem75, numero);
}

void ValidaRegistro88(ContextoValidacao& ctx) {
    using namespace regras;
    const Registro& r = *ctx.linha_atual;
    const ItemEcf88Lido& n = Preparada<ItemEcf88Lido>(ctx);
    Achados achados(ctx, "");
    if (n.subtipo_invalido)
        achados.Com(kNota88.De(r))
            .Rejeita(kSubtipo88,
                     Junta({"Subtipo ('", kSubtipo88.De(r),
                            "') inválido, informe 'ECF' (veja campo 2 da tabela do subitem 20-A "_cp
                            "do AnexoVI-RICMS/TV)."}));
    if (n.serie_branco)
        achados.Rejeita(kSerie88, Junta({"Número de série de fabricação ('"_cp, kSerie88.De(r), "') ",
                                         msg::kIniciaCaracterInvalido}));
    if (n.brancos)
        achados.Adverte(kBrancos88, "As posições de 75 a 126 devem ser preenchidas com brancos."_cp);
}

void MarcaRegistro88(ContextoValidacao& ctx) {
    // The reading stage looked the item up among the type-88 ECF items.
    const std::int32_t numero = Preparada<Item54Preparado>(ctx).item88;
    if (numero != 0) MarcaArmazem(ctx.indices.armazem88, numero);
}

void Confere88Com54(ContextoValidacao& ctx) {
    using namespace regras;
    // The reading stage looked the item up; a record of another sub-type may be absent from the index.
    const std::int32_t numero = Preparada<ItemEcf88Lido>(ctx).item88;
    if (numero == 0 || ctx.indices.armazem88.Usado(numero)) return;
    Achados(ctx, kNota88.De(*ctx.linha_atual))
        .Rejeita(kItem88,
                 "Não foi encontrado Registro Tipo 54 com informação igual ao dos campos 3 a 10."_cp);
}

} // namespace quivelar
