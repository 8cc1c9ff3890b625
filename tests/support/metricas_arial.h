// The metrics of the report font as the Qt canvas draws it (Liberation Sans, which has Arial's metrics; no
// hinting, no kerning), for the recording canvas: tests that check where texts end can then use the widths a
// real page has.
#pragma once

#include "support/canvas_gravador.h"

namespace quivelar::teste {

// Widths in columns of Windows-1252 texts in the report font, at the size and weight given.
[[nodiscard]] FuncaoLargura LarguraArial();

// The height in lines of a text in the report font at `pontos`: from the top of its ascent, where it is
// placed, to the bottom of its descent.
[[nodiscard]] double AlturaTextoArial(double pontos);

} // namespace quivelar::teste
