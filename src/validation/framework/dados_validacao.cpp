#include "validation/framework/dados_validacao.h"

namespace quivelar {

CabecalhoRelatorio CabecalhoRelatorioDe(std::uint8_t tipo_relatorio, const DadosValidacao& dados) {
    CabecalhoRelatorio cabecalho;
    cabecalho.tipo_relatorio = tipo_relatorio;
    cabecalho.controle = dados.controle;
    cabecalho.registro10 = dados.registro10;
    cabecalho.registro11 = dados.registro11;
    cabecalho.contagem = dados.contagem;
    return cabecalho;
}

void LimpaDadosValidacao(DadosValidacao& dados) {
    switch (dados.registro10.Coluna(124)) {
    case '1':
        dados.contagem.ZeraAte(16);
        break;
    case '2':
        dados.contagem.ZeraAte(19);
        break;
    case '3':
        dados.contagem.ZeraAte(21);
        break;
    default:
        break;
    }
    dados.totais_registro_mes.Esvazia();
    dados.totais_cfop.Esvazia();
    dados.lista_cfop.Esvazia();
    dados.totais_st53.Esvazia();
    dados.controle.EmBranco();
    dados.registro10.EmBranco();
    dados.registro11.EmBranco();
    dados.log_criticas = {};
}

} // namespace quivelar
