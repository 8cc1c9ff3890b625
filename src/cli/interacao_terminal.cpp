#include "cli/interacao_terminal.h"

#include "base/cp1252.h"

namespace quivelar {

Resposta InteracaoTerminal::Mensagem(std::string_view titulo, const std::vector<std::string>& linhas,
                                     Botoes botoes) {
    saida_erro_ << "[" << Cp1252ParaUtf8(titulo) << "]\n";
    for (const auto& linha : linhas)
        saida_erro_ << Cp1252ParaUtf8(linha) << '\n';
    saida_erro_.flush();
    return botoes == Botoes::OK ? Resposta::OK : resposta_perguntas_;
}

} // namespace quivelar
