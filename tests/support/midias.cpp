/*
 * Builds test media: a zip written with libzip, a header followed by that zip and a checksum, and
 * a minimal accepted file of three records joined with CRLF.
 */
#include "support/midias.h"

#include <sys/stat.h>
#include <zip.h>

#include <stdexcept>

#include "base/arquivo.h"
#include "base/binario.h"
#include "support/construtor_registro.h"

namespace quivelar::teste {

std::string ArquivoZip(const std::vector<EntradaZip>& entradas, const std::filesystem::path& pasta) {
    const auto caminho = pasta / "entradas.zip";
    // An earlier file is removed first because ZIP_EXCL makes zip_open fail when the path exists.
    std::filesystem::remove(caminho);
    int erro = 0;
    zip_t* zip = zip_open(caminho.c_str(), ZIP_CREATE | ZIP_EXCL, &erro);
    if (!zip) throw std::runtime_error("zip_open");
    for (const EntradaZip& e : entradas) {
        // With freep 0, libzip neither copies nor frees the buffer, and it reads it at zip_close,
        // so `entradas` must stay alive until then.
        zip_source_t* fonte = zip_source_buffer(zip, e.conteudo.data(), e.conteudo.size(), 0);
        const zip_int64_t i = zip_file_add(zip, e.nome.c_str(), fonte, ZIP_FL_ENC_RAW);
        if (i < 0) throw std::runtime_error(zip_strerror(zip));
        // Unix mode bits go in the upper 16 bits of the external attributes, which lets an entry
        // be stored as a symbolic link.
        const zip_uint32_t modo = (e.link ? S_IFLNK | 0777 : S_IFREG | 0644);
        zip_file_set_external_attributes(zip, static_cast<zip_uint64_t>(i), 0, ZIP_OPSYS_UNIX, modo << 16);
    }
    if (zip_close(zip) != 0) throw std::runtime_error(zip_strerror(zip));
    return LeArquivo(caminho);
}

std::string MidiaCom(const CabecalhoMidia& cabecalho, std::string_view zip) {
    std::string midia = cabecalho.Serializa();
    midia += zip;
    EscritorBinario soma;
    // The byte sum of the header and zip, written as a double, is appended after them.
    soma.Double(static_cast<double>(SomaBytes(midia)));
    return midia + soma.Dados();
}

std::string ArquivoAceito(std::string_view inicio, std::string_view fim, char codigo) {
    return ComCRLF({Registro10(inicio, fim, codigo), Registro11(), Registro90(3)});
}

} // namespace quivelar::teste
