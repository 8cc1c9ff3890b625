/*
 * Implements the dialog interface with QMessageBox and QFileDialog over the active window.
 * Windows-1252 texts are turned into QString on the way in, and chosen names are turned back into
 * paths on the way out. Filters in the "description|patterns" form pass through FiltroQt. An empty
 * path stands for a cancelled chooser.
 */
#include "ui/dialogos.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>

#include "ui/texto_qt.h"

namespace quivelar {

namespace {

// Splits on ";" and trims each pattern, adding its capital form. For example, "*.txt; *.*" becomes
// "*.txt *.TXT *".
QString Padroes(const QString& padroes) {
    QStringList saida;
    for (const QString& padrao : padroes.split(u';', Qt::SkipEmptyParts)) {
        const QString limpo = padrao.trimmed();
        if (limpo == u"*.*" || limpo == u"*") {
            saida << QStringLiteral("*");
            continue;
        }
        saida << limpo;
        if (limpo.toUpper() != limpo) saida << limpo.toUpper();
    }
    // Duplicates are removed keeping first occurrences, so "*.*;*" yields a single "*".
    saida.removeDuplicates();
    return saida.join(u' ');
}

} // namespace

Resposta DialogosQt::Mensagem(std::string_view titulo, const std::vector<std::string>& linhas,
                              Botoes botoes) {
    QStringList texto;
    for (const auto& linha : linhas)
        texto << QStringDeCp1252(linha);
    QMessageBox caixa(QApplication::activeWindow());
    caixa.setWindowTitle(titulo.empty() ? QStringLiteral("Quivelar")
                                        : QStringDeCp1252(titulo)); // as the program
    caixa.setTextFormat(Qt::PlainText);
    caixa.setText(texto.join(u'\n'));
    // An OK box answers OK however it was closed.
    if (botoes == Botoes::OK) {
        caixa.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
        caixa.exec();
        return Resposta::OK;
    }
    caixa.setIcon(QMessageBox::Question);
    QPushButton* sim = caixa.addButton(QStringLiteral("&Sim"), QMessageBox::YesRole);
    QPushButton* nao = caixa.addButton(QStringLiteral("&Não"), QMessageBox::NoRole);
    caixa.setDefaultButton(sim);
    // Escape presses Não, so any way of leaving other than Sim answers NAO.
    caixa.setEscapeButton(nao);
    caixa.exec();
    return caixa.clickedButton() == sim ? Resposta::SIM : Resposta::NAO;
}

std::filesystem::path DialogosQt::EscolheArquivo(const PedidoArquivo& pedido) {
    const QString escolhido =
        QFileDialog::getOpenFileName(QApplication::activeWindow(), QStringDeCp1252(pedido.titulo),
                                     QStringDeCaminho(pedido.pasta), FiltroQt(pedido.filtro));
    return escolhido.isEmpty() ? std::filesystem::path() : CaminhoDeQString(escolhido);
}

std::filesystem::path DialogosQt::EscolheArquivoGravacao(const PedidoArquivo& pedido) {
    QFileDialog dialogo(QApplication::activeWindow(), QStringDeCp1252(pedido.titulo));
    dialogo.setAcceptMode(QFileDialog::AcceptSave);
    dialogo.setFileMode(QFileDialog::AnyFile);
    dialogo.setNameFilter(FiltroQt(pedido.filtro));
    dialogo.setDirectory(QStringDeCaminho(pedido.pasta));
    const QString proposto = QStringDeCp1252(pedido.nome_proposto);
    // The default suffix comes from the proposed name: "relatorio.txt" gives "txt" for a name
    // typed without an extension.
    dialogo.setDefaultSuffix(QFileInfo(proposto).suffix());
    dialogo.selectFile(proposto);
    // The dialog is repeated until it is cancelled, or until a name is chosen that is new or
    // writable.
    for (;;) {
        if (dialogo.exec() != QDialog::Accepted || dialogo.selectedFiles().isEmpty()) return {};
        const QFileInfo escolhido(dialogo.selectedFiles().constFirst());
        // A name that does not exist yet is accepted as well as a writable one; either is returned
        // as an absolute path.
        if (!escolhido.exists() || escolhido.isWritable())
            return CaminhoDeQString(escolhido.absoluteFilePath());
        QMessageBox::warning(&dialogo, dialogo.windowTitle(),
                             escolhido.fileName() + QStringLiteral("\nEste arquivo é somente leitura."));
    }
}

QString FiltroQt(std::string_view filtro) {
    const QStringList partes = QStringDeCp1252(filtro).split(u'|');
    // Matches a trailing "(...)" with the blanks around it, so "Texto (*.txt)" keeps only "Texto"
    // and its patterns are not shown twice.
    static const QRegularExpression kPadroesDaDescricao(QStringLiteral("\\s*\\([^()]*\\)\\s*$"));
    QStringList saida;
    for (qsizetype i = 0; i + 1 < partes.size(); i += 2) {
        QString descricao = partes[i];
        descricao.remove(kPadroesDaDescricao);
        saida << descricao + QStringLiteral(" (") + Padroes(partes[i + 1]) + u')';
    }
    return saida.join(QStringLiteral(";;"));
}

} // namespace quivelar
