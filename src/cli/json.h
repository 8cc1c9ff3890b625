// The JSON documents of `quivelar validar --json`, each on one line (JSON Lines): a validated file's verdict,
// header data, totals and findings, or a cancelled run's messages. Every document names its file and carries
// the program's version and the version of this layout (`kVersaoEsquemaJson`), raised when a field changes
// meaning; fields are only ever added.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "cli/interacao_terminal.h"
#include "reports/veredito.h"
#include "validation/framework/critica.h"
#include "validation/framework/dados_validacao.h"

namespace quivelar {

inline constexpr int kVersaoEsquemaJson = 2;

// The document of a validated file, `arquivo` as the command was given it (UTF-8).
[[nodiscard]] std::string JsonValidacao(std::string_view arquivo, const DadosValidacao& dados,
                                        Veredito veredito, const std::vector<Critica>& criticas);

// The document of a run cancelled after the messages `mensagens`.
[[nodiscard]] std::string JsonCancelado(std::string_view arquivo,
                                        const std::vector<MensagemMostrada>& mensagens);

} // namespace quivelar
