// Generated valid files of the older layout generations, spoiled in one field of one record, through the
// whole validation: the findings of that line carry the generation's own texts and positions where its rules
// differ from the reference ones. One table per group of records.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "gerador.h"
#include "support/achado.h"
#include "support/execucao_validacao.h"

namespace quivelar {

namespace {

// A valid file of one older generation, and a day of its period the header's rules take for today.
struct Antigo {
    // Generation number handed to the generator; `validador` is the generation the validation
    // itself runs with.
    int geracao;
    // Handed to the generator; the G1 file uses '1', and the type-10 case at column 124 shows a
    // '2' is refused there.
    char convenio;
    int inicio; // AAAAMM, one month
    Geracao validador;
    DataHora hoje;
};
// kG2de2002 is a second-generation file of June 2002, beside kG2 of May 2003, so that the CFOP
// case can tell the two periods apart; each `hoje` is the last day of its period's year.
constexpr Antigo kG1{1, '1', 200207, Geracao::G1, {2002, 12, 31}};
constexpr Antigo kG2{2, '2', 200305, Geracao::G2, {2003, 12, 31}};
constexpr Antigo kG2de2002{2, '2', 200206, Geracao::G2, {2002, 12, 31}};
constexpr Antigo kG3{3, '2', 200411, Geracao::G3, {2004, 12, 31}};

// A fixed seed and line count, so each table spoils a file whose record types and columns the
// expected findings are written against.
std::string Gera(const Antigo& a) {
    return gerador::GeraTexto({.linhas = 600,
                               .semente = 5,
                               .inicio = a.inicio,
                               .meses = 1,
                               .geracao = a.geracao,
                               .convenio = a.convenio});
}

// The record type as the tests name it: type 60 with its sub-type.
std::string TipoDaLinha(std::string_view linha) {
    // Takes three characters for type 60 and two for the rest: "60A" stays "60A", while "50" stays
    // "50"; Aplica passes just the first three characters of a line.
    return std::string(linha.substr(0, linha.substr(0, 2) == "60" ? 3 : 2));
}

// `texto` put at `coluna` of the first line of type `tipo`.
struct Estrago {
    // Points at one of the kG constants above.
    const Antigo* arquivo;
    std::string_view tipo; // "10", "50", "60A"...
    int coluna;
    std::string_view texto;
    std::vector<teste::Achado> achados; // of that line; the line number is filled in
    // Left empty, no message box may be shown at all.
    std::string_view caixa = {};        // a line of the one message box shown, if any
};

// Applies `e` and returns the findings of the spoiled line, with the lines of the messages shown.
struct Resultado {
    // Counted from 1, as the findings number their lines.
    int linha = 0;
    std::vector<teste::Achado> achados;
    std::vector<std::vector<std::string>> caixas;
};
// Finds the first line of the spoiled type, overwrites the field in place and runs the whole
// validation on the result.
Resultado Aplica(const Estrago& e) {
    std::string texto = Gera(*e.arquivo);
    Resultado r;
    std::size_t inicio = 0;
    // Each step moves `inicio` just past the next line feed, so `r.linha` counts the lines passed;
    // the loop stops at the first line whose type matches.
    for (r.linha = 1; inicio < texto.size(); ++r.linha, inicio = texto.find('\n', inicio) + 1)
        if (TipoDaLinha(std::string_view(texto).substr(inicio, 3)) == e.tipo) break;
    // Reached when the text ran out before any line of that type.
    if (inicio >= texto.size()) {
        ADD_FAILURE() << "no line of type " << e.tipo;
        return r;
    }
    // Columns are 1-based: column 31 of a line at offset `inicio` is byte `inicio + 30`.
    const std::size_t campo = inicio + static_cast<std::size_t>(e.coluna) - 1;
    // A text the field already holds would change nothing, and the case would pass without testing
    // anything.
    EXPECT_NE(texto.substr(campo, e.texto.size()), e.texto) << "the field holds it already";
    // The same number of bytes is replaced, so no line moves and the line number found stays
    // right.
    texto.replace(campo, e.texto.size(), e.texto);
    teste::ExecucaoValidacao execucao;
    execucao.relogio.agora = e.arquivo->hoje;
    // A single spoiled field is expected to give findings, not to stop the run.
    EXPECT_TRUE(execucao.Valida(texto, e.arquivo->validador));
    // Findings on any other line are ignored, so only what the spoiled field causes is compared.
    for (const auto& a : teste::Achados(execucao.Criticas()))
        if (a.linha == r.linha) r.achados.push_back(a);
    for (const auto& m : execucao.interacao.mensagens)
        r.caixas.push_back(m.linhas);
    return r;
}

// Compares each case's findings and message boxes with what the table expects, naming the case by
// generation, type, column and text.
void Confere(const std::vector<Estrago>& estragos) {
    for (const Estrago& e : estragos) {
        const Resultado r = Aplica(e);
        std::vector<teste::Achado> esperados = e.achados;
        for (auto& a : esperados) {
            a.linha = r.linha;
            // Findings carry the two-character record type, so cases on "60A" and "60M" both
            // expect "60".
            a.tipo = std::string(e.tipo.substr(0, 2));
        }
        const std::string caso = "G" + std::to_string(e.arquivo->geracao) + " " + std::string(e.tipo) + " " +
                                 std::to_string(e.coluna) + " '" + std::string(e.texto) + "'";
        EXPECT_EQ(r.achados, esperados) << caso;
        // With a line given, exactly one box must be shown and hold that line among its lines.
        if (e.caixa.empty()) {
            EXPECT_TRUE(r.caixas.empty()) << caso;
        } else {
            ASSERT_EQ(r.caixas.size(), 1U) << caso;
            EXPECT_NE(std::find(r.caixas[0].begin(), r.caixas[0].end(), e.caixa), r.caixas[0].end()) << caso;
        }
    }
}

// A finding of kind 'R' over positions `inicio` to `fim`; line and type are left for Confere to
// fill.
teste::Achado R(int inicio, int fim, std::string texto) {
    return {'R', 0, "", inicio, fim, std::move(texto)};
}
// The same as R, with kind 'A'.
teste::Achado A(int inicio, int fim, std::string texto) {
    return {'A', 0, "", inicio, fim, std::move(texto)};
}

// The common tail of the leading-blank text, positions of the field excepted.
constexpr std::string_view kBranco = "inicia com branco (veja subitem 5.2.2 do AnexoVI-RICMS/TV).";

// For example, Branco("Bairro ") gives "Bairro inicia com branco (veja ...)".
std::string Branco(std::string_view campo) {
    return std::string(campo) + std::string(kBranco);
}

} // namespace

// The same blank at column 64 of type 11 is worded as a leading blank in G1 but as an invalid
// character in G2.
TEST(ArquivoAntigoEstragado, Registros10e11) {
    Confere({
        {&kG1, "10", 31, " ", {R(31, 65, Branco("Nome do Contribuinte "))}},
        {&kG1,
         "10",
         124,
         "2",
         {R(124, 124,
            "Código da Identificação do Convênio ('2') inválido (veja subitem 9.1.1 do AnexoVI-RICMS/TV).")}},
        {&kG1, "11", 64, " ", {R(64, 78, Branco("Bairro "))}},
        {&kG2,
         "11",
         64,
         " ",
         {R(64, 78, "Bairro inicia com caracter inválido (veja subitem 11.1.9 do AnexoVI-RICMS/TV):")}},
    });
}

// The malformed Valor Total in G2 also expects one message box, holding the line that names the
// field and its positions.
TEST(ArquivoAntigoEstragado, Registro50) {
    Confere({
        {&kG1, "50", 43, " 1", {R(43, 45, Branco("Série "))}},
        {&kG1,
         "50",
         41,
         "03",
         {R(41, 42,
            "Modelo '03' só é permitido para nota emitida até 29/02/1996 (veja subitem 2.2.1 do "
            "AnexoVI-RICMS/TV).")}},
        {&kG1,
         "50",
         126,
         "X",
         {R(126, 126,
            "Situação da Nota Fiscal ('X') inválida (veja subitem 11.1.14 do AnexoVI-RICMS/TV)(veja subitem "
            "11.1.14 do AnexoVI-RICMS/TV).")}},
        {&kG3,
         "50",
         41,
         "55",
         {R(41, 42,
            "Modelo ('55') inválido para este tipo de registro (veja subitem 7.1.3 do AnexoVI-RICMS/TV).")}},
        {&kG2,
         "50",
         57,
         "0000000000X00",
         {R(57, 69,
            "Valor Total ('0000000000X00') em formato inválido (veja subitens 5.2.1 e 5.3.1 do "
            "AnexoVI-RICMS/TV).")},
         "   Registro tipo 50 campo Valor Total (posição 57 a 69): "},
    });
}

// The first type-50 record of these files is a sale inside the state, CFOP 5102 (512 in the code-1 file).
TEST(ArquivoAntigoEstragado, CFOPDeTresAlgarismos) {
    // "0512" passes in the June 2002 file and is refused in May 2003, both second generation; in
    // G1 the CFOP is three digits at column 54.
    Confere({
        {&kG2de2002, "50", 52, "0512", {}},
        {&kG2,
         "50",
         52,
         "0512",
         {R(52, 55, "CFOP ('0512') inválido (veja artigo 5º e anexo do Convênio SINIEF S/N de 15.12.70).")}},
        {&kG3, "50", 52, "5108", {}},
        {&kG1,
         "50",
         54,
         "598",
         {R(54, 56, "CFOP ('598') inválido (veja artigo 5º e anexo do Convênio SINIEF S/N de 15.12.70).")}},
    });
}

// The same 'X' at column 97 of type 53 gives nothing in G1, an 'A' finding in G2 and an 'R'
// finding in G3.
TEST(ArquivoAntigoEstragado, Registros51e53) {
    Confere({
        {&kG1,
         "51",
         45,
         "999999",
         {R(3, 53,
            "Não foi encontrado Registro Tipo 50 com informações iguais as informadas nos campos 02 a 09.")}},
        {&kG3, "51", 93, "X", {}},
        {&kG1, "53", 97, "X", {}},
        {&kG2, "53", 97, "X", {A(97, 126, "As posições de 97 a 126 devem ser preenchidas com brancos.")}},
        {&kG3,
         "53",
         97,
         "X",
         {R(97, 97,
            "Conteúdo da Antecipação Tributária ('X') em formato inválido (veja subitens 5.2.1 e 5.3.1 do "
            "AnexoVI-RICMS/TV).")}},
    });
}

// A leading blank in the product code gives two findings on one line, the second because no
// type-75 record holds that code; UF "TV" in type 55 is refused in G1 only.
TEST(ArquivoAntigoEstragado, Registros54e55) {
    Confere({
        {&kG1,
         "54",
         33,
         "993",
         {R(33, 35, "Número do Item ('993') inválido (veja subitem 14.1.5 do AnexoVI-RICMS/TV).")}},
        {&kG1,
         "54",
         36,
         " ABC          ",
         {R(36, 49,
            "Código do Produto ou Serviço (' ABC          ') inicia com branco (veja subitem 5.2.2 do "
            "AnexoVI-RICMS/TV)."),
          R(36, 49,
            "Não foi encontrado Registro Tipo 75 com informações iguais às do campo 9 (código do produto ou "
            "serviço= ' ABC          ').")}},
        {&kG1,
         "55",
         41,
         "TV",
         {R(41, 42, "UF Favorecida ('TV') não pode ser igual ao informado no registro tipo 10.")}},
        {&kG1,
         "55",
         97,
         "0000000000000000000000",
         {R(97, 118,
            "Número da Autenticação Bancária na GNRE não pode ser zero ('0000000000000000000000') , a "
            "informação é obrigatória.")}},
        {&kG1, "55", 119, "X", {A(119, 126, "As posições de 119 a 126 devem ser preenchidas com brancos.")}},
        {&kG2, "55", 41, "TV", {}},
    });
}

// TipoDaLinha lets a case aim at the first 60A or the first 60M line rather than the first type-60
// line.
TEST(ArquivoAntigoEstragado, Registros60) {
    Confere({
        {&kG1,
         "60A",
         15,
         "XX  ",
         {R(15, 18,
            "Situação Tributária/Alíquota ('XX  ') inválido (veja subitem 16.2.4 do AnexoVI-RICMS/TV).")}},
        {&kG1,
         "60M",
         30,
         "99",
         {R(30, 31,
            "Modelo do Documento Fiscal ('99') inválido para este tipo de registro (veja subitem 16.1.1.5 do "
            "AnexoVI-RICMS/TV).")}},
        {&kG1, "60M", 82, "X", {A(82, 126, "As posições de 82 a 126 devem ser preenchidas com brancos.")}},
        {&kG1,
         "60M",
         12,
         "000",
         {R(12, 14, "Número da Máquina não pode ser zero ('000') , a informação é obrigatória.")}},
    });
}

// Model "07" in type 61 passes in G1 and is refused in G2.
TEST(ArquivoAntigoEstragado, Registro61) {
    Confere({
        {&kG1, "61", 39, "07", {}},
        {&kG2,
         "61",
         39,
         "07",
         {R(39, 40,
            "Modelo ('07') inválido para este tipo de registro (veja subitem 7.1.3 do AnexoVI-RICMS/TV).")}},
        {&kG1, "61", 44, " ", {R(44, 45, Branco("Subsérie "))}},
    });
}

// Type 71 checks its trailing blanks, its subseries and, in G3, a model outside '01' and '04'.
TEST(ArquivoAntigoEstragado, Registros70e71) {
    Confere({
        {&kG1,
         "70",
         41,
         "01",
         {R(41, 42,
            "Modelo ('01') inválido para este tipo de registro (veja subitem 7.1.10 do AnexoVI-RICMS/TV).")}},
        {&kG1, "70", 44, " 1", {R(44, 45, Branco("Subsérie "))}},
        {&kG1, "71", 116, "X", {A(116, 126, "As posições de 116 a 126 devem ser preenchidas com brancos.")}},
        {&kG1, "71", 94, " 1", {R(94, 95, Branco("Subsérie da Nota Fiscal "))}},
        {&kG3, "71", 90, "55", {R(90, 91, "Modelo ('55') inválido, os permitidos são '01' e '04'.")}},
    });
}

// A type-75 code that no type-54 record uses is reported on the type-75 line; CFOP "5108" in type
// 76 is refused in G3.
TEST(ArquivoAntigoEstragado, Registros75e76) {
    Confere({
        {&kG1,
         "75",
         19,
         "0000000000001 ",
         {R(19, 31,
            "Não foi encontrado Registro Tipo 54 com informação igual ao campo 4 (código do produto ou "
            "serviço= '0000000000001 ').")}},
        {&kG3,
         "76",
         47,
         "5108",
         {R(47, 50, "CFOP ('5108') inválido (veja artigo 5º e anexo do Convênio SINIEF S/N de 15.12.70).")}},
    });
}

} // namespace quivelar
