/*
 * Tests the checks that flag repeated records of types 50, 60 master and 70, and the pre-read
 * loaders that fill the lookup indices. Julgamento passes one line at a time through
 * PreparadorLinhas into a ContextoValidacao with an open log, and copies the prepared record into
 * the rule's buffer before calling the check. The check looks the record's key up in ctx.indices;
 * the first record of a key is stored, and records that are not repeats are chained after it. The
 * tests read back the findings written and walk the chains with BuscaChave and Cadeia. The last
 * tests run whole files through PreLeitura and Valida.
 */
#include "validation/framework/duplicados.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/cp1252.h"
#include "support/construtor_registro.h"
#include "support/execucao_validacao.h"
#include "validation/framework/cabecalho.h"
#include "validation/framework/etapas.h"
#include "validation/records/linha_preparada.h"

namespace quivelar {

namespace {

using teste::ConstrutorRegistro;

// A run context with an open critique log, whose checks are called one record at a time.
struct Julgamento : teste::ExecucaoValidacao {
    // ctx is built from this member, so ambiente must be declared before it.
    AmbienteValidacao ambiente{interacao, relogio, progresso, pasta.Caminho(), pasta_temp};
    ContextoValidacao ctx;

    // preparador takes ctx.indices, and members are initialised in declaration order, so ctx must
    // be declared before it.
    PreparadorLinhas preparador;
    LinhaPreparada preparada;

