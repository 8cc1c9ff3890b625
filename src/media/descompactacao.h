// Unpacking the archive of a media. A media is outside input: its archive may be damaged or built to harm,
// so the unpacking writes one regular file, under its name without folders, into the folder it is given and
// nowhere else; refuses an archive with an entry whose name is absolute or climbs with "..", or that is a
// link; and stops an entry that grows past the length the media declares for its text.
#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

namespace quivelar {

// The unpacking statuses. 1 is the success: the archive preceded by the media's header, as in every media,
// was extracted. 0 is a plain ZIP archive, with no header before it: not a media, and nothing is extracted.
inline constexpr std::int32_t kMidiaExtraida = 1;
inline constexpr std::int32_t kZipSemCabecalho = 0;
// No archive could be read (a foreign or truncated file, a damaged entry, a write that failed).
inline constexpr std::int32_t kFalhaDescompactacao = -1;
// The archive holds an entry refused as unsafe, an entry too large, or no file to extract.
inline constexpr std::int32_t kEntradaRecusada = -2;

// An entry grows at most to the `TamanhoArquivo` of the media's header, and never past this.
inline constexpr std::uint64_t kLimiteExtracao = std::uint64_t{8} << 30;

struct Descompactacao {
    std::int32_t status = kFalhaDescompactacao;
    // `ArquivosExtraidos`: the files written, in order; a media holds one.
    std::vector<std::filesystem::path> extraidos;
};

// Unpacks the archive of the media `midia` into the folder `pasta_destino`, created when missing
// (`DescompactaMidia`). The extracted file is written under a temporary name and renamed into place when
// whole; a failure leaves nothing behind. Throws nothing: a file that cannot be read is a failure status.
[[nodiscard]] Descompactacao DescompactaMidia(const std::filesystem::path& midia,
                                              const std::filesystem::path& pasta_destino);

} // namespace quivelar
