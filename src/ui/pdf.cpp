/*
 * Writes reports as PDF files. Each file is opened through an atomic write, its descriptor is
 * wrapped in a QFile, and every page is drawn through the page model onto a QPdfWriter before the
 * write is committed. Failures come back as UTF-8 text instead of exceptions, and the text names
 * the file and the cause. GravaRelatoriosPdf makes sure a Qt GUI application exists, creating a
 * temporary one when none runs, and stops at the first request that fails.
 */
#include "ui/pdf.h"

#include <QFile>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>

#include "base/arquivo.h"
#include "base/erro.h"
#include "reports/pagina.h"
#include "reports/plano_impressao.h"
#include "ui/canvas_qt.h"
#include "ui/texto_qt.h"

namespace quivelar {

namespace {

std::string GravaPdf(const PedidoPdf& pedido, const DadosValidacao& dados) {
    const QString nome = QStringDeCaminho(pedido.saida);
    std::optional<GravacaoAtomica> gravacao;
    try {
        // GravacaoAtomica may throw ErroSistema; its code is turned into a message by strerror.
        gravacao.emplace(pedido.saida);
    } catch (const ErroSistema& erro) {
        return "não foi possível criar " + nome.toStdString() + ": " + std::strerror(erro.Codigo());
    }
    QFile arquivo;
    // DontCloseHandle leaves the descriptor to the GravacaoAtomica, which still needs it for
    // Conclui after the QFile is closed.
    if (!arquivo.open(gravacao->Descritor(), QIODevice::WriteOnly, QFileDevice::DontCloseHandle))
        return "não foi possível criar " + nome.toStdString() + ": " + arquivo.errorString().toStdString();

    QPdfWriter pdf(&arquivo);
    pdf.setCreator(QStringLiteral("Quivelar"));
    // The page has no margins. The page model places the content itself, using kMargemA4.
    pdf.setPageLayout(
        QPageLayout(QPageSize(QPageSize::A4),
                    EhPaisagem(pedido.estado.tipo) ? QPageLayout::Landscape : QPageLayout::Portrait,
                    QMarginsF(0, 0, 0, 0)));
    QPainter pintor;
    if (!pintor.begin(&pdf)) return "não foi possível desenhar em " + nome.toStdString();

    EstadoRelatorio estado = pedido.estado;
    // A report counted with 0 pages still draws page 1, so the headings come out.
    const std::int32_t paginas = std::max(estado.total_paginas, std::int32_t{1});
    for (std::int32_t pagina = 1; pagina <= paginas; ++pagina) {
        // The first page already exists once the painter begins, so new pages are added only
        // between pages.
        if (pagina > 1) pdf.newPage();
        estado.pagina_atual = pagina;
        CanvasQt canvas(pintor);
        DesenhaPagina(canvas, estado, dados, kMargemA4);
    }
    // Ending the painter finishes the PDF output into the QFile, and only then are flush and error
    // state checked.
    pintor.end();
    if (!arquivo.flush() || arquivo.error() != QFileDevice::NoError)
        return "não foi possível gravar " + nome.toStdString() + ": " + arquivo.errorString().toStdString();
    arquivo.close();
    try {
        // The write is committed only after every page was drawn and flushed. A failure here is
        // reported like a write error.
        gravacao->Conclui();
    } catch (const ErroSistema& erro) {
        return "não foi possível gravar " + nome.toStdString() + ": " + std::strerror(erro.Codigo());
    }
    return {};
}

// Qt's messages as it prints them, but for the warning that XDG_RUNTIME_DIR is not set: a command run outside
// a desktop session has none, and writing PDF files needs none.
void MensagemQtDoComando(QtMsgType tipo, const QMessageLogContext& contexto, const QString& texto) {
    if (texto.startsWith(QLatin1String("QStandardPaths: XDG_RUNTIME_DIR not set"))) return;
    std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(tipo, contexto, texto)));
}

} // namespace

std::string GravaRelatoriosPdf(const std::vector<PedidoPdf>& pedidos, const DadosValidacao& dados) {
    // Qt needs argc and argv to stay valid while the application lives. They are declared before
    // aplicacao, so they are destroyed after it.
    int argc = 1;
    char nome_programa[] = "quivelar";
    char* argv[] = {nome_programa, nullptr};
    std::optional<QGuiApplication> aplicacao;
    if (QCoreApplication::instance() == nullptr) {
        // The offscreen platform is chosen only when the environment names none, and setenv with 0
        // never overrides an existing value.
        if (std::getenv("QT_QPA_PLATFORM") == nullptr) ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
        // The filter is installed before the application is built, so the XDG_RUNTIME_DIR warning
        // printed at startup is already dropped.
        qInstallMessageHandler(MensagemQtDoComando);
        aplicacao.emplace(argc, argv);
    }
    std::string erro;
    for (const PedidoPdf& pedido : pedidos)
        if (erro = GravaPdf(pedido, dados); !erro.empty()) break;
    // The default handler comes back only when this call created the application. That application
    // is destroyed on return.
    if (aplicacao) qInstallMessageHandler(nullptr);
    return erro;
}

} // namespace quivelar
