/*
 * Builds the Qt application with its name, icon and Portuguese Qt translations, then builds the
 * main window with the system clock and the Qt dialogs. The window is centred on its screen and
 * the event loop runs. A file given is opened only once the loop is running, through a zero-delay
 * timer. A failure to build the window is shown in a message box and ends with status 1.
 */
#include "ui/aplicacao.h"

#include <QApplication>
#include <QIcon>
#include <QLibraryInfo>
#include <QScreen>
#include <QTimer>
#include <QTranslator>
#include <optional>

#include "app/pastas.h"
#include "app/validacao_arquivo.h"
#include "base/cp1252.h"
#include "base/erro.h"
#include "base/relogio.h"
#include "ui/dialogos.h"
#include "ui/janela_principal.h"

namespace quivelar {

namespace {

// The program's icon in the sizes shipped.
QIcon IconePrograma() {
    QIcon icone;
    for (const int tamanho : {16, 32, 48, 64, 128, 256})
        icone.addFile(QStringLiteral(":/icones/quivelar-%1.png").arg(tamanho), QSize(tamanho, tamanho));
    return icone;
}

} // namespace

int AbreJanelaPrincipal(int argc, char** argv, const std::filesystem::path& arquivo) {
    // QApplication takes the count by reference and may remove the options it consumes; this copy
    // receives those changes.
    int argc_qt = argc;
    QApplication aplicacao(argc_qt, argv);
    QApplication::setApplicationName(QStringLiteral("quivelar"));
    QApplication::setDesktopFileName(QStringLiteral("quivelar"));
    QApplication::setWindowIcon(IconePrograma());
    // Qt's own dialogs and buttons (files, printing, message boxes) in Portuguese; in English when the
    // translations are not installed.
    QTranslator traducao_qt;
    if (traducao_qt.load(QLocale(QLocale::Portuguese, QLocale::Brazil), QStringLiteral("qtbase"),
                         QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&traducao_qt);
    RelogioSistema relogio;
    DialogosQt dialogos;
    // The window is held in an optional so that it can be built inside the try and still live
    // until the event loop returns.
    std::optional<JanelaPrincipal> janela;
    try {
        janela.emplace(relogio, dialogos, PastaPrograma(), qEnvironmentVariable("QUIVELAR_PAGINA").trimmed());
    } catch (const ErroSistema& erro) { // no working folder to be had
        (void)dialogos.Mensagem(kTituloAtencao,
                                LinhasErroInesperado(erro.Codigo(), Utf8ParaCp1252(erro.what())), Botoes::OK);
        return 1;
    }
    const QRect tela = janela->screen()->availableGeometry();
    // Centres the window on the screen's available area, which excludes panels and taskbars.
    janela->move(tela.center() - janela->rect().center());
    janela->show();
    if (!arquivo.empty())
        QTimer::singleShot(0, &*janela, [&janela, &arquivo] { janela->AbreArquivo(arquivo); });
    return QApplication::exec();
}

} // namespace quivelar
