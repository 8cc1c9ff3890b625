/*
 * Gathers the magnetic files of the validation seed corpus: every ".txt" in the examples folder,
 * read whole and ordered by name, then one file generated for each entry of a fixed table.
 */
#include "arquivos_magneticos.h"

#include <algorithm>

#include "base/arquivo.h"
#include "gerador.h"

namespace quivelar::fuzz {

namespace {

struct Encomenda {
    std::int64_t linhas;
    double falhas;
    int inicio;
    int meses;
    // Entries that leave out the last two fields take generation 4 and convenio 0.
    int geracao = 4;
    char convenio = 0;
};

// Small on purpose: libFuzzer mutates and runs every byte of a seed. The older layouts too: code "3" of 2004
// and code "2" of 2005, code "2" of 2002 and 2003, code "1".
constexpr Encomenda kEncomendas[] = {
    {10, 0, 202611, 1},      {30, 0, 202501, 12},   {30, 0.3, 202611, 1},         {60, 0.1, 202603, 3},
    {20, 1, 202610, 2},      {40, 0, 200411, 2, 3}, {30, 0.2, 200502, 1, 3, '2'}, {40, 0, 200212, 2, 2},
    {30, 0.2, 200305, 1, 2}, {40, 0, 200210, 3, 1}, {30, 0.2, 200206, 1, 1},
};

} // namespace

std::vector<ArquivoMagnetico> ArquivosMagneticos(const std::filesystem::path& exemplos) {
    std::vector<ArquivoMagnetico> arquivos;
    for (const auto& entrada : std::filesystem::directory_iterator(exemplos))
        if (entrada.path().extension() == ".txt")
            arquivos.push_back({entrada.path().filename().string(), LeArquivo(entrada.path())});
    // Sorting fixes the order of the files, which directory iteration does not guarantee.
    std::sort(arquivos.begin(), arquivos.end(), [](const auto& a, const auto& b) { return a.nome < b.nome; });

    // Counts up from 1, one step per entry, so each generated file gets its own seed and a name
    // from gerado1.txt to gerado11.txt.
    std::uint64_t semente = 1;
    for (const Encomenda& g : kEncomendas) {
        ArquivoMagnetico arquivo{"gerado" + std::to_string(semente) + ".txt", {}};
        // The braces fill the generator's options by position, so they must follow the field order
        // of that struct.
        gerador::GeraArquivo({g.linhas, semente++, g.falhas, g.inicio, g.meses, gerador::Perfil::PADRAO,
                              g.geracao, g.convenio},
                             [&](std::string_view pedaco) { arquivo.conteudo += pedaco; });
        arquivos.push_back(std::move(arquivo));
    }
    return arquivos;
}

} // namespace quivelar::fuzz
