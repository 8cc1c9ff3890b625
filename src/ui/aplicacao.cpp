#include "ui/aplicacao.h"

#include <QApplication>
#include <QScreen>

#include "app/pastas.h"
#include "base/relogio.h"
#include "ui/dialogos.h"
#include "ui/janela_principal.h"

namespace quivelar {

int AbreJanelaPrincipal(int argc, char** argv) {
    int argc_qt = argc;
    QApplication aplicacao(argc_qt, argv);
    QApplication::setApplicationName(QStringLiteral("quivelar"));
    RelogioSistema relogio;
    DialogosQt dialogos;
    JanelaPrincipal janela(relogio, dialogos, PastaPrograma(),
                           qEnvironmentVariable("QUIVELAR_PAGINA").trimmed());
    const QRect tela = janela.screen()->availableGeometry();
    janela.move(tela.center() - janela.rect().center());
    janela.show();
    return QApplication::exec();
}

} // namespace quivelar
