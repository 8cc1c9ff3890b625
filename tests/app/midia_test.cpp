// The media commands of the session: "Gerar Arquivo/Midia" with its guards, save dialog and question, and
// "Visualizar Recibo de  Midia" with its unpacking, new validation and integrity check.
#include <gtest/gtest.h>

#include "app/cria_midia.h"
#include "app/recibo_midia.h"
#include "app/validacao_arquivo.h"
#include "base/arquivo.h"
#include "media/integridade.h"
#include "reports/extrato.h"
#include "support/interacao_roteirizada.h"
#include "support/midias.h"
#include "support/pasta_temporaria.h"

namespace quivelar {

namespace {

using Linhas = std::vector<std::string>;

// The message expected when a media's header was changed after it was made.
const Linhas kCorrompido = {"ARQUIVO CORROMPIDO", "",
                            "- o arquivo selecionado não é uma midia válida criada pelo Quivelar."};

// A clock whose second changes at every look: the progress display redraws at every call.
struct RelogioQueAnda : teste::RelogioFixo {
    // Each call advances one second, so no two progress calls fall in the same second.
    long long Segundo() override { return ++segundo; }
    long long segundo = 0;
};

// The program folder is pasta/"home", so the Midias and Temp folders of the session live under it.
// mostrados collects each report shown by the receipt command.
struct FluxoMidia : ::testing::Test {
    teste::PastaTemporaria pasta;
    teste::InteracaoRoteirizada interacao;
    teste::InteracaoRoteirizada exibicao; // the results window's progress display
    RelogioQueAnda relogio;
    Sessao sessao{interacao, relogio, pasta.Caminho() / "home"};
    std::filesystem::path texto;
    std::vector<EstadoRelatorio> mostrados;
    MostraRelatorio mostra = [this](Sessao& s) { mostrados.push_back(s.relatorio); };

    // Each call rewrites the same "arquivo.txt", validates it, and clears the messages so later
    // checks see only the media command's own.
    void Valida(const std::string& conteudo) {
        texto = pasta.Grava("arquivo.txt", conteudo);
        ASSERT_TRUE(ValidaArquivoTexto(sessao, texto));
        interacao.mensagens.clear();
    }

    std::filesystem::path NaPastaMidias(const std::string& nome) const { return sessao.pastas.midias / nome; }

    // Makes the media of the validated file, saved at `destino` (a cancel when empty); the media to transmit
    // now.
    std::filesystem::path Cria(const std::filesystem::path& destino) {
        // The destination is the scripted answer of the save dialog, and an empty path cancels it.
        // The progress frames go to exibicao, not to interacao.
        interacao.arquivos.push_back(destino);
        return CriaMidia(sessao, exibicao);
    }

    const Linhas& UltimaMensagem() const { return interacao.mensagens.back().linhas; }

