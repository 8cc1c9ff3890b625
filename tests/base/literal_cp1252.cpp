// Compiled, never linked, by the LiteralCp1252.* tests: with FORA_DO_CP1252 defined the literal holds an
// arrow, which Windows-1252 has no byte for, and the file must not compile; without it, it must.
#include "base/cp1252.h"

namespace quivelar {

#ifdef FORA_DO_CP1252
constexpr std::string_view kTexto = "seção → fim"_cp;
#else
constexpr std::string_view kTexto = "seção - fim"_cp;
#endif
static_assert(kTexto == "se\xE7\xE3o - fim");

} // namespace quivelar
