// The progress display of the main window: a caption line (`Label31`), a percentage (`Label32`) and 33
// segments (`Shape31`) of 3 % each on a light-grey panel (`Shape32`). Idle, it shows nothing; active, it
// covers what lies under it. The main window has one, the results window another for the media creation.
#pragma once

#include <QLabel>
#include <QWidget>

#include "base/interacao.h"

namespace quivelar {

class PainelProgresso final : public QWidget, public ExibicaoProgresso {
    Q_OBJECT

public:
    explicit PainelProgresso(QWidget* pai);

    // The core's redraws: the caption is Windows-1252.
    void MostraProgresso(const QuadroProgresso& quadro) override;
    void ProgressoOcioso() override { Ocioso(); }
    void ProcessaEventos() override;

    // The active look with this caption, percentage and number of segments done, from the left.
    void Mostra(const QString& legenda, int porcentagem, int segmentos_feitos);
    // The idle look.
    void Ocioso();

    [[nodiscard]] bool Ativo() const { return ativo_; }
    [[nodiscard]] QString Legenda() const { return legenda_; }
    [[nodiscard]] QString Porcentagem() const { return porcentagem_->text(); }
    [[nodiscard]] int SegmentosFeitos() const { return segmentos_feitos_; }
    [[nodiscard]] QRect RetanguloSegmento(int indice) const { return segmentos_.value(indice); }

    // Lays the display out in `janela`'s twips; its own origin is at (esquerda, topo).
    void Dispoe(int esquerda, int topo);

protected:
    void paintEvent(QPaintEvent* evento) override;
    void resizeEvent(QResizeEvent* evento) override;

private:
    void MostraLegenda();

    QLabel* legenda_rotulo_;
    QLabel* porcentagem_;
    QString legenda_;
    int segmentos_feitos_ = 0;
    bool ativo_ = false;
    QRect painel_;
    QList<QRect> segmentos_;
};

} // namespace quivelar