    // True when the media command left no working file: no midia.txt or midia.zip in Temp, an
    // empty Midias folder, and an "extraido" folder that is absent or empty.
    [[nodiscard]] bool SemArquivosDeTrabalho() const {
        const auto& temp = sessao.pastas.temp;
        return !std::filesystem::exists(temp / "midia.txt") && !std::filesystem::exists(temp / "midia.zip") &&
               std::filesystem::is_empty(sessao.pastas.midias) &&
               (!std::filesystem::exists(temp / "extraido") || std::filesystem::is_empty(temp / "extraido"));
    }
};

} // namespace

TEST_F(FluxoMidia, SavedUnderTheProposedNameThenTheTransmissionAsked) {
    Valida(teste::ArquivoAceito());
    const auto midia = NaPastaMidias("TV_1234567850_261101_261130.amd");
    // The transmission question gets no Yes, so the command returns an empty path while the media
    // stays on disk.
    EXPECT_EQ(Cria(midia), std::filesystem::path()) << "No: nothing to transmit";

    ASSERT_EQ(interacao.pedidos_gravacao.size(), 1u);
    const PedidoArquivo& pedido = interacao.pedidos_gravacao[0];
    EXPECT_EQ(pedido.nome_proposto, "TV_1234567850_261101_261130.amd");
    EXPECT_EQ(pedido.pasta, sessao.pastas.midias);
    EXPECT_EQ(pedido.filtro, "arquivos midia (*.amd)|*.amd|todos os arquivos (*.*)|*.*");

    ASSERT_EQ(interacao.mensagens.size(), 1u);
    EXPECT_EQ(interacao.mensagens[0].titulo, "Atenção");
    EXPECT_EQ(interacao.mensagens[0].botoes, Botoes::SIM_NAO);
    EXPECT_EQ(UltimaMensagem(), (Linhas{"CRIAÇÃO DE ARQUIVO/MIDIA EFETUADA COM SUCESSO!", "",
                                        "- Transmitir a mídia via internet agora?"}));

    const auto cabecalho = ConfereIntegridade(midia, [](int) {});
    ASSERT_TRUE(cabecalho);
    // The header records the file size minus 8 plus 40: a 1000-byte media records 1032. The
    // session's control data holds the same value.
    EXPECT_EQ(cabecalho->controle.tamanho_midia,
              static_cast<double>(std::filesystem::file_size(midia) - 8 + 40));
    EXPECT_EQ(sessao.dados.controle.tamanho_midia, cabecalho->controle.tamanho_midia);
    EXPECT_FALSE(std::filesystem::exists(sessao.pastas.temp / "midia.txt"));
    EXPECT_FALSE(std::filesystem::exists(sessao.pastas.temp / "midia.zip"));

    std::vector<int> porcentagens;
    for (const QuadroProgresso& q : exibicao.quadros) {
        EXPECT_EQ(q.legenda, "Criando midia . . .");
        porcentagens.push_back(q.porcentagem);
    }
    // Each scripted progress step draws a frame because the clock moves at every look. The display
    // is left idle once at the end.
    EXPECT_EQ(porcentagens, (std::vector<int>{1, 5, 50, 85, 100}));
    EXPECT_EQ(exibicao.ociosos, 1);
}

TEST_F(FluxoMidia, AFileChangedAfterTheValidationIsRefused) {
    const std::string original = teste::ArquivoAceito();
    // Records are 126 columns and CR LF: each line is one 128-byte block of the checksum.
    std::string trocado = original;
    // Swapping bytes 4..7 with 8..11 keeps them inside the first 128-byte block, so the block's
    // sum is unchanged.
    std::swap_ranges(trocado.begin() + 4, trocado.begin() + 8, trocado.begin() + 8);
    std::string alterado = original;
    // A single changed character inside the first record.
    alterado[40] = 'X';
    struct Caso {
        const char* nome;
        std::function<void(const std::filesystem::path&)> altera;
        std::string motivo; // empty: the media is made
    };
    const Caso casos[] = {
        {"removed", [](const auto& p) { std::filesystem::remove(p); },
         "- o arquivo texto validado não foi localizado."},
        {"blank appended", [&](const auto& p) { GravaArquivoAtomico(p, original + " "); },
         "- alteração do arquivo texto após a validação não é permitida."},
        {"one character", [&](const auto& p) { GravaArquivoAtomico(p, alterado); },
         "- o arquivo não pode ser alterado após a validação."},
        {"block sum kept", [&](const auto& p) { GravaArquivoAtomico(p, trocado); }, ""},
    };
    for (const Caso& caso : casos) {
        // Validation runs again for each case so every alteration starts from the validated
        // original.
        Valida(original);
        caso.altera(texto);
        const auto midia = NaPastaMidias("m.amd");
        Cria(midia);
        if (caso.motivo.empty()) {
            EXPECT_TRUE(std::filesystem::exists(midia)) << caso.nome;
            // Removed so the Midias folder is empty again for the next case's check.
            std::filesystem::remove(midia);
        } else {
            EXPECT_EQ(UltimaMensagem(), (Linhas{"ERRO AO CRIAR ARQUIVO/MIDIA", "", caso.motivo}))
                << caso.nome;
            // The message list was cleared by Valida, so index 0 is this case's only message.
            EXPECT_EQ(interacao.mensagens[0].titulo, "") << caso.nome; // the program's title
            EXPECT_TRUE(interacao.pedidos_gravacao.empty()) << caso.nome;
            EXPECT_TRUE(SemArquivosDeTrabalho()) << caso.nome;
            // A refused case never opens the save dialog, so its scripted destination is still
            // queued and must be dropped before the next case.
            interacao.arquivos.clear();
        }
        interacao.pedidos_gravacao.clear();
    }
}

TEST_F(FluxoMidia, CancellingTheSaveLeavesNoMedia) {
    Valida(teste::ArquivoAceito());
    // An empty destination cancels the save dialog.
    Cria({});
    EXPECT_EQ(UltimaMensagem(), Linhas{"OPERAÇÃO CANCELADA!"});
    EXPECT_TRUE(SemArquivosDeTrabalho());
}

TEST_F(FluxoMidia, AMediaThatCannotBeSavedSaysWhyAndKeepsNothing) {
    Valida(teste::ArquivoAceito());
    // The destination's folder does not exist, so the write fails. The second line starts with the
    // errno, 2.
    Cria(pasta.Caminho() / "sem-pasta" / "m.amd");
    ASSERT_EQ(UltimaMensagem().size(), 2u);
    EXPECT_EQ(UltimaMensagem()[0], "ERRO AO GRAVAR ARQUIVO/MIDIA");
    EXPECT_EQ(UltimaMensagem()[1].rfind("- erro 2:", 0), 0u) << UltimaMensagem()[1];
    EXPECT_TRUE(SemArquivosDeTrabalho());
}

TEST_F(FluxoMidia, TheExtractOfAMediaMade) {
    Valida(teste::ArquivoAceito());
    const auto midia = NaPastaMidias("m.amd");
    Cria(midia);
    interacao.mensagens.clear();
    interacao.quadros.clear();
    // A second file with another period is validated, so the session's data no longer describes
    // the media. Opening the receipt must restore it from the media alone. The file is written
    // directly, so texto still names the first file.
    ASSERT_TRUE(
        ValidaArquivoTexto(sessao, pasta.Grava("outro.txt", teste::ArquivoAceito("20261001", "20261031"))));

    ASSERT_TRUE(AbreReciboMidia(sessao, midia, mostra));
    EXPECT_TRUE(interacao.mensagens.empty());
    ASSERT_EQ(mostrados.size(), 1u);
    EXPECT_EQ(mostrados[0].tipo, TipoRelatorio::EXTRATO);
    EXPECT_EQ(mostrados[0].total_paginas, 1);
    EXPECT_EQ(sessao.dados.arquivo_trabalho, midia);
    // The media's own header, with its lengths, and the records of its text.
    EXPECT_EQ(sessao.dados.controle.tamanho_midia,
              static_cast<double>(std::filesystem::file_size(midia) + 32));
    // The origin is the first validated text file, not "outro.txt".
    EXPECT_EQ(sessao.dados.controle.origem_dados, texto.string());
    // The first record's start date comes back from the media, not from the later validation.
    EXPECT_EQ(sessao.dados.registro10.Campo(108, 8), "20261101");
    EXPECT_EQ(TextoRemessa(sessao.dados.controle), "- ARQUIVO/MIDIA PENDENTE DE ENTREGA.");
    // The unpacked files are removed after the receipt is shown.
    EXPECT_TRUE(std::filesystem::is_empty(sessao.pastas.temp / "extraido"));
    bool integridade = false;
    for (const auto& q : interacao.quadros)
        integridade = integridade || Cp1252ParaUtf8(q.legenda) == "Checando a integridade da mídia . . .";
    EXPECT_TRUE(integridade);
}

TEST_F(FluxoMidia, MediaThatShowNoExtract) {
    const std::string aceito = teste::ArquivoAceito();
    CabecalhoMidia cabecalho;
    cabecalho.controle.tamanho_arquivo = 1e6;
    auto midia_de = [&](const std::string& conteudo) {
        return teste::MidiaCom(cabecalho, teste::ArquivoZip({{"apt.aut", conteudo}}, pasta.Caminho()));
    };
    std::string alterada = midia_de(aceito);
    // Flipping one bit in the header must make the integrity check report corruption.
    alterada[279 + 40] ^= 1; // the informant's name in the header
    struct Caso {
        const char* nome;
        std::string midia;
        Linhas mensagem;
    };
    // Each case yields exactly one message, shows no report, and leaves no working file. A zip
    // without the header, a zip entry naming a parent folder, a changed header, and text whose
    // layout code is refused for its period are all rejected.
    const Caso casos[] = {
        {"plain zip",
         teste::ArquivoZip({{"apt.aut", aceito}}, pasta.Caminho()),
         {"Problema na abertura da mídia.", "Retorno: 0"}},
        {"unsafe entry",
         teste::MidiaCom(cabecalho, teste::ArquivoZip({{"../apt.aut", aceito}}, pasta.Caminho())),
         {"Problema na abertura da mídia.", "Retorno: -2"}},
        {"one byte changed", alterada, kCorrompido},
        {"code 2 from April 2005",
         midia_de(teste::ArquivoAceito("20050401", "20050430", '2')),
         {"VALIDAÇÃO CANCELADA - ARQUIVO INVÁLIDO", "", "   Tipo de layout utilizado no arquivo texto: ",
          "   - O Código da Identificação do Convênio deve ser '3'."}},
    };
    for (const Caso& caso : casos) {
        interacao.mensagens.clear();
        EXPECT_FALSE(AbreReciboMidia(sessao, pasta.Grava("m.amd", caso.midia), mostra)) << caso.nome;
        ASSERT_EQ(interacao.mensagens.size(), 1u) << caso.nome;
        EXPECT_EQ(UltimaMensagem(), caso.mensagem) << caso.nome;
        EXPECT_TRUE(SemArquivosDeTrabalho()) << caso.nome;
    }
    EXPECT_TRUE(mostrados.empty());
}

TEST_F(FluxoMidia, TheMediaChooserRemembersItsFolder) {
    const auto midia = pasta.Grava("m.amd", "x");
    // The three scripted answers are an existing media, a missing file, and a cancel.
    interacao.arquivos = {midia, pasta.Caminho() / "nada.amd", {}};
    EXPECT_EQ(EscolheMidia(sessao), midia);
    // The first dialog opens in the session's Midias folder. The chosen media's folder then
    // becomes the session's Midias folder.
    EXPECT_EQ(interacao.pedidos_arquivo[0].pasta, pasta.Caminho() / "home" / "Midias");
    EXPECT_EQ(sessao.pastas.midias, pasta.Caminho());
    EXPECT_EQ(EscolheMidia(sessao), std::filesystem::path());
    // A missing media returns an empty path with the not-found message. The following cancel also
    // returns empty.
    EXPECT_EQ(UltimaMensagem()[0], "   ARQUIVO NÃO ENCONTRADO");
    EXPECT_EQ(EscolheMidia(sessao), std::filesystem::path());
}

} // namespace quivelar
