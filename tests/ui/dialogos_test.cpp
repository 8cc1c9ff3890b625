/*
 * Drives the real Qt dialogs (DialogosQt) against live message boxes, and checks the FiltroQt
 * conversion of file filters. MostraEClica queues a zero-delay timer before calling Mensagem.
 * Mensagem blocks in the box's modal loop, so the timer fires inside that loop: it reads the
 * title, text and buttons, then clicks the chosen button, which makes Mensagem return that answer.
 */
#include "ui/dialogos.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

#include "base/cp1252.h"

namespace quivelar {

namespace {

struct CaixaVista {
    QString titulo;
    QString texto;
    QStringList botoes;
};

// Shows a message through the real dialogs; reads the box that opens and clicks the button `clicar`.
Resposta MostraEClica(std::string_view titulo, const std::vector<std::string>& linhas, Botoes botoes,
                      const QString& clicar, CaixaVista& vista) {
    // Must be queued before the call below. Once Mensagem opens the modal box, this code gets no
    // further chance to run until the box closes.
    QTimer::singleShot(0, [&] {
        auto* caixa = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        // If no message box is the active modal widget, nothing is clicked.
        if (!caixa) return;
        vista.titulo = caixa->windowTitle();
        vista.texto = caixa->text();
        for (auto* botao : caixa->buttons()) {
            vista.botoes << botao->text();
            // Matching is on the full button text, mnemonic "&" included, as in "&Sim".
            if (botao->text() == clicar) botao->click();
        }
    });
    DialogosQt dialogos;
    return dialogos.Mensagem(titulo, linhas, botoes);
}

} // namespace

TEST(DialogosQt, MessageBoxShowsTheLinesInUtf8) {
    CaixaVista vista;
    // The lines are given in Windows-1252 (_cp) and must reach the box in UTF-8. They are joined
    // with newlines, so the empty middle line gives "\n\n".
    const auto resposta = MostraEClica(kTituloAtencao,
                                       {std::string("VALIDAÇÃO CANCELADA - NOME DO ARQUIVO INVÁLIDO"_cp), "",
                                        std::string("- O nome do arquivo não pode ter acentuação."_cp)},
                                       Botoes::OK, "OK", vista);
    EXPECT_EQ(resposta, Resposta::OK);
    EXPECT_EQ(vista.titulo, "Atenção");
    EXPECT_EQ(vista.texto.toStdString(),
              "VALIDAÇÃO CANCELADA - NOME DO ARQUIVO INVÁLIDO\n\n- O nome do arquivo não pode ter "
              "acentuação.");
    EXPECT_EQ(vista.botoes, QStringList{"OK"});
}

TEST(DialogosQt, QuestionAnswersYesOrNo) {
    // Each pair is a button's text, with its mnemonic, and the answer clicking it must return.
    for (const auto& [clicar, esperada] :
         {std::pair{QString("&Sim"), Resposta::SIM}, {"&Não", Resposta::NAO}}) {
        CaixaVista vista;
        EXPECT_EQ(MostraEClica({}, {"Tentar novamente?"}, Botoes::SIM_NAO, clicar, vista), esperada);
        EXPECT_EQ(vista.titulo, "Quivelar"); // a box without a title is named after the program
        EXPECT_EQ(vista.texto, "Tentar novamente?");
        EXPECT_EQ(vista.botoes.size(), 2);
    }
}

// Each "label|patterns" pair becomes one Qt filter, and the filters are joined by ";;".
// ';'-separated patterns become space-separated. A missing upper-case copy is added: "*.txt" gives
// "*.txt *.TXT", but "*.amd;*.AMD" stays two patterns. "*.*" becomes "*", and a list already in
// the label is replaced.
TEST(FiltroQt, PairsBecomeQtFilters) {
    EXPECT_EQ(FiltroQt("arquivos textos (*.txt)|*.txt|todos os arquivos (*.*)|*.*"),
              "arquivos textos (*.txt *.TXT);;todos os arquivos (*)");
    // Split into two literals so that the hex escape \xED does not also swallow the following "d",
    // which is a hex digit. The Windows-1252 byte must come out as "í" in UTF-8.
    EXPECT_EQ(FiltroQt("m\xED"
                       "dias|*.amd;*.AMD"),
              "mídias (*.amd *.AMD)");
    EXPECT_EQ(FiltroQt("relat\xF3"
                       "rios (*.res)|*.res;*.cri"),
              "relatórios (*.res *.RES *.cri *.CRI)");
}

} // namespace quivelar
