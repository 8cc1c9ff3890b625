#include "ui/aplicacao.h"

#include <QApplication>
#include <QScreen>
#include <optional>

#include "app/pastas.h"
#include "app/validacao_arquivo.h"
#include "base/cp1252.h"
#include "base/erro.h"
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
    std::optional<JanelaPrincipal> janela;
    try {
        janela.emplace(relogio, dialogos, PastaPrograma(), qEnvironmentVariable("QUIVELAR_PAGINA").trimmed());
    } catch (const ErroSistema& erro) { // no working folder to be had
        (void)dialogos.Mensagem(kTituloAtencao,
                                LinhasErroInesperado(erro.Codigo(), Utf8ParaCp1252(erro.what())), Botoes::OK);
        return 1;
    }
    const QRect tela = janela->screen()->availableGeometry();
    janela->move(tela.center() - janela->rect().center());
    janela->show();
    return QApplication::exec();
}

} // namespace quivelar
