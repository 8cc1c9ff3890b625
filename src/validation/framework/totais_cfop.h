// The CFOP accumulators that the fiscal-document rules fill and the CFOP report and the GIA summary read:
// `ListaCFOP`, the distinct CFOP texts met in the file, and `TotaisCFOP` / `TotaisCFOPMes`, the documents
// and amounts of each code (1 to 8999) by direction, for the whole file and for each month of the period.
//
// The totals are kept only for the codes that received an addition: a code never added to reads zero, which
// gives the same answers as a table of every kind, direction, code and month at a small part of its memory
// (the full monthly table would take 576 KB a month).
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "validation/framework/totais_mes.h"

namespace quivelar {

inline constexpr int kCodigosCFOP = 8999;     // codes 1 to 8999
inline constexpr int kMaximoListaCFOP = 9999; // distinct texts `ListaCFOP` holds
inline constexpr std::size_t kLarguraCodigoCFOP = 4;

// `ListaCFOP` and its count `QtdCFOP`: four-character texts (a shorter code blank-padded), each once,
// compared without regard to case.
class ListaCFOP {
public:
    // Appends `codigo` unless an entry equals it. A full list takes nothing more (false).
    bool Acrescenta(std::string_view codigo);
    void Esvazia();

    [[nodiscard]] int Quantidade() const { return static_cast<int>(codigos_.size()); }
    [[nodiscard]] std::string_view Codigo(int indice) const {
        return {codigos_[static_cast<std::size_t>(indice)].data(), kLarguraCodigoCFOP};
    }
    // Sorts the entries into ascending text order (letters as capitals); the order stays.
    void Ordena();

private:
    using Codigo4 = std::array<char, kLarguraCodigoCFOP>;
    [[nodiscard]] static std::uint32_t Chave(const Codigo4& codigo);
    std::vector<Codigo4> codigos_;      // in the order first met, until sorted
    std::vector<std::uint32_t> chaves_; // the same entries' keys, ascending, for the lookup
    std::uint32_t ultima_ = 0;          // the key of the entry met last (none while the list is empty)
};

// `TotaisCFOP` and `TotaisCFOPMes`. Value kinds and directions as in totais_mes.h: kind 1 documents, 2 valor
// contábil, 3 base de cálculo, 4 ICMS; direction 1 entradas, 2 saídas. Amounts in reais.
class TotaisCFOP {
public:
    // Every total zero, months `mes_inicial` to `mes_final` (AAAAMM) kept; no month when the first is after
    // the last.
    void Aloca(int mes_inicial, int mes_final);
    // No totals and no memory; additions are refused until the next `Aloca`.
    void Esvazia();

    // Adds `valor` to kind `tipo` of code `codigo`, direction `direcao`: to the whole file and to month
    // `mes`. A code outside 1 to 8999 takes nothing (false); a month outside the period adds to the whole
    // file only.
    bool Soma(int tipo, int direcao, int codigo, int mes, double valor);
    // One document: kind 1 plus one and the three amounts to kinds 2, 3 and 4.
    bool SomaDocumento(int direcao, int codigo, int mes, double valor_contabil, double base, double icms);

    // `TotaisCFOP`(tipo, direcao, codigo).
    [[nodiscard]] double Valor(int tipo, int direcao, int codigo) const;
    // `TotaisCFOPMes`(tipo, direcao, codigo, mes).
    [[nodiscard]] double ValorMes(int tipo, int direcao, int codigo, int mes) const;

    // How many codes received an addition.
    [[nodiscard]] int CodigosUsados() const { return static_cast<int>(arquivo_.size() / kCelulasCodigo); }

private:
    static constexpr std::size_t kCelulasCodigo = kTiposValor * kDirecoes;
    [[nodiscard]] static std::size_t Celula(int tipo, int direcao) {
        return static_cast<std::size_t>(tipo - 1) * kDirecoes + static_cast<std::size_t>(direcao - 1);
    }
    // The slot of a code (from 0), or -1 when it has none.
    [[nodiscard]] int Posicao(int codigo) const;
    // The month's place in the period (from 0), or -1 for a number that is no month of the period.
    [[nodiscard]] int Mes(int mes) const;
    // The slot of a code, given one when it has none; -1 for a code outside 1 to 8999 or before `Aloca`.
    [[nodiscard]] int SlotNovoOuExistente(int codigo);
    // Adds `valor` to a cell of the slot: to the whole file and, for a month of the period (`lugar` from 0),
    // to that month.
    void SomaNoSlot(int slot, int lugar, int tipo, int direcao, double valor);

    int mes_inicial_ = 1;
    int meses_periodo_ = 0;
    std::vector<std::int32_t> posicoes_; // per code 1 to 8999: its slot + 1, 0 for none
    std::vector<double> arquivo_;        // per slot: kinds x directions
    std::vector<double> meses_;          // per slot: months x kinds x directions
};

} // namespace quivelar
