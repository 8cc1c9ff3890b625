#include "reports/desenho.h"

#include <string>

#include "reports/formato.h"

namespace quivelar {

void ImprimeEm(Canvas& alvo, double x, double y, std::string_view texto, FimItem fim) {
    alvo.Posiciona(x, y);
    alvo.Imprime(texto, fim);
}

void ImprimeMaior(Canvas& alvo, double x, double y, std::string_view texto) {
    const double tamanho = alvo.TamanhoFonte();
    alvo.DefineTamanhoFonte(tamanho + kAumentoTitulo);
    ImprimeEm(alvo, x, y, texto);
    alvo.DefineTamanhoFonte(tamanho);
}

void ImprimeNegrito(Canvas& alvo, double x, double y, std::string_view texto, FimItem fim) {
    alvo.DefineNegrito(true);
    ImprimeEm(alvo, x, y, texto, fim);
    alvo.DefineNegrito(false);
}

void ImprimeADireita(Canvas& alvo, double proxima_coluna, double y, std::string_view texto) {
    ImprimeEm(alvo, proxima_coluna - kFolgaDireita - alvo.LarguraTexto(texto), y, texto);
}

void ImprimeValorADireita(Canvas& alvo, double proxima_coluna, double y, double valor) {
    ImprimeADireita(alvo, proxima_coluna, y, FormataValor(valor));
}

void ImprimeContagemADireita(Canvas& alvo, double proxima_coluna, double y, double numero) {
    const double x = proxima_coluna - kFolgaDireita - alvo.LarguraTexto(DigitosNumero(numero));
    ImprimeEm(alvo, x, y, TextoNumero(numero));
}

void ImprimeNumeroCentrado(Canvas& alvo, double centro, double y, double numero) {
    ImprimeEm(alvo, centro - alvo.LarguraTexto(DigitosNumero(numero)) / 2, y, TextoNumero(numero));
}

void ImprimeCentrado(Canvas& alvo, double centro, double y, std::string_view texto) {
    ImprimeEm(alvo, centro - alvo.LarguraTexto(texto) / 2, y, texto);
}

void ImprimeNumeroPagina(Canvas& alvo, double x, double y, std::int32_t pagina, std::int32_t total) {
    ImprimeEm(alvo, x, y, std::string("Página "_cp) + std::to_string(pagina) + " de ", FimItem::JUNTO);
    alvo.Imprime(TextoNumero(total));
}

void ImprimeTituloComPagina(Canvas& alvo, double x, double y, std::string_view titulo, double x_pagina,
                            std::int32_t pagina, std::int32_t total) {
    const double tamanho = alvo.TamanhoFonte();
    alvo.DefineTamanhoFonte(tamanho + kAumentoTitulo);
    ImprimeNegrito(alvo, x, y, titulo);
    ImprimeNumeroPagina(alvo, x_pagina, y, pagina, total);
    alvo.DefineTamanhoFonte(tamanho);
}

void Caixa(Canvas& alvo, double x1, double y1, double x2, double y2) {
    alvo.Linha(x1, y1, x2, y1);
    alvo.Linha(x1, y2, x2, y2);
    alvo.Linha(x1, y1, x1, y2);
    alvo.Linha(x2, y1, x2, y2);
}

} // namespace quivelar
