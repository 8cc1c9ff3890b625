/*
 * Rewrites a media with a new control header and a recomputed trailing sum. The old file is
 * streamed in 1 MiB blocks into a GravacaoAtomica on the same path. In each block, any part of the
 * header range is overwritten first, then the block is summed and written. The old sum is never
 * copied.
 */
#include "media/remessa_midia.h"

#include <algorithm>
#include <cerrno>
#include <string>
#include <vector>

#include "base/arquivo.h"
#include "base/binario.h"
#include "base/erro.h"
#include "media/formato_midia.h"

namespace quivelar {

namespace {

constexpr std::size_t kBloco = std::size_t{1} << 20;

} // namespace

void GravaRemessaMidia(const std::filesystem::path& midia, const CabecalhoControle& controle) {
    std::error_code erro;
    const std::uintmax_t tamanho = std::filesystem::file_size(midia, erro);
    if (erro) throw ErroSistema(erro.value(), "Erro ao abrir '" + midia.string() + "': " + erro.message());
    if (!CabeMidia(tamanho)) throw ErroSistema(EINVAL, "'" + midia.string() + "' is too short to be a media");
    ArquivoEntrada entrada;
    entrada.Abre(midia);
    GravacaoAtomica saida(midia);

    const std::string novo = controle.Serializa();
    std::vector<char> bloco(kBloco);
    std::uint64_t soma = 0;
    std::uint64_t posicao = 0;
    // Stops before the old eight-byte sum.
    const std::uint64_t fim = tamanho - kTamanhoSomaMidia;
    while (posicao < fim) {
        const std::size_t pedir =
            static_cast<std::size_t>(std::min<std::uint64_t>(bloco.size(), fim - posicao));
        const std::size_t lidos = entrada.Le(bloco.data(), pedir);
        if (lidos == 0) throw ErroSistema(EIO, "'" + midia.string() + "' ended while it was read");
        // The control header follows the format version; a block may hold any part of it.
        const std::uint64_t de = std::max<std::uint64_t>(posicao, kInicioCabecalhoMidia);
        const std::uint64_t ate =
            std::min<std::uint64_t>(posicao + lidos, kInicioCabecalhoMidia + novo.size());
        if (de < ate)
            std::copy(novo.begin() + static_cast<std::ptrdiff_t>(de - kInicioCabecalhoMidia),
                      novo.begin() + static_cast<std::ptrdiff_t>(ate - kInicioCabecalhoMidia),
                      bloco.begin() + static_cast<std::ptrdiff_t>(de - posicao));
        const std::string_view parte(bloco.data(), lidos);
        // Summed after the overwrite, so the new sum matches the new header.
        soma += SomaBytes(parte);
        saida.Escreve(parte);
        posicao += lidos;
    }
    EscritorBinario final;
    final.Double(static_cast<double>(soma));
    saida.Escreve(final.Dados());
    // Only now does the new file take the media's place.
    saida.Conclui();
}

} // namespace quivelar
