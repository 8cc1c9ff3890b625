// The record of a transmission in the media itself: its control header written anew and its sum recomputed.
#pragma once

#include <filesystem>

#include "validation/framework/cabecalho.h"

namespace quivelar {

// Writes `controle` over the media's control header and the sum of the bytes before it over its last eight.
// The updated media is written beside it and put in its place only when whole, so the media is never left
// half-written. Throws ErroSistema when it cannot be read or written, or is too short to be a media.
void GravaRemessaMidia(const std::filesystem::path& midia, const CabecalhoControle& controle);

} // namespace quivelar
