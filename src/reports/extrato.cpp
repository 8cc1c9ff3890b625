/*
 * Draws the one-page media extract: the summary header and sections, then a declaration to sign
 * and a receipt notice. Each closing block is boxed between columns 2 and 86, shifted by the
 * margin. The two closing sections take their starting line from the canvas cursor, so each must
 * run right after the printing it follows. Their `linha` parameter is only written, never read.
 */
#include "reports/extrato.h"

#include <cmath>

#include "base/cp1252.h"
#include "reports/desenho.h"
#include "reports/resumo.h"

namespace quivelar {

namespace {

constexpr double kBordaEsquerda = 2;
constexpr double kBordaDireita = 86;

// The line of the drawing cursor, rounded to a whole line.
int LinhaDoCursor(const Canvas& alvo) {
    // Y is a double, so it is rounded before the sections add whole lines to it.
    return static_cast<int>(std::lround(alvo.Y()));
}

} // namespace

std::string TextoRemessa(const CabecalhoControle& controle) {
    if (controle.situacao_remessa != kRemessaTransmitida) return "- ARQUIVO/MIDIA PENDENTE DE ENTREGA.";
    std::string data_hora = controle.data_hora_remessa;
    // The text is padded with blanks to 19 characters so that the date cut (characters 0–9) and
    // the time cut (11–18) stay in range even for a short field. Missing characters print as
    // blanks.
    data_hora.resize(19, ' ');
    return "- Midia transmitida via internet para " + std::string(SemBrancos(controle.destino_remessa)) +
           " em " + data_hora.substr(0, 10) + std::string(" às "_cp) + data_hora.substr(11, 8) +
           std::string(" (protocolo nº "_cp) + std::string(SemBrancos(controle.protocolo_remessa)) + " )";
}

void PaginaExtrato(Canvas& alvo, const DadosValidacao& dados, double m) {
    TopoResumo(alvo, dados, m, "EXTRATO DO ARQUIVO/MIDIA",
               "- Origem dos dados : ", TextoRemessa(dados.controle));
    int linha = 9;
    SecoesResumo(alvo, dados, m, linha);
    SecaoDeclaracao(alvo, m, linha);
    SecaoAvisoRecibo(alvo, m, linha);
}

void SecaoDeclaracao(Canvas& alvo, double m, int& linha) {
    const int y = LinhaDoCursor(alvo);
    ImprimeEm(alvo, m + 3, y + 1,
              "Declaro, sob as penas da lei, que o presente extrato expressa os dados contidos no arquivo "_cp
              "relativo às operações e prestações"_cp);
    ImprimeEm(alvo, m + 3, y + 2,
              "realizadas no período indicado, e estou ciente que as omissões ou incorreções sujeitam à "_cp
              "penalidade descrita no Artigo 55, par. 1º, "_cp);
    ImprimeEm(alvo, m + 3, y + 3, "inciso XX da Lei 14.903/96 do Estado do Tarvena.");
    ImprimeEm(alvo, m + 25, y + 4,
              "                         ____/____/____      __________________________________________");
    ImprimeEm(alvo, m + 25, y + 5,
              "                               d a t a                             titular ou representante "
              "legal");
    Caixa(alvo, m + kBordaEsquerda, y + 1, m + kBordaDireita, y + 6);
    // The box spans y + 1 to y + 6 around the five text lines, and linha becomes y + 6, the box's
    // bottom line.
    linha = y + 6;
}

void SecaoAvisoRecibo(Canvas& alvo, double m, int& linha) {
    const int y = LinhaDoCursor(alvo);
    ImprimeEm(
        alvo, m + 3, y + 1,
        " Obtenha o recibo de entrega do arquivo magnético, até 96 horas do envio pelo nº do protocolo na "_cp
        "Internet, no endereço "_cp);
    ImprimeEm(alvo, m + 3, y + 2, " " + std::string(kEnderecoRecibo) + ", no link processamento de dados.");
    Caixa(alvo, m + kBordaEsquerda, y + 1, m + kBordaDireita, y + 3);
    // linha becomes y + 3, the bottom line of this two-line box.
    linha = y + 3;
}

} // namespace quivelar
