// The choice of the layout generation for a chosen file, from three fields of its first record, and the check
// of the file's name.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "base/interacao.h"
#include "validation/framework/geracao.h"

namespace quivelar {

// True when every character of the name is one the magnetic file's name may have (an empty name is valid).
[[nodiscard]] bool NomeArquivoValido(std::string_view nome);

// The three fields read from the start of the file: bytes 1-2, 108-115 and 124 (shorter when the file is).
struct CamposIniciais {
    std::string tipo_registro;
    std::string data_inicial;
    std::string codigo_convenio;
};

// Reads the fields; throws ErroSistema when the file cannot be read.
[[nodiscard]] CamposIniciais LeCamposIniciais(const std::filesystem::path& arquivo);

// The generation that judges a file with these fields; nothing after showing the message that refuses it.
[[nodiscard]] std::optional<Geracao> EscolheGeracao(Interacao& interacao, const CamposIniciais& campos);

} // namespace quivelar
