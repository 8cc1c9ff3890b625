// The program's help: a page shipped with the program, opened by F1 on any window and by every "Ajuda"
// button.
#pragma once

#include <QDialog>
#include <QTextBrowser>

namespace quivelar {

class JanelaAjuda final : public QDialog {
    Q_OBJECT

public:
    explicit JanelaAjuda(QWidget* pai);

    [[nodiscard]] QTextBrowser& Navegador() { return *navegador_; }

private:
    QTextBrowser* navegador_;
};

// Shows the help over `dono`; a help already open over it is raised instead of opening another.
void AbreAjuda(QWidget& dono);

// Installed on the application: F1 on any window opens the help over the active window (the modal one, when
// one is open, so that the help can be used beside it).
class AtalhoAjuda final : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;
};

} // namespace quivelar
