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
    // Every column, whatever the convention code of the type-10 record held from before: a run cancelled
    // before its type-10 record was read (or one of a code that names no layout) has counted its findings all
    // the same.
    dados.contagem.Zera();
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
