// The generator judged from its output alone: bytes, layout, order, totals, check digits and cross-references
// are read back from the text it writes, with formulas written here independently of the generator; then the
// real validator runs over a generated file.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "base/cp1252.h"
#include "base/progresso.h"
#include "gerador.h"
#include "support/interacao_roteirizada.h"
#include "support/pasta_temporaria.h"
#include "validation/framework/critica.h"
#include "validation/framework/validacao.h"

namespace quivelar::gerador {
namespace {

// Every other option keeps its default: generation 4, a 12-month period from 202501.
std::string Gera(std::int64_t linhas, std::uint64_t semente, double falhas = 0,
                 Perfil perfil = Perfil::PADRAO) {
    return GeraTexto({.linhas = linhas, .semente = semente, .falhas = falhas, .perfil = perfil});
}

// The lines of a text whose every line ends in CR LF.
std::vector<std::string_view> Linhas(std::string_view texto) {
    std::vector<std::string_view> linhas;
    // The text is split at each CR LF. A tail with no CR LF is dropped, and two CR LFs in a row
    // give an empty view, which is how the empty-line fault shows up.
    for (std::size_t inicio = 0; inicio < texto.size();) {
        const std::size_t fim = texto.find("\r\n", inicio);
        if (fim == std::string_view::npos) break;
        linhas.push_back(texto.substr(inicio, fim - inicio));
        inicio = fim + 2;
    }
    return linhas;
}

// A field by 1-based column and width.
std::string_view C(std::string_view linha, int coluna, int largura) {
    // Column 1 is index 0. For example, C(l, 31, 8) reads indexes 30 to 37. A width running past
    // the end is clipped by substr.
    return linha.substr(static_cast<std::size_t>(coluna - 1), static_cast<std::size_t>(largura));
}
// Type 60 records keep their third character, so 60M, 60A and 60R are told apart. Every other type
// is its first two characters.
std::string T(std::string_view linha) {
    std::string tipo(linha.substr(0, 2));
    return tipo == "60" ? tipo + linha[2] : tipo;
}
std::string_view SemBrancosFinais(std::string_view s) {
    // When the text is all blanks, find_last_not_of gives npos, and npos + 1 wraps to 0, so the
    // result is empty.
    return s.substr(0, s.find_last_not_of(' ') + 1);
}
int Dig(std::string_view s, std::size_t i) {
    return s[i] - '0';
}

// Check digits by the textbook formulas: weights 2 to 9 from the right for a CNPJ, 10 or 11 down to 2 for a
// CPF.
bool CNPJValido(std::string_view c) {
    // `dv(n)` weighs the first n digits from the right, 2 to 9 and then 2 again. A remainder of 0
    // or 1 gives 0. dv(12) checks index 12, and dv(13) also covers that first check digit.
    auto dv = [&](std::size_t n) {
        int soma = 0, peso = 2;
        for (std::size_t i = n; i-- > 0; peso = peso == 9 ? 2 : peso + 1)
            soma += Dig(c, i) * peso;
        return soma % 11 < 2 ? 0 : 11 - soma % 11;
    };
    return dv(12) == Dig(c, 12) && dv(13) == Dig(c, 13);
}
bool CPFValido(std::string_view c) {
    // For n = 9 the weights run from 10 down to 2 across the digits. `soma * 10 % 11 % 10` turns a
    // result of 10 into 0.
    auto dv = [&](std::size_t n) {
        int soma = 0;
        for (std::size_t i = 0; i < n; ++i)
            soma += Dig(c, i) * static_cast<int>(n + 1 - i);
        return soma * 10 % 11 % 10;
    };
    return c.size() == 11 && dv(9) == Dig(c, 9) && dv(10) == Dig(c, 10);
}
// Multiplies the leading digits of `s` by the weights in order. The number of weights sets how
// many digits are read.
int Pesos(std::string_view s, std::initializer_list<int> pesos) {
    int soma = 0;
    std::size_t i = 0;
    for (const int p : pesos)
        soma += Dig(s, i++) * p;
    return soma;
}
// Ten digits with no leading zero. The check digits sit at indexes 8 and 9, and the rule for a
// remainder below 2 is the same as for a CNPJ.
bool IETarvena(std::string_view ie) {
    auto dv = [](int soma) { return soma % 11 < 2 ? 0 : 11 - soma % 11; };
    return ie.size() == 10 && ie[0] != '0' && dv(Pesos(ie, {3, 2, 7, 6, 5, 4, 3, 2})) == Dig(ie, 8) &&
           dv(Pesos(ie, {4, 3, 2, 7, 6, 5, 4, 3, 2})) == Dig(ie, 9);
}
bool IESaoPaulo(std::string_view ie) {
    // Twelve digits. The first check digit, at index 8, uses the first eight digits. The second,
    // at index 11, uses the eleven digits before it. In both cases the remainder by 11 is reduced
    // mod 10.
    return ie.size() == 12 && Pesos(ie, {1, 3, 4, 5, 6, 7, 8, 10}) % 11 % 10 == Dig(ie, 8) &&
           Pesos(ie, {3, 2, 10, 9, 8, 7, 6, 5, 4, 3, 2}) % 11 % 10 == Dig(ie, 11);
}
// Minas Gerais: a zero put after the third digit, weights 1 and 2 alternating, digits of the products summed.
bool IEMinas(std::string_view ie) {
    if (ie.size() != 13) return false;
    // Three digits, then '0', then the next eight, giving 12 digits. The first check digit, at
    // index 11, is taken from these.
    const std::string com_zero = std::string(ie.substr(0, 3)) + "0" + std::string(ie.substr(3, 8));
    int soma = 0;
    for (std::size_t i = 0; i < 12; ++i) {
        const int p = Dig(com_zero, i) * (i % 2 == 0 ? 1 : 2);
        // A two-digit product adds its digits, so 7 × 2 = 14 counts as 1 + 4 = 5.
        soma += p / 10 + p % 10;
    }
    // The distance to the next multiple of 10, and 0 when `soma` already ends in 0.
    const int dv1 = (10 - soma % 10) % 10;
    // The second check digit covers the first twelve digits, including the first check digit.
    const int resto = Pesos(ie, {3, 2, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2}) % 11;
    return dv1 == Dig(ie, 11) && (resto < 2 ? 0 : 11 - resto) == Dig(ie, 12);
}

// A file of each mix, read back by the tests of its structure.
class GeradorTest : public ::testing::TestWithParam<NomePerfil> {
protected:
    void SetUp() override {
        // `linhas_` holds views into `texto_`, so `texto_` must stay a member and must not change
        // after this point.
        texto_ = Gera(3000, 42, 0, GetParam().perfil);
        linhas_ = Linhas(texto_);
    }
    [[nodiscard]] const std::vector<std::string_view>& L() const { return linhas_; }

private:
    std::string texto_;
    std::vector<std::string_view> linhas_;
};
// Each instance is named by the mix's `nome`, as in Perfis/GeradorTest.X/varejo.
INSTANTIATE_TEST_SUITE_P(Perfis, GeradorTest, ::testing::ValuesIn(kPerfis),
                         [](const auto& info) { return std::string(info.param.nome); });

TEST(Gerador, MesmaSementeDaOsMesmosBytesEOutraSementeOutros) {
    const std::string a = Gera(2000, 7);
    EXPECT_EQ(a, Gera(2000, 7));
    EXPECT_NE(a, Gera(2000, 8));
    // Spoiled files must be deterministic too: the same rate and seed give the same bytes.
    EXPECT_EQ(Gera(2000, 7, 0.02), Gera(2000, 7, 0.02));
}

TEST(Gerador, ArquivoGrandeTemExatamenteAsLinhasPedidas) {
    // Exact counts are asked for only at 3000 and 20000 lines, in every mix.
    for (const auto& [nome, perfil] : kPerfis)
        for (const std::int64_t n : {3000, 20000})
            EXPECT_EQ(Linhas(Gera(n, 3, 0, perfil)).size(), static_cast<std::size_t>(n)) << nome;
    // A tiny file still holds one record of each type, so it comes out longer than asked.
    EXPECT_GT(Linhas(Gera(10, 3)).size(), 10U);
}

TEST(Gerador, FalhasAtingemAFracaoPedidaDosRegistros) {
    // Both files share the seed and differ only in the fault rate, so their lines can be matched
    // up.
    const std::string valido = Gera(8000, 11), texto = Gera(8000, 11, 0.05);
    const auto validas = Linhas(valido);
    const auto com_falhas = Linhas(texto);
    // Faults draw from their own stream: the records are those of the valid file, some spoiled or moved.
    std::multiset<std::string_view> restantes(validas.begin(), validas.end());
    std::size_t estranhas = 0;
    for (const auto l : com_falhas) {
        const auto it = restantes.find(l);
        if (it == restantes.end())
            ++estranhas;
        else
            restantes.erase(it);
    }
    // 5 % of 8000 records is 400; out-of-order records are intact lines, so somewhat fewer are new.
    EXPECT_GT(estranhas, 250U);
    // The band around 400 leaves room for the random draw and for lines that are moved but not
    // changed.
    EXPECT_LT(estranhas, 550U);
    // An empty line, a line over 126 columns and a line of an unknown type must each show up at
    // least once.
    EXPECT_TRUE(std::any_of(com_falhas.begin(), com_falhas.end(), [](auto l) { return l.empty(); }));
    EXPECT_TRUE(std::any_of(com_falhas.begin(), com_falhas.end(), [](auto l) { return l.size() > 126; }));
    EXPECT_TRUE(std::any_of(com_falhas.begin(), com_falhas.end(),
                            [](auto l) { return C(l, 1, 2) == "XX" || C(l, 1, 2) == "57"; }));
    EXPECT_TRUE(texto.find("51O2") != std::string::npos || texto.find("5108") != std::string::npos);
}

// Each mix leans on its own records: invoices with few items, invoices with many, or cash registers.
TEST(Gerador, CadaPerfilTemASuaMistura) {
    // An inclusive range a measured ratio must fall in.
    struct Faixa {
        double minimo, maximo;
    };
    struct Caso {
        Perfil perfil;
        Faixa registros50;    // share of the lines
        Faixa itens_por_nota; // type-54 records per invoice
        Faixa ecf;            // share of the lines of types 60 and 61
    };
    const Caso casos[] = {
        {Perfil::PADRAO, {0.10, 0.14}, {3.5, 5.5}, {0.13, 0.18}},
        {Perfil::NOTAS, {0.23, 0.27}, {1.2, 2.0}, {0.13, 0.18}},
        {Perfil::ITENS, {0.10, 0.14}, {5.5, 7.5}, {0.04, 0.06}},
        {Perfil::VAREJO, {0.04, 0.07}, {2.5, 4.5}, {0.6, 0.7}},
    };
    for (const Caso& caso : casos) {
        const std::string texto = Gera(20000, 5, 0, caso.perfil);
        const auto linhas = Linhas(texto);
        std::set<std::string_view> notas;
        double registros50 = 0, itens = 0, ecf = 0;
        for (const auto l : linhas) {
            const std::string_view tipo = C(l, 1, 2);
            if (tipo == "50") {
                ++registros50;
                // Columns 3 to 51 identify one invoice. Items per invoice is then the number of
                // type-54 lines over the number of distinct keys.
                notas.insert(C(l, 3, 49)); // party, date, model, series and number
            }
            itens += tipo == "54" ? 1 : 0;
            ecf += tipo == "60" || tipo == "61" ? 1 : 0;
        }
        // `n` counts every line, header and totals included.
        const auto n = static_cast<double>(linhas.size());
        const auto dentro = [](double valor, Faixa f) { return valor >= f.minimo && valor <= f.maximo; };
        // Every profile in `casos` is in kPerfis, so the iterator that is dereferenced is never
        // end().
        const std::string_view perfil = std::find_if(kPerfis.begin(), kPerfis.end(), [&](auto p) {
                                            return p.perfil == caso.perfil;
                                        })->nome;
        EXPECT_TRUE(dentro(registros50 / n, caso.registros50)) << perfil << ": " << registros50 / n;
        EXPECT_TRUE(dentro(itens / static_cast<double>(notas.size()), caso.itens_por_nota))
            << perfil << ": " << itens / static_cast<double>(notas.size());
        EXPECT_TRUE(dentro(ecf / n, caso.ecf)) << perfil << ": " << ecf / n;
    }
}

// A cash register's number has three digits: a period of few days and many master records still numbers
// every register from 001 to 999, each day of sales with one to nine analytic records.
TEST(Gerador, CaixasNumeradosEmTresAlgarismosComUmANoveAnaliticosPorDia) {
    // February 2025 has 28 days. At 420000 lines of the VAREJO mix, the register numbers must use
    // up all of 001 to 999.
    const std::string texto =
        GeraTexto({.linhas = 420000, .semente = 4, .inicio = 202502, .meses = 1, .perfil = Perfil::VAREJO});
    std::map<std::string_view, int> analiticos; // by serial number and date
    std::set<std::string_view> numeros;
    for (const auto l : Linhas(texto)) {
        if (T(l) == "60M") {
            // emplace leaves a key already seen at its count, so a repeated master record does not
            // reset it.
            analiticos.emplace(C(l, 4, 28), 0);
            numeros.insert(C(l, 32, 3));
        }
        if (T(l) == "60A") ++analiticos[C(l, 4, 28)];
    }
    EXPECT_EQ(numeros.size(), 999U);
    EXPECT_FALSE(numeros.count("000"));
    // 28 days × 999 registers = 27972 keys, which means every register has a master record on
    // every day.
    EXPECT_EQ(analiticos.size(), 28U * 999U);
    for (const auto& [dia, n] : analiticos) {
        EXPECT_TRUE(n >= 1 && n <= 9) << dia << ": " << n;
    }
}

TEST(Gerador, OpcoesForaDaFaixaSaoRecusadas) {
    // The output is thrown away; only the exception matters here.
    const auto gera = [](Opcoes o) { GeraArquivo(o, [](std::string_view) {}); };
    EXPECT_THROW(gera({.linhas = 0}), std::invalid_argument);
    // For generation 4 the period must start from 200501.
    EXPECT_THROW(gera({.inicio = 200412}), std::invalid_argument);
    // Generation 3 with its usual code '3' ends at 200412.
    EXPECT_THROW(gera({.inicio = 200501, .geracao = 3}), std::invalid_argument);
    EXPECT_THROW(gera({.inicio = 200312, .geracao = 3}), std::invalid_argument);
    EXPECT_THROW(gera({.inicio = 200401, .geracao = 2}), std::invalid_argument);
    EXPECT_THROW(gera({.inicio = 200112, .geracao = 2}), std::invalid_argument);
    // Code '2' for generation 3 ends at 200503.
    EXPECT_THROW(gera({.inicio = 200504, .geracao = 3, .convenio = '2'}), std::invalid_argument);
    // Generation 2 has no entry with code '3'.
    EXPECT_THROW(gera({.inicio = 200301, .geracao = 2, .convenio = '3'}), std::invalid_argument);
    // Generation 1 is only 2002.
    EXPECT_THROW(gera({.inicio = 200301, .geracao = 1}), std::invalid_argument);
    EXPECT_THROW(gera({.geracao = 5}), std::invalid_argument);
    EXPECT_THROW(gera({.inicio = 202513}), std::invalid_argument);
    // Both 0 and 14 months are outside 1 to 13.
    EXPECT_THROW(gera({.meses = 14}), std::invalid_argument);
    EXPECT_THROW(gera({.falhas = 1.5}), std::invalid_argument);
}

TEST_P(GeradorTest, CadaLinhaTem126ColunasTerminadasEmCRLFSemCaracteresDeControle) {
    for (const auto l : L()) {
        // These are fault-free files, so each line must be exactly 126 columns long.
        ASSERT_EQ(l.size(), 126U) << l;
        EXPECT_TRUE(std::none_of(l.begin(), l.end(), [](char c) {
            return static_cast<unsigned char>(c) < 32;
        })) << l;
    }
}

TEST_P(GeradorTest, TiposVemNaOrdemDoArquivoComCadaTipoPresente) {
    // The order the record types must follow in the file. 60A is not listed because it shares its
    // master record's place.
    const std::vector<std::string> ordem = {"10", "11",  "50",  "51", "53", "54", "55",
                                            "56", "60M", "60R", "61", "70", "71", "74",
                                            "75", "76",  "77",  "85", "86", "88", "90"};
    auto posicao = [&](std::string tipo) {
        if (tipo == "60A") tipo = "60M"; // analytic records go with their master record
        // An unknown type gets ordem.size(), which the ASSERT_LT below reports.
        return std::find(ordem.begin(), ordem.end(), tipo) - ordem.begin();
    };
    std::set<std::string> vistos;
    for (std::size_t i = 0; i < L().size(); ++i) {
        vistos.insert(T(L()[i]));
        ASSERT_LT(posicao(T(L()[i])), static_cast<long>(ordem.size())) << L()[i];
        if (i > 0) {
            // Positions must never go down from one line to the next, though runs of one type may
            // repeat.
            ASSERT_LE(posicao(T(L()[i - 1])), posicao(T(L()[i]))) << "linha " << i + 1;
        }
    }
    // Every listed type appears at least once, and so does 60A.
    for (const auto& t : ordem)
        EXPECT_TRUE(vistos.count(t)) << t;
    EXPECT_TRUE(vistos.count("60A"));
}

TEST_P(GeradorTest, ChavesDeOrdemCrescemESemItensOuProdutosRepetidos) {
    // Builds the sort key of a line: its type, then the fields its records are ordered by. 60R
    // keys start with "602", so they fall between "55" and "61". Types with no key give an empty
    // string and are skipped.
    auto chave = [](std::string_view l) -> std::string {
        const std::string t = T(l);
        if (t == "50" || t == "51" || t == "53" || t == "55" || t == "61" || t == "70" || t == "71")
            return t + std::string(C(l, 31, 8));
        if (t == "60R") return "602" + std::string(C(l, 4, 6)) + std::string(C(l, 10, 14));
        if (t == "74") return "74" + std::string(C(l, 3, 22));
        if (t == "88")
            return "88" + std::string(C(l, 6, 14)) + std::string(C(l, 22, 9)) + std::string(C(l, 38, 3));
        if (t == "54")
            return "54" + std::string(C(l, 3, 14)) + std::string(C(l, 19, 9)) + std::string(C(l, 35, 3));
        if (t == "75") return "75" + std::string(C(l, 19, 14));
        return {};
    };
    // Keys are compared from the third line on, starting from "11". "11" sorts before every keyed
    // type, so the first key always passes.
    std::string anterior = "11", cfop54;
    for (std::size_t i = 2; i < L().size(); ++i) {
        const std::string_view l = L()[i];
        const std::string k = chave(l);
        if (k.empty()) continue;
        if (T(l) == "54") {
            // Items are not checked for order. Two lines in a row with the same key and the same
            // CFOP are a repeated item, unless the item number is 991 or higher.
            EXPECT_FALSE(k == anterior && C(l, 28, 4) == cfop54 && C(l, 35, 3) < "991") << "linha " << i + 1;
            cfop54 = C(l, 28, 4);
        } else if (T(l) == "75") {
            // Product records are only checked against the line just before them: two in a row may
            // not share a code.
            EXPECT_NE(k, anterior) << "linha " << i + 1;
        } else {
            // Across types the prefix decides the order. Within a type the fields must not go
            // down.
            EXPECT_GE(k, anterior) << "linha " << i + 1;
        }
        anterior = k;
    }
}

TEST_P(GeradorTest, TotaisDosRegistros90ConferemComAsLinhas) {
    std::map<std::string, long> contagem;
    // Counted by the first two columns, so 60M, 60A and 60R all add to "60".
    for (const auto l : L())
        ++contagem[std::string(C(l, 1, 2))];
    std::vector<std::string_view> r90;
    for (const auto l : L())
        if (C(l, 1, 2) == "90") r90.push_back(l);
    // Both type-90 records are expected here, and column 126 of each must hold '2'.
    ASSERT_EQ(r90.size(), 2U);
    std::map<std::string, long> declarados;
    for (const auto r : r90) {
        EXPECT_EQ(r[125], '2');
        EXPECT_EQ(C(r, 121, 5), "     ");
        for (int j = 1; j <= 9; ++j) {
            // There are nine slots of 10 columns each, from column 31 (j = 1) to column 111 (j =
            // 9). Each slot holds a two-character type and an eight-digit count. A blank slot is
            // skipped.
            const std::string_view e = C(r, 10 * j + 21, 10);
            if (e != std::string(10, ' ')) {
                // `.second` fails if any type is declared twice, even across the two records.
                EXPECT_TRUE(declarados.emplace(e.substr(0, 2), std::stol(std::string(e.substr(2)))).second);
            }
        }
    }
    // The "99" total counts every line of the file, header and type-90 records included.
    EXPECT_EQ(declarados.at("99"), static_cast<long>(L().size()));
    EXPECT_EQ(C(r90.back(), 111, 2), "99"); // the grand total closes the last record
    for (const auto& [tipo, n] : contagem)
        if (tipo != "10" && tipo != "11" && tipo != "90") {
            // Types 10, 11 and 90 are not checked against declared counts. Every other type must
            // match its declared count exactly.
            EXPECT_EQ(declarados[tipo], n) << tipo;
        }
    // One declaration per counted type except 10, 11 and 90, plus the "99" total.
    EXPECT_EQ(declarados.size(), contagem.size() - 3 + 1);
}

TEST_P(GeradorTest, CNPJCPFEInscricoesTemDigitosCorretos) {
    struct Campo {
        std::string tipo;
        int cnpj, ie, uf;
    };
    // The 1-based columns of CNPJ, IE and UF for each type. `ie` 0 means only the CNPJ is checked.
    // Type 71 has two entries, one per party it names.
    const std::vector<Campo> campos = {
        {"10", 3, 17, 96}, {"50", 3, 17, 39},  {"51", 3, 17, 39}, {"53", 3, 17, 39},  {"70", 3, 17, 39},
        {"71", 3, 17, 39}, {"71", 54, 68, 52}, {"76", 3, 17, 60}, {"86", 23, 37, 51}, {"55", 3, 17, 41},
        {"54", 3, 0, 0},   {"88", 6, 0, 0},    {"77", 3, 0, 0},   {"90", 3, 17, 96}};
    std::map<std::string, int> por_uf;
    const std::string_view uf10 = C(L()[0], 96, 2);
    for (const auto l : L())
        for (const Campo& c : campos) {
            if (T(l) != c.tipo) continue;
            const std::string_view cnpj = C(l, c.cnpj, 14);
            // Fourteen zeros are accepted without a check-digit test.
            const bool exterior = cnpj == "00000000000000";
            // A CPF appears as "000" followed by its 11 digits in the 14-column field.
            EXPECT_TRUE(exterior || CNPJValido(cnpj) ||
                        (cnpj.substr(0, 3) == "000" && CPFValido(cnpj.substr(3))))
                << l;
            if (c.ie == 0) continue;
            const std::string_view ie = SemBrancosFinais(C(l, c.ie, 14));
            // The type-90 record takes its state from the header, at column 96.
            const std::string_view uf = c.tipo == "90" ? uf10 : C(l, c.uf, 2);
            if (ie == "ISENTO") continue;
            // Every registration except ISENTO must be all digits. Formulas are checked only for
            // TV, SP and MG; the other states are just counted.
            ASSERT_EQ(ie.find_first_not_of("0123456789"), std::string_view::npos) << l;
            ++por_uf[std::string(uf)];
            if (uf == "TV") {
                EXPECT_TRUE(IETarvena(ie)) << l;
            }
            if (uf == "SP") {
                EXPECT_TRUE(IESaoPaulo(ie)) << l;
            }
            if (uf == "MG") {
                EXPECT_TRUE(IEMinas(ie)) << l;
            }
        }
    EXPECT_GT(por_uf["TV"], 0);
    EXPECT_GT(por_uf["SP"], 0);
    EXPECT_GT(por_uf["MG"], 0);
    // Beyond the three checked states, at least 8 distinct states must appear.
    EXPECT_GE(por_uf.size(), 8U); // registrations of several states
}

TEST_P(GeradorTest, DatasFicamNoPeriodo) {
    // The period's first and last days, from the header. Fixed-width AAAAMMDD text sorts in the
    // same order as the dates, so strings are compared.
    const std::string_view inicio = C(L()[0], 108, 8), fim = C(L()[0], 116, 8);
    EXPECT_EQ(inicio.substr(6), "01");
    for (const auto l : L()) {
        const std::string t = T(l);
        // The date column for each type. Types without a checked date get 0 and are skipped.
        const int coluna = t == "50" || t == "51" || t == "53" || t == "55" || t == "61" || t == "70" ? 31
                           : t == "60M" || t == "60A"                                                 ? 4
                           : t == "76"                                                                ? 52
                                                                                                      : 0;
        if (coluna == 0) continue;
        EXPECT_GE(C(l, coluna, 8), inicio) << l;
        EXPECT_LE(C(l, coluna, 8), fim) << l;
    }
}

TEST_P(GeradorTest, ReferenciasCruzadasSeFecham) {
    // Several type-50 lines may share a key, so each key keeps all of its lines.
    std::map<std::string, std::vector<std::string_view>> notas50; // by series, CFOP, CNPJ and number
    // Keyed by columns 3 to 51. When two lines share a key, the later one wins.
    std::map<std::string, std::string_view> conhecimentos70;      // by fields 02 to 09
    std::set<std::string> produtos75, usados, servicos77, itens54, registros85_indiretos, registros86,
        mestres60, analiticos60;
    std::set<std::string> registros85;
    for (const auto l : L()) {
        const std::string t = T(l);
        if (t == "50")
            notas50[std::string(C(l, 43, 3)) + std::string(C(l, 52, 4)) + std::string(C(l, 3, 14)) +
                    std::string(C(l, 46, 6))]
                .push_back(l);
        if (t == "70") conhecimentos70[std::string(C(l, 3, 49))] = l;
        if (t == "75") produtos75.insert(std::string(C(l, 19, 14)));
        if (t == "54") itens54.insert(std::string(C(l, 3, 49)));
        // Items numbered 991 or higher do not count as uses of a product code.
        if (t == "54" && C(l, 35, 3) <= "990") usados.insert(std::string(C(l, 38, 14)));
        if (t == "60R") usados.insert(std::string(C(l, 10, 14)));
        if (t == "74") usados.insert(std::string(C(l, 11, 14)));
        // The 11-column service code is padded with three blanks so it compares with the 14-column
        // product codes of type 75.
        if (t == "77") servicos77.insert(std::string(C(l, 41, 11)) + "   ");
        if (t == "85") registros85.insert(std::string(C(l, 23, 12)));
        // A type-85 line with '2' at column 22 goes in the set that must match the type-86 records
        // exactly.
        if (t == "85" && l[21] == '2') registros85_indiretos.insert(std::string(C(l, 23, 12)));
        if (t == "86") registros86.insert(std::string(C(l, 3, 12)));
    }
    // Returns the type-50 lines with that series, CFOP, CNPJ and number, or an empty vector when
    // there are none.
    auto nota = [&](std::string_view serie, std::string_view cfop, std::string_view cnpj,
                    std::string_view numero) {
        const auto it =
            notas50.find(std::string(serie) + std::string(cfop) + std::string(cnpj) + std::string(numero));
        return it == notas50.end() ? std::vector<std::string_view>{} : it->second;
    };
    for (const auto l : L()) {
        const std::string t = T(l);
        if (t == "54") {
            // Some matching type-50 line must agree with columns 17 to 18 of the item. For items
            // up to 990 it must also have columns 122 to 125 equal to columns 123 to 126 of the
            // item.
            const auto chain = nota(C(l, 19, 3), C(l, 28, 4), C(l, 3, 14), C(l, 22, 6));
            EXPECT_TRUE(std::any_of(chain.begin(), chain.end(), [&](std::string_view n) {
                return C(n, 41, 2) == C(l, 17, 2) && (C(l, 35, 3) > "990" || C(n, 122, 4) == C(l, 123, 4));
            })) << l;
        }
        if (t == "51" || t == "53") {
            const bool r51 = t == "51";
            const auto chain =
                nota(C(l, r51 ? 41 : 43, 3), C(l, r51 ? 50 : 52, 4), C(l, 3, 14), C(l, r51 ? 44 : 46, 6));
            ASSERT_FALSE(chain.empty()) << l;
            EXPECT_EQ(C(chain[0], 17, 24), C(l, 17, 24)) << l; // IE, date and UF
            // The last column of the invoice is compared with column 126 of a 51 or column 96 of a
            // 53.
            EXPECT_EQ(chain[0][125], l[r51 ? 125 : 95]) << l;
        }
        if (t == "71") {
            const auto it = conhecimentos70.find(std::string(C(l, 3, 49)));
            ASSERT_NE(it, conhecimentos70.end()) << l;
            // The matched type-70 line's four columns from 52 must not sort below "500".
            EXPECT_GE(C(it->second, 52, 4), "500");
        }
        if (t == "60A") {
            // The master record is added only after this check, so an analytic record that comes
            // before its master fails here.
            EXPECT_TRUE(mestres60.count(std::string(C(l, 4, 28)))) << "60A antes do seu 60M: " << l;
        }
        if (t == "60M") mestres60.insert(std::string(C(l, 4, 28)));
        if (t == "60A") analiticos60.insert(std::string(C(l, 4, 28)));
        if (t == "86") {
            EXPECT_TRUE(registros85.count(std::string(C(l, 3, 12)))) << l;
        }
        if (t == "86") {
            EXPECT_TRUE(produtos75.count(std::string(C(l, 72, 14)))) << l;
        }
        if (t == "88") {
            EXPECT_TRUE(itens54.count(std::string(C(l, 6, 49)))) << l;
        }
    }
    // Each master key has at least one analytic record, and no analytic record lacks a master.
    EXPECT_EQ(mestres60, analiticos60); // every day of sales has its totalizers
    EXPECT_EQ(registros85_indiretos, registros86);
    // Products are checked both ways: every code used must be declared in type 75, and every
    // type-75 code must be used by an item, a 60R, a 74 or a 77.
    for (const auto& p : usados)
        EXPECT_TRUE(produtos75.count(p)) << p;
    for (const auto& s : servicos77)
        EXPECT_TRUE(produtos75.count(s)) << s;
    for (const auto& p : produtos75)
        EXPECT_TRUE(usados.count(p) || servicos77.count(p)) << p;
}

// Runs the validator of `geracao` over `texto`, on the date `hoje` for the header's rules, and returns its
// findings.
std::vector<Critica> Valida(const std::string& texto, teste::InteracaoRoteirizada& interacao,
                            Geracao geracao = Geracao::G4, DataHora hoje = {2026, 12, 13}) {
    // The file and a Temp subfolder go in a temporary folder. The findings log is read back from
    // Temp after the run.
    teste::PastaTemporaria pasta;
    const auto arquivo = pasta.Grava("gerado.txt", texto);
    const auto temp = pasta.Caminho() / "Temp";
    std::filesystem::create_directories(temp);
    teste::RelogioFixo relogio; // 13 December 2026: the default period (2025) is neither future nor too old
    Progresso progresso(interacao, relogio);
    RelogioReferencia data_referencia(hoje);
    AmbienteValidacao ambiente{interacao, relogio, progresso, pasta.Caminho(), temp};
    ambiente.data_referencia = &data_referencia;
    DadosValidacao dados;
    // The run itself must report success; findings are judged from the log.
    EXPECT_TRUE(ValidaArquivo(ambiente, dados, geracao, arquivo));
    return LeCriticas(temp / kNomeLogCriticas);
}

std::string Descreve(const std::vector<Critica>& criticas) {
    std::string s;
    // Describes at most the first 20 findings, so a failing test prints a short message.
    for (std::size_t i = 0; i < criticas.size() && i < 20; ++i)
        s += std::string(1, static_cast<char>(criticas[i].status)) + " linha " +
             std::to_string(criticas[i].linha) + " tipo " + criticas[i].tipo + ": " +
             Cp1252ParaUtf8(criticas[i].texto) + "\n";
    return s;
}

TEST(GeradorValidador, ArquivoValidoNaoTemCriticas) {
    for (const auto& [nome, perfil] : kPerfis) {
        teste::InteracaoRoteirizada interacao;
        // A fault-free file of each mix must pass with no findings and no messages.
        const auto criticas = Valida(Gera(4000, 2026, 0, perfil), interacao);
        EXPECT_TRUE(criticas.empty()) << nome << ": " << criticas.size() << " críticas, as primeiras:\n"
                                      << Descreve(criticas);
        EXPECT_TRUE(interacao.mensagens.empty()) << nome;
    }
}

// Each older generation by the convention codes and periods that select it, with the record types it knows:
// all of them in every mix, and the lines asked for.
TEST(GeradorValidador, ArquivosDasGeracoesAntigasSaoAceitosPelaSuaGeracao) {
    struct Caso {
        int geracao;
        char convenio;
        int inicio;
        Geracao validador;
        DataHora hoje;
        std::set<std::string> tipos;
    };
    // The types every generation writes; none of the sets holds 85 or 86. g2 adds 56, 60R, 74, 76
    // and 88, and g3 adds 77.
    const std::set<std::string> g1 = {"10",  "11",  "50", "51", "53", "54", "55",
                                      "60M", "60A", "61", "70", "71", "75", "90"};
    std::set<std::string> g2 = g1;
    g2.insert({"56", "60R", "74", "76", "88"});
    std::set<std::string> g3 = g2;
    g3.insert("77");
    // Each period start lies inside its entry's range. `hoje` is the date the header's rules are
    // judged on.
    const Caso casos[] = {
        {3, '3', 200407, Geracao::G3, {2005, 6, 30}, g3},  {3, '2', 200503, Geracao::G3, {2006, 2, 28}, g3},
        {3, '2', 200401, Geracao::G3, {2004, 12, 31}, g3}, {2, '2', 200301, Geracao::G2, {2003, 12, 31}, g2},
        {2, '2', 200204, Geracao::G2, {2003, 3, 31}, g2},  {1, '1', 200207, Geracao::G1, {2003, 6, 30}, g1},
    };
    for (const Caso& c : casos)
        for (const auto& [nome, perfil] : kPerfis) {
            const Opcoes opcoes{.linhas = 4000,
                                .semente = 2026,
                                .inicio = c.inicio,
                                .perfil = perfil,
                                .geracao = c.geracao,
                                .convenio = c.convenio};
            const std::string texto = GeraTexto(opcoes);
            const std::string caso = std::to_string(c.geracao) + c.convenio + " " + std::to_string(c.inicio) +
                                     " " + std::string(nome);
            // Index 123 of the text is column 124 of the header, where the convention code sits.
            EXPECT_EQ(texto[123], c.convenio) << caso;
            const auto linhas = Linhas(texto);
            // Within 40 lines of the 4000 asked for, not an exact count.
            EXPECT_NEAR(static_cast<double>(linhas.size()), 4000, 40) << caso;
            std::set<std::string> tipos;
            for (const std::string_view l : linhas)
                tipos.insert(T(l));
            EXPECT_EQ(tipos, c.tipos) << caso;
            teste::InteracaoRoteirizada interacao;
            const auto criticas = Valida(texto, interacao, c.validador, c.hoje);
            EXPECT_TRUE(criticas.empty()) << caso << ": " << criticas.size() << " críticas, as primeiras:\n"
                                          << Descreve(criticas);
            EXPECT_TRUE(interacao.mensagens.empty()) << caso;
        }
}

TEST(GeradorValidador, ArquivoComFalhasTemCriticasDeLinhaETipo) {
    for (const auto& [nome, perfil] : kPerfis) {
        teste::InteracaoRoteirizada interacao;
        // At a 5 % rate, each mix must produce findings for an empty line, a long line and an
        // unknown type.
        const auto criticas = Valida(Gera(4000, 2026, 0.05, perfil), interacao);
        auto tem = [&](std::string_view trecho) {
            return std::any_of(criticas.begin(), criticas.end(), [&](const Critica& c) {
                return Cp1252ParaUtf8(c.texto).find(trecho) != std::string::npos;
            });
        };
        EXPECT_TRUE(tem("a linha não contém dados")) << nome << "\n" << Descreve(criticas);
        EXPECT_TRUE(tem("a linha tem mais de 126 posições")) << nome << "\n" << Descreve(criticas);
        EXPECT_TRUE(tem("tipo de registro ('")) << nome << "\n" << Descreve(criticas);
        // The transport, inventory, product and service records are spoiled too.
        EXPECT_TRUE(std::any_of(criticas.begin(), criticas.end(), [](const Critica& c) {
            // CodigoDoTipo turns the finding's type text into a number, so types 70 to 77 can be
            // matched as a range.
            const int tipo = CodigoDoTipo(c.tipo);
            return tipo >= 70 && tipo <= 77;
        })) << nome;
        // The cash-register records and the consumer notes are judged too.
        if (perfil != Perfil::VAREJO) continue;
        EXPECT_TRUE(tem("(SubTipo '")) << nome << "\n" << Descreve(criticas);
        EXPECT_TRUE(
            std::any_of(criticas.begin(), criticas.end(), [](const Critica& c) { return c.tipo == "61"; }))
            << nome << "\n"
            << Descreve(criticas);
    }
}

// Exports and ECF items are few in a file (some 0.2 % and 0.8 % of its records): a larger file with more
// faults spoils enough of them.
TEST(GeradorValidador, FalhasChegamAsExportacoesEAosItensEcf) {
    teste::InteracaoRoteirizada interacao;
    // At a 20 % fault rate over 40000 lines, each of types 85, 86 and 88 needs a finding with a
    // starting position above zero.
    const auto criticas = Valida(Gera(40000, 2026, 0.2), interacao);
    for (const std::string_view tipo : {"85", "86", "88"})
        EXPECT_TRUE(std::any_of(criticas.begin(), criticas.end(), [tipo](const Critica& c) {
            return c.tipo == tipo && c.posicao_inicial > 0;
        })) << tipo;
}

} // namespace
} // namespace quivelar::gerador
