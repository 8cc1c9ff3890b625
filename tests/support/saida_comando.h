// The standard output of a shell command, for tests that inspect files with standard tools (pdfinfo,
// pdftotext).
#pragma once

#include <string>

namespace quivelar::teste {

[[nodiscard]] std::string SaidaComando(const std::string& comando);

} // namespace quivelar::teste
