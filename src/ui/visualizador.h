// The report viewer `Visualizar`: the current report one page at a time on a page surface inside a scrolling
// frame, with paging, zoom, printing and saving. It draws nothing itself: every page comes from the page
// model, on the surface with no margin and on the printer with the paper's margin.
#pragma once

#include <QDialog>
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

// The zoom is the font size of the page surface: 8.25 points at the page's natural size, in steps of 1.5
// points from 3.75 to 12.75, the page scaled with it.
inline constexpr double kZoomPadrao = 8.25;
inline constexpr double kPassoZoom = 1.5;

// The page surface `tela`: page `PaginaAtual` of the current report drawn at the zoom's scale, its size the
// page's size at that scale.
class TelaPagina final : public QWidget {
    Q_OBJECT

public:
    TelaPagina(Sessao& sessao, QWidget* pai);

    // Scales the surface to the font size `pontos` and draws the page again.
    void DefineZoom(double pontos);
    [[nodiscard]] double Escala() const { return escala_; }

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
    // "+" and "-": one step of 1.5 points; false when refused (from 12 points up, from 4.5 points down).
    bool AumentaZoom();
    bool DiminuiZoom();
    // "Imprimir Relatório": the print dialog, then the pages asked for on its printer.
    void Imprime();
    // "Salvar em Arquivo" and "Salvar como Texto".
    void SalvaEmArquivo();
    void SalvaComoTexto();

    [[nodiscard]] double TamanhoFonte() const { return tamanho_fonte_; }
    [[nodiscard]] QString IndicadorPagina() const { return indicador_->text(); }
    [[nodiscard]] TelaPagina& Tela() { return *tela_; }

private:
    void CriaControles();
    void MostraPagina();
    void MudaZoom(double pontos);
    void AbreAjuda();

    Sessao& sessao_;
    EscolheImpressao escolhe_impressao_;
    std::unique_ptr<QPrinter>
        impressora_; // made at the first print; keeps its settings while the viewer lives
    double tamanho_fonte_ = kZoomPadrao;
    QScrollArea* moldura_;
    TelaPagina* tela_;
    QLineEdit* indicador_ = nullptr;
};

// Shows the session's current report in the viewer, modal over `pai`, until it is closed.
void MostraVisualizador(Sessao& sessao, QWidget* pai);

} // namespace quivelar
