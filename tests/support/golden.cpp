/*
 * Compares produced text with a reference file line by line. DiferencaLinhas fills a
 * longest-common-subsequence table from the ends of both texts, then walks it from the start:
 * equal lines pass silently, and the others come out as "+" (produced) or "-" (expected) with
 * their 1-based line numbers.
 */
#include "support/golden.h"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <vector>

namespace quivelar::teste {

namespace {

// getline splits only on '\n' and keeps any '\r'. A final newline adds no empty line, so "a\n" and
// "a" compare as equal.
std::vector<std::string> Linhas(const std::string& texto) {
    std::vector<std::string> linhas;
    std::istringstream entrada(texto);
    for (std::string linha; std::getline(entrada, linha);)
        linhas.push_back(linha);
    return linhas;
}

} // namespace

std::string DiferencaLinhas(const std::string& esperado, const std::string& produzido) {
    const auto a = Linhas(esperado);
    const auto b = Linhas(produzido);
    // comum[i][j]: the longest common subsequence of a[i..] and b[j..].
    std::vector<std::vector<int>> comum(a.size() + 1, std::vector<int>(b.size() + 1, 0));
    // The loops count down so that comum[i+1][..] and comum[..][j+1] are already filled. The table
    // takes (lines of a + 1) × (lines of b + 1) ints.
    for (std::size_t i = a.size(); i-- > 0;)
        for (std::size_t j = b.size(); j-- > 0;)
            comum[i][j] = a[i] == b[j] ? comum[i + 1][j + 1] + 1 : std::max(comum[i + 1][j], comum[i][j + 1]);
    std::string diferenca;
    std::size_t i = 0, j = 0;
    while (i < a.size() || j < b.size()) {
        if (i < a.size() && j < b.size() && a[i] == b[j]) {
            ++i;
            ++j;
        } else if (j < b.size() && (i == a.size() || comum[i][j + 1] >= comum[i + 1][j])) {
            diferenca += "+" + std::to_string(j + 1) + ": " + b[j] + "\n";
            ++j;
        } else {
            diferenca += "-" + std::to_string(i + 1) + ": " + a[i] + "\n";
            ++i;
        }
    }
    return diferenca;
}

::testing::AssertionResult IgualAReferencia(const std::string& produzido,
                                            const std::filesystem::path& referencia) {
    const char* atualiza = std::getenv("QUIVELAR_ATUALIZA_REFERENCIAS");
    // Only the exact value "1" rewrites the reference. The assertion then passes without comparing
    // anything.
    if (atualiza != nullptr && std::string(atualiza) == "1") {
        std::ofstream(referencia, std::ios::binary) << produzido;
        return ::testing::AssertionSuccess() << "reference rewritten";
    }
    std::ifstream entrada(referencia, std::ios::binary);
    // A missing reference fails the assertion rather than counting as an empty text.
    if (!entrada) return ::testing::AssertionFailure() << "reference file missing: " << referencia;
    std::ostringstream esperado;
    esperado << entrada.rdbuf();
    const std::string diferenca = DiferencaLinhas(esperado.str(), produzido);
    if (diferenca.empty()) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "differs from " << referencia << " (- expected, + produced):\n"
                                         << diferenca;
}

} // namespace quivelar::teste
