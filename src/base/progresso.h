// The progress display's logic: the caption by process, the percentage and its 33 segments, and the throttle
// that redraws at most once per clock second (always at 100 %); and the media creation's display, which
// redraws at every call.
#pragma once

#include <string>
#include <string_view>

#include "base/interacao.h"
#include "base/relogio.h"

namespace quivelar {

inline constexpr int kSegmentosProgresso = 33;

// What the progress display is doing; known to callers as `Processando`.
enum class Processo : int { OCIOSO = 0, VALIDACAO = 1, TRANSMISSAO = 3, INTEGRIDADE = 4, SEM_LEGENDA = 10 };

class Progresso {
public:
    Progresso(Interacao& interacao, Relogio& relogio) : interacao_(interacao), relogio_(relogio) {}

    // The text-file path named in the validation caption.
    void DefineArquivoTexto(std::string arquivo) { arquivo_texto_ = std::move(arquivo); }

    void Processando(int porcentagem, Processo processo, std::string_view adicional = {});

    [[nodiscard]] const std::string& Legenda() const { return quadro_.legenda; }

private:
    Interacao& interacao_;
    Relogio& relogio_;
    std::string arquivo_texto_;
    QuadroProgresso quadro_{"processando . . .", 0, 0};
    long long ultimo_redesenho_ = -1;
};

// The media creation's progress on `exibicao` (`ProgressoMidia`): with 0 its idle look, otherwise "Criando
// midia . . ." and the percentage (100 at most) with its segments; then pending events are processed.
void ProgressoMidia(ExibicaoProgresso& exibicao, int porcentagem);

} // namespace quivelar
