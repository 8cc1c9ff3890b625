/*
 * Keeps double sums in one flat vector indexed by value kind, record group, direction and month.
 * Aloca sizes and zeroes the vector for a period. Esvazia returns to an empty period (first 1,
 * last 0) that no month passes, so nothing is summed until Aloca runs. Months are turned into
 * counts of months since year 0, so AAAAMM numbers on either side of a year boundary become
 * adjacent slots. Soma, SomaDocumento and Valor first ask TemMes whether the month is in the
 * period, then reach the cell through Indice, which throws for a kind, group or direction outside
 * the table.
 */
#include "validation/framework/totais_mes.h"

#include <stdexcept>
#include <string>

namespace quivelar {

namespace {

bool EhMes(int mes) {
    // Only the last two digits and the sign are checked, so 200500 and 200513 fail while 12 passes
    // as month 12 of year 0.
    return mes >= 0 && mes % 100 >= 1 && mes % 100 <= 12;
}

[[noreturn, gnu::cold, gnu::noinline]] void CelulaForaDaTabela(int tipo, int grupo, int direcao, int mes) {
    throw std::out_of_range("month table cell outside the table: kind " + std::to_string(tipo) + ", group " +
                            std::to_string(grupo) + ", direction " + std::to_string(direcao) + ", month " +
                            std::to_string(mes));
}

} // namespace

void TotaisRegistroMes::Aloca(int mes_inicial, int mes_final) {
    if (!EhMes(mes_inicial) || !EhMes(mes_final))
        throw std::invalid_argument("month table for a period that is no month: " +
                                    std::to_string(mes_inicial) + " to " + std::to_string(mes_final));
    mes_inicial_ = mes_inicial;
    mes_final_ = mes_final;
    corrido_inicial_ = MesCorrido(mes_inicial);
    const int primeiro = corrido_inicial_;
    const int ultimo = MesCorrido(mes_final);
    // Example: 200511 to 200602 gives month counts 24070 to 24073, which is four months and 4 * 72
    // = 288 cells. A first month after the last gives no cells.
    const std::size_t meses = ultimo >= primeiro ? static_cast<std::size_t>(ultimo - primeiro + 1) : 0;
    celulas_.assign(meses * kTiposValor * kGruposRegistro * kDirecoes, 0.0);
}

void TotaisRegistroMes::Esvazia() {
    mes_inicial_ = 1;
    mes_final_ = 0;
    corrido_inicial_ = MesCorrido(1);
    celulas_.clear();
}

std::size_t TotaisRegistroMes::Indice(int tipo, int grupo, int direcao, int mes) const {
    const bool dentro = tipo >= 1 && tipo <= kTiposValor && grupo >= 1 && grupo <= kGruposRegistro &&
                        direcao >= 1 && direcao <= kDirecoes;
    const auto m = static_cast<std::size_t>(MesCorrido(mes) - corrido_inicial_);
    // The layout is month, then kind, group and direction. For example, the first month with kind
    // 2, group 3 and direction 1 is cell ((0*4+1)*9+2)*2+0 = 22.
    const std::size_t indice = ((m * kTiposValor + static_cast<std::size_t>(tipo - 1)) * kGruposRegistro +
                                static_cast<std::size_t>(grupo - 1)) *
                                   kDirecoes +
                               static_cast<std::size_t>(direcao - 1);
    if (!dentro || indice >= celulas_.size()) CelulaForaDaTabela(tipo, grupo, direcao, mes);
    return indice;
}

bool TotaisRegistroMes::Soma(int tipo, int grupo, int direcao, int mes, double valor) {
    if (!TemMes(mes)) return false;
    celulas_[Indice(tipo, grupo, direcao, mes)] += valor;
    return true;
}

bool TotaisRegistroMes::SomaDocumento(int grupo, int direcao, int mes, double contabil, double base,
                                      double icms) {
    if (!TemMes(mes)) return false;
    // The kinds of one group, direction and month lie one kind's stride apart.
    constexpr std::size_t kPassoTipo = static_cast<std::size_t>(kGruposRegistro) * kDirecoes;
    // Indice checks the group and direction with kind 1. Kinds 2 to 4 of the same group, direction
    // and month then lie 18, 36 and 54 cells further on, still inside that month's 72 cells.
    const std::size_t contagem = Indice(1, grupo, direcao, mes);
    celulas_[contagem] += 1;
    celulas_[contagem + kPassoTipo] += contabil;
    celulas_[contagem + 2 * kPassoTipo] += base;
    celulas_[contagem + 3 * kPassoTipo] += icms;
    return true;
}

double TotaisRegistroMes::Valor(int tipo, int grupo, int direcao, int mes) const {
    // Months outside the period, and numbers such as 200513 that are no month, read as zero
    // instead of throwing.
    return TemMes(mes) ? celulas_[Indice(tipo, grupo, direcao, mes)] : 0.0;
}

} // namespace quivelar
