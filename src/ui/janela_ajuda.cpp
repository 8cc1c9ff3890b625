#include "ui/janela_ajuda.h"

#include <QDialogButtonBox>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/twips.h"

// The help page lives in the program's resources, linked from a static library: they are registered by hand.
static void RegistraRecursos() {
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
    resize(RetanguloTwips(*this, 0, 0, 9600, 8400).size());
}

} // namespace quivelar
