/*
 * Builds the protocol number and the remote file name of a transmission, and draws the random
 * instance number that goes into the protocol.
 */
#include "transmission/protocolo.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <random>

namespace quivelar {

namespace {

std::string ZeroAEsquerda(long long numero, int largura) {
    char texto[32];
    std::snprintf(texto, sizeof texto, "%0*lld", largura, numero);
    return texto;
}

std::string LetrasEDigitos(std::string_view texto) {
    std::string resultado;
    // Explicit ASCII ranges, so no locale-dependent or Windows-1252 letter passes.
    for (char c : texto)
        if ((c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')) resultado += c;
    return resultado;
}

} // namespace

std::string NumeroProtocolo(const DataHora& agora, int aleatorio, std::string_view instancia) {
    using namespace std::chrono;
    const sys_days dia{year{agora.ano} / month{static_cast<unsigned>(agora.mes)} /
                       day{static_cast<unsigned>(agora.dia)}};
    const sys_days inicio{year{2001} / January / 1};
    const long long dias = (dia - inicio).count();
    const long long segundos = agora.hora * 3600LL + agora.minuto * 60LL + agora.segundo;
    std::string digitos;
    for (char c : instancia)
        if (c >= '0' && c <= '9') digitos += c;
    // Only the first nine digits are read, so stoll cannot overflow. Example: 2001-01-02 01:00:05,
    // aleatorio 3 and instance "07" give dias 1 and segundos 3605, so "TV_0001_03605_0307". Width
    // 2 only pads: a longer code is not cut.
    const long long codigo = digitos.empty() ? 0 : std::stoll(digitos.substr(0, 9));
    return "TV_" + ZeroAEsquerda(dias, 4) + "_" + ZeroAEsquerda(segundos, 5) + "_" +
           ZeroAEsquerda(aleatorio, 2) + ZeroAEsquerda(codigo, 2);
}

int InstanciaAleatoria(double uniforme) {
    // The clamp keeps an input of exactly 1.0 (11) at 10; 0.95 gives 10.45, which truncates to 10.
    return std::clamp(static_cast<int>(uniforme * 11), 0, 10);
}

int SorteiaInstancia() {
    std::random_device fonte;
    std::mt19937_64 gerador(fonte());
    return InstanciaAleatoria(std::uniform_real_distribution<double>(0.0, 1.0)(gerador));
}

std::string NomeRemoto(std::string_view protocolo, std::string_view identificacao,
                       std::string_view versao_midia) {
    return std::string(protocolo) + "_" + LetrasEDigitos(identificacao) + "_" + LetrasEDigitos(versao_midia) +
           "_OK.amd";
}

} // namespace quivelar
