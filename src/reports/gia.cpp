/*
 * Builds and draws the GIA summary, one page per month. PreparaGIA walks the months between two
 * fields of registro10, computes each month with CalculaMesGIA and writes one fixed-width record
 * per month to the work file. PaginaGIA seeks the record of the current page, parses it back and
 * draws the fixed table of QuadroGIA rows. Both functions share the record layout: a 9-column
 * month text, then 13 columns per entry of kLinhasGIA. The static_assert ties that layout to
 * kTamanhoMesGIA.
 */
#include "reports/gia.h"

#include <array>
#include <cstdio>
#include <fstream>
#include <optional>
#include <string>

#include "base/arquivo.h"
#include "base/cp1252.h"
#include "reports/desenho.h"
#include "reports/formato.h"
#include "reports/gia_valores.h"
#include "reports/identificacao.h"
#include "reports/pagina.h"
#include "validation/framework/numero.h"

namespace quivelar {

namespace {

constexpr std::size_t kLarguraMes = 9;
constexpr std::size_t kLarguraValor = 13;
static_assert(kLarguraMes + kLinhasGIA.size() * kLarguraValor == kTamanhoMesGIA);

// "MM / AAAA".
std::string TextoMes(int mes) {
    std::array<char, 16> texto{};
    // The number is AAAAMM: the remainder by 100 is the month and the quotient is the year. The 16
    // bytes hold the 9 characters a six-digit number gives.
    std::snprintf(texto.data(), texto.size(), "%02d / %04d", mes % 100, mes / 100);
    return texto.data();
}

// A month of the work file as the page reads it: its text, and its values by GIA line number.
struct MesGIA {
    std::string texto;
    ValoresGIA valores;
};

// Record `pagina` of the work file; empty when the file has no such record.
std::optional<MesGIA> LeMes(const std::filesystem::path& fonte, std::int32_t pagina) {
    if (pagina < 1) return std::nullopt;
    std::ifstream entrada(fonte, std::ios::binary);
    // The offset is computed in uintmax_t so that a large page number times the record size does
    // not overflow int32_t.
    entrada.seekg(static_cast<std::streamoff>(static_cast<std::uintmax_t>(pagina - 1) * kTamanhoMesGIA));
    std::string registro(kTamanhoMesGIA, ' ');
    // A page past the last record, or a file that cannot be opened, fails the seek or the read and
    // yields no month.
    if (!entrada || !entrada.read(registro.data(), static_cast<std::streamsize>(registro.size())))
        return std::nullopt;
    MesGIA mes{registro.substr(0, kLarguraMes), {}};
    for (std::size_t i = 0; i < kLinhasGIA.size(); ++i)
        mes.valores.Linha(kLinhasGIA[i]) =
            LeTextoDecimal(std::string_view(registro).substr(kLarguraMes + i * kLarguraValor, kLarguraValor));
    return mes;
}

} // namespace

std::filesystem::path PreparaGIA(const std::filesystem::path& pasta, const DadosValidacao& dados) {
    const auto inicial = LeInteiro(dados.registro10.Campo(108, 6));
    const auto final = LeInteiro(dados.registro10.Campo(116, 6));
    std::string saida;
    // If either field does not read as a number, no month is written, but the work file is still
    // written, empty.
    if (inicial && final)
        for (auto mes = static_cast<int>(*inicial); mes <= *final; ++mes) {
            // Month 13 of a year is moved to month 1 of the next: 1213 + 88 = 1301.
            if (mes % 100 == 13) mes += 88;
            const ValoresGIA valores = CalculaMesGIA(dados, mes);
            AcrescentaCampo(saida, TextoMes(mes), kLarguraMes);
            for (const int linha : kLinhasGIA)
                AcrescentaCampo(saida, TextoDecimal(valores.Linha(linha)), kLarguraValor);
        }
    // The file holds one kTamanhoMesGIA record per month, in month order, so page n is record n.
    const auto caminho = pasta / kNomeTrabalhoGIA;
    GravaArquivoAtomico(caminho, saida);
    return caminho;
}

void PaginaGIA(Canvas& alvo, const EstadoRelatorio& estado, const DadosValidacao& dados) {
    // Column starts c1 to c10.
    constexpr std::array<double, 10> kC = {1, 16, 19, 33, 36, 50, 53, 67, 70, 84};
    constexpr double kDireita = 83;
    const double m = estado.margem_esquerda;

    ImprimeTituloComPagina(alvo, m + 1, 1, "RESUMO DA GIA", m + 70, estado.pagina_atual,
                           estado.total_paginas);
    alvo.Linha(m, 2, m + kDireita, 2);
    ImprimeIdentificacao(alvo, m, 2, m + kDireita, dados);

    const std::optional<MesGIA> mes =
        estado.total_paginas > 0 ? LeMes(estado.fonte, estado.pagina_atual) : std::nullopt;
    alvo.DefineNegrito(true);
    ImprimeEm(alvo, m, 8, "MÊS/ANO de Referência:"_cp);
    if (mes) ImprimeEm(alvo, m + 17, 8, mes->texto);
    alvo.DefineNegrito(false);

    ImprimeEm(alvo, m + kC[0], 9, "08 - VALORES FISCAIS");
    ImprimeEm(alvo, m + kC[0], 10, "OPERAÇÕES E"_cp);
    ImprimeEm(alvo, m + kC[2], 10, "             VALORES DAS ENTRADAS");
    ImprimeEm(alvo, m + kC[6], 10, "              VALORES DAS SAÍDAS"_cp);
    ImprimeEm(alvo, m + kC[0], 11, "PRESTAÇÕES"_cp);
    ImprimeEm(alvo, m + kC[1], 11, "         Valor Contábil"_cp);
    ImprimeEm(alvo, m + kC[3], 11, "       Valor Base Cálculo"_cp);
    ImprimeEm(alvo, m + kC[5], 11, "         Valor Contábil"_cp);
    ImprimeEm(alvo, m + kC[7], 11, "       Valor Base Cálculo"_cp);

    // Each row: the label, then each line's number at the start of its cell and its amount at the cell's end.
    double y = 12;
    for (const LinhaQuadroGIA& linha : QuadroGIA()) {
        ImprimeEm(alvo, m + kC[0], y, linha.rotulo);
        const std::array<int, 4> numeros = {linha.entradas_contabil, linha.entradas_base,
                                            linha.saidas_contabil, linha.saidas_base};
        for (std::size_t i = 0; i < numeros.size(); ++i) {
            // A zero line number leaves its cell empty, with no number and no amount.
            if (numeros[i] == 0) continue;
            ImprimeEm(alvo, m + kC[1 + 2 * i], y, std::to_string(numeros[i]));
            // For i = 0, the number goes at column 16, and the amount sits between the edge line
            // at 18 (kC[2] - 1, where a vertical line is drawn) and column 33, ending at 31.5.
            ImprimeValorADireita(alvo, m + kC[2 + 2 * i] - 1, m + kC[3 + 2 * i], y,
                                 mes ? mes->valores.Linha(numeros[i]) : 0);
        }
        ++y;
    }

    constexpr double kFim = 21;
    for (const double linha : {9.0, 10.0, 12.0, 13.0, 14.0, 15.0, 16.0, 17.0, 18.0, 19.0, 20.0, kFim})
        alvo.Linha(m, linha, m + kDireita, linha);
    alvo.Linha(m + 15, 11, m + kDireita, 11);
    const std::array<std::pair<double, double>, 10> kVerticais = {{{0, 9},
                                                                   {kDireita, 9},
                                                                   {15, 10},
                                                                   {49, 10},
                                                                   {32, 11},
                                                                   {66, 11},
                                                                   {18, 12},
                                                                   {35, 12},
                                                                   {52, 12},
                                                                   {69, 12}}};
    // Each vertical line runs from its starting row down to kFim. The later starting rows keep the
    // header's merged cells open.
    for (const auto& [x, inicio] : kVerticais)
        alvo.Linha(m + x, inicio, m + x, kFim);

    ImprimeNegrito(alvo, m, 24, "ATENÇÃO: Este recibo não vale como comprovante de entrega de GIA/ICMS."_cp);
}

} // namespace quivelar
