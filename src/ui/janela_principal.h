// The main window `Form3`: who issues the program, the six commands, the link to the program's page and the
// progress display that long operations update. It owns the session of the program.
#pragma once

#include <QWidget>
#include <filesystem>
#include <functional>

#include "app/sessao.h"
#include "base/relogio.h"
#include "ui/dialogos.h"
#include "ui/interacao_janela.h"
#include "ui/painel_progresso.h"

namespace quivelar {

// Shows the results window of the session's last validation, modal over the main window, until it is closed.
// The media made there that is to be transmitted now, or empty.
using MostraResultadosValidacao = std::function<std::filesystem::path(Sessao&, QWidget*)>;
// Shows the session's current report, opened from a report file or a media, modal over the main window.
using MostraRelatorioAberto = std::function<void(Sessao&, QWidget*)>;

class JanelaPrincipal final : public QWidget {
    Q_OBJECT

public:
    // Starts as the program does: captions, the progress display idle, the working folders under
    // `pasta_programa` prepared and the settings file read. `pagina` is the address the link opens (none when
    // empty); `mostra_resultados` shows the results of a validation that ran to its end (by default the
    // results window); `mostra_relatorio` shows a report file or the extract of a media opened (by default
    // the viewer). Throws ErroSistema when the session has no working folder to be had.
    JanelaPrincipal(Relogio& relogio, Dialogos& dialogos, const std::filesystem::path& pasta_programa,
                    QString pagina, MostraResultadosValidacao mostra_resultados = {},
                    MostraRelatorioAberto mostra_relatorio = {});

    [[nodiscard]] Sessao& SessaoPrograma() { return sessao_; }
    [[nodiscard]] PainelProgresso& Progresso() { return *painel_; }
    // Whether a command is running (the window's controls are disabled meanwhile).
    [[nodiscard]] bool Ocupada() const { return ocupada_; }

    // Command1: chooses a text file, validates it and shows its results; a media made there and to be
    // transmitted now is transmitted then.
    void ValidaArquivoEscolhido();
    // Command2: chooses a media and transmits it.
    void TransmiteMidiaEscolhida();
    // Command7: the connection test.
    void TestaConexao();
    // Command5: chooses a media and shows its extract.
    void VisualizaReciboMidia();
    // Command3: chooses a report file and shows it.
    void VisualizaArquivoRelatorio();
    // A file given to the program (opened from the file manager): a media (".amd") as Command5 shows it,
    // another file as Command3 does.
    void AbreArquivo(const std::filesystem::path& arquivo);
    // Command18 and F1: the program's help.
    void AbreAjuda();
    // Label4: the program's web page in the default browser.
    void AbrePaginaPrograma();

protected:
    // The end of the program: the settings file remembers the last text file. Refused while a command runs.
    void closeEvent(QCloseEvent* evento) override;

private:
    void CriaControles();
    // Runs a command with the window disabled and the general error handler; hides the progress display
    // after.
    void ExecutaComando(const std::function<void()>& comando);
    // The transmission of `midia`, inside a running command.
    void Transmite(const std::filesystem::path& midia);

    QWidget* conteudo_; // every control but the progress display
    PainelProgresso* painel_;
    InteracaoJanela interacao_;
    Sessao sessao_;
    QString pagina_;
    MostraResultadosValidacao mostra_resultados_;
    MostraRelatorioAberto mostra_relatorio_;
    bool ocupada_ = false;
};

} // namespace quivelar
