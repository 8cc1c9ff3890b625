// The program's version number, as `quivelar --version` and the JSON documents give it: the number of the
// version the reports print ("versão 5.2").
#pragma once

#include <string_view>

#include "reports/formato.h"

namespace quivelar {

inline constexpr std::string_view kNumeroVersao = kVersaoQuivelar.substr(kVersaoQuivelar.find(' ') + 1);

} // namespace quivelar
