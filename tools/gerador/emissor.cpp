/*
 * Emissor counts each record by type, then writes it as is or, with probability taxa_falhas_, with
 * one fault drawn by SorteiaFalha. Lines go into buffer_ ended by CR LF and reach destino_ once
 * the buffer reaches kTamanhoBuffer and at Conclui. A record held back waits in retida_ and is
 * written after the next record.
 */
#include "emissor.h"

#include <array>

namespace quivelar::gerador {

namespace {

constexpr std::size_t kTamanhoBuffer = 1 << 20;

// Record types that no layout knows.
constexpr std::array<std::string_view, 5> kTiposDesconhecidos = {"57", "62", "83", "5X", "XX"};

} // namespace

Emissor::Emissor(const Destino& destino, double taxa_falhas, Aleatorio aleatorio_falhas,
                 std::uint32_t aaaammdd_final)
    : destino_(destino), taxa_falhas_(taxa_falhas), aleatorio_(aleatorio_falhas),
      aaaammdd_final_(aaaammdd_final) {
    // A flush happens only after the line that reaches the threshold, so the reserve leaves room
    // beyond it.
    buffer_.reserve(kTamanhoBuffer + 2 * kColunas);
}

void Emissor::Emite(Linha& linha, Tipo tipo) {
    // Counted before any fault, so a delayed, lengthened or damaged record still counts toward
    // type 90, while the extra unknown-type or empty line does not.
    ++quantidades_[static_cast<std::size_t>(tipo)];
    const bool protegido = tipo == Tipo::R10 || tipo == Tipo::R11 || tipo == Tipo::R90;
    if (protegido || taxa_falhas_ <= 0 || !aleatorio_.Chance(taxa_falhas_)) {
        // The held record is released before a type-90 line, so it never lands after the totals
        // begin.
        if (tipo == Tipo::R90) SoltaRetida();
        Grava(linha.Vista());
        SoltaRetida();
        return;
    }
    const Falha falha = SorteiaFalha(linha, tipo, retida_.empty(), aleatorio_);
    switch (falha) {
    case Falha::FORA_DE_ORDEM:
        retida_.assign(linha.Vista());
        return;
    case Falha::TIPO_DESCONHECIDO: {
        Linha estranha = linha;
        // A copy with an unknown type code in columns 1-2 goes out just before the real line.
        estranha.Texto(1, 2, kTiposDesconhecidos[aleatorio_.Ate(kTiposDesconhecidos.size())]);
        Grava(estranha.Vista());
        Grava(linha.Vista());
        break;
    }
    case Falha::LINHA_VAZIA:
        Grava("");
        Grava(linha.Vista());
        break;
    case Falha::LINHA_LONGA: {
        std::string longa(linha.Vista());
        // The whole line is kept and 1 to 20 '9' characters are added past its end.
        longa.append(static_cast<std::size_t>(aleatorio_.Entre(1, 20)), '9');
        Grava(longa);
        break;
    }
    default:
        // EstragaCampo changes the caller's Linha in place before it is written.
        EstragaCampo(falha, linha, tipo, aaaammdd_final_, aleatorio_);
        Grava(linha.Vista());
        break;
    }
    SoltaRetida();
}

void Emissor::Conclui() {
    SoltaRetida();
    if (!buffer_.empty()) destino_(buffer_);
    buffer_.clear();
}

void Emissor::Grava(std::string_view texto) {
    buffer_.append(texto);
    buffer_.append("\r\n");
    if (buffer_.size() >= kTamanhoBuffer) {
        destino_(buffer_);
        buffer_.clear();
    }
}

void Emissor::SoltaRetida() {
    if (retida_.empty()) return;
    Grava(retida_);
    retida_.clear();
}

} // namespace quivelar::gerador
