/*
 * Packs the first bytes of one file into a new single-entry ZIP archive through libzip, and sums
 * those bytes in the same pass. CompactaArquivo opens the archive and adds an entry backed by a
 * function source whose state is a FonteArquivo. From zip_close, libzip calls LeFonte to open,
 * stat, read and close the file. Each read adds its bytes to the FonteArquivo's running sum and
 * count, which CompactaArquivo returns once the archive is closed. The FonteArquivo lives on
 * CompactaArquivo's stack, so it must outlast zip_close or zip_discard.
 */
#include "media/compactacao.h"

#include <sys/stat.h>
#include <zip.h>

#include <memory>
#include <vector>

#include "base/arquivo.h"
#include "base/erro.h"
#include "validation/framework/soma_controle.h"

namespace quivelar {

namespace {

// Deflate's highest compression level.
constexpr int kNivelMaximo = 9;
// Unix external attributes: the regular-file type and 0644 permissions, held in the upper 16 bits.
constexpr zip_uint32_t kArquivoComum = (S_IFREG | 0644) << 16;

// The file as libzip reads it for the entry: at most `tamanho` bytes from its start, summed as they go.
struct FonteArquivo {
    std::filesystem::path caminho;
    std::uint64_t tamanho;
    std::time_t modificado;
    ArquivoEntrada entrada;
    std::uint64_t lidos = 0;
    AcumuladorSoma soma;
    zip_error_t erro;
};

zip_int64_t Falha(FonteArquivo& fonte, int codigo_zip, int codigo_sistema) {
    zip_error_set(&fonte.erro, codigo_zip, codigo_sistema);
    return -1;
}

// OPEN resets the count and the sum, so a source that is opened again starts both from zero.
zip_int64_t LeFonte(void* estado, void* dados, zip_uint64_t tamanho, zip_source_cmd_t comando) {
    auto& fonte = *static_cast<FonteArquivo*>(estado);
    try {
        switch (comando) {
        case ZIP_SOURCE_OPEN:
            fonte.entrada.Abre(fonte.caminho);
            fonte.lidos = 0;
            fonte.soma = {};
            return 0;
        case ZIP_SOURCE_READ: {
            // Never asks for more than `tamanho` bytes in all: once that many are read, the
            // request becomes zero and the entry ends, even when the file is longer.
            const std::uint64_t pedido = std::min<std::uint64_t>(tamanho, fonte.tamanho - fonte.lidos);
            const std::size_t n = fonte.entrada.Le(static_cast<char*>(dados), pedido);
            fonte.soma.Acrescenta(static_cast<const char*>(dados), n);
            fonte.lidos += n;
            return static_cast<zip_int64_t>(n);
        }
        case ZIP_SOURCE_CLOSE:
            fonte.entrada.Fecha();
            return 0;
        // Declares the entry's size and modification time before any read.
        case ZIP_SOURCE_STAT: {
            auto* st = static_cast<zip_stat_t*>(dados);
            zip_stat_init(st);
            st->size = fonte.tamanho;
            st->mtime = fonte.modificado;
            st->valid |= ZIP_STAT_SIZE | ZIP_STAT_MTIME;
            return sizeof(*st);
        }
        case ZIP_SOURCE_ERROR:
            return zip_error_to_data(&fonte.erro, dados, tamanho);
        case ZIP_SOURCE_FREE:
            return 0;
        case ZIP_SOURCE_SUPPORTS:
            return zip_source_make_command_bitmap(ZIP_SOURCE_OPEN, ZIP_SOURCE_READ, ZIP_SOURCE_CLOSE,
                                                  ZIP_SOURCE_STAT, ZIP_SOURCE_ERROR, ZIP_SOURCE_FREE, -1);
        default:
            return Falha(fonte, ZIP_ER_OPNOTSUPP, 0);
        }
    } catch (const ErroSistema& e) {
        // A system failure becomes an open error during OPEN and a read error otherwise. It keeps
        // the system code, which ZIP_SOURCE_ERROR then hands to libzip.
        return Falha(fonte, comando == ZIP_SOURCE_OPEN ? ZIP_ER_OPEN : ZIP_ER_READ, e.Codigo());
    }
}

std::time_t Modificado(const std::filesystem::path& arquivo) {
    struct stat info {};
    // A file that cannot be stat'ed gets time 0.
    return ::stat(arquivo.c_str(), &info) == 0 ? info.st_mtime : 0;
}

Compactacao FalhaZip(zip_error_t& erro) {
    return {zip_error_code_zip(&erro), zip_error_strerror(&erro)};
}

} // namespace

Compactacao CompactaArquivo(const std::filesystem::path& arquivo, std::uint64_t tamanho,
                            const std::filesystem::path& arquivo_zip) {
    std::error_code ignorado;
    // Any earlier archive is removed first; an error, such as there being none, is ignored.
    std::filesystem::remove(arquivo_zip, ignorado);

    FonteArquivo fonte{arquivo, tamanho, Modificado(arquivo), {}, 0, {}, {}};
    zip_error_init(&fonte.erro);
    // Finalises fonte.erro on every return path.
    const std::unique_ptr<zip_error_t, void (*)(zip_error_t*)> libera_erro(&fonte.erro, zip_error_fini);

    int codigo = 0;
    zip_t* zip = zip_open(arquivo_zip.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &codigo);
    if (!zip) {
        zip_error_t erro;
        zip_error_init_with_code(&erro, codigo);
        Compactacao falha = FalhaZip(erro);
        zip_error_fini(&erro);
        return falha;
    }
    zip_source_t* origem = zip_source_function(zip, LeFonte, &fonte);
    const std::string nome = arquivo.filename().string();
    // A source that could not be made takes the same failure path as a failed add.
    const zip_int64_t indice = origem ? zip_file_add(zip, nome.c_str(), origem, ZIP_FL_ENC_GUESS) : -1;
    if (indice < 0) {
        // The source is still owned here until zip_file_add succeeds, so it is freed here.
        if (origem) zip_source_free(origem);
        Compactacao falha = FalhaZip(*zip_get_error(zip));
        zip_discard(zip);
        return falha;
    }
    const auto i = static_cast<zip_uint64_t>(indice);
    // zip_close is where the file is actually read and deflated, so a read failure surfaces there.
    // Any failure in these steps discards the archive and removes whatever was written.
    if (zip_set_file_compression(zip, i, ZIP_CM_DEFLATE, kNivelMaximo) != 0 ||
        zip_file_set_external_attributes(zip, i, 0, ZIP_OPSYS_UNIX, kArquivoComum) != 0 ||
        zip_close(zip) != 0) {
        Compactacao falha = FalhaZip(*zip_get_error(zip));
        zip_discard(zip);
        std::filesystem::remove(arquivo_zip, ignorado);
        return falha;
    }
    // The size and sum come from what LeFonte passed to libzip, which may be fewer than `tamanho`
    // bytes when the file ended early.
    return {0, {}, fonte.lidos, fonte.soma.Soma()};
}

} // namespace quivelar
