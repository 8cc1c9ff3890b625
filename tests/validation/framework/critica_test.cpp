/*
 * Checks the byte layouts of a critique record and of the report header, and how findings are
 * counted and logged. Critica and CabecalhoRelatorio are serialized, checked at fixed offsets and
 * read back through their Le counterparts. ContextoComLog opens a critique log in the run's
 * temporary folder so that GravaCritica can be driven one line at a time, and its counter updates
 * are then read from dados.contagem. The last tests remove, replace or grow the log file on disk,
 * and expect Fecha and ConfereLogCriticas to throw ErroSistema.
 */
#include "validation/framework/critica.h"

#include <gtest/gtest.h>

#include <fstream>

#include "base/arquivo.h"
#include "base/cp1252.h"
#include "base/erro.h"
#include "support/construtor_registro.h"
#include "support/execucao_validacao.h"
#include "validation/framework/cabecalho.h"

namespace quivelar {

namespace {

// A run context with an open critique log, for recording findings by hand.
struct ContextoComLog : teste::ExecucaoValidacao {
    // The scratch folder is used as the program folder and pasta_temp as the temporary folder. ctx
    // is built from this member, and members are initialised in declaration order, so this member
    // must come first.
    AmbienteValidacao ambiente{interacao, relogio, progresso, pasta.Caminho(), pasta_temp};
    // The findings here are recorded by hand, so the x.txt named here is never created.
    ContextoValidacao ctx{ambiente, dados, Geracao::G4, pasta.Caminho() / "x.txt"};
    // The log starts with an empty serialized report header, so the findings written later follow
    // a header, as they do in a real run.
    ContextoComLog() { ctx.log.Cria(pasta_temp / kNomeLogCriticas, CabecalhoRelatorio{}.Serializa()); }
    // The line number and the current type are set before GravaCritica, because the tests below
    // show that the count is kept per line and goes to the column of the current type. Each
    // finding has an empty document, positions 0 and 0, and the text "x".
    void Grava(int linha, std::string_view tipo, Status status) {
        ctx.numero_linha = linha;
        ctx.DefineTipoAtual(tipo);
        ctx.GravaCritica(status, "", 0, 0, "x");
    }
};

} // namespace

// The 169 bytes break down as 1 status byte ('A' for ADVERTENCIA), 4 bytes for 0x01020304 in
// little-endian order, 2 for the type, 10 for the space-padded document, 1 each for the start and
// end positions, and 150 for the space-padded text.
TEST(Critica, RecordLayout) {
    Critica c{Status::ADVERTENCIA, 0x01020304, "50", "123", 31, 38, "texto"};
    const std::string bytes = c.Serializa();
    ASSERT_EQ(bytes.size(), 169u);
    EXPECT_EQ(bytes[0], 'A');
    EXPECT_EQ(bytes.substr(1, 4), std::string("\x04\x03\x02\x01", 4));
    EXPECT_EQ(bytes.substr(5, 2), "50");
    EXPECT_EQ(bytes.substr(7, 10), "123       ");
    EXPECT_EQ(bytes[17], 31);
    EXPECT_EQ(bytes[18], 38);
    EXPECT_EQ(bytes.substr(19, 5), "texto");
    // The 5 bytes of "texto" plus 145 spaces fill the 150-byte text field, which ends at byte 169.
    EXPECT_EQ(bytes.substr(24), std::string(145, ' '));
    EXPECT_EQ(Critica::Le(bytes), c);
}

// Text longer than 150 characters is cut to its first 150 on serialization, not rejected: here 200
// 'z' read back as 150.
TEST(Critica, TextIsCutTo150Characters) {
    Critica c;
    c.texto = std::string(200, 'z');
    EXPECT_EQ(Critica::Le(c.Serializa()).texto, std::string(150, 'z'));
}

// The 868 bytes are laid out as follows. A 4-byte prefix holds tipo_relatorio in byte 3. The
// control header starts at byte 4, with situacao_remessa at offset 42, tamanho_arquivo as an
// 8-byte double at offset 242, and the volume count and reservado bytes at 274 and 275. The
// type-10 text starts at byte 280. The counter table fills the last 336 bytes, as 4 counters of 21
// columns with 4 bytes each.
TEST(CabecalhoRelatorio, LayoutAndCounterOffsets) {
    CabecalhoRelatorio r;
    r.tipo_relatorio = 2;
    r.controle.assinatura = "quivelar";
    r.controle.versao = "N52";
    r.controle.situacao_remessa = 2;
    r.controle.tamanho_arquivo = 300;
    r.controle.quantidade_volumes = 1;
    r.controle.reservado = 1;
    r.registro10.Preenche("10abc");
    r.contagem.Valor(Contador::LIDOS, 1) = 7;
    r.contagem.Valor(Contador::REJEITADOS, 21) = 9;
    const std::string bytes = r.Serializa();
    ASSERT_EQ(bytes.size(), 868u);
    EXPECT_EQ(bytes.substr(0, 4), std::string("52 \x02", 4));
    EXPECT_EQ(bytes.substr(4, 13), "quivelarN52  ");
    EXPECT_EQ(static_cast<unsigned char>(bytes[4 + 42]), 2); // SituacaoRemessa, byte 43 of the control header
    EXPECT_EQ(bytes.substr(4 + 242, 8), std::string("\0\0\0\0\0\xC0\x72\x40", 8)); // 300.0
    EXPECT_EQ(bytes.substr(4 + 274, 2), std::string("\x01\x01", 2));
    EXPECT_EQ(bytes.substr(280, 5), "10abc");
    // Counter k of column c at byte 533 + 4 * (21 * (k - 1) + (c - 1)), 1-based.
    EXPECT_EQ(bytes[532], 7);
    // REJEITADOS is counter 4, so its column 21 sits at 532 + 4 * (21 * 3 + 20) = 864, the last 4
    // bytes of the header.
    EXPECT_EQ(bytes[532 + 4 * (21 * 3 + 20)], 9);
    const auto lido = CabecalhoRelatorio::Le(bytes);
    EXPECT_EQ(lido.controle, r.controle);
    EXPECT_EQ(lido.contagem, r.contagem);
    EXPECT_EQ(lido.registro10.Texto(), r.registro10.Texto());
    // One byte short of 868 makes Le throw std::out_of_range, so the whole header must be present.
    EXPECT_THROW((void)CabecalhoRelatorio::Le(bytes.substr(0, 867)), std::out_of_range);
}

TEST(GravaCritica, CountsEachLineOnceUnderItsWorstStatus) {
    struct Caso {
        const char* nome;
        std::vector<Status> sequencia;
        int advertidos, rejeitados;
    };
    const Caso casos[] = {
        {"warning then rejection", {Status::ADVERTENCIA, Status::REJEICAO}, 0, 1},
        {"rejection then warning", {Status::REJEICAO, Status::ADVERTENCIA}, 0, 1},
        {"three rejections", {Status::REJEICAO, Status::REJEICAO, Status::REJEICAO}, 0, 1},
        {"two warnings", {Status::ADVERTENCIA, Status::ADVERTENCIA}, 1, 0},
    };
    for (const auto& c : casos) {
        // A fresh context for each case keeps one case's counts out of the next.
        ContextoComLog t;
        for (Status s : c.sequencia)
            t.Grava(5, "50", s);
        EXPECT_EQ(t.dados.contagem.Valor(Contador::ADVERTIDOS, 3), c.advertidos) << c.nome;
        EXPECT_EQ(t.dados.contagem.Valor(Contador::REJEITADOS, 3), c.rejeitados) << c.nome;
    }
}

// The "00" finding counts in column 21. There it takes the line's warning back (giving -1, because
// that column never got the +1) and adds a rejection, while the type-50 warning in column 3 stays
// as it was.
TEST(GravaCritica, AFileFindingOnTheLastLineMovesTheCountWithinItsOwnColumn) {
    ContextoComLog t;
    t.Grava(9, "50", Status::ADVERTENCIA);
    t.Grava(9, "00", Status::REJEICAO);
    EXPECT_EQ(t.dados.contagem.Valor(Contador::ADVERTIDOS, 3), 1);
    EXPECT_EQ(t.dados.contagem.Valor(Contador::ADVERTIDOS, 21), -1);
    EXPECT_EQ(t.dados.contagem.Valor(Contador::REJEITADOS, 21), 1);
    // The log is closed before its findings are read back.
    t.ctx.log.Fecha();
    const auto criticas = t.Criticas();
    ASSERT_EQ(criticas.size(), 2u);
    EXPECT_EQ(criticas[1].tipo, "00");
    EXPECT_EQ(criticas[1].linha, 9);
}

} // namespace quivelar

