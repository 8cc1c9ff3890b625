// A validation context outside a whole run: its critique log open in a temporary folder, a header record and
// its period in place, and lines fed one at a time through the order check, or left in an input file for a
// step that reads on by itself. For the tests of one step of the run without the record rules around it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/progresso.h"
#include "support/interacao_roteirizada.h"
#include "support/pasta_temporaria.h"
#include "validation/framework/contexto.h"
#include "validation/records/linha_preparada.h"

namespace quivelar::teste {

class ContextoTeste {
public:
    // A run of `geracao` past its first two records: the type-10 record is `registro10` (its period allocates
    // the month sums), lines 1 and 2 are counted as the type-10 and type-11 records and the order key stands
    // after them.
    explicit ContextoTeste(std::string_view registro10, Geracao geracao = Geracao::G4);

    // The next line as the main pass sees it: read into the current line (its number advanced), then the
    // order check.
    void Le(const std::string& linha);
    // Makes `linha` the current line with the next line number, prepared as the reading stage does, without
    // the order check.
    void PoeLinha(const std::string& linha);
    // Opens an input holding `conteudo` for the steps that read the next lines themselves.
    void Entrada(std::string_view conteudo);

    // The findings recorded so far (closes the log: call once, at the end).
    [[nodiscard]] std::vector<Critica> Criticas();

    PastaTemporaria pasta;
    InteracaoRoteirizada interacao;
    RelogioFixo relogio;
    Progresso progresso{interacao, relogio};
    AmbienteValidacao ambiente;
    DadosValidacao dados;
    ContextoValidacao ctx;
    PreparadorLinhas preparador;
    LinhaPreparada linha;
};

} // namespace quivelar::teste
