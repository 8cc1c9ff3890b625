/*
 * Builds the help dialog around a text browser that shows the help page from the program's
 * resources, with one help dialog reused per owner window. The F1 filter, installed on the
 * application, picks the owner: the active modal dialog, or else the active window.
 */
#include "ui/janela_ajuda.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QKeyEvent>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/twips.h"

// The help page lives in the program's resources, linked from a static library: they are registered by hand.
static void RegistraRecursos() {
    // Q_INIT_RESOURCE must be used outside any namespace, hence this global helper.
    Q_INIT_RESOURCE(quivelar);
}

namespace quivelar {

JanelaAjuda::JanelaAjuda(QWidget* pai) : QDialog(pai), navegador_(new QTextBrowser(this)) {
    RegistraRecursos();
    setObjectName(QStringLiteral("Ajuda"));
    setWindowTitle(QStringLiteral("Quivelar - Ajuda"));
    navegador_->setOpenExternalLinks(true);
    navegador_->setSource(QUrl(QStringLiteral("qrc:/ajuda/ajuda.html")));
    auto* botoes = new QDialogButtonBox(this);
    botoes->addButton(QStringLiteral("Fechar"), QDialogButtonBox::RejectRole);
    connect(botoes, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* disposicao = new QVBoxLayout(this);
    disposicao->addWidget(navegador_);
    disposicao->addWidget(botoes);
    // The size is 9600 x 8400 twips, converted for this dialog's screen.
    resize(RetanguloTwips(*this, 0, 0, 9600, 8400).size());
}

void AbreAjuda(QWidget& dono) {
    // Only direct children are searched, so a help owned by another window is not reused here.
    auto* ajuda = dono.findChild<JanelaAjuda*>(QString(), Qt::FindDirectChildrenOnly);
    if (!ajuda) ajuda = new JanelaAjuda(&dono);
    ajuda->show();
    ajuda->raise();
    ajuda->activateWindow();
}

bool AtalhoAjuda::eventFilter(QObject* objeto, QEvent* evento) {
    // Every event other than a press of F1 goes on unchanged.
    if (evento->type() != QEvent::KeyPress || static_cast<QKeyEvent*>(evento)->key() != Qt::Key_F1)
        return QObject::eventFilter(objeto, evento);
    QWidget* ativa = QApplication::activeModalWidget();
    if (!ativa) ativa = QApplication::activeWindow();
    // With no window active, F1 is left unhandled.
    if (!ativa) return false;
    // F1 inside the help raises it instead of opening a help over the help.
    if (auto* ajuda = qobject_cast<JanelaAjuda*>(ativa)) {
        ajuda->raise();
        return true;
    }
    AbreAjuda(*ativa);
    return true;
}

} // namespace quivelar
