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

} // namespace quivelar
