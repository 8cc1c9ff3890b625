#include "validation/framework/totais_mes.h"

namespace quivelar {

void TotaisRegistroMes::Aloca(int mes_inicial, int mes_final) {
    mes_inicial_ = mes_inicial;
    mes_final_ = mes_final;
    const int primeiro = MesCorrido(mes_inicial);
    const int ultimo = MesCorrido(mes_final);
    const std::size_t meses = ultimo >= primeiro ? static_cast<std::size_t>(ultimo - primeiro + 1) : 0;
    celulas_.assign(meses * kTiposValor * kGruposRegistro * kDirecoes, 0.0);
}

std::size_t TotaisRegistroMes::Indice(int tipo, int grupo, int direcao, int mes) const {
    const auto m = static_cast<std::size_t>(MesCorrido(mes) - MesCorrido(mes_inicial_));
    return ((m * kTiposValor + static_cast<std::size_t>(tipo - 1)) * kGruposRegistro +
            static_cast<std::size_t>(grupo - 1)) *
               kDirecoes +
           static_cast<std::size_t>(direcao - 1);
}

bool TotaisRegistroMes::Soma(int tipo, int grupo, int direcao, int mes, double valor) {
    if (!TemMes(mes)) return false;
    celulas_[Indice(tipo, grupo, direcao, mes)] += valor;
    return true;
}

double TotaisRegistroMes::Valor(int tipo, int grupo, int direcao, int mes) const {
    return TemMes(mes) ? celulas_[Indice(tipo, grupo, direcao, mes)] : 0.0;
}

} // namespace quivelar
