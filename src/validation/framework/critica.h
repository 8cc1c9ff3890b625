// One finding of the validator and the critique log "criticas.tmp" that keeps them: the 868-byte report
// header followed by one 169-byte record per finding.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "base/arquivo.h"
#include "base/identidade_arquivo.h"

namespace quivelar {

inline constexpr std::size_t kTamanhoCritica = 169;
inline constexpr std::size_t kTamanhoTextoCritica = 150;
inline constexpr std::string_view kNomeLogCriticas = "criticas.tmp";

enum class Status : char { REJEICAO = 'R', ADVERTENCIA = 'A' };

struct Critica {
    Status status = Status::REJEICAO;
    std::int32_t linha = 0;
    std::string tipo;      // 2 characters
    std::string documento; // 10 characters, blank when the finding names no document
    std::uint8_t posicao_inicial = 0;
    std::uint8_t posicao_final = 0;
    std::string texto; // at most 150 characters (Windows-1252)

    // The 169 bytes of the record; texts are cut or blank-padded to their widths.
    [[nodiscard]] std::string Serializa() const;
    // Reads one record; throws std::out_of_range when fewer than 169 bytes are given.
    [[nodiscard]] static Critica Le(std::string_view dados);

    friend bool operator==(const Critica&, const Critica&) = default;
};

// Appends findings to an open critique log.
class LogCriticas {
public:
    // Creates the log at `caminho` (replacing any file there) and writes its header.
    void Cria(const std::filesystem::path& caminho, std::string_view cabecalho);
    void Grava(const Critica& critica) { saida_.Escreve(critica.Serializa()); }
    // Closes the log; throws ErroSistema when its name no longer leads to the file it created.
    void Fecha();
    // Removes the log of a run that ended in an error: its findings are incomplete.
    void Descarta() { saida_.Descarta(); }
    [[nodiscard]] bool Aberto() const { return saida_.Aberto(); }
    // The file this log created; once closed, as it was then.
    [[nodiscard]] const IdentidadeArquivo& Gravado() const { return gravado_; }

private:
    ArquivoSaida saida_;
    std::filesystem::path caminho_;
    IdentidadeArquivo gravado_;
};

// The findings of a critique log, in the order they were recorded; throws ErroSistema when the log cannot be
// read. A partial record at the end is not a finding.
[[nodiscard]] std::vector<Critica> LeCriticas(const std::filesystem::path& caminho);

// Throws ErroSistema unless the file at `caminho` is still the log `gravado` describes (LogCriticas::Gravado
// once closed): a log removed, replaced by another's or grown since is never read as this run's.
void ConfereLogCriticas(const std::filesystem::path& caminho, const IdentidadeArquivo& gravado);

} // namespace quivelar
