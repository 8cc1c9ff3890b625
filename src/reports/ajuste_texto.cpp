/*
 * Fits texts into a width on a Canvas. AjustaTexto shrinks the font and then cuts the text with an
 * ellipsis; AbreviaCaminho cuts out a path's middle. Both find the longest cut that fits by binary
 * search.
 */
#include "reports/ajuste_texto.h"

#include "base/cp1252.h"

namespace quivelar {

namespace {

// The largest n in [0, maximo] for which `cabe(n)` holds, `cabe` holding for every n up to some point; -1
// when it holds for none.
template <class Cabe> long MaiorQueCabe(long maximo, Cabe&& cabe) {
    // E.g. maximo 9 with cabe true up to 4: tries 4 (yes), 7 (no), 5 (no), then stops with 4.
    long ate = -1;
    for (long de = 0; de <= maximo;) {
        const long meio = de + (maximo - de) / 2;
        if (cabe(meio)) {
            ate = meio;
            de = meio + 1;
        } else {
            maximo = meio - 1;
        }
    }
    return ate;
}

} // namespace

std::string AjustaTexto(Canvas& alvo, std::string_view texto, const CabeNoLugar& cabe) {
    if (cabe(texto, 0)) return std::string(texto);
    // The font is lowered only while one more step keeps it at or above the minimum.
    while (!cabe(texto, kFolgaCelula) && alvo.TamanhoFonte() - kPassoFonteCelula >= kFonteMinimaCelula)
        alvo.DefineTamanhoFonte(alvo.TamanhoFonte() - kPassoFonteCelula);
    if (cabe(texto, kFolgaCelula)) return std::string(texto);

    const auto cortado = [&](long n) {
        // The cut's trailing blanks are dropped, so the ellipsis follows the last visible
        // character.
        return std::string(SemBrancosFinais(texto.substr(0, static_cast<std::size_t>(n)))) +
               std::string(kReticencias);
    };
    // The whole text is already known not to fit, so at most size − 1 characters are kept.
    const long n = MaiorQueCabe(static_cast<long>(texto.size()) - 1,
                                [&](long k) { return cabe(cortado(k), kFolgaCelula); });
    return n < 0 ? std::string() : cortado(n);
}

std::string AbreviaCaminho(const Canvas& alvo, std::string_view caminho, double largura) {
    if (alvo.LarguraTexto(caminho) <= largura) return std::string(caminho);
    const auto abreviado = [&](long mantidos) {
        const auto n = static_cast<std::size_t>(mantidos);
        // E.g. keeping 5 characters puts 2 from the start and 3 from the end.
        const std::size_t inicio = n / 2;
        return std::string(caminho.substr(0, inicio)) + std::string(kReticencias) +
               std::string(caminho.substr(caminho.size() - (n - inicio)));
    };
    const long n = MaiorQueCabe(static_cast<long>(caminho.size()) - 1,
                                [&](long k) { return alvo.LarguraTexto(abreviado(k)) <= largura; });
    // When nothing fits, only the ellipsis is returned.
    return abreviado(n < 0 ? 0 : n);
}

} // namespace quivelar
