/*
 * Turns the CFOP totals into the fixed-record work file and draws one page of it. PreparaCFOP
 * sorts the code list and writes one 90-character record per code, then the "TOT." record. Each
 * total comes from the text of the fields as they were written. PaginaCFOP needs that file in
 * `estado.fonte`. It seeks straight to the records of the current page, draws them under fixed
 * headings and closes them in a grid whose height follows the number of records read.
 */
#include "reports/cfop.h"

#include <array>
#include <cmath>
#include <fstream>

#include "base/arquivo.h"
#include "base/cp1252.h"
#include "reports/desenho.h"
#include "reports/formato.h"
#include "reports/identificacao.h"
#include "reports/pagina.h"
#include "validation/framework/numero.h"

namespace quivelar {

namespace {

// The columns of a `RegistroCFOP`: the code, then count, valor contábil, base and ICMS of the entries and
// of the exits.
struct ColunaCFOP {
    // Zero-based offset into the record, so 4 is column 5 in the record layout of the header.
    std::size_t inicio; // from 0
    std::size_t largura;
};
// Count and three amounts for the entradas, then the same for the saídas; 4 + (4 + 3 × 13) × 2 =
// 90, the full record width.
constexpr std::array<ColunaCFOP, 8> kValores = {
    {{4, 4}, {8, 13}, {21, 13}, {34, 13}, {47, 4}, {51, 13}, {64, 13}, {77, 13}}};
constexpr std::size_t kLarguraLinha = 90;
constexpr std::size_t kLarguraCodigo = 4;

// Appends one `RegistroCFOP` with `codigo` and the eight values, adding each value as written to `somas`.
void EscreveLinha(std::string& saida, std::string_view codigo, const std::array<double, 8>& valores,
                  std::array<double, 8>& somas) {
    AcrescentaCampo(saida, codigo, kLarguraCodigo);
    for (std::size_t i = 0; i < valores.size(); ++i) {
        const std::size_t inicio = saida.size();
        AcrescentaCampo(saida, TextoDecimal(valores[i]), kValores[i].largura);
        // The field is read back from the output rather than summed from `valores[i]`, so the
        // total matches what the file holds.
        somas[i] += LeTextoDecimal(std::string_view(saida).substr(inicio, kValores[i].largura));
    }
}

// The code of a line as the page shows it: four digits, or the text as it is when it is no number ("TOT.").
std::string CodigoMostrado(std::string_view codigo) {
    const auto numero = LeInteiro(codigo);
    // Non-numbers such as "TOT." and numbers over four digits are shown unchanged.
    if (!numero || *numero > 9999) return std::string(codigo);
    std::array<char, 8> texto{};
    // Pads to four digits: 5 gives "0005".
    std::snprintf(texto.data(), texto.size(), "%04d", static_cast<int>(*numero));
    return texto.data();
}

// A count as the page shows it: rounded, at least four digits.
std::string ContagemMostrada(std::string_view texto) {
    // Counts are stored as decimal text, so they are rounded before printing: "7" gives "0007".
    const double numero = std::round(LeTextoDecimal(texto));
    std::array<char, 32> digitos{};
    std::snprintf(digitos.data(), digitos.size(), "%04.0f", numero);
    return digitos.data();
}

} // namespace

std::filesystem::path PreparaCFOP(const std::filesystem::path& pasta, DadosValidacao& dados) {
    ListaCFOP& lista = dados.lista_cfop;
    const TotaisCFOP& totais = dados.totais_cfop;
    // The records are written in list order, so sorting here is what makes the file ascending.
    lista.Ordena();

    std::string saida;
    // One record per code plus the total record.
    saida.reserve((static_cast<std::size_t>(lista.Quantidade()) + 1) * kLarguraLinha);
    std::array<double, 8> somas{};
    for (int i = 0; i < lista.Quantidade(); ++i) {
        const std::string_view codigo = lista.Codigo(i);
        const auto numero = LeInteiro(codigo);
        // A code that is not a number, or is beyond kCodigosCFOP, reads index 0 of the totals.
        const int c = numero && *numero <= kCodigosCFOP ? static_cast<int>(*numero) : 0;
        std::array<double, 8> valores{};
        // Packs direction 1's value kinds first, then direction 2's, matching the
        // entradas-then-saídas order of `kValores`.
        for (int d = 1; d <= kDirecoes; ++d)
            for (int tipo = 1; tipo <= kTiposValor; ++tipo)
                valores[static_cast<std::size_t>((d - 1) * kTiposValor + tipo - 1)] =
                    totais.Valor(tipo, d, c);
        EscreveLinha(saida, codigo, valores, somas);
    }
    // The total record sums the eight columns over every code record.
    AcrescentaCampo(saida, "TOT.", kLarguraCodigo);
    for (std::size_t i = 0; i < somas.size(); ++i)
        AcrescentaCampo(saida, TextoDecimal(somas[i]), kValores[i].largura);

    const auto caminho = pasta / kNomeTrabalhoCFOP;
    GravaArquivoAtomico(caminho, saida);
    return caminho;
}

void PaginaCFOP(Canvas& alvo, const EstadoRelatorio& estado, const DadosValidacao& dados) {
    // Column starts c1 to c10.
    constexpr std::array<double, 10> kC = {1, 6, 11, 23, 35, 46, 51, 63, 75, 86};
    constexpr double kDireita = 85;
    const double m = estado.margem_esquerda;

    ImprimeTituloComPagina(alvo, m, 2, "RELATÓRIO DE CFOP "_cp, m + 70, estado.pagina_atual,
                           estado.total_paginas);

    ImprimeIdentificacao(alvo, m, 3, m + kDireita, dados);
    alvo.Linha(m, 3, m + kDireita, 3);

    ImprimeEm(alvo, m + 18, 7, "E   N   T   R   A   D   A   S");
    ImprimeEm(alvo, m + 58, 7, "S     A     I     D     A     S");
    constexpr std::array<std::string_view, 9> kCabecalhos = {
        "CFOP",        "QTD", "  Valor Contábil"_cp, "  Base de Cálculo"_cp,
        "       ICMS", "QTD", "  Valor Contábil"_cp, "  Base de Cálculo"_cp,
        "        ICMS"};
    for (std::size_t i = 0; i < kCabecalhos.size(); ++i)
        ImprimeEm(alvo, m + kC[i], 8, kCabecalhos[i]);

    std::size_t linhas = 0;
    std::string pagina;
    // With no pages or page 0, no record is read, and only the headings and an empty grid are
    // drawn.
    if (estado.total_paginas > 0 && estado.pagina_atual >= 1) {
        std::ifstream entrada(estado.fonte, std::ios::binary);
        // Page n starts after the records of the n − 1 pages before it.
        entrada.seekg(static_cast<std::streamoff>(static_cast<std::uintmax_t>(estado.pagina_atual - 1) *
                                                  kLinhasCFOPPorPagina * kTamanhoLinhaCFOP));
        pagina.resize(kLinhasCFOPPorPagina * kTamanhoLinhaCFOP);
        // A seek past the end of the file leaves the stream failed, so nothing is read and no
        // lines are drawn.
        if (entrada) entrada.read(pagina.data(), static_cast<std::streamsize>(pagina.size()));
        // The last page may be short; integer division drops a trailing partial record.
        linhas = entrada.bad() ? 0 : static_cast<std::size_t>(entrada.gcount()) / kTamanhoLinhaCFOP;
    }
    for (std::size_t k = 1; k <= linhas; ++k) {
        const std::string_view linha =
            std::string_view(pagina).substr((k - 1) * kLarguraLinha, kLarguraLinha);
        const auto valor = [linha](std::size_t i) {
            return linha.substr(kValores[i].inicio, kValores[i].largura);
        };
        const double y = 8 + static_cast<double>(k);
        ImprimeEm(alvo, m + kC[0], y, CodigoMostrado(linha.substr(0, kLarguraCodigo)));
        // Entradas: count at c2, amounts ending before c4, c5 and c6; saídas: count at c6, amounts before c8,
        // c9 and c10.
        for (std::size_t d = 0; d < 2; ++d) {
            // The count fills its cell up to one column before the next column start; the three
            // amounts are right-aligned in the cells that follow.
            ImprimeNaCelula(alvo, m + kC[1 + 4 * d], y, ContagemMostrada(valor(4 * d)),
                            m + kC[2 + 4 * d] - 1);
            for (std::size_t j = 1; j <= 3; ++j)
                ImprimeValorADireita(alvo, m + kC[1 + 4 * d + j] - 1, m + kC[2 + 4 * d + j], y,
                                     LeTextoDecimal(valor(4 * d + j)));
        }
    }

    const double fim = static_cast<double>(linhas) + 9;
    for (double y = 7; y <= fim; ++y)
        alvo.Linha(m, y, m + kDireita, y);
    for (const double x : {0.0, 45.0, kDireita})
        alvo.Linha(m + x, 7, m + x, fim);
    for (const double x : {5.0, 10.0, 22.0, 34.0, 50.0, 62.0, 74.0})
        alvo.Linha(m + x, 8, m + x, fim);
}

} // namespace quivelar
