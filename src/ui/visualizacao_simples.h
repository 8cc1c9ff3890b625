// A plain modal window for the session's current report: one page at a time drawn by the page model on a
// white surface, with buttons for the previous and the next page.
#pragma once

#include <QDialog>
#include <QLabel>
#include <QPushButton>

#include "app/sessao.h"

namespace quivelar {

// The page surface: draws page `PaginaAtual` of the current report at its natural size.
class SuperficiePagina final : public QWidget {
    Q_OBJECT

  public:
    SuperficiePagina(Sessao& sessao, QWidget* pai);

  protected:
    void paintEvent(QPaintEvent* evento) override;

  private:
    Sessao& sessao_;
};

class VisualizacaoSimples final : public QDialog {
    Q_OBJECT

  public:
    VisualizacaoSimples(Sessao& sessao, QWidget* pai);

    // Moves to the previous or the next page; refused at the first and the last one.
    void PaginaAnterior();
    void ProximaPagina();

    [[nodiscard]] QString IndicadorPagina() const { return indicador_->text(); }

  private:
    void MostraPagina();

    Sessao& sessao_;
    SuperficiePagina* superficie_;
    QLabel* indicador_;
    QPushButton* anterior_;
    QPushButton* proxima_;
};

// Shows the current report in a VisualizacaoSimples, modal over `pai`, until it is closed.
void MostraRelatorioSimples(Sessao& sessao, QWidget* pai);

} // namespace quivelar
