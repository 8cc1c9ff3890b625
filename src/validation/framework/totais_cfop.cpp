/*
 * Implements the CFOP list and the per-code totals. ListaCFOP keeps four-character texts in
 * first-met order, beside a sorted vector of case-folded 32-bit keys that a binary search uses for
 * the duplicate check. TotaisCFOP maps each code from 1 to 8999 through posicoes_ to a slot given
 * on its first addition. Each slot owns kCelulasCodigo cells in arquivo_ and meses_periodo_ times
 * that in meses_; both grow together, so a slot's cells sit at fixed offsets. Aloca must run
 * first: until then posicoes_ is empty and every addition is refused.
 */
#include "validation/framework/totais_cfop.h"

#include <algorithm>

#include "base/cp1252.h"

namespace quivelar {

namespace {

// Months counted from year 0, so that a period across a year end is a plain difference.
int MesCorrido(int mes) {
    // With 202312 and 202401: 2023*12+11 = 24287 and 2024*12+0 = 24288, one month apart.
    return (mes / 100) * 12 + (mes % 100) - 1;
}

} // namespace

std::uint32_t ListaCFOP::Chave(const Codigo4& codigo) {
    std::uint32_t chave = 0;
    for (const char c : codigo)
        chave = (chave << 8) | static_cast<unsigned char>(Maiuscula(c));
    return chave;
}

bool ListaCFOP::Acrescenta(std::string_view codigo) {
    Codigo4 texto;
    texto.fill(' ');
    // Longer input is cut to four characters; shorter input stays blank-padded.
    std::copy_n(codigo.data(), std::min(codigo.size(), kLarguraCodigoCFOP), texto.data());
    const std::uint32_t chave = Chave(texto);
    // Records in a row often share their code: the entry met last answers before the search.
    if (!chaves_.empty() && chave == ultima_) return true;
    const auto lugar = std::lower_bound(chaves_.begin(), chaves_.end(), chave);
    if (lugar == chaves_.end() || *lugar != chave) {
        // The limit is checked only for a new entry, so a repeated code still returns true on a
        // full list.
        if (Quantidade() >= kMaximoListaCFOP) return false;
        chaves_.insert(lugar, chave);
        codigos_.push_back(texto);
    }
    ultima_ = chave;
    return true;
}

void ListaCFOP::Esvazia() {
    codigos_.clear();
    // ultima_ may keep an old key, but the empty check in Acrescenta stops it from matching.
    chaves_.clear();
}

// Only codigos_ is reordered; chaves_ is already ascending and stays as it is.
void ListaCFOP::Ordena() {
    // Entries differ without regard to case, so the key order is a strict one and any sort gives the order
    // of a pairwise exchange of neighbours.
    std::sort(codigos_.begin(), codigos_.end(),
              [](const Codigo4& a, const Codigo4& b) { return Chave(a) < Chave(b); });
}

void TotaisCFOP::Aloca(int mes_inicial, int mes_final) {
    mes_inicial_ = mes_inicial;
    // A final month before the initial one gives zero months, never a negative count.
    meses_periodo_ = std::max(0, MesCorrido(mes_final) - MesCorrido(mes_inicial) + 1);
    // Every code starts with no slot, and the cells of earlier slots are dropped below.
    posicoes_.assign(kCodigosCFOP, 0);
    arquivo_.clear();
    meses_.clear();
}

void TotaisCFOP::Esvazia() {
    mes_inicial_ = 1;
    meses_periodo_ = 0;
    posicoes_ = {};
    arquivo_ = {};
    meses_ = {};
}

int TotaisCFOP::Posicao(int codigo) const {
    if (codigo < 1 || codigo > kCodigosCFOP || posicoes_.empty()) return -1;
    // The slot is stored plus one so that 0 means none; subtracting 1 turns none into -1.
    return posicoes_[static_cast<std::size_t>(codigo - 1)] - 1;
}

int TotaisCFOP::Mes(int mes) const {
    // Rejects month parts 0 and 13 to 99 before the period check.
    if (mes % 100 < 1 || mes % 100 > 12) return -1;
    const int lugar = MesCorrido(mes) - MesCorrido(mes_inicial_);
    return lugar >= 0 && lugar < meses_periodo_ ? lugar : -1;
}

int TotaisCFOP::SlotNovoOuExistente(int codigo) {
    if (codigo < 1 || codigo > kCodigosCFOP || posicoes_.empty()) return -1;
    int posicao = Posicao(codigo);
    if (posicao < 0) {
        // The new slot number is the count of slots already given, so slots follow the order of
        // first addition.
        posicao = CodigosUsados();
        posicoes_[static_cast<std::size_t>(codigo - 1)] = posicao + 1;
        arquivo_.resize(arquivo_.size() + kCelulasCodigo, 0.0);
        meses_.resize(meses_.size() + kCelulasCodigo * static_cast<std::size_t>(meses_periodo_), 0.0);
    }
    return posicao;
}

void TotaisCFOP::SomaNoSlot(int slot, int lugar, int tipo, int direcao, double valor) {
    const auto s = static_cast<std::size_t>(slot);
    arquivo_[s * kCelulasCodigo + Celula(tipo, direcao)] += valor;
    // With 3 months, month 2 of slot 1 starts at cell (1*3+2)*kCelulasCodigo of meses_.
    if (lugar >= 0)
        meses_[(s * static_cast<std::size_t>(meses_periodo_) + static_cast<std::size_t>(lugar)) *
                   kCelulasCodigo +
               Celula(tipo, direcao)] += valor;
}

bool TotaisCFOP::Soma(int tipo, int direcao, int codigo, int mes, double valor) {
    const int slot = SlotNovoOuExistente(codigo);
    if (slot < 0) return false;
    SomaNoSlot(slot, Mes(mes), tipo, direcao, valor);
    return true;
}

bool TotaisCFOP::SomaDocumento(int direcao, int codigo, int mes, double valor_contabil, double base,
                               double icms) {
    const int slot = SlotNovoOuExistente(codigo);
    if (slot < 0) return false;
    const int lugar = Mes(mes);
    // Kind 1 counts documents, so each call adds exactly one.
    SomaNoSlot(slot, lugar, 1, direcao, 1);
    SomaNoSlot(slot, lugar, 2, direcao, valor_contabil);
    SomaNoSlot(slot, lugar, 3, direcao, base);
    SomaNoSlot(slot, lugar, 4, direcao, icms);
    return true;
}

double TotaisCFOP::Valor(int tipo, int direcao, int codigo) const {
    const int posicao = Posicao(codigo);
    // A code with no slot reads 0, as does any code before Aloca.
    return posicao < 0 ? 0.0
                       : arquivo_[static_cast<std::size_t>(posicao) * kCelulasCodigo + Celula(tipo, direcao)];
}

double TotaisCFOP::ValorMes(int tipo, int direcao, int codigo, int mes) const {
    const int posicao = Posicao(codigo);
    const int lugar = Mes(mes);
    if (posicao < 0 || lugar < 0) return 0.0;
    return meses_[(static_cast<std::size_t>(posicao) * static_cast<std::size_t>(meses_periodo_) +
                   static_cast<std::size_t>(lugar)) *
                      kCelulasCodigo +
                  Celula(tipo, direcao)];
}

} // namespace quivelar
