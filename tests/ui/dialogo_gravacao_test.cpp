// The "save file" dialog of the window: it opens in the folder asked for with the proposed name, adds the
// proposed extension to a name typed without one, and a cancel chooses nothing.
#include <QApplication>
#include <QFileDialog>
#include <QTimer>
#include <gtest/gtest.h>

#include "base/cp1252.h"
#include "support/pasta_temporaria.h"
#include "ui/dialogos.h"
#include "ui/texto_qt.h"

namespace quivelar {

namespace {

struct DialogoVisto {
    QString pasta;
    QStringList selecionados;
};

// Opens the save dialog and, once it shows, reads it and then types `nome` and accepts it, or cancels it
// when `nome` is empty.
std::filesystem::path Escolhe(const PedidoArquivo& pedido, const QString& nome, DialogoVisto& visto) {
    QTimer::singleShot(0, [&] {
        auto* dialogo = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!dialogo) return;
        visto.pasta = dialogo->directory().absolutePath();
        visto.selecionados = dialogo->selectedFiles();
        if (nome.isEmpty()) {
            dialogo->reject();
            return;
        }
        dialogo->selectFile(nome);
        static_cast<QDialog*>(dialogo)->accept(); // the file dialog keeps its own accept protected
    });
    DialogosQt dialogos;
    return dialogos.EscolheArquivoGravacao(pedido);
}

} // namespace

TEST(DialogoGravacao, ProposesTheNameAndCompletesTheExtension) {
    teste::PastaTemporaria pasta;
    const PedidoArquivo pedido{
        "Salvar como", std::string("resumo de validação (*.res)|*.res|todos os arquivos (*.*)|*.*"_cp),
        pasta.Caminho(), "Resumo2.res"};
    const QString onde = QStringDeCaminho(pasta.Caminho());

    DialogoVisto visto;
    EXPECT_EQ(Escolhe(pedido, QStringLiteral("Resumo2.res"), visto), pasta.Caminho() / "Resumo2.res");
    EXPECT_EQ(visto.pasta, onde);
    EXPECT_EQ(visto.selecionados, QStringList{onde + QStringLiteral("/Resumo2.res")});

    EXPECT_EQ(Escolhe(pedido, QStringLiteral("meu"), visto), pasta.Caminho() / "meu.res");
    EXPECT_TRUE(Escolhe(pedido, {}, visto).empty());
}

} // namespace quivelar
