// What the results window shows after a validation: the informant, the period, the layout code, the totals of
// the file's total column and the verdict, and which of its commands are available. Texts are Windows-1252,
// each label's caption with its value.
#pragma once

#include <string>
#include <string_view>

#include "reports/veredito.h"
#include "validation/framework/dados_validacao.h"

namespace quivelar {

struct ConteudoResultados {
    std::string titulo;
    std::string arquivo; // the last media sent
    std::string razao_social;
    std::string municipio;
    std::string uf;
    std::string inscricao_estadual;
    std::string cnpj;
    std::string periodo;
    std::string convenio;
    std::string totais_ok;
    std::string totais_rejeicao;
    std::string totais_advertencia;
    std::string totais_arquivo;
    Veredito veredito = Veredito::ACEITO_SEM_ADVERTENCIAS;
    std::string texto_veredito;
    bool midia_disponivel = false; // "Gerar Arquivo/Midia": only without rejections
    bool gia_disponivel = false;   // "Resumo GIA": four-digit CFOP codes or a period from 2003
};

// "Resumo GIA" is offered for four-digit CFOP codes (`CFOPQuatroDigitos`) or a period from 2003.
[[nodiscard]] bool ResumoGIADisponivel(const DadosValidacao& dados);

// `nome_midia`: the separator and file name of the last media sent since the program started, or empty.
[[nodiscard]] ConteudoResultados MontaResultados(const DadosValidacao& dados, std::string_view nome_midia);

} // namespace quivelar
