// A JSON string literal of a UTF-8 text.
#pragma once

#include <string>
#include <string_view>

namespace quivelar {

[[nodiscard]] std::string TextoJson(std::string_view utf8);

} // namespace quivelar
