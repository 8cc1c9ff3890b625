/*
 * Checks that GravaRemessaMidia rewrites only the transmission fields of a media file's control
 * header. After the rewrite, ConfereIntegridade must still accept the file's sum, the archive
 * bytes after kTamanhoPrefixoMidia must be unchanged, and the serialized control header must sit
 * at offset 3. A second test checks that a file too short for the rewrite throws ErroSistema and
 * is left byte for byte as it was.
 */
#include "media/remessa_midia.h"

#include <gtest/gtest.h>

#include "base/arquivo.h"
#include "base/erro.h"
#include "media/integridade.h"
#include "support/midias.h"
#include "support/pasta_temporaria.h"

namespace quivelar {
namespace {

// A media whose archive spans more than one block of the rewriting, the transmission recorded in it.
TEST(RemessaMidia, CabecalhoNovoESomaQueConfere) {
    teste::PastaTemporaria pasta;
    CabecalhoMidia cabecalho;
    cabecalho.controle.assinatura = "quivelar";
    cabecalho.controle.versao = "N52  ";
    // The archive is 1048576 + 12345 bytes, and the i * 7 + i / 251 pattern keeps the blocks from
    // being alike. A block copied to the wrong offset would then fail the comparison below.
    std::string arquivo((1 << 20) + 12345, '\0');
    for (std::size_t i = 0; i < arquivo.size(); ++i)
        arquivo[i] = static_cast<char>(i * 7 + i / 251);
    const auto midia = pasta.Grava("m.amd", teste::MidiaCom(cabecalho, arquivo));

    CabecalhoControle enviado = cabecalho.controle;
    enviado.situacao_remessa = 2;
    enviado.destino_remessa = "TV";
    enviado.data_hora_remessa = "13/12/2026 10:30:00";
    enviado.protocolo_remessa = "TV_9477_37800_0307";
    GravaRemessaMidia(midia, enviado);

    const auto lido = ConfereIntegridade(midia, [](int) {});
    ASSERT_TRUE(lido.has_value()) << "the sum no longer matches";
    EXPECT_EQ(lido->controle.situacao_remessa, 2);
    EXPECT_EQ(lido->controle.destino_remessa.substr(0, 2), "TV");
    EXPECT_EQ(lido->controle.protocolo_remessa.substr(0, 18), "TV_9477_37800_0307");
    const std::string bytes = LeArquivo(midia);
    EXPECT_EQ(bytes.substr(kTamanhoPrefixoMidia, arquivo.size()), arquivo);
    EXPECT_EQ(bytes.substr(3, kTamanhoCabecalhoControle), enviado.Serializa());
    // Only the media file may remain in the folder, so a temporary file left by the rewrite would
    // make the count 2.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(pasta.Caminho()), {}), 1)
        << "a temporary stays";
}

TEST(RemessaMidia, CurtaDemaisFicaComoEstava) {
    teste::PastaTemporaria pasta;
    const auto midia = pasta.Grava("m.amd", std::string(kTamanhoPrefixoMidia + 7, 'x'));
    EXPECT_THROW(GravaRemessaMidia(midia, CabecalhoControle{}), ErroSistema);
    EXPECT_EQ(LeArquivo(midia), std::string(kTamanhoPrefixoMidia + 7, 'x'));
}

} // namespace
} // namespace quivelar
