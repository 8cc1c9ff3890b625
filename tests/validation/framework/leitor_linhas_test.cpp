#include "validation/framework/leitor_linhas.h"

#include <gtest/gtest.h>

#include <fstream>

#include "support/pasta_temporaria.h"

namespace quivelar {

namespace {

// Every line of `conteudo` as (its first 126 characters, its length).
std::vector<std::pair<std::string, std::size_t>> Linhas(const teste::PastaTemporaria& pasta,
                                                        std::string_view conteudo) {
    LeitorLinhas leitor;
    leitor.Abre(pasta.Grava("f.txt", conteudo));
    std::vector<std::pair<std::string, std::size_t>> linhas;
    while (!leitor.Fim()) {
        const auto l = leitor.Proxima();
        linhas.emplace_back(std::string(l.inicio), l.comprimento);
    }
    return linhas;
}

} // namespace

TEST(LeitorLinhas, LineEnds) {
    teste::PastaTemporaria pasta;
    using L = std::vector<std::pair<std::string, std::size_t>>;
    struct Caso {
        std::string conteudo;
        L esperado;
    };
    const Caso casos[] = {
        {"", {}},
        {"\r\n", {{"", 0}}},
        {"\r", {{"", 0}}},
        {"ab", {{"ab", 2}}}, // end of file ends a line
        {"ab\r\ncd\r\n", {{"ab", 2}, {"cd", 2}}},
        {"ab\rcd", {{"ab", 2}, {"cd", 2}}}, // CR alone ends a line
        {"ab\ncd\n", {{"ab\ncd\n", 6}}},    // LF alone does not
        {"\r\n\r\n", {{"", 0}, {"", 0}}},
        {"a\r\r\nb", {{"a", 1}, {"", 0}, {"b", 1}}},
        {std::string("a\0b\r\n", 5), {{std::string("a\0b", 3), 3}}},
    };
    for (const auto& c : casos)
        EXPECT_EQ(Linhas(pasta, c.conteudo), c.esperado) << c.conteudo;
}

TEST(LeitorLinhas, KeepsOnlyTheFirst126ColumnsOfALongLine) {
    teste::PastaTemporaria pasta;
    std::string longa(200, 'x');
    longa[125] = 'y';
    const auto linhas = Linhas(pasta, longa + "\r\nz");
    ASSERT_EQ(linhas.size(), 2u);
    EXPECT_EQ(linhas[0].first, std::string(125, 'x') + "y");
    EXPECT_EQ(linhas[0].second, 200u);
}

TEST(LeitorLinhas, ACarriageReturnWithinARecordsWidthEndsTheLineThere) {
    // A carriage return after 126 columns, and another one earlier, at every column of the line.
    teste::PastaTemporaria pasta;
    for (std::size_t coluna = 0; coluna < 126; ++coluna) {
        std::string linha(126, 'x');
        linha[coluna] = '\r';
        const auto linhas = Linhas(pasta, linha + "\r\nz");
        ASSERT_EQ(linhas.size(), 3u) << coluna;
        EXPECT_EQ(linhas[0].second, coluna);
        EXPECT_EQ(linhas[1].second, 125 - coluna);
        EXPECT_EQ(linhas[2].first, "z");
    }
    const auto linhas = Linhas(pasta, std::string(126, 'x') + "\r\n" + std::string(126, 'y') + "\r");
    ASSERT_EQ(linhas.size(), 2u);
    EXPECT_EQ(linhas[0], std::make_pair(std::string(126, 'x'), std::size_t{126}));
    EXPECT_EQ(linhas[1], std::make_pair(std::string(126, 'y'), std::size_t{126}));
}

TEST(LeitorLinhas, LineEndSplitAcrossReadBlocks) {
    // Put the CR as the last byte of the first block read and the LF first in the next, and a line that spans
    // the boundary.
    teste::PastaTemporaria pasta;
    constexpr std::size_t kBloco = LeitorLinhas::kTamanhoBloco;
    std::string conteudo(kBloco - 1, 'a');
    conteudo += "\r\nb";
    conteudo += std::string(kBloco, 'c');
    const auto linhas = Linhas(pasta, conteudo);
    ASSERT_EQ(linhas.size(), 2u);
    EXPECT_EQ(linhas[0].second, kBloco - 1);
    EXPECT_EQ(linhas[1].second, kBloco + 1);
    EXPECT_EQ(linhas[1].first.substr(0, 2), "bc");
}

TEST(LeitorLinhas, ThePositionIsWhereTheNextLineStarts) {
    teste::PastaTemporaria pasta;
    constexpr std::size_t kBloco = LeitorLinhas::kTamanhoBloco;
    const std::string atravessa = std::string(kBloco - 1, 'a') + "\r\nb";
    struct Caso {
        std::string conteudo;
        std::uint64_t inicio;
        std::vector<std::uint64_t> posicoes; // after each line
    };
    const Caso casos[] = {
        {"ab\r\ncd\rx", 0, {4, 7, 8}},
        {"ab\r\ncd\r\nef", 4, {8, 10}},
        {atravessa, 0, {kBloco + 1, kBloco + 2}}, // the line end split between two blocks
    };
    for (const auto& c : casos) {
        LeitorLinhas leitor;
        leitor.AbreTrecho(pasta.Grava("f.txt", c.conteudo), c.inicio, c.conteudo.size());
        EXPECT_EQ(leitor.Posicao(), c.inicio);
        std::vector<std::uint64_t> posicoes;
        while (!leitor.Fim()) {
            (void)leitor.Proxima();
            posicoes.push_back(leitor.Posicao());
        }
        EXPECT_EQ(posicoes, c.posicoes) << c.conteudo.substr(0, 12);
    }
}

} // namespace quivelar
