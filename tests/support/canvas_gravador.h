// A report canvas that records what a page draws, one line per text or line, in UTF-8: the text form of a
// page that the tests compare with reviewed files.
//
//   texto  x y  tamanho [negrito]  "texto"
//   linha  x1 y1  x2 y2
//
// Text widths come from the function given, so that right alignment can be checked against known widths.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "reports/canvas.h"

namespace quivelar::teste {

// The width of a Windows-1252 text in columns, given the font size in points and the weight.
using FuncaoLargura = std::function<double(std::string_view texto, double pontos, bool negrito)>;

// Every character `colunas` wide, whatever the font.
[[nodiscard]] FuncaoLargura LarguraFixa(double colunas);

class CanvasGravador final : public Canvas {
public:
    explicit CanvasGravador(FuncaoLargura largura = LarguraFixa(1)) : largura_(std::move(largura)) {}

    [[nodiscard]] double LarguraTexto(std::string_view texto) const override {
        return largura_(texto, TamanhoFonte(), Negrito());
    }
    void Linha(double x1, double y1, double x2, double y2) override;
    void Limpa() override { registro_ += "limpa\n"; }

    [[nodiscard]] const std::string& Registro() const { return registro_; }
    // Where each text was drawn: the box of its characters from the first to the last that is not a blank,
    // in columns and lines, its height that of the report font (metricas_arial.h).
    struct TextoDesenhado {
        std::size_t registro; // where its line starts in `Registro()`
        double esquerda, direita, topo, base;
    };
    [[nodiscard]] const std::vector<TextoDesenhado>& TextosDesenhados() const { return desenhados_; }
    // The recorded texts only, in drawing order (UTF-8).
    [[nodiscard]] std::string Textos() const;

protected:
    void DesenhaTexto(double x, double y, std::string_view texto) override;

private:
    // "x y" of a position.
    void AcrescentaPonto(double x, double y);

    FuncaoLargura largura_;
    std::string registro_;
    std::vector<TextoDesenhado> desenhados_;
};

// The pairs of drawn texts whose boxes overlap, one line each ("texto" x "texto"); empty when none do.
[[nodiscard]] std::string TextosSobrepostos(const CanvasGravador& canvas);

} // namespace quivelar::teste
