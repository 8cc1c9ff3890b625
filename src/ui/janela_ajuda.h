// The program's help: a page shipped with the program, opened by F1 and by every "Ajuda" button.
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

} // namespace quivelar
