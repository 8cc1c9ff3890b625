/*
 * Reads and checks the file's first two records before the main loop. It opens the line source and
 * requires a type-10 header followed by a type-11 record. It stores both in ctx.dados, counts them
 * as read and sets the ordering key. On a refusal it cancels the validation with a message and
 * returns false. Layout G1 also checks that the file exists and is not a lone header, and it turns
 * line-read errors into a cancellation. The other layouts check the period dates before the
 * type-10 rule.
 */
#include <charconv>

#include "base/cp1252.h"
#include "validation/fields/data.h"
#include "validation/framework/etapas.h"
#include "validation/framework/mensagens.h"
#include "validation/records/regras.h"

namespace quivelar {

namespace {

void DefineChaveAnterior(ContextoValidacao& ctx, std::string_view chave) {
    ctx.chave_ordem_anterior = chave;
}

// AAAAMM of an AAAAMMDD date already known to be a date.
int MesDe(std::string_view data) {
    int mes = 0;
    // Parses only the first six characters, so 20230115 gives 202301; if parsing fails, from_chars
    // leaves mes at 0.
    std::from_chars(data.data(), data.data() + 6, mes);
    return mes;
}

bool DataDoPeriodoValida(ContextoValidacao& ctx, std::string_view data, std::string_view nome) {
    if (EhData(data)) return true;
    ctx.Cancela({std::string(msg::kCanceladaArquivoInvalido), "",
                 "- A " + std::string(nome) + "('" + std::string(data) +
                     std::string("') informada não é uma data válida."_cp)});
    return false;
}

bool CancelaArquivoInvalido(ContextoValidacao& ctx, const std::vector<std::string>& detalhes) {
    std::vector<std::string> linhas{std::string(msg::kCanceladaArquivoInvalido), ""};
    linhas.insert(linhas.end(), detalhes.begin(), detalhes.end());
    ctx.Cancela(linhas);
    return false;
}

// The oldest layout tells here of the files its pre-read lets through: missing, empty, or a type-10 record
// alone.
bool PrimeiroRegistroG1(ContextoValidacao& ctx) {
    std::error_code erro;
    if (!std::filesystem::exists(ctx.arquivo_trabalho, erro)) {
        ctx.Cancela({std::string(msg::kCanceladaNaoEncontrado), "", std::string(msg::kArquivoNaoLocalizado)});
        return false;
    }
    ctx.linhas.Abre(ctx.arquivo_trabalho, ctx.geracao, ctx.indices, ctx.ambiente.preparacao_paralela);
    // An empty file cancels before any line is read, so LeLinha below runs only when there is a
    // line.
    if (ctx.linhas.Fim()) return CancelaArquivoInvalido(ctx, {std::string(msg::kArquivoSemDados)});
    LeLinha(ctx);
    if (ctx.TipoAtual() != "10")
        return CancelaArquivoInvalido(ctx, {std::string(msg::kPrimeiroRegistroTipo10)});
    // Reaching the end right after the header means the file holds that record alone.
    if (ctx.linhas.Fim())
        return CancelaArquivoInvalido(
            ctx, {std::string(msg::kUnicoRegistro), std::string(msg::kUnicoRegistroSubitem)});
    return true;
}

bool PrimeiroRegistro(ContextoValidacao& ctx) {
    if (ctx.geracao == Geracao::G1) return PrimeiroRegistroG1(ctx);
    // Unlike G1, no existence or emptiness check comes before the open here.
    ctx.linhas.Abre(ctx.arquivo_trabalho, ctx.geracao, ctx.indices, ctx.ambiente.preparacao_paralela);
    LeLinha(ctx);
    if (ctx.TipoAtual() != "10")
        return CancelaArquivoInvalido(ctx, {std::string(msg::kPrimeiroRegistroTipo10)});
    return true;
}

bool LeRegistrosIniciais(ContextoValidacao& ctx) {
    if (!PrimeiroRegistro(ctx)) return false;
    ctx.dados.registro10 = *ctx.linha_atual;
    DefineChaveAnterior(ctx, "10");
    // The header counts as read in the counter column for type 10.
    ++ctx.dados.contagem.Valor(Contador::LIDOS, ctx.Coluna("10"));

    // The period dates are AAAAMMDD at columns 108-115 and 116-123 of the header.
    const std::string_view data_inicial = ctx.dados.registro10.Campo(108, 8);
    const std::string_view data_final = ctx.dados.registro10.Campo(116, 8);
    // The oldest layout's period dates are judged by the type-10 rule only.
    if (ctx.geracao != Geracao::G1) {
        if (!DataDoPeriodoValida(ctx, data_inicial, "Data Inicial")) return false;
        if (!DataDoPeriodoValida(ctx, data_final, "Data Final")) return false;
    }
    if (!ValidaRegistro10(ctx)) return false;
    // Allocated once the header has passed, so that a period the header rule refuses costs no memory.
    ctx.dados.totais_registro_mes.Aloca(MesDe(data_inicial), MesDe(data_final));
    ctx.dados.totais_cfop.Aloca(MesDe(data_inicial), MesDe(data_final));

    LeLinha(ctx);
    if (ctx.TipoAtual() != "11")
        return CancelaArquivoInvalido(ctx, {"- O segundo registro do arquivo deve ser do tipo 11."});
    ctx.dados.registro11 = *ctx.linha_atual;
    DefineChaveAnterior(ctx, "11");
    ++ctx.dados.contagem.Valor(Contador::LIDOS, ctx.Coluna("11"));
    // Reading goes on whatever this rule finds, whereas a refused header returned false above.
    ValidaRegistro11(ctx);
    return true;
}

} // namespace

bool ValidaRegistrosIniciais(ContextoValidacao& ctx) {
    // For G4, the flags for 60M-or-A and 60R records are cleared, so later records start with none
    // seen.
    if (ctx.geracao == Geracao::G4) {
        ctx.existe_60m_ou_a = false;
        ctx.existe_60r = false;
    }
    // Line numbering and the progress threshold restart at zero before the first read.
    ctx.numero_linha = 0;
    ctx.linha_proxima_porcentagem = 0;
    // Only G1 catches ErroLeituraLinha here, reporting its code and converted message as an
    // invalid file; in other layouts the exception reaches the caller.
    if (ctx.geracao != Geracao::G1) return LeRegistrosIniciais(ctx);
    try {
        return LeRegistrosIniciais(ctx);
    } catch (const ErroLeituraLinha& erro) {
        return CancelaArquivoInvalido(
            ctx, {"- Erro (" + std::to_string(erro.Codigo()) + "): " + Utf8ParaCp1252(erro.what()) + ".",
                  std::string(msg::kArquivoTexto)});
    }
}

} // namespace quivelar
