// What a validation run leaves behind for the results window, the reports and the media: the control header,
// the header records, the count table and the report accumulators. It outlives the run; the next run, or the
// loading of a report file or a media, replaces it.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "base/identidade_arquivo.h"
#include "validation/framework/cabecalho.h"
#include "validation/framework/contagem.h"
#include "validation/framework/geracao.h"
#include "validation/framework/registro.h"
#include "validation/framework/totais_cfop.h"
#include "validation/framework/totais_mes.h"
#include "validation/framework/totais_st53.h"

namespace quivelar {

// One inventory date of the type-74 records.
struct Inventario {
    std::string data; // AAAAMMDD
    std::int32_t registros = 0;
    double valor = 0;
};

struct DadosValidacao {
    Geracao geracao = Geracao::G4;
    // The file the reports name as the current one (`ArquivoTrabalho`): the file read by the validation
    // (the chosen one or its working copy), or the report file or media being shown.
    std::filesystem::path arquivo_trabalho;
    CabecalhoControle controle;
    Registro registro10;
    Registro registro11;
    ContagemRegistros contagem;
    TotaisRegistroMes totais_registro_mes;
    std::vector<Inventario> inventarios;
    ListaCFOP lista_cfop;
    TotaisCFOP totais_cfop;
    TotaisST53 totais_st53;
    // The critique log the last validation wrote, as it was when the run closed it; whoever reads the log
    // back first checks that the file is still that one (ConfereLogCriticas).
    IdentidadeArquivo log_criticas;

    // Set when a CPF made of one repeated digit was accepted; cleared before each validation.
    bool cpf_repetido = false;
    // `CFOPQuatroDigitos`: the outcome of the latest four-digit test of a CFOP; lives as long as the program.
    bool cfop_quatro_digitos = false;
};

// The header of the critique log and of every report file: the report kind and the validation data.
[[nodiscard]] CabecalhoRelatorio CabecalhoRelatorioDe(std::uint8_t tipo_relatorio,
                                                      const DadosValidacao& dados);

// Resets what the reports read before a new run or a load (`LimpaDadosValidacao`): the whole count table,
// the month, CFOP and record-53 totals, the control header, the header records and the identity of the
// critique log.
void LimpaDadosValidacao(DadosValidacao& dados);

} // namespace quivelar
