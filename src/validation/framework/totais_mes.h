// Value sums kept per month of the period: `TotaisRegistroMes` (value kind x record group x direction x
// month) of the validation summary. The months are the numbers AAAAMM from the Data Inicial's to the Data
// Final's; a number between the two that is no month (200513) reads as zero and takes no additions, so only
// real months hold cells. A cell outside the table is an error, never an access.
#pragma once

#include <cstddef>
#include <vector>

namespace quivelar {

// Value kinds, record groups and directions are numbered from 1, as the reports name them.
inline constexpr int kTiposValor = 4;     // 1 count, 2 valor contábil, 3 base de cálculo, 4 ICMS
inline constexpr int kGruposRegistro = 9; // 1 rec. 50, 2 51, 3 53, 4 54, 5 60A, 6 60R, 7 61, 8 70, 9 76
inline constexpr int kDirecoes = 2;       // 1 entradas, 2 saídas

class TotaisRegistroMes {
public:
    // Every cell zero for the months `mes_inicial` to `mes_final` (AAAAMM); empty when the first is after the
    // last. Throws std::invalid_argument when either is no month.
    void Aloca(int mes_inicial, int mes_final);
    void Esvazia();

    [[nodiscard]] int MesInicial() const { return mes_inicial_; }
    [[nodiscard]] int MesFinal() const { return mes_final_; }
    // True for a real month (01 to 12) of the period.
    [[nodiscard]] bool TemMes(int mes) const {
        return mes >= mes_inicial_ && mes <= mes_final_ && mes % 100 >= 1 && mes % 100 <= 12;
    }

    // Adds to a cell; false (nothing added) when the month is outside the period.
    bool Soma(int tipo, int grupo, int direcao, int mes, double valor);
    // One document: its count (kind 1) plus one and its three amounts to kinds 2, 3 and 4.
    bool SomaDocumento(int grupo, int direcao, int mes, double contabil, double base, double icms);
    [[nodiscard]] double Valor(int tipo, int grupo, int direcao, int mes) const;

private:
    [[nodiscard]] static int MesCorrido(int mes) { return (mes / 100) * 12 + (mes % 100) - 1; }
    // The cell of a month TemMes accepts; throws std::out_of_range for a kind, group or direction outside the
    // table.
    [[nodiscard]] std::size_t Indice(int tipo, int grupo, int direcao, int mes) const;
    int mes_inicial_ = 1;
    int mes_final_ = 0;
    int corrido_inicial_ = MesCorrido(1); // the first month counted from year 0
    std::vector<double> celulas_;
};

} // namespace quivelar
