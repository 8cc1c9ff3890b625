/*
 * Turns each line into a LinhaPreparada, holding its field results, its key in the main pass's
 * invoice or 60M index, its month-sum share and its order key. Lookups in the pre-read's indexes
 * are not answered in Prepara. They are queued in buscas_ with a pointer to the field that
 * receives the answer. Conclui prefetches every queued entry and then resolves them all, so a
 * batch's results are complete only after Conclui. DefineCabecalho has to come first, since the
 * type-10 record feeds every field check and the month of the items.
 */
#include "validation/records/linha_preparada.h"

#include <algorithm>

#include "base/cp1252.h"
#include "validation/framework/duplicados.h"

namespace quivelar {

void PreparadorLinhas::DefineCabecalho(const Registro& cabecalho) {
    cabecalho_ = cabecalho;
    mes_itens_ = MesDosItens(cabecalho);
}

void PreparadorLinhas::Prepara(LinhaPreparada& linha, std::string_view inicio, std::size_t comprimento) {
    linha.registro.Preenche(inicio);
    linha.comprimento = comprimento;
    Prepara(linha);
}

void PreparadorLinhas::Prepara(LinhaPreparada& linha) {
    const Registro& r = linha.registro;
    // Every derived field is reset first. A reused line slot therefore keeps nothing from its
    // previous line, and an empty line (length 0) leaves with no results at all.
    linha.lida.emplace<std::monostate>();
    linha.parcela = {};
    linha.chave_indice.reset();
    if (linha.comprimento == 0) return;

    // Columns 96, 108 and 116 of the type-10 record, together with the generation and the record
    // type, go to every field check.
    const ContextoCampos campos{geracao_, cabecalho_.Campo(96, 2), cabecalho_.Campo(108, 8),
                                cabecalho_.Campo(116, 8), r.Tipo()};
    const int tipo = CodigoDoTipo(r.Tipo());
    switch (tipo) {
    case 50:
        linha.lida.emplace<registro50::Nota50Lida>(campos, r);
        linha.chave_indice.emplace(kLarguraChave50, ChaveDoRegistro50(geracao_, r));
        break;
    case 51:
        linha.lida.emplace<regras::Nota51Lida>(campos, r);
        linha.chave_indice.emplace(kLarguraChave50, regras::NotaDo51(geracao_, r).chave);
        break;
    case 53:
        linha.lida.emplace<regras::Nota53Lida>(campos, r);
        linha.chave_indice.emplace(kLarguraChave50, regras::NotaDo53(geracao_, r).chave);
        break;
    case 54: {
        auto& item = linha.lida.emplace<Item54Preparado>(regras::Item54Lido(campos, r));
        // Items up to "990" look up their product. Charges above that name none, so their
        // produto75 stays 0.
        linha.chave_indice = ChaveDoItem(item.lido.c, r);
        if (ComparaTexto(item.lido.c.item.De(r), "990") <= 0)
            Busca(indices_.indice75, item.produto75, item.lido.c.produto.De(r));
        // ChaveDoItem has just set nota_com_ecf_ for this item's invoice, so it must run before
        // this test. The ECF lookup then runs only for invoices that have type-88 records.
        if (nota_com_ecf_)
            Busca(indices_.indice88, item.item88, ChaveItemEcf(r.Campo(3, regras::kItem88.largura)));
        break;
    }
    case 60:
        switch (Maiuscula(r.Coluna(3))) {
        case 'M': {
            auto& mestre = linha.lida.emplace<regras::Mestre60MLido>(campos, r);
            const auto& chave = linha.chave_indice.emplace(kLarguraChave60, ChaveEquipamentoDia(geracao_, r));
            // G1 gets no 60A lookup, and neither does a day marked without movement.
            if (geracao_ != Geracao::G1 && !mestre.sem_movimento)
                Busca(indices_.indice60a, mestre.analitico60a, chave);
            break;
        }
        case 'A':
            linha.lida.emplace<regras::Analitico60ALido>(campos, r);
            break;
        case 'R':
            // Under G1 a 60R record gets no field results and stays monostate.
            if (geracao_ == Geracao::G1) break;
            Busca(indices_.indice75, linha.lida.emplace<regras::Resumo60RLido>(campos, r).produto75,
                  r.Campo(10, 14));
            break;
        default:
            break;
        }
        break;
    case 61:
        linha.lida.emplace<regras::Resumo61Lido>(campos, r);
        break;
    case 70:
        linha.lida.emplace<regras::Conhecimento70Lido>(campos, r);
        break;
    case 71:
        linha.lida.emplace<regras::Carga71Lida>(campos, r);
        break;
    case 74: {
        auto& inventario = linha.lida.emplace<regras::Inventario74Lido>(campos, r);
        Busca(indices_.indice75, inventario.produto75, regras::kProduto74.De(r));
        break;
    }
    case 75: {
        auto& produto = linha.lida.emplace<regras::Produto75Lido>(campos, r);
        Busca(indices_.indice75, produto.produto75, regras::kProduto75.De(r));
        // The type-77 index is searched only when it holds any key.
        if (indices_.indice77.Quantidade() != 0)
            Busca(indices_.indice77, produto.produto77, regras::kProduto75.De(r));
        break;
    }
    case 76:
        linha.lida.emplace<regras::Nota76Lida>(campos, r);
        break;
    case 77:
        linha.lida.emplace<regras::Servico77Lido>(campos, r);
        break;
    case 85:
        // Types 85 and 86 are prepared only under G4. Under other generations they stay monostate.
        if (geracao_ != Geracao::G4) break;
        Busca(indices_.indice86, linha.lida.emplace<regras::Exportacao85Lida>(campos, r).registro86,
              regras::kRegistroExportacao85.De(r));
        break;
    case 86: {
        if (geracao_ != Geracao::G4) break;
        auto& remessa = linha.lida.emplace<regras::Remessa86Lida>(campos, r);
        Busca(indices_.indice85, remessa.registro85, regras::kRegistroExportacao86.De(r));
        Busca(indices_.indice75, remessa.produto75, regras::kProduto86.De(r));
        break;
    }
    case 88: {
        if (geracao_ == Geracao::G1) break;
        auto& item = linha.lida.emplace<regras::ItemEcf88Lido>(r);
        if (indices_.indice88.Quantidade() != 0)
            Busca(indices_.indice88, item.item88, ChaveItemEcf(regras::kItem88.De(r)));
        break;
    }
    default:
        break;
    }
    // The month share and the order key are computed for every non-empty line, including types
    // with no field results.
    linha.parcela = Parcela(linha, tipo);
    linha.ordem = ChaveOrdemDaLinha(geracao_, r, tipo);
}

ParcelaValores PreparadorLinhas::Parcela(const LinhaPreparada& linha, int tipo) const {
    // An invoice whose checks kept its amounts in centavos, or an item with no format failures
    // (formatos 0), has its share read straight from the digits. Every other line goes through
    // ParcelaDe.
    if (const auto* nota = std::get_if<registro50::Nota50Lida>(&linha.lida);
        nota != nullptr && nota->centavos)
        return ParcelaNotaAlgarismos(geracao_, linha.registro, *nota->centavos);
    if (const auto* item = std::get_if<Item54Preparado>(&linha.lida);
        item != nullptr && item->lido.formatos == 0)
        return ParcelaItemAlgarismos(geracao_, mes_itens_, linha.registro, item->lido.numero_item);
    return ParcelaDe(geracao_, mes_itens_, linha.registro, tipo);
}

const ChaveNormalizada& PreparadorLinhas::ChaveDoItem(const regras::Colunas54& c, const Registro& r) {
    // The items of one invoice follow one another: the key of the item before, and whether its invoice has
    // ECF items, serve while the columns that make the key are the same.
    const std::string_view colunas = r.Campo(3, c.cfop.Final() - 2);
    // The first item, or one whose columns from 3 to the CFOP's end differ from the saved ones,
    // rebuilds the key and checks the ECF invoice index again. Other items reuse both.
    if (!chave_item_ || !MesmoTexto(colunas, std::string_view(colunas_item_.data(), colunas.size()))) {
        chave_item_.emplace(kLarguraChave50, ChaveNotaDoItem(c, r));
        std::copy(colunas.begin(), colunas.end(), colunas_item_.begin());
        nota_com_ecf_ = indices_.indice88n.Quantidade() != 0 &&
                        BuscaChave(indices_.indice88n, ChaveNotaEcf(r.Campo(3, kLarguraNotaEcf))) != 0;
    }
    return *chave_item_;
}

void PreparadorLinhas::Busca(const IndiceChaves& indice, std::int32_t& resposta, const ChaveIndice& chave) {
    Busca(indice, resposta, ChaveNormalizada(indice.Largura(), chave));
}

void PreparadorLinhas::Busca(const IndiceChaves& indice, std::int32_t& resposta, std::string_view campo) {
    Busca(indice, resposta, ChaveNormalizada(indice.Largura(), campo));
}

void PreparadorLinhas::Busca(const IndiceChaves& indice, std::int32_t& resposta,
                             const ChaveNormalizada& chave) {
    // The key is stored in buscas_, and the prefetch starts at once from that stored copy. Only a
    // pointer to resposta is kept, so it must stay valid until Conclui.
    AntecipaChave(indice, buscas_.emplace_back(BuscaPreparada{&indice, &resposta, chave}).chave);
}

void PreparadorLinhas::Conclui() {
    // Every entry is prefetched before any is searched, so the batch's memory loads overlap
    // instead of following one another.
    for (const BuscaPreparada& busca : buscas_)
        AntecipaEntrada(*busca.indice, busca.chave);
    for (const BuscaPreparada& busca : buscas_)
        *busca.resposta = BuscaChave(*busca.indice, busca.chave);
    // Clearing readies the preparer for the next batch. Answers already written stay in their
    // lines.
    buscas_.clear();
}

void PreparadorLinhas::Antecipa(const LinhaPreparada* linhas, std::size_t quantidade) const {
    // The items of an invoice share its key: one prefetch for them all.
    std::uint64_t anterior = 0;
    for (std::size_t i = 0; i < quantidade; ++i) {
        const auto& chave = linhas[i].chave_indice;
        // Consecutive keyed lines with the same hash, such as the items of one invoice, get one
        // prefetch. Lines without a key are skipped.
        if (!chave || chave->Hash() == anterior) continue;
        anterior = chave->Hash();
        // Keyed lines whose column 1 is '6' (the 60M days) go to the 60M index. All other keyed
        // lines go to the invoice index.
        AntecipaChave(linhas[i].registro.Coluna(1) == '6' ? indices_.indice60m : indices_.indice50, *chave);
    }
}

} // namespace quivelar
