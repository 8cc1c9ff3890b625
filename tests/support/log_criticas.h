// A critique log written by a test in place of a validation's.
#pragma once

#include <filesystem>
#include <string_view>

#include "validation/framework/dados_validacao.h"

namespace quivelar::teste {

// Writes `conteudo` as the critique log "criticas.tmp" in `pasta` and records it in `dados` as the log their
// validation wrote, so that the reports read it. Returns its path.
std::filesystem::path GravaLogCriticas(const std::filesystem::path& pasta, std::string_view conteudo,
                                       DadosValidacao& dados);

} // namespace quivelar::teste
