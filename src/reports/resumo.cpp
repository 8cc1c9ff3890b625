/*
 * Draws the validation summary page. TopoResumo writes the heading rows, then SecoesResumo runs
 * six sections in a fixed order. Each section starts at the row held in linha and leaves there the
 * row where the next one begins, so a section that grows pushes the rest down. The layout, chosen
 * from the total column of the count table, sets the count columns and headings, whether record 76
 * is shown and whether inventories appear. Every position is a column or line shifted right by the
 * margin m.
 */
#include "reports/resumo.h"

#include <array>
#include <span>
#include <string>

#include "base/cp1252.h"
#include "reports/desenho.h"
#include "reports/formato.h"
#include "reports/pagina.h"
#include "reports/veredito.h"

namespace quivelar {

namespace {

// Left and right edges of the boxes and grids that span the page.
constexpr double kBordaEsquerda = 2;
// Also serves as the limit at which TopoResumo cuts the two paths.
constexpr double kBordaDireita = 86;

// Glues the code character to the invalid-code text, with no space between them.
std::string TextoOuCodigoInvalido(char codigo) {
    return std::string(1, codigo) + std::string("-código inválido"_cp);
}

std::string TextoConvenio(const Registro& r10) {
    // The layout code sits in column 124 of record 10; code '2' is named after the period's start
    // year, as in the results window.
    switch (r10.Coluna(124)) {
    case '1':
        return std::string("1-Convênio 31/99"_cp);
    case '2':
        return std::string(r10.Campo(108, 4) < "2004" ? "2-Convênio 142/02"_cp : "3-Convênio 76/03"_cp);
    case '3':
        return std::string("3-Convênio 76/03"_cp);
    default:
        return TextoOuCodigoInvalido(r10.Coluna(124));
    }
}

std::string TextoNatureza(const Registro& r10) {
    // The nature code sits in column 125.
    switch (r10.Coluna(125)) {
    case '1':
        return "1-interestaduais apenas com ST";
    case '2':
        return "2-interestaduais com ou sem ST";
    case '3':
        return std::string("3-totalidade das operações"_cp);
    default:
        return TextoOuCodigoInvalido(r10.Coluna(125));
    }
}

std::string TextoFinalidade(const Registro& r10) {
    const char codigo = r10.Coluna(126);
    switch (codigo) {
    case '1':
        return "1-normal";
    case '2':
        return std::string("2-retificação total"_cp);
    case '3':
        return std::string("3-retificação aditiva"_cp);
    case '4':
        // Finality 4 is valid only in a file whose layout code is '1'; in any other file it shows
        // as an invalid code.
        if (r10.Coluna(124) == '1') return std::string("4-retificação corretiva de arquivo"_cp);
        return TextoOuCodigoInvalido(codigo);
    case '5':
        return "5-desfazimento";
    default:
        return TextoOuCodigoInvalido(codigo);
    }
}

// The month number AAAAMM of a date AAAAMMDD, or -1 when its first six characters are not digits.
int AnoMes(std::string_view data) {
    // Example: "20030115" gives 200301 and "2003A1..." gives -1. A text shorter than six
    // characters yields a number with fewer digits, not -1.
    int numero = 0;
    for (const char c : data.substr(0, 6)) {
        if (c < '0' || c > '9') return -1;
        numero = numero * 10 + (c - '0');
    }
    return numero;
}

// The month after `mes`: month 13 is month 01 of the next year.
int ProximoMes(int mes) {
    ++mes;
    // Example: 200312 becomes 200313, whose month is 13, and adding 88 gives 200401; 200305 simply
    // becomes 200306.
    return mes % 100 == 13 ? mes + 88 : mes;
}

// The layouts of the count table.
struct LayoutQuantidades {
    // The extra entry is the right edge of the total column, used by the last count and by the
    // grid.
    std::span<const int> colunas;                 // column starts; one more than the headings
    std::span<const std::string_view> cabecalhos; // the last one is the total column's
    std::string_view rotulo_advertidos;
    bool totais_em_negrito;
};

// Convênio 31/99: 17 headings (16 record types and the total) and 18 edges ending at column 87.
constexpr std::array<int, 18> kColunas31 = {3,  11, 15, 19, 24, 29, 34, 39, 43,
                                            48, 53, 58, 63, 68, 73, 77, 81, 87};
constexpr std::array<std::string_view, 17> kCabecalhos31 = {
    "registros", "tp10",  "tp11",  " tp50", " tp51", " tp53", " tp54", "tp55",   " tp60",
    " tp61",     " tp70", " tp71", " tp74", "tp75",  "tp88",  "tp90",  "  total"};

// Convênio 142/02: 20 headings, with the total at index 19.
constexpr std::array<int, 21> kColunas142 = {3,  11, 15, 19, 23, 27, 31, 35, 39, 43, 47,
                                             51, 55, 59, 63, 67, 71, 75, 79, 83, 87};
constexpr std::array<std::string_view, 20> kCabecalhos142 = {
    "registros", "10",  "11",  " 50", " 51", " 53", " 54", "55", "56", " 60",
    " 61",       " 70", " 71", " 74", " 75", "76",  " 77", "88", "90", "tot."};

// Convênio 76/03: 22 headings, adding records 85 and 86, with the total at index 21.
constexpr std::array<int, 23> kColunas76 = {3,  11, 14, 17, 21, 25, 29, 33, 36, 39, 43, 47,
                                            51, 55, 59, 63, 66, 70, 73, 76, 79, 82, 87};
constexpr std::array<std::string_view, 22> kCabecalhos76 = {
    "registros", "10",  "11",  " 50", " 51", " 53", " 54", "55", "56", " 60", " 61",
    " 70",       " 71", " 74", " 75", "76",  " 77", "85",  "86", "88", "90",  "total"};

LayoutQuantidades QuantidadesDe(LayoutResumo layout) {
    switch (layout) {
    case LayoutResumo::CONVENIO_31_99:
        return {kColunas31, kCabecalhos31, "com advert", true};
    case LayoutResumo::CONVENIO_142_02:
        return {kColunas142, kCabecalhos142, "advert.", false};
    case LayoutResumo::CONVENIO_76_03:
        break;
    }
    // Reached by CONVENIO_76_03 and by any value the switch does not list.
    return {kColunas76, kCabecalhos76, "advert.", true};
}

// The record groups of `TotaisRegistroMes` in the order of the table by record type.
struct GrupoValores {
    std::string_view rotulo;
    int grupo;
    bool tem_entradas;
};

// grupo is the group index passed to TotaisRegistroMes::Valor. The last group, 76, is left out of
// the 31/99 layout, which shows only the first eight.
constexpr std::array<GrupoValores, 9> kGrupos = {{{"  50", 1, true},
                                                  {"  51", 2, true},
                                                  {"  53", 3, true},
                                                  {"  54", 4, true},
                                                  {" 60A", 5, false},
                                                  {" 60R", 6, false},
                                                  {"  61", 7, false},
                                                  {"  70", 8, true},
                                                  {"  76", 9, true}}};
// The group whose saídas ICMS is shown as a dash outside the 31/99 layout.
constexpr int kGrupo54 = 4;

// Value kinds and directions, in the order TotaisRegistroMes::Valor takes them.
constexpr int kContagem = 1;
constexpr int kValorContabil = 2;
constexpr int kBaseCalculo = 3;
constexpr int kIcms = 4;
constexpr int kEntradas = 1;
constexpr int kSaidas = 2;

// The sum of one cell of `TotaisRegistroMes` over every month index of the period.
double SomaPeriodo(const TotaisRegistroMes& totais, int tipo, int grupo, int direcao) {
    // Months advance through ProximoMes, so a period from 200311 to 200402 visits 200311, 200312,
    // 200401 and 200402. A start after the end sums nothing.
    double soma = 0;
    for (int mes = totais.MesInicial(); mes <= totais.MesFinal(); mes = ProximoMes(mes))
        soma += totais.Valor(tipo, grupo, direcao, mes);
    return soma;
}

// The sum of one value kind of a month over several record groups.
double SomaGrupos(const TotaisRegistroMes& totais, std::span<const int> grupos, int tipo, int direcao,
                  int mes) {
    double soma = 0;
    for (const int grupo : grupos)
        soma += totais.Valor(tipo, grupo, direcao, mes);
    return soma;
}

} // namespace

LayoutResumo LayoutResumoDe(const DadosValidacao& dados) {
    // The total column is the last count column of each layout: 16 for 31/99 and 19 for 142/02.
    // Any other value, 21 included, selects 76/03.
    switch (ColunaTotalDosDados(dados)) {
    case 16:
        return LayoutResumo::CONVENIO_31_99;
    case 19:
        return LayoutResumo::CONVENIO_142_02;
    default:
        return LayoutResumo::CONVENIO_76_03;
    }
}

void TopoResumo(Canvas& alvo, const DadosValidacao& dados, double m, std::string_view titulo,
                std::string_view rotulo_origem, std::string_view linha7) {
    // The heading rows use a larger font; the caller's size is restored before the rule is drawn,
    // so the sections keep that size.
    const double tamanho = alvo.TamanhoFonte();
    alvo.DefineTamanhoFonte(tamanho + kAumentoTitulo);
    ImprimeNegrito(alvo, m + 2, 2, titulo);
    ImprimeEm(alvo, m + 68, 2, "(Quivelar " + std::string(kVersaoQuivelar) + ")");
    ImprimeCaminho(alvo, m + 3, 3, rotulo_origem, SemBrancos(dados.controle.origem_dados), m + kBordaDireita);
    ImprimeCaminho(alvo, m + 3, 4, "- Arquivo atual: ", Utf8ParaCp1252(dados.arquivo_trabalho.string()),
                   m + kBordaDireita);
    ImprimeEm(alvo, m + 3, 5, TextoValidacaoRealizada(dados.controle));
    ImprimeEm(alvo, m + 3, 6,
              std::string("- Resultado da Validação: "_cp) + std::string(TextoVeredito(VereditoDe(dados))));
    if (!linha7.empty()) ImprimeEm(alvo, m + 3, 7, linha7);
    alvo.DefineTamanhoFonte(tamanho);
    alvo.Linha(m + 2, 3, m + 86, 3);
}

void SecoesResumo(Canvas& alvo, const DadosValidacao& dados, double m, int& linha) {
    // The order is the page order: each section starts at the row left by the one before it.
    SecaoInformante(alvo, dados, m, linha);
    SecaoQuantidades(alvo, dados, m, linha);
    SecaoValoresPorTipo(alvo, dados, m, linha);
    SecaoValoresPorMes(alvo, dados, m, linha);
    SecaoInventarios(alvo, dados, m, linha);
    SecaoFinalidade(alvo, dados, m, linha);
}

void PaginaResumo(Canvas& alvo, const DadosValidacao& dados, double m) {
    TopoResumo(alvo, dados, m, "RESUMO DE VALIDAÇÃO DE ARQUIVO "_cp, "- Origem dos dados: ");
    int linha = 8;
    SecoesResumo(alvo, dados, m, linha);
}

void SecaoInformante(Canvas& alvo, const DadosValidacao& dados, double m, int& linha) {
    const Registro& r10 = dados.registro10;
    const Registro& r11 = dados.registro11;
    // The label column, the value column, and the second label and value pair used on rows 4 and
    // 5.
    const double c1 = m + 3, c2 = m + 13, c3 = m + 42, c4 = m + 55;
    const int y = linha;

    ImprimeNegrito(alvo, m + 2, y, "Dados do Informante");
    ImprimeEm(alvo, c1, y + 1, "Razão Social:"_cp);
    ImprimeMaior(alvo, c2, y + 1, MaiusculasCp1252(r10.Campo(31, 35)));

    ImprimeEm(alvo, c1, y + 2, "Endereço:"_cp);
    // The address comes from record 11: the fields at columns 3, 37 and 42, joined by spaces, with
    // leading blanks removed from the first and the third. The field at column 64 follows at the
    // next print zone.
    std::string endereco(SemBrancosIniciais(r11.Campo(3, 34)));
    endereco.append(" ").append(r11.Campo(37, 5)).append(" ");
    endereco.append(SemBrancosIniciais(r11.Campo(42, 22))).append(" ");
    ImprimeEm(alvo, c2, y + 2, endereco, FimItem::PROXIMA_ZONA);
    alvo.Imprime(SemBrancosIniciais(r11.Campo(64, 15)));

    // Municipality (columns 66-95) and UF (columns 96-97) of record 10, printed with nothing
    // between them.
    ImprimeEm(alvo, c2, y + 3, std::string(r10.Campo(66, 30)) + std::string(r10.Campo(96, 2)));

    ImprimeEm(alvo, c1, y + 4, "Inscr. Estadual: ");
    ImprimeMaior(alvo, c2, y + 4, r10.Campo(17, 14));
    ImprimeEm(alvo, c3, y + 4, "Inscricao no CNPJ:");
    ImprimeMaior(alvo, c4, y + 4, FormataCNPJ(r10.Campo(3, 14)));

    ImprimeEm(alvo, c1, y + 5, "Responsável:"_cp);
    ImprimeEm(alvo, c2, y + 5, r11.Campo(87, 28));
    ImprimeEm(alvo, c3, y + 5, "Telefone p/ Contato:");
    ImprimeEm(alvo, c4, y + 5, r11.Campo(115, 12));

    ImprimeEm(alvo, c1, y + 6, "Cod. Convênio:"_cp);
    ImprimeEm(alvo, c2, y + 6, TextoConvenio(r10));
    ImprimeEm(alvo, m + 26, y + 6, "Natureza Oper.:");
    ImprimeEm(alvo, m + 36, y + 6, TextoNatureza(r10));
    ImprimeEm(alvo, m + 58, y + 6, "Finalidade Arq.:");
    ImprimeEm(alvo, m + 68, y + 6, TextoFinalidade(r10));

    ImprimeMaior(alvo, c1, y + 7,
                 std::string("Arquivo referente ao período de "_cp) + DataComBarras(r10.Campo(108, 8)) +
                     " a " + DataComBarras(r10.Campo(116, 8)));

    // The box spans rows y+1 to y+8 around the seven text rows, and the next section starts one
    // row below it, at y+9.
    Caixa(alvo, m + kBordaEsquerda, y + 1, m + kBordaDireita, y + 8);
    linha = y + 9;
}

void SecaoQuantidades(Canvas& alvo, const DadosValidacao& dados, double m, int& linha) {
    const LayoutQuantidades layout = QuantidadesDe(LayoutResumoDe(dados));
    const auto coluna = [&](std::size_t i) { return m + layout.colunas[i]; };
    const int y = linha;
    // Example: the 31/99 layout has 17 headings, so total is 16, which is also the count column
    // read for the total.
    const int total = static_cast<int>(layout.cabecalhos.size()) - 1; // the count-table column of the total

    ImprimeNegrito(alvo, m + 2, y, "Resumo da Quantidade de Registros Apresentados por Tipo de Registro");
    for (std::size_t i = 0; i < layout.cabecalhos.size(); ++i) {
        // The font is bold from the total heading on and is reset after the loop, so the row
        // labels start plain.
        if (static_cast<int>(i) == total) alvo.DefineNegrito(true);
        ImprimeEm(alvo, coluna(i), y + 1, layout.cabecalhos[i]);
    }
    alvo.DefineNegrito(false);

    struct Linha {
        std::string_view rotulo;
        Contador contador;
    };
    const std::array<Linha, 4> linhas = {{{"aceitos", Contador::ACEITOS},
                                          {"rejeitados", Contador::REJEITADOS},
                                          {layout.rotulo_advertidos, Contador::ADVERTIDOS},
                                          {"s o m a", Contador::LIDOS}}};
    for (std::size_t k = 0; k < linhas.size(); ++k) {
        const int yk = y + 2 + static_cast<int>(k);
        // The sum row, counted from LIDOS, is bold in every cell.
        const bool soma = linhas[k].contador == Contador::LIDOS;
        alvo.DefineNegrito(soma);
        ImprimeEm(alvo, coluna(0), yk, linhas[k].rotulo);
        for (int r = 1; r <= total; ++r) {
            // In the 142/02 layout the total column is bold only in the heading row and the sum
            // row.
            if (r == total && layout.totais_em_negrito) alvo.DefineNegrito(true);
            const auto i = static_cast<std::size_t>(r);
            // Count column r is right-aligned between the grid line just before its start and the
            // start of the next column; for r = 16 in 31/99 that is m+80 to m+87.
            ImprimeContagemADireita(alvo, coluna(i) - 1, coluna(i + 1), yk,
                                    dados.contagem.Valor(linhas[k].contador, r));
        }
        alvo.DefineNegrito(false);
    }

    // Horizontal rules run on rows y+1 to y+6 around the heading and the four count rows. A
    // vertical rule stands one column before each edge, and the last one closes the total column.
    const double esquerda = coluna(0) - 1;
    const double direita = coluna(layout.colunas.size() - 1) - 1;
    for (int yl = y + 1; yl <= y + 6; ++yl)
        alvo.Linha(esquerda, yl, direita, yl);
    for (std::size_t i = 0; i < layout.colunas.size(); ++i)
        alvo.Linha(coluna(i) - 1, y + 1, coluna(i) - 1, y + 6);
    linha = y + 7;
}

void SecaoValoresPorTipo(Canvas& alvo, const DadosValidacao& dados, double m, int& linha) {
    // c(1) holds the type, c(2) to c(5) the entradas headings, c(6) to c(9) the saídas headings
    // and c(10) the right edge. A value belongs to the heading at c(i-1) and is right-aligned
    // against c(i); entradas quant. lies between m+6 and m+12.
    constexpr std::array<int, 10> kC = {3, 7, 12, 24, 36, 47, 52, 64, 76, 87};
    const auto c = [&](int i) { return m + kC[static_cast<std::size_t>(i - 1)]; };
    const auto borda = [&](int i) { return c(i - 1) - 1; }; // the left edge line of the cell ending at c(i)
    const bool convenio_31_99 = LayoutResumoDe(dados) == LayoutResumo::CONVENIO_31_99;
    // Files in the 31/99 layout show eight groups, without record 76.
    const std::size_t grupos = convenio_31_99 ? 8 : 9;
    const auto& totais = dados.totais_registro_mes;
    const int y = linha;

    ImprimeNegrito(alvo, m + 2, y, "Resumo de Valores das Operações Informadas por Tipo de Registro"_cp,
                   FimItem::JUNTO);
    alvo.Imprime(" (apenas registros de notas fiscais não canceladas)"_cp);

    ImprimeEm(alvo, c(1), y + 1, "Tipo");
    ImprimeEm(alvo, m + 22, y + 1, "E   N   T   R   A   D   A   S");
    ImprimeEm(alvo, m + 57, y + 1, "S     A     I     D     A     S");
    constexpr std::array<std::string_view, 4> kTitulos = {"quant.", "  Valor Contábil"_cp,
                                                          " Base de Cálculo"_cp, "            ICMS"};
    ImprimeEm(alvo, c(1), y + 2, "Reg.");
    for (int i = 0; i < 4; ++i) {
        ImprimeEm(alvo, c(2 + i), y + 2, kTitulos[static_cast<std::size_t>(i)]);
        ImprimeEm(alvo, c(6 + i), y + 2, kTitulos[static_cast<std::size_t>(i)]);
    }

    for (std::size_t g = 0; g < grupos; ++g) {
        const GrupoValores& grupo = kGrupos[g];
        const int yg = y + 3 + static_cast<int>(g);
        ImprimeEm(alvo, c(1), yg, grupo.rotulo);
        // 60A, 60R and 61 have no entradas, so their four entradas cells stay empty.
        if (grupo.tem_entradas) {
            const auto soma = [&](int tipo) { return SomaPeriodo(totais, tipo, grupo.grupo, kEntradas); };
            ImprimeContagemADireita(alvo, borda(3), c(3), yg, soma(kContagem));
            ImprimeValorADireita(alvo, borda(4), c(4), yg, soma(kValorContabil));
            ImprimeValorADireita(alvo, borda(5), c(5), yg, soma(kBaseCalculo));
            ImprimeValorADireita(alvo, borda(6), c(6), yg, soma(kIcms));
        }
        const auto soma = [&](int tipo) { return SomaPeriodo(totais, tipo, grupo.grupo, kSaidas); };
        ImprimeContagemADireita(alvo, borda(7), c(7), yg, soma(kContagem));
        ImprimeValorADireita(alvo, borda(8), c(8), yg, soma(kValorContabil));
        ImprimeValorADireita(alvo, borda(9), c(9), yg, soma(kBaseCalculo));
        // Outside 31/99, the saídas ICMS of record 54 is a dash rather than a sum.
        if (grupo.grupo == kGrupo54 && !convenio_31_99)
            ImprimeADireita(alvo, borda(10), c(10), yg, "-");
        else
            ImprimeValorADireita(alvo, borda(10), c(10), yg, soma(kIcms));
    }

    // The heading is on y+1, the titles on y+2 and one row per group from y+3, then the closing
    // rule: y+11 for eight groups, y+12 for nine.
    const int ultima = y + (convenio_31_99 ? 11 : 12);
    for (int yl = y + 1; yl <= ultima; ++yl)
        alvo.Linha(m + (yl == y + 2 ? 6 : kBordaEsquerda), yl, m + kBordaDireita, yl);
    for (const double x : {2.0, 6.0, 46.0, 86.0})
        alvo.Linha(m + x, y + 1, m + x, ultima);
    // The inner verticals start at y+2 so that the ENTRADAS and SAIDAS headings run across their
    // halves.
    for (const double x : {11.0, 23.0, 35.0, 51.0, 63.0, 75.0})
        alvo.Linha(m + x, y + 2, m + x, ultima);
    // The next section starts on the row of this closing rule.
    linha = ultima;
}

void SecaoValoresPorMes(Canvas& alvo, const DadosValidacao& dados, double m, int& linha) {
    constexpr std::array<int, 8> kC = {3, 11, 24, 37, 49, 62, 75, 87};
    const auto c = [&](int i) { return m + kC[static_cast<std::size_t>(i - 1)]; };
    const auto borda = [&](int i) { return c(i - 1) - 1; };
    // Group numbers as in kGrupos: entradas come from 50 and 70, saídas from 50, 60A, 61 and 70.
    constexpr std::array<int, 2> kGruposEntradas = {1, 8};     // 50, 70
    constexpr std::array<int, 4> kGruposSaidas = {1, 5, 7, 8}; // 50, 60A, 61, 70
    const auto& totais = dados.totais_registro_mes;
    const int y = linha;

    ImprimeNegrito(alvo, m + 2, y, "Resumo de Valores das Operações Informadas por Ano e Mês"_cp,
                   FimItem::JUNTO);
    alvo.Imprime(" (apenas registros tipos 50, 60A, 61 e 70, não cancelados)"_cp);
    ImprimeEm(alvo, m + 23, y + 1, "E   N   T   R   A   D   A   S");
    ImprimeEm(alvo, m + 61, y + 1, "S     A     I     D     A     S");
    ImprimeEm(alvo, c(1), y + 2, "ANO/MES");
    constexpr std::array<std::string_view, 3> kTitulos = {"  Valor Contábil"_cp, " Base de Cálculo"_cp,
                                                          "            ICMS"};
    for (int i = 0; i < 3; ++i) {
        ImprimeEm(alvo, c(2 + i), y + 2, kTitulos[static_cast<std::size_t>(i)]);
        ImprimeEm(alvo, c(5 + i), y + 2, kTitulos[static_cast<std::size_t>(i)]);
    }

    // Months whose line falls below the page are not drawn: the page shows nothing there.
    const int inicial = AnoMes(dados.registro10.Campo(108, 8));
    const int final = AnoMes(dados.registro10.Campo(116, 8));
    int meses = 0;
    for (int mes = inicial; inicial >= 0 && final >= 0 && mes <= final && y + 3 + meses <= kAlturaRetrato;
         mes = ProximoMes(mes)) {
        const int ym = y + 3 + meses;
        ImprimeEm(alvo, c(1), ym, FormataAnoMes(mes));
        constexpr std::array<int, 3> kTipos = {kValorContabil, kBaseCalculo, kIcms};
        for (int i = 0; i < 3; ++i) {
            const int tipo = kTipos[static_cast<std::size_t>(i)];
            ImprimeValorADireita(alvo, borda(3 + i), c(3 + i), ym,
                                 SomaGrupos(totais, kGruposEntradas, tipo, kEntradas, mes));
            ImprimeValorADireita(alvo, borda(6 + i), c(6 + i), ym,
                                 SomaGrupos(totais, kGruposSaidas, tipo, kSaidas, mes));
        }
        ++meses;
    }

    // The closing rule goes below the last month; with no months it sits at y+3.
    const int ultima = y + meses + 3;
    for (int yl = y + 1; yl <= ultima; ++yl)
        alvo.Linha(m + kBordaEsquerda, yl, m + kBordaDireita, yl);
    for (const double x : {2.0, 10.0, 48.0, 86.0})
        alvo.Linha(m + x, y + 1, m + x, ultima);
    for (const double x : {23.0, 36.0, 61.0, 74.0})
        alvo.Linha(m + x, y + 2, m + x, ultima);
    linha = ultima;
}

void SecaoInventarios(Canvas& alvo, const DadosValidacao& dados, double m, int& linha) {
    // Files in the 31/99 layout have no inventory section, and linha stays where it was.
    if (LayoutResumoDe(dados) == LayoutResumo::CONVENIO_31_99) return;
    const int y = linha;
    int linhas = 0;
    for (const Inventario& inventario : dados.inventarios) {
        // The first inventory is always printed; later ones stop once their row would pass the
        // page height.
        if (linhas > 0 && y + linhas > kAlturaRetrato) break; // below the page nothing is shown
        ImprimeEm(alvo, m + 2, y + linhas, " - Informado ", FimItem::JUNTO);
        alvo.Imprime(TextoNumero(inventario.registros), FimItem::JUNTO);
        alvo.Imprime(" registro(s) de inventário(s) (tipo 74), do dia "_cp, FimItem::JUNTO);
        alvo.Imprime(DataComBarras(inventario.data), FimItem::JUNTO);
        alvo.Imprime(", no valor de R$", FimItem::JUNTO);
        alvo.Imprime(FormataValor(inventario.valor));
        ++linhas;
    }
    // With no inventories a one-line notice is printed, still inside a box.
    if (linhas == 0) {
        ImprimeEm(alvo, m + 2, y, " - Este arquivo não contem registros de inventários (tipo 74)."_cp);
        linhas = 1;
    }
    Caixa(alvo, m + kBordaEsquerda, y, m + kBordaDireita, y + linhas);
    linha = y + linhas;
}

void SecaoFinalidade(Canvas& alvo, const DadosValidacao& dados, double m, int& linha) {
    const char codigo = dados.registro10.Coluna(126);
    // Only codes 2, 3 and 5 get a note; any other finality leaves linha unchanged.
    if (codigo != '2' && codigo != '3' && codigo != '5') return;
    // A blank row separates the note from the section above.
    const int y = linha + 1;
    int linhas = 1;
    switch (codigo) {
    case '2':
        ImprimeEm(alvo, m + 2, y,
                  " - Retificação total de arquivo: substituição total de informações prestadas pelo "_cp
                  "contribuinte referentes a este período."_cp);
        break;
    case '3':
        ImprimeEm(alvo, m + 2, y,
                  " - Retificação aditiva de arquivo: acréscimo de informação não incluída em arquivos já "_cp
                  "apresentados."_cp);
        break;
    default:
        ImprimeEm(
            alvo, m + 2, y,
            " - Desfazimento: arquivo de informação referente a operações/prestações não efetivadas. "_cp
            "Neste caso, o arquivo deverá conter, além dos"_cp);
        // The cancellation note continues from m with leading spaces, so its box grows to two
        // rows.
        ImprimeEm(alvo, m, y + 1,
                  "                                 registros tipo 10 e tipo 90, apenas os registros "
                  "referentes às operações/prestações não efetivadas."_cp);
        linhas = 2;
        break;
    }
    Caixa(alvo, m + kBordaEsquerda, y, m + kBordaDireita, y + linhas);
    linha = y + linhas;
}

} // namespace quivelar
