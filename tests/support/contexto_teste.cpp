/*
 * Builds a validation context as if a run had already read its first two records, so a test can
 * drive one step alone. The constructor fills the type-10 record, sizes the month sums from its
 * period, opens the critique log in the temporary folder and counts the type-10 and type-11
 * records as read. PoeLinha and Le then feed lines one at a time, Entrada leaves them in a file
 * instead, and Criticas closes the log and reads it back.
 */
#include "support/contexto_teste.h"

#include <charconv>

#include "validation/framework/cabecalho.h"
#include "validation/framework/etapas.h"

namespace quivelar::teste {

namespace {

// Reads the first six characters as one number, so a date "20261101" gives 202611; when they are
// not digits, 0 is returned. The field must hold at least six characters.
int MesDe(std::string_view data) {
    int mes = 0;
    std::from_chars(data.data(), data.data() + 6, mes);
    return mes;
}

} // namespace

ContextoTeste::ContextoTeste(std::string_view registro10, Geracao geracao)
    : ambiente{interacao, relogio, progresso, pasta.Caminho(), pasta.Caminho()},
      ctx(ambiente, dados, geracao, pasta.Caminho() / "arquivo.txt"), preparador(geracao, ctx.indices) {
    dados.geracao = geracao;
    dados.registro10.Preenche(registro10);
    preparador.DefineCabecalho(dados.registro10);
    dados.totais_registro_mes.Aloca(MesDe(dados.registro10.Campo(108, 8)),
                                    MesDe(dados.registro10.Campo(116, 8)));
    ctx.log.Cria(pasta.Caminho() / kNomeLogCriticas, CabecalhoRelatorio{}.Serializa());
    // The next line fed gets number 3, and the order check compares it with key "11", the record
    // just counted.
    ctx.numero_linha = 2;
    ctx.total_linhas = 1000;
    ctx.chave_ordem_anterior = "11";
    ++dados.contagem.Valor(Contador::LIDOS, ctx.Coluna("10"));
    ++dados.contagem.Valor(Contador::LIDOS, ctx.Coluna("11"));
}

void ContextoTeste::PoeLinha(const std::string& linha) {
    ++ctx.numero_linha;
    preparador.Prepara(this->linha, linha, linha.size());
    preparador.Conclui();
    // Both pointers refer to the member `linha`, so they stay valid only while this object lives
    // and change with each line fed.
    ctx.preparada = &this->linha;
    ctx.linha_atual = &this->linha.registro;
    ctx.DefineTipoAtual(ctx.linha_atual->Tipo());
}

void ContextoTeste::Le(const std::string& linha) {
    PoeLinha(linha);
    ConfereOrdem(ctx);
}

void ContextoTeste::Entrada(std::string_view conteudo) {
    // The input's lines are prepared under the run's type-10 record: it goes first, and is taken at once.
    const std::string entrada = std::string(dados.registro10.Texto()) + "\r\n" + std::string(conteudo);
    ctx.linhas.Abre(pasta.Grava("entrada.txt", entrada), ctx.geracao, ctx.indices, false);
    (void)ctx.linhas.Proxima();
}

std::vector<Critica> ContextoTeste::Criticas() {
    // The log is closed before it is read so that every recorded finding is in the file.
    ctx.log.Fecha();
    return LeCriticas(pasta.Caminho() / kNomeLogCriticas);
}

} // namespace quivelar::teste
