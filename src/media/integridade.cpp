/*
 * Checks a media by streaming it in 1 MiB blocks and summing every byte before the last eight. The
 * first kTamanhoPrefixoMidia bytes are kept aside for the header. The sum, as a double, is
 * compared with the double stored at the end, and the header is parsed only after the two agree.
 */
#include "media/integridade.h"

#include <cmath>
#include <string>

#include "base/arquivo.h"
#include "base/binario.h"
#include "base/erro.h"

namespace quivelar {

namespace {

constexpr std::size_t kBloco = std::size_t{1} << 20;

// Reads up to `tamanho` bytes, fewer only at the end of the file.
std::size_t LeAte(ArquivoEntrada& entrada, char* destino, std::size_t tamanho) {
    std::size_t lidos = 0;
    // Calls Le repeatedly because one call may return fewer bytes than asked; 0 means the end of
    // the file.
    while (lidos < tamanho) {
        const std::size_t n = entrada.Le(destino + lidos, tamanho - lidos);
        if (n == 0) break;
        lidos += n;
    }
    return lidos;
}

} // namespace

std::optional<CabecalhoMidia> ConfereIntegridade(const std::filesystem::path& midia,
                                                 const std::function<void(int)>& progresso) {
    std::error_code erro;
    const std::uintmax_t tamanho = std::filesystem::file_size(midia, erro);
    if (erro) throw ErroSistema(erro.value(), "Erro ao abrir '" + midia.string() + "': " + erro.message());
    // Shorter than a header and a sum: nothing there can be a media, whatever its last bytes hold.
    if (!CabeMidia(tamanho)) return std::nullopt;
    // The bytes the stored sum covers.
    const std::uintmax_t n = tamanho - kTamanhoSomaMidia;

    ArquivoEntrada entrada;
    entrada.Abre(midia);
    std::string bloco(kBloco, '\0');
    std::string inicio;
    std::uint64_t soma = 0;
    std::uintmax_t lidos = 0;
    while (lidos < n) {
        const std::size_t pedido = static_cast<std::size_t>(std::min<std::uintmax_t>(kBloco, n - lidos));
        const std::size_t obtido = LeAte(entrada, bloco.data(), pedido);
        const std::string_view parte(bloco.data(), obtido);
        // Only the first blocks feed the header, and only up to the prefix length.
        if (inicio.size() < kTamanhoPrefixoMidia)
            inicio.append(parte.substr(0, kTamanhoPrefixoMidia - inicio.size()));
        soma += SomaBytes(parte);
        lidos += obtido;
        if (obtido < pedido) return std::nullopt; // the file shrank while read
        // E.g. with n of 4 MiB, the first 1 MiB block reports 1 + 25 = 26.
        progresso(1 +
                  static_cast<int>(std::lround(100.0 * static_cast<double>(lidos) / static_cast<double>(n))));
    }
    char final[kTamanhoSomaMidia];
    if (LeAte(entrada, final, sizeof final) != sizeof final) return std::nullopt;
    const double guardada = LeitorBinario(std::string_view(final, sizeof final)).Double();
    // Exact comparison: below 2^53 the uint64 sum converts to double without loss, the same way
    // GravaMidia stores it.
    if (static_cast<double>(soma) != guardada) return std::nullopt;
    // CabeMidia guaranteed that n reaches the prefix length, so inicio is complete.
    return CabecalhoMidia::Le(inicio);
}

} // namespace quivelar
