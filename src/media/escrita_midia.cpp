/*
 * Writes a media as its header, the archive bytes and a trailing double holding the sum of every
 * byte before it. The header's lengths are updated first, so the sum covers the final header.
 */
#include "media/escrita_midia.h"

#include <string>

#include "base/arquivo.h"
#include "base/binario.h"
#include "base/erro.h"

namespace quivelar {

void GravaMidia(CabecalhoMidia& cabecalho, const std::filesystem::path& arquivo_zip,
                const std::filesystem::path& midia) {
    std::error_code erro;
    const std::uintmax_t compactado = std::filesystem::file_size(arquivo_zip, erro);
    if (erro)
        throw ErroSistema(erro.value(), "Erro ao abrir '" + arquivo_zip.string() + "': " + erro.message());
    cabecalho.controle.tamanho_compactado = static_cast<double>(compactado);
    // E.g. a 1000-byte archive gives kTamanhoPrefixoMidia + 1000 + 40.
    cabecalho.controle.tamanho_midia =
        static_cast<double>(kTamanhoPrefixoMidia + compactado) + kAcrescimoTamanhoMidia;

    ArquivoEntrada zip;
    zip.Abre(arquivo_zip);
    ArquivoSaida saida;
    saida.Cria(midia);
    try {
        const std::string inicio = cabecalho.Serializa();
        std::uint64_t soma = SomaBytes(inicio);
        saida.Escreve(inicio);
        std::string bloco(std::size_t{1} << 20, '\0');
        // Copies in 1 MiB blocks until Le returns 0, summing each block as it is written.
        while (const std::size_t n = zip.Le(bloco.data(), bloco.size())) {
            const std::string_view parte(bloco.data(), n);
            soma += SomaBytes(parte);
            saida.Escreve(parte);
        }
        EscritorBinario final;
        final.Double(static_cast<double>(soma));
        saida.Escreve(final.Dados());
        saida.Fecha();
    } catch (const ErroSistema&) {
        // Removes the partial media before rethrowing.
        saida.Descarta();
        throw;
    }
}

} // namespace quivelar
