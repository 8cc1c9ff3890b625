// The report viewer `Visualizar`: the current report one page at a time on a page surface inside a scrolling
// frame, with paging, zoom, printing and saving. It draws nothing itself: every page comes from the page
// model, on the surface with no margin and on the printer with the paper's margin.
#pragma once

#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPrinter>
#include <QPushButton>
#include <QScrollArea>
#include <functional>
#include <memory>
#include <optional>

#include "app/sessao.h"
#include "reports/plano_impressao.h"

namespace quivelar {

// The zoom is the page's scale: 100% is its natural size, the report font at 8.25 points. "-" and "+" step
// through the scales of the font sizes from 3.75 to 12.75 points, 1.5 points apart; "Ajustar à largura" and
// "Ajustar à página" scale the page to the view and keep it fitted while the window changes size. A viewer
// opens with the whole page fitted.
inline constexpr double kZoomPadrao = 8.25;

enum class AjusteZoom { NENHUM, LARGURA, PAGINA };

// The page surface `tela`: page `PaginaAtual` of the current report drawn at the zoom's scale, its size the
// page's size at that scale.
class TelaPagina final : public QWidget {
    Q_OBJECT

public:
    TelaPagina(Sessao& sessao, QWidget* pai);

    // Scales the surface by `escala` (1 is the page's natural size) and draws the page again.
    void DefineEscala(double escala);
    [[nodiscard]] double Escala() const { return escala_; }
    // The page's size in pixels at scale 1.
    [[nodiscard]] QSizeF TamanhoNatural() const;

protected:
    void paintEvent(QPaintEvent* evento) override;

private:
    Sessao& sessao_;
    double escala_ = 1;
};

class Visualizar final : public QDialog {
    Q_OBJECT

public:
    // The print dialog: the pages and copies to print on the printer it set up, or none when cancelled.
    using EscolheImpressao =
        std::function<std::optional<PedidoImpressao>(QPrinter&, const EstadoRelatorio&, QWidget*)>;

    // Shows the session's current report, pages already counted, from its page `PaginaAtual`.
    Visualizar(Sessao& sessao, QWidget* pai, EscolheImpressao escolhe_impressao = {});
    ~Visualizar() override;

    // "<<", "<", ">", ">>": refused (nothing changes) before page 2 for the first two, at the last page for
    // the other two.
    void PrimeiraPagina();
    void PaginaAnterior();
    void ProximaPagina();
    void UltimaPagina();
    // "+" and "-": the next step up or down; false when refused (no step beyond the zoom shown).
    bool AumentaZoom();
    bool DiminuiZoom();
    // "Ajustar à largura" and "Ajustar à página": the page's width, or the whole page, fitted to the view.
    void AjustaLargura();
    void AjustaPagina();
    // "Imprimir Relatório": the print dialog, then the pages asked for on its printer.
    void Imprime();
    // "Salvar em Arquivo", "Salvar como PDF" (the pages as the print to A4 paper draws them) and "Salvar como
    // Texto".
    void SalvaEmArquivo();
    void SalvaComoPdf();
    void SalvaComoTexto();

    [[nodiscard]] double Zoom() const { return tela_->Escala(); }
    [[nodiscard]] AjusteZoom Ajuste() const { return ajuste_; }
    [[nodiscard]] QString TextoZoom() const { return texto_zoom_->text(); }
    [[nodiscard]] QString IndicadorPagina() const { return indicador_->text(); }
    [[nodiscard]] TelaPagina& Tela() { return *tela_; }

private:
    void CriaControles();
    void MostraPagina();
    void MudaZoom(double escala, AjusteZoom ajuste);
    // The scale of the fitting `ajuste` in the view as it is now.
    [[nodiscard]] double EscalaAjustada(AjusteZoom ajuste) const;
    void AbreAjuda();
    bool eventFilter(QObject* objeto, QEvent* evento) override;

    Sessao& sessao_;
    EscolheImpressao escolhe_impressao_;
    std::unique_ptr<QPrinter>
        impressora_; // made at the first print; keeps its settings while the viewer lives
    AjusteZoom ajuste_ = AjusteZoom::PAGINA;
    QScrollArea* moldura_;
    TelaPagina* tela_;
    QLineEdit* indicador_ = nullptr;
    QLabel* texto_zoom_ = nullptr;
    QPushButton* ajusta_largura_ = nullptr;
    QPushButton* ajusta_pagina_ = nullptr;
};

// Shows the session's current report in the viewer, modal over `pai`, until it is closed.
void MostraVisualizador(Sessao& sessao, QWidget* pai);

} // namespace quivelar
