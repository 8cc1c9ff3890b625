// What the core asks of the person at the keyboard: message boxes, questions, file choices and the progress
// display. The window answers with Qt, the command line with its streams and flags, the tests with a scripted
// fake.
//
// Every text crossing this seam is Windows-1252, as the rest of the core; the front ends convert.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace quivelar {

enum class Botoes { OK, SIM_NAO };
enum class Resposta { OK, SIM, NAO };

// One redraw of the progress display.
struct QuadroProgresso {
    std::string legenda;      // caption line
    int porcentagem = 0;      // 0 to 100
    int segmentos_feitos = 0; // of the 33 segments, how many from the left are done
};

// What a file chooser is asked to show.
struct PedidoArquivo {
    std::string titulo; // the dialog's title
    std::string filtro; // pairs "description|patterns|...", as "textos (*.txt)|*.txt|todos (*.*)|*.*"
    std::filesystem::path pasta; // the folder the dialog starts in
    std::string nome_proposto{}; // the file name a "save" dialog proposes
};

// A progress display: the main window's, which every long operation updates, or the results window's, which
// the media creation drives.
class ExibicaoProgresso {
public:
    virtual ~ExibicaoProgresso() = default;

    // The display shown in its active look with this caption, percentage and segments.
    virtual void MostraProgresso(const QuadroProgresso& quadro) = 0;
    // The display in its idle look.
    virtual void ProgressoOcioso() = 0;
    // Lets the window system process pending events (no-op outside a window).
    virtual void ProcessaEventos() {}
};

// The progress methods it inherits are the main window's progress display.
class Interacao : public ExibicaoProgresso {
public:
    // A modal message box. `linhas` are the message's lines; an empty line stands for a blank line.
    virtual Resposta Mensagem(std::string_view titulo, const std::vector<std::string>& linhas,
                              Botoes botoes) = 0;

    // An "open file" dialog. The chosen file's path, or an empty path when the person cancels or no one can
    // choose.
    [[nodiscard]] virtual std::filesystem::path EscolheArquivo(const PedidoArquivo& pedido) = 0;
    // A "save file" dialog that proposes `pedido.nome_proposto`, asks before replacing a file and refuses a
    // read-only one. The chosen path, or an empty path when the person cancels or no one can choose.
    [[nodiscard]] virtual std::filesystem::path EscolheArquivoGravacao(const PedidoArquivo& pedido) = 0;
};

// The title of the message boxes that name none.
inline constexpr std::string_view kTituloAtencao = "Aten\xE7\xE3o";

// Shows an "Atenção" box with an OK button.
inline void Avisa(Interacao& interacao, const std::vector<std::string>& linhas) {
    interacao.Mensagem(kTituloAtencao, linhas, Botoes::OK);
}

} // namespace quivelar
