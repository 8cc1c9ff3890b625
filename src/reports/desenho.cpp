/*
 * Puts texts on a Canvas at given column and line positions and fits table cells. The helpers that
 * change the font size save it around one print and restore it afterwards; the bold helper sets
 * regular weight again. The cell helpers give AjustaTexto a test of whether a candidate text fits
 * its cell. The text AjustaTexto returns is then measured again, in the font it left, to place it,
 * and the saved size is restored last.
 */
#include "reports/desenho.h"

#include <string>

#include "reports/ajuste_texto.h"
#include "reports/formato.h"

namespace quivelar {

void ImprimeEm(Canvas& alvo, double x, double y, std::string_view texto, FimItem fim) {
    alvo.Posiciona(x, y);
    alvo.Imprime(texto, fim);
}

// The size is read first so that the restore returns to the caller's size. For example, 8 becomes
// 9.5 for the print and then 8 again.
void ImprimeMaior(Canvas& alvo, double x, double y, std::string_view texto) {
    const double tamanho = alvo.TamanhoFonte();
    alvo.DefineTamanhoFonte(tamanho + kAumentoTitulo);
    ImprimeEm(alvo, x, y, texto);
    alvo.DefineTamanhoFonte(tamanho);
}

// Weight goes back to regular, not to what it was before: a caller already in bold leaves this
// call in regular weight.
void ImprimeNegrito(Canvas& alvo, double x, double y, std::string_view texto, FimItem fim) {
    alvo.DefineNegrito(true);
    ImprimeEm(alvo, x, y, texto, fim);
    alvo.DefineNegrito(false);
}

namespace {

// Prints `texto` fitted by `cabe` (ajuste_texto.h) at the x that `x_de` gives for the fitted text, then
// restores the font size.
template <class XDe>
void ImprimeAjustado(Canvas& alvo, double y, std::string_view texto, const CabeNoLugar& cabe, XDe&& x_de) {
    // The size is saved before fitting because AjustaTexto may leave the canvas at a smaller size.
    // The restore after the print undoes that.
    const double tamanho = alvo.TamanhoFonte();
    const std::string ajustado = AjustaTexto(alvo, texto, cabe);
    // x_de is called with the fitted text, so the position follows that text's width in the font
    // it ended up in.
    ImprimeEm(alvo, x_de(ajustado), y, ajustado);
    alvo.DefineTamanhoFonte(tamanho);
}

// A number's digits (perhaps cut) as a number prints them: a blank in the place of the sign unless they
// start with "-", and a blank after them.
std::string NumeroComDigitos(const std::string& digitos) {
    // The empty check keeps front() defined for any input.
    return (!digitos.empty() && digitos.front() == '-' ? "" : " ") + digitos + " ";
}

} // namespace

void ImprimeADireita(Canvas& alvo, double borda, double proxima_coluna, double y, std::string_view texto) {
    // For example, a next column at 33 gives an end at 31.5. A text 10 columns wide then starts at
    // 21.5, and it fits while 21.5 is at least borda plus the margin AjustaTexto passes.
    const double fim = proxima_coluna - kFolgaDireita;
    const auto x = [&](std::string_view t) { return fim - alvo.LarguraTexto(t); };
    ImprimeAjustado(
        alvo, y, texto, [&](std::string_view t, double folga) { return x(t) >= borda + folga; }, x);
}

void ImprimeValorADireita(Canvas& alvo, double borda, double proxima_coluna, double y, double valor) {
    ImprimeADireita(alvo, borda, proxima_coluna, y, FormataValor(valor));
}

void ImprimeContagemADireita(Canvas& alvo, double borda, double proxima_coluna, double y, double numero) {
    // The digits are fitted; the blanks around them follow the font they end up in.
    const double fim = proxima_coluna - kFolgaDireita;
    const double tamanho = alvo.TamanhoFonte();
    const std::string digitos =
        AjustaTexto(alvo, DigitosNumero(numero), [&](std::string_view d, double folga) {
            // The test is on where the digits themselves start. That is one blank to the right of
            // where the printed text starts, because the leading blank of NumeroComDigitos takes
            // that place.
            return fim - alvo.LarguraTexto(d) + alvo.LarguraTexto(" ") >= borda + folga;
        });
    // The position is set by the digits' width alone. For a positive count the digits end one
    // blank's width past fim. A negative count has no leading blank, so "-3" starts at fim minus
    // its width and ends at fim.
    ImprimeEm(alvo, fim - alvo.LarguraTexto(digitos), y, NumeroComDigitos(digitos));
    alvo.DefineTamanhoFonte(tamanho);
}

void ImprimeNumeroCentrado(Canvas& alvo, double borda_esquerda, double borda_direita, double centro, double y,
                           double numero) {
    const double tamanho = alvo.TamanhoFonte();
    // x centres the bare digits, but the printed text starts with a blank, so a positive count's
    // digits sit one blank's width right of the exact centre. The fit test checks that shifted
    // span.
    const auto x = [&](std::string_view d) { return centro - alvo.LarguraTexto(d) / 2; };
    const std::string digitos =
        AjustaTexto(alvo, DigitosNumero(numero), [&](std::string_view d, double folga) {
            const double inicio = x(d) + alvo.LarguraTexto(" ");
            return inicio >= borda_esquerda + folga && inicio + alvo.LarguraTexto(d) <= borda_direita - folga;
        });
    ImprimeEm(alvo, x(digitos), y, NumeroComDigitos(digitos));
    alvo.DefineTamanhoFonte(tamanho);
}

void ImprimeCentrado(Canvas& alvo, double borda_esquerda, double borda_direita, double centro, double y,
                     std::string_view texto) {
    const auto x = [&](std::string_view t) { return centro - alvo.LarguraTexto(t) / 2; };
    ImprimeAjustado(
        alvo, y, texto,
        [&](std::string_view t, double folga) {
            // The centred text must keep the margin from both edge lines at once.
            return x(t) >= borda_esquerda + folga && x(t) + alvo.LarguraTexto(t) <= borda_direita - folga;
        },
        x);
}

void ImprimeNaCelula(Canvas& alvo, double x, double y, std::string_view texto, double borda_direita) {
    ImprimeAjustado(
        alvo, y, texto,
        [&](std::string_view t, double folga) {
            // Trailing blanks are left out of the measure, so a blank-padded field is not shrunk
            // for its padding. x never moves.
            return x + alvo.LarguraTexto(SemBrancosFinais(t)) <= borda_direita - folga;
        },
        [x](std::string_view) { return x; });
}

void ImprimeCaminho(Canvas& alvo, double x, double y, std::string_view rotulo, std::string_view caminho,
                    double limite) {
    // The path gets the room left after the label, measured in the current font.
    const double largura = limite - x - alvo.LarguraTexto(rotulo);
    ImprimeEm(alvo, x, y, std::string(rotulo) + AbreviaCaminho(alvo, caminho, largura));
}

void ImprimeNumeroPagina(Canvas& alvo, double x, double y, std::int32_t pagina, std::int32_t total) {
    // The page number is printed bare by to_string, and the line is left open with JUNTO. The
    // total printed next through TextoNumero brings its own blanks and continues the line.
    ImprimeEm(alvo, x, y, std::string("Página "_cp) + std::to_string(pagina) + " de ", FimItem::JUNTO);
    alvo.Imprime(TextoNumero(total));
}

void ImprimeTituloComPagina(Canvas& alvo, double x, double y, std::string_view titulo, double x_pagina,
                            std::int32_t pagina, std::int32_t total) {
    const double tamanho = alvo.TamanhoFonte();
    alvo.DefineTamanhoFonte(tamanho + kAumentoTitulo);
    // ImprimeNegrito turns bold off before the page number is printed, so only the title is bold,
    // while both are at the larger size.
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
