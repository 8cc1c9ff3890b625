#include "reports/identificacao.h"

#include "base/cp1252.h"
#include "reports/desenho.h"
#include "reports/formato.h"

namespace quivelar {

void ImprimeIdentificacao(Canvas& alvo, double margem, double linha, const DadosValidacao& dados) {
    const Registro& r10 = dados.registro10;
    ImprimeEm(alvo, margem, linha,
              "- Origem dos dados: " + MinusculasCp1252(SemBrancos(dados.controle.origem_dados)));
    ImprimeEm(alvo, margem, linha + 1, TextoValidacaoRealizada(dados.controle));
    ImprimeEm(alvo, margem, linha + 2,
              "- Arquivo atual: " + MinusculasCp1252(Utf8ParaCp1252(dados.arquivo_trabalho.string())));
    ImprimeEm(alvo, margem, linha + 3,
              "- Cad. ICMS: " + std::string(SemBrancos(r10.Campo(17, 14))) +
                  std::string("  Razão Social: "_cp) + MaiusculasCp1252(SemBrancos(r10.Campo(31, 35))));
}

} // namespace quivelar
