// The drawing target of the report pages. Positions are character cells: one column is 120 twips wide, one
// line 240 twips high, whatever the font; X grows to the right from the page's left edge, Y downwards from
// its top edge, and a text printed at (X, Y) has its top-left corner there. The font is Arial 8.25 points
// unless a page drawer changes it.
//
// The page drawers see only this class: the window draws the same calls on its page surface, the printer
// and a PDF file; the tests record them. Texts are Windows-1252.
#pragma once

#include <string_view>

namespace quivelar {

// How a printed item ends: the cursor stays after the text on the same line (";"), moves to the next print
// zone of 14 columns (","), or to column 0 of the next line.
enum class FimItem { JUNTO, PROXIMA_ZONA, FIM_LINHA };

inline constexpr double kTamanhoFontePadrao = 8.25;
inline constexpr double kColunasZonaImpressao = 14;

class Canvas {
public:
    virtual ~Canvas() = default;

    [[nodiscard]] double TamanhoFonte() const { return tamanho_fonte_; }
    void DefineTamanhoFonte(double pontos) { tamanho_fonte_ = pontos; }
    [[nodiscard]] bool Negrito() const { return negrito_; }
    void DefineNegrito(bool negrito) { negrito_ = negrito; }

    [[nodiscard]] double X() const { return x_; }
    [[nodiscard]] double Y() const { return y_; }
    void DefineX(double x) { x_ = x; }
    void DefineY(double y) { y_ = y; }
    void Posiciona(double x, double y) {
        x_ = x;
        y_ = y;
    }

    // Writes `texto` at the cursor in the current font and moves the cursor as `fim` says.
    void Imprime(std::string_view texto, FimItem fim = FimItem::FIM_LINHA);

    // Width of `texto` in columns in the current font.
    [[nodiscard]] virtual double LarguraTexto(std::string_view texto) const = 0;
    // A thin solid black line.
    virtual void Linha(double x1, double y1, double x2, double y2) = 0;
    // Blanks the surface.
    virtual void Limpa() = 0;

protected:
    // Draws `texto` with its top-left corner at (x, y) in the current font.
    virtual void DesenhaTexto(double x, double y, std::string_view texto) = 0;

private:
    double tamanho_fonte_ = kTamanhoFontePadrao;
    bool negrito_ = false;
    double x_ = 0;
    double y_ = 0;
};

} // namespace quivelar