    // G4 is the default; the oldest-layout tests pass G1 for its own columns.
    explicit Julgamento(Geracao geracao = Geracao::G4)
        : ctx(ambiente, dados, geracao, pasta.Caminho() / "x.txt"), preparador(geracao, ctx.indices) {
        ctx.log.Cria(pasta_temp / kNomeLogCriticas, CabecalhoRelatorio{}.Serializa());
        // The preparer gets the run's type-10 record before any line is prepared.
        preparador.DefineCabecalho(dados.registro10);
    }
    // Line `numero` becomes the current line and the record in `buffer`; then `confere` judges it.
    void Julga(int numero, const std::string& linha, Registro& buffer, void (*confere)(ContextoValidacao&)) {
        // The steps run in a set order: the line number, the preparation, the pointers to the
        // prepared line and its record, and the type from the first two characters. The copy into
        // buffer comes before confere, so the rule's record buffer holds the line being judged
        // when the check runs.
        ctx.numero_linha = numero;
        preparador.Prepara(preparada, linha, linha.size());
        preparador.Conclui();
        ctx.preparada = &preparada;
        ctx.linha_atual = &preparada.registro;
        ctx.DefineTipoAtual(linha.substr(0, 2));
        buffer = *ctx.linha_atual;
        confere(ctx);
    }
    // The log is closed first so the findings can be read back from it.
    std::vector<Critica> CriticasGravadas() {
        ctx.log.Fecha();
        return Criticas();
    }
};

template <class Campos>
std::vector<int> LinhasDaCadeia(const ArmazemRegistros<Campos>& armazem, std::int32_t primeiro) {
    std::vector<int> linhas;
    for (const auto& elo : Cadeia(armazem, primeiro))
        linhas.push_back(elo.registro.linha);
    return linhas;
}

// The tests below build the key from series (43-45), CFOP (52-55), CNPJ (3-16) and number (46-51).
// So IE, model, rate and situation can vary while the key stays the same.
std::string Linha50(std::string_view modelo = "01", std::string_view aliquota = "1700",
                    std::string_view situacao = "N", std::string_view serie = "1  ",
                    std::string_view ie = "123456789     ") {
    return ConstrutorRegistro("50")
        .Em(3, "11222333000181")
        .Em(17, ie)
        .Em(31, "20050310")
        .Em(39, "TV")
        .Em(41, modelo)
        .Em(43, serie)
        .Em(46, "000123")
        .Em(52, "5102")
        .Em(56, "P")
        .Em(57, "0000000010000000000001000000000000017000000000000000000000000000")
        .Em(122, aliquota)
        .Em(126, situacao);
}

const std::string kRepetido50 =
    std::string("Registro Tipo 50 repetido: as informações nos campos 02 a 10, e 16, são "
                "iguais as da linha '3' (veja subitem 11.1.4 do AnexoVI-RICMS/TV)."_cp);
const std::string kContradicao50 =
    std::string("Situação da Nota Fiscal diferente do informado na linha '3'."_cp);

std::string Linha60M(std::string_view data, std::string_view serie) {
    return ConstrutorRegistro("60").Em(3, "M").Em(4, data).Em(12, serie).Em(32, "001").Em(35, "2D");
}

std::string Linha70(std::string_view cfop) {
    return ConstrutorRegistro("70")
        .Em(3, "11222333000181")
        .Em(17, "123456789     ")
        .Em(31, "20050310")
        .Em(39, "TV")
        .Em(41, "08")
        .Em(43, "U")
        .Em(44, "01")
        .Em(46, "004567")
        .Em(52, cfop)
        .Em(126, "N");
}

std::vector<Critica> ComTexto(const std::vector<Critica>& criticas, std::string_view trecho) {
    std::vector<Critica> achadas;
    for (const auto& c : criticas)
        if (c.texto.find(trecho) != std::string::npos) achadas.push_back(c);
    return achadas;
}

} // namespace

TEST(Confere50Repetido, JudgesASecondRecordOfTheSameInvoiceAgainstTheFirst) {
    struct Caso {
        const char* nome;
        std::string primeira, segunda;
        std::string texto; // empty: no finding
        int inicio, fim;
        std::vector<int> cadeia;
    };
    // Every case shares one key. A repeat is rejected across positions 1-126; a clash in situation
    // is rejected at 126 only. Neither finding adds to the chain, which stays {3}. A record that
    // is neither stays chained as {3, 4}. The series and the situation are compared without regard
    // to case.
    const Caso casos[] = {
        {"model 01, same rate: repeated", Linha50(), Linha50(), kRepetido50, 1, 126, {3}},
        {"series differing only in case: the same key",
         Linha50("01", "1700", "N", "u  "),
         Linha50("01", "1700", "N", "U  "),
         kRepetido50,
         1,
         126,
         {3}},
        {"another rate, same situation: one more record of the invoice",
         Linha50(),
         Linha50("01", "1200"),
         "",
         0,
         0,
         {3, 4}},
        {"model 01, same rate, situations N and S: still a repetition",
         Linha50(),
         Linha50("01", "1700", "S"),
         kRepetido50,
         1,
         126,
         {3}},
        {"model 06, situations N and S: contradiction",
         Linha50("06"),
         Linha50("06", "1700", "S"),
         kContradicao50,
         126,
         126,
         {3}},
        {"another rate, situations N and S: contradiction",
         Linha50(),
         Linha50("01", "1200", "S"),
         kContradicao50,
         126,
         126,
         {3}},
        {"situation differing only in case", Linha50("06"), Linha50("06", "1700", "n"), "", 0, 0, {3, 4}},
        {"model 06, same everything: not a repetition", Linha50("06"), Linha50("06"), "", 0, 0, {3, 4}},
        {"another IE, other situation: another invoice under the key",
         Linha50(),
         Linha50("01", "1700", "S", "1  ", "ISENTO        "),
         "",
         0,
         0,
         {3, 4}},
    };
    for (const auto& c : casos) {
        // A fresh Julgamento for each case keeps one case's indices and log apart from the next.
        Julgamento j;
        j.Julga(3, c.primeira, j.ctx.registro50, Confere50Repetido);
        j.Julga(4, c.segunda, j.ctx.registro50, Confere50Repetido);

        const auto criticas = j.CriticasGravadas();
        if (c.texto.empty()) {
            EXPECT_TRUE(criticas.empty()) << c.nome;
        } else {
            ASSERT_EQ(criticas.size(), 1u) << c.nome;
            EXPECT_EQ(criticas[0].texto, c.texto) << c.nome;
            EXPECT_EQ(criticas[0].status, Status::REJEICAO) << c.nome;
            EXPECT_EQ(criticas[0].linha, 4) << c.nome;
            // The document of the finding is the number field, columns 46-51.
            EXPECT_EQ(criticas[0].documento, "000123") << c.nome;
            EXPECT_EQ(criticas[0].posicao_inicial, c.inicio) << c.nome;
            EXPECT_EQ(criticas[0].posicao_final, c.fim) << c.nome;
        }
        Registro r;
        // The first line's key is built from its own fields to find the head of the chain.
        r.Preenche(c.primeira);
        const auto& indices = j.ctx.indices;
        const auto primeiro = BuscaChave(
            indices.indice50, ChaveNota50(r.Campo(43, 3), r.Campo(52, 4), r.Campo(3, 14), r.Campo(46, 6)));
        EXPECT_EQ(LinhasDaCadeia(indices.armazem50, primeiro), c.cadeia) << c.nome;
    }
}

TEST(Confere50Repetido, WalksTheWholeChainAndNamesTheRecordItRepeats) {
    Julgamento j;
    j.Julga(3, Linha50(), j.ctx.registro50, Confere50Repetido);
    j.Julga(4, Linha50("01", "1200"), j.ctx.registro50, Confere50Repetido);
    j.Julga(5, Linha50("01", "1200"), j.ctx.registro50, Confere50Repetido);

    const auto criticas = j.CriticasGravadas();
    ASSERT_EQ(criticas.size(), 1u);
    EXPECT_EQ(criticas[0].linha, 5);
    EXPECT_NE(criticas[0].texto.find("da linha '4'"), std::string::npos);

    const auto& indices = j.ctx.indices;
    const auto primeiro =
        BuscaChave(indices.indice50, ChaveNota50("1  ", "5102", "11222333000181", "000123"));
    // The stored entry keeps the first record's IE, date, model, rate and situation, with the
    // situation as a single char.
    const auto& nota = LeArmazem(indices.armazem50, primeiro).campos;
    EXPECT_EQ(nota.ie.Texto(), "123456789     ");
    EXPECT_EQ(nota.data.Texto(), "20050310");
    EXPECT_EQ(nota.modelo.Texto(), "01");
    EXPECT_EQ(nota.aliquota.Texto(), "1700");
    EXPECT_EQ(nota.situacao, 'N');
}

TEST(Confere50Repetido, TheOldestLayoutKeysByItsOwnColumns) {
    // Series 43-45, sub-series 46-47, number 48-53, CFOP 54-56.
    const auto nota = [](std::string_view subserie) {
        return ConstrutorRegistro("50")
            .Em(3, "11222333000181")
            .Em(17, "123456789     ")
            .Em(31, "20020310")
            .Em(39, "TV")
            .Em(41, "01")
            .Em(43, "1  ")
            .Em(46, subserie)
            .Em(48, "000123")
            .Em(54, "512")
            .Em(122, "1700")
            .Em(126, "N")
            .Texto();
    };
    Julgamento j(Geracao::G1);
    j.Julga(3, nota("01"), j.ctx.registro50, Confere50Repetido);
    j.Julga(4, nota("02"), j.ctx.registro50, Confere50Repetido);
    j.Julga(5, nota("01"), j.ctx.registro50, Confere50Repetido);

    const auto criticas = j.CriticasGravadas();
    ASSERT_EQ(criticas.size(), 1u);
    EXPECT_EQ(criticas[0].linha, 5);
    EXPECT_EQ(criticas[0].documento, "000123");
    EXPECT_NE(
        BuscaChave(j.ctx.indices.indice50, ChaveNota50G1("02", "1  ", "512", "11222333000181", "000123")), 0);
}

TEST(Confere60MRepetido, RejectsTheSecondRecordOfAnEquipmentDay) {
    Julgamento j;
    j.Julga(3, Linha60M("20050310", "SERIE0001"), j.ctx.registro60m, Confere60MRepetido);
    j.Julga(4, Linha60M("20050311", "SERIE0001"), j.ctx.registro60m, Confere60MRepetido);
    j.Julga(5, Linha60M("20050310", "serie0001"), j.ctx.registro60m, Confere60MRepetido);

    const auto criticas = j.CriticasGravadas();
    ASSERT_EQ(criticas.size(), 1u);
    EXPECT_EQ(criticas[0].linha, 5);
    EXPECT_EQ(criticas[0].texto, std::string("Registro Tipo 60 Mestre repetido: os campos 03(20050310) e "
                                             "04(serie0001           ), são iguais as da linha '3'."_cp));
    EXPECT_EQ(criticas[0].documento, "001");
    EXPECT_EQ(criticas[0].posicao_inicial, 4);
    EXPECT_EQ(criticas[0].posicao_final, 14);
    // The index maps the equipment-day key to 3, the line of the first record.
    EXPECT_EQ(BuscaChave(j.ctx.indices.indice60m, ChaveEquipamentoDia(Geracao::G4, j.ctx.registro60m)), 3);
}

TEST(Confere60MRepetido, TheOldestLayoutKeysByDateAndMachineNumber) {
    // 4-11 date, 12-14 machine number, 15-29 serial number.
    const auto mestre = [](std::string_view serie) {
        return ConstrutorRegistro("60").Em(3, "M").Em(4, "20020310").Em(12, "007").Em(15, serie).Texto();
    };
    Julgamento j(Geracao::G1);
    j.Julga(3, mestre("AAA"), j.ctx.registro60m, Confere60MRepetido);
    j.Julga(4, mestre("BBB"), j.ctx.registro60m, Confere60MRepetido);

    const auto criticas = j.CriticasGravadas();
    ASSERT_EQ(criticas.size(), 1u);
    EXPECT_EQ(
        criticas[0].texto,
        std::string(
            "Registro Tipo 60 Mestre repetido: os campos 03(20020310) e 04(007), são iguais as da linha '3'."_cp));
    EXPECT_EQ(criticas[0].documento, "007");
}

TEST(Confere70Repetido, RejectsTheSameDocumentWithTheSameCfopOnly) {
    Julgamento j;
    j.Julga(3, Linha70("5351"), j.ctx.registro70, Confere70Repetido);
    j.Julga(4, Linha70("6351"), j.ctx.registro70, Confere70Repetido);
    j.Julga(5, Linha70("6351"), j.ctx.registro70, Confere70Repetido);

    const auto criticas = j.CriticasGravadas();
    ASSERT_EQ(criticas.size(), 1u);
    EXPECT_EQ(criticas[0].linha, 5);
    EXPECT_EQ(criticas[0].texto,
              std::string("Registro Tipo 70 repetido: as informações nos campos 02 a 10, são iguais "
                          "as da linha '4'."_cp));
    EXPECT_EQ(criticas[0].documento, "004567");
    EXPECT_EQ(criticas[0].posicao_inicial, 3);
    EXPECT_EQ(criticas[0].posicao_final, 54);

    // A record 71 finds the first record 70 of its bill of lading through the same key.
    Registro r71;
    // The 71 copies the 70's columns 3-51 (substr(2, 49)), which end before the CFOP at column 52,
    // so the empty CFOP passed to Linha70 does not matter.
    r71.Preenche(ConstrutorRegistro("71").Em(3, Linha70("").substr(2, 49)).Texto());
    const auto& indices = j.ctx.indices;
    const auto primeiro = BuscaChave(indices.indice70, ChaveConhecimento(r71));
    EXPECT_EQ(LinhasDaCadeia(indices.armazem70, primeiro), (std::vector<int>{3, 4}));
    EXPECT_EQ(LeArmazem(indices.armazem70, primeiro).campos.cfop.Texto(), "5351");
}

TEST(Carregadores, ThePreReadLoadsTheFirstRecordOfEachKeyForTheLaterLookups) {
    // 14 + 2 + 3 + 6 + 4 + 3 + 3 + 14 = 49 characters, placed from column 6 of the ECF record 88.
    const std::string item_ecf = "11222333000181"
                                 "02"
                                 "1  "
                                 "000321"
                                 "5102"
                                 "000"
                                 "001"
                                 "PROD-A        ";
    const std::vector<std::string> linhas = {
        teste::Registro10(),
        teste::Registro11(),
        ConstrutorRegistro("60").Em(3, "A").Em(4, "20050310").Em(12, "SERIE0001").Em(32, "1700"),
        ConstrutorRegistro("75").Em(3, "20050301").Em(11, "20050331").Em(19, "PROD-A"),
        ConstrutorRegistro("75").Em(3, "20050302").Em(11, "20050330").Em(19, "prod-a"),
        ConstrutorRegistro("77").Em(41, "SERV-9"),
        ConstrutorRegistro("85").Em(23, "050123456789"),
        ConstrutorRegistro("86").Em(3, "050123456789"),
        ConstrutorRegistro("88").Em(3, "ECF").Em(6, item_ecf),
        ConstrutorRegistro("88").Em(3, "SME").Em(6, std::string(49, '9')),
        ConstrutorRegistro("60").Em(3, "A").Em(4, "20050311").Em(12, "SERIE0001").Em(32, "1700"),
        teste::Registro90(12),
    };
    // Index sizes per generation: 60A, 75, 77, 85, 86, 88.
    struct Caso {
        Geracao geracao;
        std::vector<std::size_t> quantidades;
    };
    // G1 loads only the 75 index. G2 adds 60A and 88, G3 adds 77, and G4 adds 85 and 86. The two
    // 60A records are different days, so both are kept, while the SME record 88 is never indexed.
    const Caso casos[] = {
        {Geracao::G4, {2, 1, 1, 1, 1, 1}},
        {Geracao::G3, {2, 1, 1, 0, 0, 1}},
        {Geracao::G2, {2, 1, 0, 0, 0, 1}},
        {Geracao::G1, {0, 1, 0, 0, 0, 0}},
    };
    for (const auto& c : casos) {
        teste::ExecucaoValidacao e;
        AmbienteValidacao ambiente{e.interacao, e.relogio, e.progresso, e.pasta.Caminho(), e.pasta_temp};
        ContextoValidacao ctx(ambiente, e.dados, c.geracao,
                              e.pasta.Grava("arquivo.txt", teste::ComCRLF(linhas)));
        // Only the pre-read runs here, so the indices hold what the loaders put in and nothing
        // from record checks.
        ASSERT_TRUE(PreLeitura(ctx));
        const auto& i = ctx.indices;
        EXPECT_EQ((std::vector<std::size_t>{i.indice60a.Quantidade(), i.indice75.Quantidade(),
                                            i.indice77.Quantidade(), i.indice85.Quantidade(),
                                            i.indice86.Quantidade(), i.indice88.Quantidade()}),
                  c.quantidades)
            << static_cast<int>(c.geracao);
        if (c.geracao != Geracao::G4) continue;

        Registro mestre;
        mestre.Preenche(Linha60M("20050310", "serie0001"));
        EXPECT_EQ(BuscaChave(i.indice60a, ChaveEquipamentoDia(c.geracao, mestre)), 3);

        const auto produto = BuscaChave(i.indice75, "Prod-A");
        ASSERT_NE(produto, 0);
        EXPECT_EQ(i.armazem75.Quantidade(), 1);
        EXPECT_EQ(LeArmazem(i.armazem75, produto).linha, 4);
        EXPECT_EQ(LeArmazem(i.armazem75, produto).campos.inicio_validade.Texto(), "20050301");
        EXPECT_EQ(LeArmazem(i.armazem75, produto).campos.fim_validade.Texto(), "20050331");
        EXPECT_FALSE(i.armazem75.Usado(produto));

        EXPECT_NE(BuscaChave(i.indice77, "SERV-9"), 0);
        EXPECT_NE(BuscaChave(i.indice85, "050123456789"), 0);
        EXPECT_NE(BuscaChave(i.indice86, "050123456789"), 0);

        // A record 54 names its ECF item by its columns 3-51.
        const auto item = BuscaChave(i.indice88, ChaveItemEcf(item_ecf));
        ASSERT_NE(item, 0);
        EXPECT_EQ(LeArmazem(i.armazem88, item).linha, 9);
        EXPECT_EQ(i.armazem88.Quantidade(), 1);
    }
}

TEST(Duplicados, WholeFilesReportRepetitionsAndARepeatedRunGivesTheSameFindings) {
    const auto arquivo = [](bool com_71) {
        std::vector<std::string> linhas = {teste::Registro10(), teste::Registro11(), Linha50(),
                                           Linha50(),           Linha70("5351"),     Linha70("5351")};
        if (com_71) linhas.push_back(ConstrutorRegistro("71").Em(3, Linha70("").substr(2, 49)));
        // The totals count every line, the type-90 record included.
        linhas.push_back(teste::Registro90(static_cast<int>(linhas.size()) + 1));
        return teste::ComCRLF(linhas);
    };
    for (const bool com_71 : {false, true}) {
        teste::ExecucaoValidacao e;
        ASSERT_TRUE(e.Valida(arquivo(com_71)));
        const auto primeira = e.Criticas();
        const auto repetidos = ComTexto(primeira, "repetido");
        ASSERT_EQ(repetidos.size(), com_71 ? 2u : 1u) << com_71;
        EXPECT_EQ(repetidos[0].linha, 4);
        EXPECT_EQ(repetidos[0].texto, kRepetido50);
        if (com_71) {
            EXPECT_EQ(repetidos[1].linha, 6);
            EXPECT_EQ(repetidos[1].tipo, "70");
        }

        // A second Valida on the same harness gives the same findings, so nothing from the first
        // run carries into the next.
        ASSERT_TRUE(e.Valida(arquivo(com_71)));
        EXPECT_EQ(e.Criticas(), primeira) << com_71;
    }
}

} // namespace quivelar
