// The repeated-record checks of types 50, 60M and 70. Each looks its record up among the earlier records of
// its type: a repetition or a contradiction is rejected and left out of the index; any other record is
// entered, so that the records read after it (51, 53, 54, 60A, 71) find it.
#include "validation/framework/duplicados.h"

#include <string>

#include "base/cp1252.h"
#include "validation/records/linha_preparada.h"

namespace quivelar {

namespace {

// Takes fixed-width copies of the fields the repetition check compares: columns 17-30, 31-38,
// 39-40, 41-42 and 122-125, plus the single column 126.
Nota50 NotaDoRegistro(const Registro& r) {
    return {CampoFixo<14>(r.Campo(17, 14)), CampoFixo<8>(r.Campo(31, 8)),  CampoFixo<2>(r.Campo(39, 2)),
            CampoFixo<2>(r.Campo(41, 2)),   CampoFixo<4>(r.Campo(122, 4)), r.Coluna(126)};
}

// Four fields are compared, each ignoring case. The aliquota and the situation are checked apart
// by the caller.
bool MesmaNota(const Nota50& a, const Nota50& b) {
    return IguaisSemCaixa(a.ie.Texto(), b.ie.Texto()) && IguaisSemCaixa(a.data.Texto(), b.data.Texto()) &&
           IguaisSemCaixa(a.uf.Texto(), b.uf.Texto()) && IguaisSemCaixa(a.modelo.Texto(), b.modelo.Texto());
}

bool MesmaSituacao(char a, char b) {
    return Maiuscula(a) == Maiuscula(b);
}

// Closes the quote the messages open before the line number: 42 gives "42'".
std::string NaLinha(std::int32_t linha) {
    return std::to_string(linha) + "'";
}

} // namespace

// G1 builds the key from five fields and the later generations from four, at columns that differ
// between the two layouts.
ChaveIndice ChaveDoRegistro50(Geracao geracao, const Registro& r) {
    if (geracao == Geracao::G1)
        return ChaveNota50G1(r.Campo(46, 2), r.Campo(43, 2), r.Campo(54, 3), r.Campo(3, 14), r.Campo(48, 6));
    return ChaveNota50(r.Campo(43, 3), r.Campo(52, 4), r.Campo(3, 14), r.Campo(46, 6));
}

void ReservaRepetidos(IndicesValidacao& indices, std::size_t registros50, std::size_t registros60m,
                      std::size_t registros70) {
    indices.indice50.Reserva(registros50);
    indices.armazem50.Reserva(registros50);
    indices.indice60m.Reserva(registros60m);
    indices.indice70.Reserva(registros70);
    indices.armazem70.Reserva(registros70);
}

void Confere50Repetido(ContextoValidacao& ctx) {
    const Registro& r = ctx.registro50;
    const bool g1 = ctx.geracao == Geracao::G1;
    // The number reported with findings is read at column 48 under G1 and at column 46 otherwise.
    const std::string_view numero = r.Campo(g1 ? 48 : 46, 6);
    auto& indices = ctx.indices;
    const Nota50 nota = NotaDoRegistro(r);

    // A new key stores the note with link 0 and keeps its store position as the index entry's
    // payload. Cadeia later walks the earlier notes of that key from it.
    const InsercaoChave insercao = InsereChave(indices.indice50, ctx.preparada->chave_indice.value());
    if (!insercao.presente) {
        insercao.carga = GravaArmazem(indices.armazem50, nota, ctx.numero_linha, 0);
        return;
    }
    std::int32_t ultimo = 0;
    for (const auto& [numero_armazem, anterior] : Cadeia(indices.armazem50, insercao.carga)) {
        const Nota50& s = anterior.campos;
        if (MesmaNota(nota, s)) {
            // Among notes whose four fields match, an equal aliquota on model "01" is a
            // repetition. The model is compared exactly; the aliquota ignores case.
            if (IguaisSemCaixa(nota.aliquota.Texto(), s.aliquota.Texto()) && nota.modelo.Texto() == "01") {
                ctx.GravaCritica(
                    Status::REJEICAO, numero, 1, 126,
                    std::string("Registro Tipo 50 repetido: as informações nos campos 02 a 10, e 16, "_cp
                                "são iguais as da linha '"_cp) +
                        NaLinha(anterior.linha) + " (veja subitem 11.1.4 do AnexoVI-RICMS/TV).");
                return;
            }
            // Otherwise a matching note is rejected only when its situation letter differs. Both
            // rejections return before storing, so the line is not entered for later lookups.
            if (!MesmaSituacao(nota.situacao, s.situacao)) {
                ctx.GravaCritica(Status::REJEICAO, numero, 126, 126,
                                 std::string("Situação da Nota Fiscal diferente do informado na linha '"_cp) +
                                     NaLinha(anterior.linha) + ".");
                return;
            }
        }
        ultimo = numero_armazem;
    }
    // A note that passes is stored with the position of the last entry the walk visited as its
    // link.
    GravaArmazem(indices.armazem50, nota, ctx.numero_linha, ultimo);
}

void Confere60MRepetido(ContextoValidacao& ctx) {
    const Registro& r = ctx.registro60m;
    const bool g1 = ctx.geracao == Geracao::G1;
    const InsercaoChave insercao = InsereChave(ctx.indices.indice60m, ctx.preparada->chave_indice.value());
    // The 60M index keeps only the line number of the first record of each key. Any later record
    // with that key is rejected, citing that line.
    if (!insercao.presente) {
        insercao.carga = ctx.numero_linha;
        return;
    }
    // Under G1 columns 12-14 are both the series quoted and the number reported. Otherwise columns
    // 12-31 are quoted and columns 32-34 reported.
    const std::string_view serie = g1 ? r.Campo(12, 3) : r.Campo(12, 20);
    ctx.GravaCritica(Status::REJEICAO, g1 ? r.Campo(12, 3) : r.Campo(32, 3), 4, 14,
                     "Registro Tipo 60 Mestre repetido: os campos 03(" + std::string(r.Campo(4, 8)) +
                         ") e 04(" + std::string(serie) + std::string("), são iguais as da linha '"_cp) +
                         NaLinha(insercao.carga) + ".");
}

void Confere70Repetido(ContextoValidacao& ctx) {
    const Registro& r = ctx.registro70;
    // Column 126 is kept for each record, with the field from column 52: 3 wide under G1 and 4
    // otherwise.
    const Conhecimento70 conhecimento{r.Coluna(126),
                                      CampoFixo<4>(r.Campo(52, ctx.geracao == Geracao::G1 ? 3 : 4))};
    auto& indices = ctx.indices;

    const InsercaoChave insercao = InsereChave(indices.indice70, ChaveConhecimento(r));
    if (!insercao.presente) {
        insercao.carga = GravaArmazem(indices.armazem70, conhecimento, ctx.numero_linha, 0);
        return;
    }
    std::int32_t ultimo = 0;
    for (const auto& [numero_armazem, anterior] : Cadeia(indices.armazem70, insercao.carga)) {
        // Within one key, only an equal cfop, ignoring case, counts as a repetition. A rejected
        // record is not stored.
        if (IguaisSemCaixa(anterior.campos.cfop.Texto(), conhecimento.cfop.Texto())) {
            ctx.GravaCritica(
                Status::REJEICAO, r.Campo(46, 6), 3, 54,
                std::string("Registro Tipo 70 repetido: as informações nos campos 02 a 10, são iguais "_cp
                            "as da linha '"_cp) +
                    NaLinha(anterior.linha) + ".");
            return;
        }
        ultimo = numero_armazem;
    }
    GravaArmazem(indices.armazem70, conhecimento, ctx.numero_linha, ultimo);
}

} // namespace quivelar
