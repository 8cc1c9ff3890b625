/*
 * Writes a generator file to disk from the given options, so the same seed and arguments give the
 * same bytes for the tests that run the program.
 */
#include "cli/gerado.h"

#include <fstream>

#include "gerador.h"

namespace quivelar::teste {

std::filesystem::path GravaGerado(const std::filesystem::path& caminho, std::int64_t linhas,
                                  std::uint64_t semente, double falhas, int geracao, char convenio) {
    gerador::Opcoes opcoes;
    opcoes.linhas = linhas;
    opcoes.semente = semente;
    opcoes.falhas = falhas;
    opcoes.geracao = geracao;
    opcoes.convenio = convenio;
    // Older generations start at their earliest allowed month; generation 4 keeps the start set by
    // the options' defaults.
    if (geracao != 4) opcoes.inicio = gerador::BuscaGeracao(geracao, convenio)->inicio_minimo;
    std::ofstream saida(caminho, std::ios::binary);
    gerador::GeraArquivo(opcoes, [&](std::string_view pedaco) {
        saida.write(pedaco.data(), static_cast<std::streamsize>(pedaco.size()));
    });
    return caminho;
}

} // namespace quivelar::teste
