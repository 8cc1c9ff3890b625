/*
 * Opens a command's session in the program folder, showing a system error through the interaction
 * instead of throwing, and sets a fixed reference date when one is given.
 */
#include "cli/sessao_comando.h"

#include "app/pastas.h"
#include "app/validacao_arquivo.h"
#include "base/cp1252.h"
#include "base/erro.h"

namespace quivelar {

bool AbreSessaoComando(std::optional<Sessao>& sessao, Interacao& interacao, Relogio& relogio) {
    try {
        sessao.emplace(interacao, relogio, PastaPrograma());
        return true;
    } catch (const ErroSistema& e) {
        MostraErroInesperado(interacao, e.Codigo(), Utf8ParaCp1252(e.what()));
        return false;
    }
}

void UsaDataReferencia(Sessao& sessao, std::optional<RelogioReferencia>& referencia,
                       const std::string& data_referencia) {
    // A text that LeDataAAAAMMDD rejects, an empty one included, leaves the session's date
    // unchanged.
    if (const auto data = LeDataAAAAMMDD(data_referencia))
        sessao.data_referencia = &referencia.emplace(*data);
}

} // namespace quivelar
