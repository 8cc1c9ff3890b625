// The results window `Form4`: whose file was validated, its period and layout code, the totals of its total
// column and the verdict; from it the reports are opened and the media of a file without rejections is made,
// with its own progress display.
#pragma once

#include <QDialog>
#include <QLabel>
#include <QRadioButton>
#include <filesystem>
#include <functional>

#include "app/relatorios.h"
#include "app/sessao.h"
#include "ui/controles.h"
#include "ui/painel_progresso.h"

namespace quivelar {

class JanelaResultados final : public QDialog {
    Q_OBJECT

public:
    // `mostra` shows a prepared report, modal over this window (by default the viewer).
    JanelaResultados(Sessao& sessao, QWidget* pai, MostraRelatorio mostra = {});

    // Command1, "Resumo Validação".
    void ResumoValidacao();
    // Command2, "Relatório de Criticas", with the selection of the option buttons.
    void RelatorioCriticas();
    // Command4, "Resumo CFOP".
    void ResumoCFOP();
    // Command5, "Resumo GIA": enabled for four-digit CFOP codes or a period from 2003.
    void ResumoGIA();
    // Command3, "Gerar Arquivo/Midia". A media the person asked to transmit now closes the window.
    void GeraMidia();
    // The media to transmit now, once the window closed after its creation; empty otherwise.
    [[nodiscard]] const std::filesystem::path& MidiaATransmitir() const { return midia_transmitir_; }

    [[nodiscard]] PainelProgresso& PainelMidia() { return *progresso_; }

private:
    void CriaControles();
    // Runs a command with the window disabled until it ends (a report until the viewer is closed).
    void ExecutaComando(const std::function<void()>& comando);

    Sessao& sessao_;
    MostraRelatorio mostra_;
    QRadioButton* todas_ = nullptr;
    QRadioButton* rejeicoes_ = nullptr;
    QRadioButton* advertencias_ = nullptr;
    PainelProgresso* progresso_ = nullptr;
    std::filesystem::path midia_transmitir_;
};

// Shows the results of the session's last validation, modal over `pai`, until the window is closed. The media
// made there that is to be transmitted now, or empty.
[[nodiscard]] std::filesystem::path MostraResultados(Sessao& sessao, QWidget* pai);

} // namespace quivelar
