// The program-wide state of one running program (one window or one command): its folders, the progress
// display, the data of the last validation and the report state. The window or the command owns it and passes
// it down; two sessions never share anything.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

#include "app/pasta_trabalho.h"
#include "app/pastas.h"
#include "base/interacao.h"
#include "base/progresso.h"
#include "base/relogio.h"
#include "reports/estado_relatorio.h"
#include "validation/framework/contexto.h"
#include "validation/framework/dados_validacao.h"

namespace quivelar {

class Sessao {
public:
    // Prepares the folders under `pasta_programa` as the program's start does: the shared "Temp" under the
    // program folder's lock, or a private working folder when another program holds it or the folder takes
    // no writing (which is told). Throws ErroSistema when no working folder can be had.
    Sessao(Interacao& interacao, Relogio& relogio, const std::filesystem::path& pasta_programa)
        : interacao(interacao), relogio(relogio), progresso(interacao, relogio), trabalho(pasta_programa),
          pastas(PreparaPastas(pasta_programa, trabalho.Caminho())) {
        if (trabalho.ErroTrava() != 0) AvisaPastaSemGravacao(interacao, pasta_programa, trabalho);
    }

    Interacao& interacao;
    Relogio& relogio;
    Progresso progresso;
    PastaTrabalho trabalho; // holds the lock, or the private folder, for as long as the session lives
    Pastas pastas;
    DadosValidacao dados;
    std::string ultimo_arquivo_texto; // Windows-1252, as the settings file keeps it
    EstadoRelatorio relatorio;
    // The separator and file name of the last media sent since the program started; empty until one is sent.
    std::string nome_midia;
    // The date the validations take for today, given to a command that checks an archived file; none: the
    // clock's.
    Relogio* data_referencia = nullptr;
    // Files of at least this many bytes are pre-read in two halves (the fuzzing lowers it, so that small
    // inputs take that way too).
    std::uint64_t pre_leitura_dividida_desde = AmbienteValidacao::kPreLeituraDividida;

    [[nodiscard]] AmbienteValidacao Ambiente() {
        AmbienteValidacao ambiente{interacao,       relogio,     progresso,
                                   pastas.programa, pastas.temp, static_cast<std::uint8_t>(relatorio.tipo)};
        ambiente.data_referencia = data_referencia;
        ambiente.pre_leitura_dividida_desde = pre_leitura_dividida_desde;
        return ambiente;
    }
};

} // namespace quivelar
