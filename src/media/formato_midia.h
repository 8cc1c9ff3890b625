// The media file (".amd") that carries a validated file for delivery: the format version "52 ", the control
// header, the type-10 and type-11 records, the ZIP archive of the validated file and, last, the sum of the
// values (0 to 255) of every byte before it as a little-endian IEEE double.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "validation/framework/cabecalho.h"
#include "validation/framework/registro.h"

namespace quivelar {

// Where the control header starts, after the format version.
inline constexpr std::size_t kInicioCabecalhoMidia = kVersaoFormato.size();
// The bytes before the archive: version, control header and the two records.
inline constexpr std::size_t kTamanhoPrefixoMidia =
    kInicioCabecalhoMidia + kTamanhoCabecalhoControle + 2 * kColunasRegistro;
inline constexpr std::size_t kTamanhoSomaMidia = 8;
// Whether a file of `tamanho` bytes is long enough to hold a media's header and sum.
[[nodiscard]] constexpr bool CabeMidia(std::uintmax_t tamanho) {
    return tamanho >= kTamanhoPrefixoMidia + kTamanhoSomaMidia;
}
// `TamanhoMidia` holds the length of the media before its sum plus this.
inline constexpr double kAcrescimoTamanhoMidia = 40;

// What precedes the archive.
struct CabecalhoMidia {
    std::string versao_formato{kVersaoFormato}; // 3
    CabecalhoControle controle;
    Registro registro10;
    Registro registro11;

    [[nodiscard]] std::string Serializa() const;
    // Reads the first kTamanhoPrefixoMidia bytes of `dados`; throws std::out_of_range when fewer remain.
    [[nodiscard]] static CabecalhoMidia Le(std::string_view dados);
};

// The sum of the values of the bytes, each taken as unsigned. A double adds whole numbers below 2^53 exactly,
// so this sum converted to double is the one a double accumulator would give, byte by byte.
[[nodiscard]] std::uint64_t SomaBytes(std::string_view dados);

// The name proposed for the media of the file whose type-10 record is `r10`: UF, "_", the Inscrição Estadual
// without surrounding blanks, "_", the Data Inicial and the Data Final as AAMMDD, ".amd" (TV_123456_050101_
// 050131.amd). A character that cannot be part of a file name ("/", control characters) becomes "_".
[[nodiscard]] std::string NomePropostoMidia(const Registro& r10);

} // namespace quivelar
