// The parser's own texts in Portuguese, as the rest of the program: the labels of the help, its closing part
// (exit statuses, environment) and the messages of a wrong command line.
#pragma once

#include <CLI/CLI.hpp>
#include <string>

namespace quivelar {

// Sets the help's labels and closing part, the help and version flags and the wrong-usage message of `app`;
// call it before adding the commands, which take the flags from it.
void PreparaTextos(CLI::App& app);

// The message of a wrong command line: what is wrong, and where the help is.
[[nodiscard]] std::string MensagemUsoIncorreto(const CLI::App* app, const CLI::Error& erro);

} // namespace quivelar
