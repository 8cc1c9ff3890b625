// The results window `Form4`: whose file was validated, its period and layout code, the totals of its total
// column and the verdict; from it the reports are opened.
#pragma once

#include <QDialog>
#include <QLabel>
#include <QRadioButton>
#include <functional>

#include "app/relatorios.h"
#include "app/sessao.h"
#include "ui/controles.h"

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

private:
    void CriaControles();
    // Runs a report command with the window disabled until the report is closed.
    void ExecutaRelatorio(const std::function<void()>& comando);

    Sessao& sessao_;
    MostraRelatorio mostra_;
    QRadioButton* todas_ = nullptr;
    QRadioButton* rejeicoes_ = nullptr;
    QRadioButton* advertencias_ = nullptr;
};

// Shows the results of the session's last validation, modal over `pai`, until the window is closed.
void MostraResultados(Sessao& sessao, QWidget* pai);

} // namespace quivelar
