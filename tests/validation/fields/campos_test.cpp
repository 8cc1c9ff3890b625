// The forms the record rules call: they read the run's header, record type and generation, and leave the
// shared flags in the validation data.
#include "validation/fields/campos.h"

#include <gtest/gtest.h>

#include "support/construtor_registro.h"
#include "support/contexto_teste.h"

namespace quivelar {
namespace {

TEST(Campos, LeemOCabecalhoEOTipoDoRegistro) {
    teste::ContextoTeste t(teste::Registro10("20060901", "20060930"));
    ContextoValidacao& ctx = t.ctx;
    // The lowercase state is accepted and returns 1, while a different state returns 2.
    EXPECT_EQ(ValidaUF(ctx, "tv"), 1);
    EXPECT_EQ(ValidaUF(ctx, "SP"), 2);
    // The period end returns 1, a date after the period returns 2, and a date before its start
    // returns 3.
    EXPECT_EQ(ValidaData(ctx, "20060930"), 1);
    EXPECT_EQ(ValidaData(ctx, "20061001"), 2);
    EXPECT_EQ(ValidaData(ctx, "20060831"), 3);
    // 20060930 minus 13 months: 20050830.
    EXPECT_EQ(ValidaDataRetroativa(ctx, "20050830"), 3);
    // One day before the 13-month limit returns 5 rather than 3.
    EXPECT_EQ(ValidaDataRetroativa(ctx, "20050829"), 5);

    // The current record type reaches ValidaIE: a TV registration with a leading zero fails in
    // record 50 and passes in 55.
    ctx.DefineTipoAtual("50");
    EXPECT_EQ(ValidaIE(ctx, "0123456742    ", "TV"), 3);
    ctx.DefineTipoAtual("55");
    EXPECT_EQ(ValidaIE(ctx, "0123456742    ", "TV"), 1);
}

TEST(Campos, IndicadoresFicamNosDadosDaValidacao) {
    teste::ContextoTeste t(teste::Registro10("20060901", "20060930"));
    ContextoValidacao& ctx = t.ctx;
    // The repeated-digit CPF flag is written into t.dados rather than returned.
    EXPECT_EQ(ValidaCNPJ(ctx, "00012345678909"), 2);
    EXPECT_FALSE(t.dados.cpf_repetido);
    EXPECT_EQ(ValidaCNPJ(ctx, "00011111111111"), 4); // the period starts in 200609
    EXPECT_TRUE(t.dados.cpf_repetido);

    // A marked four-digit code sets cfop_quatro_digitos, and 0511 clears it.
    EXPECT_EQ(ValidaCFOP(ctx, "5102"), 5);
    EXPECT_TRUE(t.dados.cfop_quatro_digitos);
    EXPECT_EQ(ValidaCFOP(ctx, "0511"), 8);
    EXPECT_FALSE(t.dados.cfop_quatro_digitos);
}

TEST(Campos, VariantesDaGeracao) {
    teste::ContextoTeste g1(teste::Registro10("20020101", "20020131", '1'), Geracao::G1);
    // With the G1 context the text ISENTO passes the start check, while G3 returns 4 for the same
    // field.
    EXPECT_EQ(ValidaInicio(g1.ctx, "ISENTO", kInicioTexto), 1);
    EXPECT_EQ(ValidaCFOP(g1.ctx, "511"), 5);

    teste::ContextoTeste g3(teste::Registro10("20040101", "20040131", '3'), Geracao::G3);
    EXPECT_EQ(ValidaInicio(g3.ctx, "ISENTO", kInicioTexto), 4);
    // The explicit date decides the three-digit code: 20021231 returns 5 and 20030101 returns 8.
    EXPECT_EQ(ValidaCFOP(g3.ctx, "0511", "20021231"), 5);
    EXPECT_EQ(ValidaCFOP(g3.ctx, "0511", "20030101"), 8);
    // A four-digit code unmarked in G3 returns 0 here, where G4 returns 8.
    EXPECT_EQ(ValidaCFOP(g3.ctx, "5108", "20040115"), 0);
}

} // namespace
} // namespace quivelar
