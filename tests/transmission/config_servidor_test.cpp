/*
 * Tests the fixed-size server configuration record: the defaults and their round trip through
 * GravaConfigServidor and LeConfigServidor, every field read from its byte position in a record
 * built by hand, and AbreArquivoConfiguracao, which downloads sftp/config.txt through a fake
 * connection, falls back to defaults when the file is missing or short, and lets a connection
 * failure throw.
 */
#include "transmission/config_servidor.h"

#include <gtest/gtest.h>

#include <functional>

#include "base/arquivo.h"
#include "base/cp1252.h"
#include "support/conexao_falsa.h"
#include "support/pasta_temporaria.h"

namespace quivelar {
namespace {

using teste::ConexaoFalsa;
using teste::PastaTemporaria;

TEST(ConfigServidor, PadraoGravadoELidoDeVolta) {
    const ConfigServidor padrao = ConfigServidorPadrao("/home/ana/.local/share/quivelar");
    EXPECT_EQ(padrao.instancia, "01");
    EXPECT_EQ(padrao.pasta_remota, "/home/ana/.local/share/quivelar/dados");
    EXPECT_EQ(padrao.versao_minima, "01 ");
    EXPECT_EQ(padrao.versao_maxima, "05 ");
    // The four media-version bounds are five-character fields, so joined they show their padding:
    // "N01  " is N01 followed by two spaces.
    EXPECT_EQ(padrao.midia_n.minima + padrao.midia_n.maxima + padrao.midia_s.minima + padrao.midia_s.maxima,
              "N01  N05  S23  S33  ");
    const std::string nova = Cp1252ParaUtf8(padrao.mensagem_versao_nova);
    EXPECT_TRUE(nova.starts_with("Já existe nova versão (0.5) do programa Quivelar disponível.")) << nova;
    EXPECT_TRUE(nova.ends_with(" Continuar a transmissão?")) << nova;
    // The new-version message is the warning followed by the question, compared as Windows-1252
    // bytes through the _cp literal.
    EXPECT_EQ(padrao.mensagem_versao_nova_aviso + std::string(" Continuar a transmissão?"_cp),
              padrao.mensagem_versao_nova);

    const std::string bytes = GravaConfigServidor(padrao);
    ASSERT_EQ(bytes.size(), kTamanhoConfigServidor);
    const ConfigServidor lida = LeConfigServidor(bytes);
    EXPECT_EQ(lida.nao_usado, 1001);
    EXPECT_EQ(lida.mensagem_versao_nova, padrao.mensagem_versao_nova); // fits its field whole
    EXPECT_EQ(lida.mensagem_versao_desconhecida, padrao.mensagem_versao_desconhecida);
    EXPECT_EQ(lida.midia_s.mensagem_antiga, padrao.midia_s.mensagem_antiga);
    // Writing what was read must give the same bytes again, so no field changes on the way.
    EXPECT_EQ(GravaConfigServidor(lida), bytes);
}

// Every field at its byte position (counted from 1), in a record written by hand.
TEST(ConfigServidor, CamposNasSuasPosicoes) {
    struct Campo {
        std::size_t posicao;
        std::string_view texto;
        std::function<std::string(const ConfigServidor&)> le;
    };
    // Positions count from 1, so each text goes at posicao - 1; unlisted bytes stay spaces, and
    // bytes 3 and 4 are left to nao_usado.
    const Campo campos[] = {
        {1, "07", [](const ConfigServidor& c) { return c.instancia; }},
        {5, "  /entrada  ", [](const ConfigServidor& c) { return c.pasta_remota; }},
        {205, "50a", [](const ConfigServidor& c) { return c.versao_minima; }},
        {208, " antiga ", [](const ConfigServidor& c) { return c.mensagem_versao_antiga; }},
        {411, "nova?", [](const ConfigServidor& c) { return c.mensagem_versao_nova; }},
        {611, "60b", [](const ConfigServidor& c) { return c.versao_maxima; }},
        {614, "desconhecida", [](const ConfigServidor& c) { return c.mensagem_versao_desconhecida; }},
        {814, "N50aa", [](const ConfigServidor& c) { return c.midia_n.minima; }},
        {819, "N antiga", [](const ConfigServidor& c) { return c.midia_n.mensagem_antiga; }},
        {1019, "N52bb", [](const ConfigServidor& c) { return c.midia_n.maxima; }},
        {1024, "N desconhecida", [](const ConfigServidor& c) { return c.midia_n.mensagem_desconhecida; }},
        {1224, "S23cc", [](const ConfigServidor& c) { return c.midia_s.minima; }},
        {1229, "S antiga", [](const ConfigServidor& c) { return c.midia_s.mensagem_antiga; }},
        {1429, "S33dd", [](const ConfigServidor& c) { return c.midia_s.maxima; }},
        {1434, "S desconhecida", [](const ConfigServidor& c) { return c.midia_s.mensagem_desconhecida; }},
        {1634, "atual", [](const ConfigServidor& c) { return c.mensagem_versao_atual; }},
        {1834, std::string_view("aviso final\0", 12),
         [](const ConfigServidor& c) { return c.mensagem_versao_nova_aviso; }},
    };
    std::string bytes(kTamanhoConfigServidor + 5, ' ');
    // nao_usado is read from bytes 3 and 4 as a little-endian 16-bit value: 0x2A then 0x80 give
    // 0x802A, negative as int16_t.
    bytes[2] = '\x2A';
    bytes[3] = '\x80';
    // Five bytes past the record show that reading takes only the record's length and ignores what
    // follows.
    bytes.replace(kTamanhoConfigServidor, 5, "resto");
    for (const Campo& campo : campos)
        bytes.replace(campo.posicao - 1, campo.texto.size(), campo.texto);
    const ConfigServidor lida = LeConfigServidor(bytes);
    EXPECT_EQ(lida.nao_usado, static_cast<std::int16_t>(0x802A));
    for (const Campo& campo : campos) {
        SCOPED_TRACE(campo.posicao);
        // Texts of up to five characters are compared as placed, spaces included; longer ones are
        // compared after SemBrancos.
        const std::string_view esperado =
            campo.texto.size() <= 5 ? campo.texto : SemBrancos(campo.texto); // versions keep their width
        EXPECT_EQ(campo.le(lida), esperado);
    }
    // One byte short of the record is refused with std::out_of_range instead of being read in
    // part.
    EXPECT_THROW((void)LeConfigServidor(std::string_view(bytes).substr(0, kTamanhoConfigServidor - 1)),
                 std::out_of_range);
}

TEST(ConfigServidor, AbreArquivoConfiguracao) {
    PastaTemporaria trabalho;
    const std::filesystem::path programa = "/prog";
    ConfigServidor servidor = ConfigServidorPadrao("/outra");
    servidor.instancia = "09";
    servidor.versao_maxima = "60 ";

    ConexaoFalsa conexao;
    // Bytes after the record in the downloaded file are accepted.
    conexao.conteudo = GravaConfigServidor(servidor) + "mais";
    const ConfigServidor lida = AbreArquivoConfiguracao(conexao, trabalho.Caminho(), programa);
    EXPECT_EQ(conexao.pedido, "sftp/config.txt");
    EXPECT_EQ(lida.instancia, "09");
    EXPECT_EQ(lida.versao_maxima, "60 ");
    EXPECT_TRUE(std::filesystem::is_empty(trabalho.Caminho())) << "the local copy stays";

    conexao.conteudo = GravaConfigServidor(servidor).substr(0, 100); // shorter than the record
    // A record shorter than kTamanhoConfigServidor is not used: the result is the default, whose
    // instancia is 01, not the 09 written.
    EXPECT_EQ(AbreArquivoConfiguracao(conexao, trabalho.Caminho(), programa).instancia, "01");
    EXPECT_TRUE(std::filesystem::is_empty(trabalho.Caminho()));

    conexao.conteudo.reset(); // no file on the server
    // Without a file the defaults are built from the program folder /prog, not from the /outra
    // used to make the record.
    EXPECT_EQ(AbreArquivoConfiguracao(conexao, trabalho.Caminho(), programa).pasta_remota, "/prog/dados");

    conexao.codigo_falha = SFTP_CONEXAO_PERDIDA;
    // A connection failure is not turned into defaults: ErroSftp reaches the caller.
    EXPECT_THROW((void)AbreArquivoConfiguracao(conexao, trabalho.Caminho(), programa), ErroSftp);
}

} // namespace
} // namespace quivelar
