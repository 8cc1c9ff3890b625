// `quivelar validar ... --cfop C.pdf`: the CFOP report of the validation as a PDF file.
#include <gtest/gtest.h>

#include <fstream>

#include "base/arquivo.h"
#include "cli/executa.h"
#include "support/construtor_registro.h"
#include "support/pasta_temporaria.h"

namespace quivelar {

TEST(ValidarCfop, WritesTheCfopReportFromItsWorkFile) {
    teste::PastaTemporaria pasta;
    // The record of type 50 is built by placing each value at a position; the value at 52 is the
    // "5102" that the work file later opens with.
    const std::string nota = teste::ConstrutorRegistro("50")
                                 .Em(3, "11444777000161")
                                 .Em(17, "9876543254")
                                 .Em(31, "20261110")
                                 .Em(39, "TV")
                                 .Em(41, "01")
                                 .Em(43, "1")
                                 .Em(46, "000123")
                                 .Em(52, "5102")
                                 .Em(56, "P")
                                 .Em(57, "0000000010050")
                                 .Em(70, std::string(52, '0'))
                                 .Em(122, "1700")
                                 .Em(126, "N");
    const auto arquivo =
        pasta.Grava("arquivo.txt", teste::ComCRLF({teste::Registro10(), teste::Registro11(), nota,
                                                   teste::Registro90({{"50", 1}, {"99", 4}})}));
    const auto cfop = pasta.Caminho() / "cfop.pdf";
    const auto e = teste::ExecutaQuivelar({"validar", arquivo.string(), "--cfop", cfop.string()},
                                          pasta.Caminho() / "home");
    EXPECT_EQ(e.status, 0) << e.saida << e.erro;

    // Only the first five bytes are read, because a PDF file begins with "%PDF-".
    std::ifstream pdf(cfop, std::ios::binary);
    std::string inicio(5, '\0');
    pdf.read(inicio.data(), 5);
    EXPECT_EQ(inicio, "%PDF-");
    // The CFOP report also leaves a work file in the program folder's Temp. Its exact size and the
    // text at three fixed offsets are checked: the CFOP at the start, the note's value "100,5"
    // further on, and a "TOT." line.
    const std::string trabalho = LeArquivo(pasta.Caminho() / "home" / "Temp" / "cfop.tmp");
    ASSERT_EQ(trabalho.size(), 180u);
    EXPECT_EQ(trabalho.substr(0, 8), "51020   ");
    EXPECT_EQ(trabalho.substr(47, 17), "1   100,5        ");
    EXPECT_EQ(trabalho.substr(90, 4), "TOT.");
}

} // namespace quivelar
