/*
 * Writes a control header, and a report header that wraps one, as fixed-width binary blocks, and
 * reads them back. `EscreveControle` and `LeControle` share one field sequence; the report header
 * adds its format version, report type, the type-10 and type-11 records and the counters around
 * that block. Reading only works if every field is read in the order and width it was written.
 */
#include "validation/framework/cabecalho.h"

#include "base/binario.h"
#include "base/cp1252.h"

namespace quivelar {

namespace {

// Field order and widths here must match `LeControle` one for one: a change to one side alone
// shifts every later field when read.
void EscreveControle(EscritorBinario& e, const CabecalhoControle& c) {
    e.Texto(c.assinatura, 8);
    e.Texto(c.versao, 5);
    e.Texto(c.protocolo_sintegra, 6);
    e.Texto(c.recibo_sintegra, 4);
    e.Texto(c.data_hora_validacao, 19);
    e.Byte(c.situacao_remessa);
    e.Texto(c.destino_remessa, 20);
    e.Texto(c.data_hora_remessa, 19);
    e.Texto(c.protocolo_remessa, 20);
    e.Texto(c.origem_dados, 140);
    e.Double(c.tamanho_arquivo);
    e.Double(c.soma_arquivo);
    e.Double(c.tamanho_compactado);
    e.Double(c.tamanho_midia);
    e.Byte(c.quantidade_volumes);
    e.Byte(c.reservado);
}

// Texts read back without their blank padding, so a header reads back equal to the one written.
std::string TextoLido(LeitorBinario& l, std::size_t largura) {
    // A text that really ended in blanks also comes back without them.
    return std::string(SemBrancosFinais(l.Texto(largura)));
}

CabecalhoControle LeControle(LeitorBinario& l) {
    CabecalhoControle c;
    c.assinatura = TextoLido(l, 8);
    c.versao = TextoLido(l, 5);
    c.protocolo_sintegra = TextoLido(l, 6);
    c.recibo_sintegra = TextoLido(l, 4);
    c.data_hora_validacao = TextoLido(l, 19);
    c.situacao_remessa = l.Byte();
    c.destino_remessa = TextoLido(l, 20);
    c.data_hora_remessa = TextoLido(l, 19);
    c.protocolo_remessa = TextoLido(l, 20);
    c.origem_dados = TextoLido(l, 140);
    c.tamanho_arquivo = l.Double();
    c.soma_arquivo = l.Double();
    c.tamanho_compactado = l.Double();
    c.tamanho_midia = l.Double();
    c.quantidade_volumes = l.Byte();
    c.reservado = l.Byte();
    return c;
}

} // namespace

std::string CabecalhoControle::Serializa() const {
    EscritorBinario e;
    EscreveControle(e, *this);
    return e.Libera();
}

CabecalhoControle CabecalhoControle::Le(std::string_view dados) {
    LeitorBinario l(dados);
    return LeControle(l);
}

std::string CabecalhoRelatorio::Serializa() const {
    EscritorBinario e;
    e.Texto(versao_formato, 3);
    e.Byte(tipo_relatorio);
    EscreveControle(e, controle);
    e.Bytes(registro10.Texto());
    e.Bytes(registro11.Texto());
    // The counters are written row by row as 32-bit integers. How many there are is set by the
    // arrays' sizes, so `Le` reads back the same count.
    for (const auto& contador : contagem.contadores)
        for (std::int32_t v : contador)
            e.Int32(v);
    return e.Libera();
}

CabecalhoRelatorio CabecalhoRelatorio::Le(std::string_view dados) {
    LeitorBinario l(dados);
    CabecalhoRelatorio r;
    // Unlike the control texts, the version keeps its padding when read.
    r.versao_formato = std::string(l.Texto(3));
    r.tipo_relatorio = l.Byte();
    r.controle = LeControle(l);
    // This must take as many bytes as `registro10.Texto()` wrote, or the counters after it are
    // read misaligned.
    r.registro10.Preenche(l.Texto(kColunasRegistro));
    r.registro11.Preenche(l.Texto(kColunasRegistro));
    for (auto& contador : r.contagem.contadores)
        for (std::int32_t& v : contador)
            v = l.Int32();
    return r;
}

} // namespace quivelar
