// The command line: parses the arguments and runs the command they name.
#pragma once

namespace quivelar {

// Runs the command of `argv`; returns the process's exit status.
[[nodiscard]] int ExecutaLinhaComando(int argc, char** argv);

} // namespace quivelar
