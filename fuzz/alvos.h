// The fuzzing targets. Each one takes the bytes of one input and runs them through one reader of the program,
// as the program would meet them, then through what the program does next with what it read (the reports
// drawn, the settings written back). libFuzzer calls them from `principal.cpp`, one executable per target;
// the test suite calls them on the seed corpus and on every input a campaign found to fail.
//
// A new target is a function of this table, its seed writer, and its dictionary `dicionarios/<nome>.dict`.
#pragma once

#include <filesystem>
#include <span>
#include <string_view>

namespace quivelar::fuzz {

struct Alvo {
    std::string_view nome;
    // Runs one input. An input that breaks a property of the reader ends the process (`Exige`).
    void (*executa)(std::string_view entrada);
    // Writes the target's seed corpus to the folder `destino` (existing and empty), from the sample files in
    // the folder `exemplos` and from files written by the program itself.
    void (*semeia)(const std::filesystem::path& destino, const std::filesystem::path& exemplos);
};

[[nodiscard]] std::span<const Alvo> Alvos();
// The target of that name; nullptr when there is none.
[[nodiscard]] const Alvo* AlvoPorNome(std::string_view nome);

// A magnetic file, validated as `quivelar validar` does, then every report of its result drawn.
void ExecutaValidacao(std::string_view entrada);
void SemeiaValidacao(const std::filesystem::path& destino, const std::filesystem::path& exemplos);

// A report file (".res", ".cri", ".rec") opened as `quivelar relatorio` does, then every page drawn.
void ExecutaRelatorio(std::string_view entrada);
void SemeiaRelatorio(const std::filesystem::path& destino, const std::filesystem::path& exemplos);

// A media (".amd") opened as `quivelar recibo` does: unpacked, validated again, checked, its extract drawn.
void ExecutaMidia(std::string_view entrada);
void SemeiaMidia(const std::filesystem::path& destino, const std::filesystem::path& exemplos);

// The settings file "quivelar.ini" read at start, then read again.
void ExecutaConfiguracao(std::string_view entrada);
void SemeiaConfiguracao(const std::filesystem::path& destino, const std::filesystem::path& exemplos);

// The server's configuration record "sftp/config.txt" fetched and read, then written back.
void ExecutaConfigServidor(std::string_view entrada);
void SemeiaConfigServidor(const std::filesystem::path& destino, const std::filesystem::path& exemplos);

} // namespace quivelar::fuzz
