// Texts that must keep within a width: a table cell's text is drawn smaller, then cut with "…", rather than
// run over its neighbours; a path is cut in its middle, keeping its start and its file name.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "reports/canvas.h"

namespace quivelar {

// The smallest font a cell's text is drawn in, the steps by which the font gets there, and the room a text
// drawn smaller or cut keeps from its place's edges, in columns.
inline constexpr double kFonteMinimaCelula = 4;
inline constexpr double kPassoFonteCelula = 0.25;
inline constexpr double kFolgaCelula = 0.25;

// The ellipsis that ends a cut text (Windows-1252).
inline constexpr std::string_view kReticencias = "\x85";

// Whether a text, measured in the canvas's current font, keeps within its place and `folga` columns from its
// edges.
using CabeNoLugar = std::function<bool(std::string_view texto, double folga)>;

// The text to draw where `cabe` says: `texto` itself when it fits in the current font; else the font is made
// smaller by quarter points, down to `kFonteMinimaCelula`, until it fits with `kFolgaCelula` to spare; and
// when it does not fit even then, its longest start that fits followed by "…" (empty when not even "…"
// fits). The canvas keeps the font size found; the caller restores its own.
[[nodiscard]] std::string AjustaTexto(Canvas& alvo, std::string_view texto, const CabeNoLugar& cabe);

// `caminho` at most `largura` columns wide in the current font: whole when it fits, else its start and its
// end joined by "…", as much of both as fits (the end gets the extra character).
[[nodiscard]] std::string AbreviaCaminho(const Canvas& alvo, std::string_view caminho, double largura);

} // namespace quivelar