namespace quivelar {

// The totals rule comes back to its type-90 lines at the end of the input, after other lines got findings:
// such a line is still counted once.
TEST(GravaCritica, ARevisitedTotalsLineIsCountedOnce) {
    ContextoComLog t;
    t.Grava(3, "90", Status::ADVERTENCIA);
    t.Grava(4, "  ", Status::REJEICAO); // an empty line after the totals
    t.Grava(3, "90", Status::ADVERTENCIA);
    EXPECT_EQ(t.dados.contagem.Valor(Contador::ADVERTIDOS, 20), 1);
    t.Grava(3, "90", Status::REJEICAO);
    EXPECT_EQ(t.dados.contagem.Valor(Contador::ADVERTIDOS, 20), 0);
    EXPECT_EQ(t.dados.contagem.Valor(Contador::REJEITADOS, 20), 1);
    t.Grava(4, "00", Status::REJEICAO); // the driver's closing finding on the last line
    EXPECT_EQ(t.dados.contagem.Valor(Contador::REJEITADOS, 21), 1);
}

} // namespace quivelar

namespace quivelar {

namespace {

// Another file with the same bytes put under the log's name, as a program that empties the folder and writes
// its own log there would (the copy is made before the log goes, so it is surely another file).
void TrocaPorCopia(const std::filesystem::path& log) {
    const auto copia = log.string() + ".copia";
    // The copy is fully written under another name before the rename puts it in place of the log,
    // so the log's name then leads to a different file with the same bytes.
    GravaArquivoAtomico(copia, LeArquivo(log));
    std::filesystem::rename(copia, log);
}

struct Troca {
    const char* nome;
    void (*faz)(const std::filesystem::path& log);
};

const Troca kRemovido{"removed", [](const std::filesystem::path& log) { std::filesystem::remove(log); }};
const Troca kTrocado{"replaced by another file", TrocaPorCopia};

} // namespace

// Fecha throws ErroSistema both when the log is gone and when another file with the same bytes
// stands in its place, so the check is on the file's identity, not its content. Left alone, the
// log closes without error, and Gravado matches the identity the path has afterwards.
TEST(LogCriticas, ClosingFailsWhenItsNameNoLongerLeadsToTheFileWritten) {
    for (const auto& troca : {kRemovido, kTrocado}) {
        ContextoComLog t;
        t.Grava(3, "50", Status::REJEICAO);
        troca.faz(t.pasta_temp / kNomeLogCriticas);
        EXPECT_THROW(t.ctx.log.Fecha(), ErroSistema) << troca.nome;
    }
    ContextoComLog t;
    t.Grava(3, "50", Status::REJEICAO);
    t.ctx.log.Fecha();
    EXPECT_EQ(t.ctx.log.Gravado(), IdentidadeDe(t.pasta_temp / kNomeLogCriticas));
}

// ConfereLogCriticas compares the log on disk with the identity the run stored in
// dados.log_criticas. It passes right after the run, and it throws once the log is removed,
// replaced, or has one more serialized Critica appended to it.
TEST(ConfereLogCriticas, OnlyTheLogTheRunLeftIsReadAsItsOwn) {
    const Troca kCrescido{"a finding appended", [](const std::filesystem::path& log) {
                              std::ofstream(log, std::ios::binary | std::ios::app) << Critica{}.Serializa();
                          }};
    for (const auto& troca : {kRemovido, kTrocado, kCrescido}) {
        teste::ExecucaoValidacao v;
        // The "5x" line gets an invalid-type finding, so the log holds at least one record past
        // the header.
        ASSERT_TRUE(v.Valida(teste::ComCRLF({teste::Registro10(), teste::Registro11(), "5x"})));
        const auto log = v.pasta_temp / kNomeLogCriticas;
        EXPECT_NO_THROW(ConfereLogCriticas(log, v.dados.log_criticas));
        troca.faz(log);
        EXPECT_THROW(ConfereLogCriticas(log, v.dados.log_criticas), ErroSistema) << troca.nome;
    }
}

} // namespace quivelar
