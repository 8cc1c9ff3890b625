/*
 * Prints four lines from row linha at column margem: the source path, the validation text, the
 * work file converted to Windows-1252, and the Cad. ICMS and upper-cased razão social from record
 * 10 with blanks removed. Both paths are cut so they end before limite.
 */
#include "reports/identificacao.h"

#include "base/cp1252.h"
#include "reports/desenho.h"
#include "reports/formato.h"

namespace quivelar {

void ImprimeIdentificacao(Canvas& alvo, double margem, double linha, double limite,
                          const DadosValidacao& dados) {
    const Registro& r10 = dados.registro10;
    ImprimeCaminho(alvo, margem, linha, "- Origem dos dados: ", SemBrancos(dados.controle.origem_dados),
                   limite);
    ImprimeEm(alvo, margem, linha + 1, TextoValidacaoRealizada(dados.controle));
    ImprimeCaminho(alvo, margem, linha + 2,
                   "- Arquivo atual: ", Utf8ParaCp1252(dados.arquivo_trabalho.string()), limite);
    ImprimeEm(alvo, margem, linha + 3,
              "- Cad. ICMS: " + std::string(SemBrancos(r10.Campo(17, 14))) +
                  std::string("  Razão Social: "_cp) + MaiusculasCp1252(SemBrancos(r10.Campo(31, 35))));
}

} // namespace quivelar
