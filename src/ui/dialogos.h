// The modal dialogs of the window: the message box and the "open file" and "save file" dialogs. The window
// reaches them through this interface, so that tests can answer them.
#pragma once

#include <QString>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "base/interacao.h"

namespace quivelar {

class Dialogos {
public:
    virtual ~Dialogos() = default;
    // Texts are Windows-1252, as the core gives them.
    virtual Resposta Mensagem(std::string_view titulo, const std::vector<std::string>& linhas,
                              Botoes botoes) = 0;
    [[nodiscard]] virtual std::filesystem::path EscolheArquivo(const PedidoArquivo& pedido) = 0;
    [[nodiscard]] virtual std::filesystem::path EscolheArquivoGravacao(const PedidoArquivo& pedido) = 0;
};

// QMessageBox (the lines joined by line breaks; OK, or Sim and Não) and QFileDialog, over the active window.
class DialogosQt final : public Dialogos {
public:
    Resposta Mensagem(std::string_view titulo, const std::vector<std::string>& linhas,
                      Botoes botoes) override;
    [[nodiscard]] std::filesystem::path EscolheArquivo(const PedidoArquivo& pedido) override;
    // QFileDialog in its save mode, in the folder `pedido.pasta` with the proposed name; the extension of
    // the proposed name is added to a name typed without one, and a read-only file is refused with a
    // message and the dialog shown again.
    [[nodiscard]] std::filesystem::path EscolheArquivoGravacao(const PedidoArquivo& pedido) override;
};

// A chooser's filter "description|patterns|..." (patterns separated by ";") in Qt's form "description
// (patterns);;...". "*.*" stands for every file, and each pattern also matches its capital letters, as names
// are matched on the desktop the files come from.
[[nodiscard]] QString FiltroQt(std::string_view filtro);

} // namespace quivelar
