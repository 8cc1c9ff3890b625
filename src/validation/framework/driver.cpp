/*
 * Runs one validation of a file on a ContextoValidacao that every step reads and writes.
 * ValidaArquivo clears the shared data, then calls PreLeitura, ValidaRegistrosIniciais and
 * ValidaRegistros in that order, closing the files and returning false at the first that fails.
 * ValidaRegistros feeds each further line to Despacha, which applies the rules of its record type,
 * until a type-90 record or the end of the lines. Closing findings and the count completion
 * follow. An exception discards the files and cancels the run.
 */
#include <fcntl.h>
#include <unistd.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "base/cp1252.h"
#include "base/erro.h"
#include "validation/framework/duplicados.h"
#include "validation/framework/etapas.h"
#include "validation/framework/mensagens.h"
#include "validation/framework/validacao.h"
#include "validation/records/regras.h"

namespace quivelar {

namespace {

// Rejects column 3 of a type-60 line, the subtype letter, quoting what the line holds there.
void RegistraSubtipoInvalido(ContextoValidacao& ctx) {
    ctx.GravaCritica(
        Status::REJEICAO, "", 3, 3,
        std::string("Identificação Mestre/Analítico ('"_cp) + ctx.linha_atual->Coluna(3) +
            std::string("') inválido (veja subitens 16.1.1.4 e 16.2.1.3 do AnexoVI-RICMS/TV)."_cp));
}

void ValidaRegistro60(ContextoValidacao& ctx) {
    // The letter passes through Maiuscula first, so 'm' and 'a' take the same rules as 'M' and
    // 'A'.
    switch (Maiuscula(ctx.linha_atual->Coluna(3))) {
    case 'M':
        ValidaRegistro60M(ctx);
        // The 60M-to-60A cross-check is skipped while ctx.dia_sem_movimento is set. The repetition
        // check runs either way, after the record rule has filled registro60m.
        if (!ctx.dia_sem_movimento) Confere60MCom60A(ctx);
        Confere60MRepetido(ctx);
        break;
    case 'A':
        ValidaRegistro60A(ctx);
        Confere60ACom60M(ctx);
        break;
    case 'R':
        // The oldest layout has no monthly summary.
        if (ctx.geracao == Geracao::G1) {
            RegistraSubtipoInvalido(ctx);
            break;
        }
        ValidaRegistro60R(ctx);
        Confere60RCom75(ctx);
        break;
    default:
        RegistraSubtipoInvalido(ctx);
        break;
    }
}

// A type-10 or type-11 record met in the main pass is always a second one. The run is cancelled
// naming its line, and the false return makes ValidaRegistros stop at once.
bool CancelaSegundoCabecalho(ContextoValidacao& ctx, std::string_view tipo) {
    ctx.Cancela(
        {std::string(msg::kCanceladaArquivoInvalido), "",
         std::string("- O registro número "_cp) + std::to_string(ctx.numero_linha) +
             std::string(" é do tipo "_cp) + std::string(tipo) + ":",
         std::string("  só pode existir um registro tipo "_cp) + std::string(tipo) + " por arquivo."});
    return false;
}

void RegistraTipoInvalido(ContextoValidacao& ctx) {
    ctx.GravaCritica(Status::REJEICAO, "", 1, 2,
                     std::string("tipo de registro ('") + std::string(ctx.TipoAtual()) +
                         std::string("') inválido (veja item 7 do AnexoVI-RICMS/TV)."_cp));
}

// Sends the current line to the rules of its type. Returns false when the run must be cancelled; sets
// `encontrou_90` when a type-90 record took over the rest of the file.
bool Despacha(ContextoValidacao& ctx, bool& encontrou_90) {
    const std::string_view tipo = ctx.TipoAtual();
    const Geracao g = ctx.geracao;
    const int codigo = CodigoDoTipo(tipo);
    // A type with no code is rejected without reaching the switch, and the pass goes on.
    if (codigo < 0) {
        RegistraTipoInvalido(ctx);
        return true;
    }
    // A case that breaks instead of returning falls to the rejection after the switch. Under G1
    // that is types 56, 74, 76 and 77; types 85 and 86 do so under every generation but G4.
    const bool g1 = g == Geracao::G1;
    switch (codigo) {
    case 10:
    case 11:
        return CancelaSegundoCabecalho(ctx, tipo);
    case 50:
        ValidaRegistro50(ctx);
        if (ctx.existe_50a54) Confere50Repetido(ctx);
        return true;
    case 51:
        ValidaRegistro51(ctx);
        ConfereRegistro51(ctx);
        return true;
    case 53:
        ValidaRegistro53(ctx);
        ConfereRegistro53(ctx);
        return true;
    case 54:
        ValidaRegistro54(ctx);
        ConfereProduto54(ctx);
        if (ctx.existe_88ecf) MarcaRegistro88(ctx);
        return true;
    case 55:
        ValidaRegistro55(ctx);
        return true;
    case 56:
        if (g1) break;
        ValidaRegistro56(ctx);
        return true;
    case 60:
        ValidaRegistro60(ctx);
        return true;
    case 61:
        ValidaRegistro61(ctx);
        return true;
    case 70:
        ValidaRegistro70(ctx);
        if (ctx.existe_71) Confere70Repetido(ctx);
        return true;
    case 71:
        ValidaRegistro71(ctx);
        // Under G1 and G2 the 71-to-70 cross-check always runs. Under the other generations it is
        // skipped only when columns 17-30 of the type-10 record, blanks removed, equal the literal
        // compared here.
        if (g == Geracao::G2 || g1 || SemBrancos(ctx.dados.registro10.Campo(17, 14)) != "9010120400")
            Confere71Com70(ctx);
        return true;
    case 74:
        if (g1) break;
        ValidaRegistro74(ctx);
        Confere74Com75(ctx);
        return true;
    case 75:
        ValidaRegistro75(ctx);
        // Confere75Com77 runs only when Confere75Usado returned true and ctx.existe_77 is set.
        // Confere75NaoUsado gets true when Confere75Usado was true and either no type-77 record
        // exists or Confere75Com77 also returned true.
        Confere75NaoUsado(ctx, Confere75Usado(ctx) && (!ctx.existe_77 || Confere75Com77(ctx)));
        return true;
    case 76:
        if (g1) break;
        ValidaRegistro76(ctx);
        return true;
    case 77:
        if (g1) break;
        ValidaRegistro77(ctx);
        return true;
    case 85:
        if (g != Geracao::G4) break;
        ValidaRegistro85(ctx);
        Confere85Com86(ctx);
        return true;
    case 86:
        if (g != Geracao::G4) break;
        ValidaRegistro86(ctx);
        Confere86Com85(ctx);
        Confere86Com75(ctx);
        return true;
    case 88:
        // Under G1 a type-88 line gets no rule, since ConfereOrdem has already counted it.
        if (g1) return true; // counted only
        ValidaRegistro88(ctx);
        if (ctx.existe_88ecf) Confere88Com54(ctx);
        return true;
    case 90:
        ValidaRegistro90(ctx);
        // The flag ends the loop in ValidaRegistros, so no line after the type-90 record is
        // dispatched.
        encontrou_90 = true;
        return true;
    case 99:
        if (LinhaVazia(ctx)) return true; // its finding was given when it was read
        break;
    default:
        break;
    }
    RegistraTipoInvalido(ctx);
    return true;
}

// Adds the counters of the generation's record-type columns into its total column.
void CompletaContagem(ContagemRegistros& contagem, Geracao geracao) {
    // Column 0 is left out, and the total column is only added to, never reset here. For each type
    // column, accepted is derived as read minus warned minus rejected. For example, 10 read, 2
    // warned and 1 rejected give 7 accepted. All four counters are then summed into the total.
    const int total = ColunaTotal(geracao);
    for (int c = 1; c < total; ++c) {
        contagem.Valor(Contador::ACEITOS, c) = contagem.Valor(Contador::LIDOS, c) -
                                               contagem.Valor(Contador::ADVERTIDOS, c) -
                                               contagem.Valor(Contador::REJEITADOS, c);
        for (auto k : {Contador::LIDOS, Contador::ACEITOS, Contador::ADVERTIDOS, Contador::REJEITADOS})
            contagem.Valor(k, total) += contagem.Valor(k, c);
    }
}

void RegistraFaltaDo90(ContextoValidacao& ctx) {
    // Type "00" files the finding under no record of the file. The subitem cited is 7.1.13 under
    // G1 and 7.1.15 otherwise.
    ctx.DefineTipoAtual("00");
    const std::string_view subitem = ctx.geracao == Geracao::G1 ? "7.1.13" : "7.1.15";
    ctx.GravaCritica(Status::REJEICAO, "", 0, 0,
                     std::string("Arquivo não contém registro tipo 90 (veja subitem "_cp) +
                         std::string(subitem) + " do AnexoVI-RICMS/TV).");
}

// Used on the false returns. An ErroSistema from closing the log is dropped, so the false return
// stands.
void FechaArquivos(ContextoValidacao& ctx) {
    ctx.entrada.Fecha();
    ctx.linhas.Fecha();
    try {
        ctx.log.Fecha();
    } catch (const ErroSistema&) {
        // Only reached while cancelling; the cancel message has been shown.
    }
}

// The oldest layout ends the run at a line it cannot read, naming the line.
void CancelaErroAoLerLinha(ContextoValidacao& ctx, const ErroLeituraLinha& erro) {
    const std::string linha = std::to_string(erro.Linha());
    ctx.Cancela({std::string(msg::kCanceladaErroAoLerLinha) + linha, "",
                 "- Erro (" + std::to_string(erro.Codigo()) + "): " + Utf8ParaCp1252(erro.what()),
                 "- Verifique se a linha " + linha + std::string(" contém caracteres inválidos."_cp),
                 std::string(msg::kArquivoTexto)});
}

// After an error the critique log is incomplete, and on a full disk it holds the space the user needs.
void DescartaArquivos(ContextoValidacao& ctx) {
    ctx.entrada.Fecha();
    ctx.linhas.Fecha();
    ctx.log.Descarta();
}

} // namespace

bool ValidaRegistros(ContextoValidacao& ctx) {
    bool encontrou_90 = false;
    try {
        // Each line goes through LeLinha, ConfereOrdem and Despacha in that order, so the record
        // rule sees the line already read, counted and buffered.
        while (!encontrou_90 && !ctx.linhas.Fim()) {
            LeLinha(ctx);
            ConfereOrdem(ctx);
            if (!Despacha(ctx, encontrou_90)) return false;
        }
    } catch (const ErroLeituraLinha& erro) {
        // Outside G1 the read error propagates. ErroLeituraLinha derives from ErroSistema, so
        // ValidaArquivo cancels with its unforeseen-error message.
        if (ctx.geracao != Geracao::G1) throw;
        CancelaErroAoLerLinha(ctx, erro);
        return false;
    }
    // The checksum is the whole file's, whatever the pass left unread.
    ctx.soma_arquivo = ctx.linhas.SomaArquivo();
    ctx.linhas.Fecha();

    if (!encontrou_90) RegistraFaltaDo90(ctx);
    // Under G4 only, a run with 60M or 60A records but no 60R gets a warning, not a rejection.
    if (ctx.geracao == Geracao::G4 && ctx.existe_60m_ou_a && !ctx.existe_60r) {
        ctx.DefineTipoAtual("00");
        ctx.GravaCritica(
            Status::ADVERTENCIA, "", 0, 0,
            "Registros 60M/60A sem o Registro 60R. Consulte o item 16., da Tabela I, do Anexo VI do "
            "RICMS/TV.");
    }
    CompletaContagem(ctx.dados.contagem, ctx.geracao);
    return true;
}

bool ValidaArquivo(AmbienteValidacao& ambiente, DadosValidacao& dados, Geracao geracao,
                   const std::filesystem::path& arquivo_origem) {
    LimpaDadosValidacao(dados);
    dados.geracao = geracao;
    ContextoValidacao ctx(ambiente, dados, geracao, arquivo_origem);
    try {
        ambiente.progresso.Processando(1, Processo::VALIDACAO);
        if (!PreLeitura(ctx)) {
            FechaArquivos(ctx);
            return false;
        }
        ambiente.progresso.Processando(9, Processo::SEM_LEGENDA);
        // Short-circuit: the main pass runs only when the initial records did not cancel the run.
        if (!ValidaRegistrosIniciais(ctx) || !ValidaRegistros(ctx)) {
            FechaArquivos(ctx);
            return false;
        }

        // Columns 108-113 of the type-10 record are compared as text with the literal. Digit
        // strings of equal width order as their numbers do.
        if (dados.cpf_repetido && dados.registro10.Campo(108, 6) < "200609") {
            ctx.DefineTipoAtual("  ");
            ctx.GravaCritica(
                Status::ADVERTENCIA, "", 0, 0,
                "Foi encontrado pelo menos um CPF com dígitos repetidos (ex.: 111.111.111-11). Após "_cp
                "01/09/2006, arquivos com esse tipo de ocorrência serão rejeitados."_cp);
        }
        ctx.log.Fecha();
        dados.log_criticas = ctx.log.Gravado();
        // The checksum is kept only when the total column counts no rejected record.
        if (dados.contagem.Valor(Contador::REJEITADOS, ColunaTotal(geracao)) == 0)
            dados.controle.soma_arquivo = ctx.soma_arquivo;
        ambiente.progresso.Processando(100, Processo::VALIDACAO);
        return true;
    } catch (const ErroSistema& erro) {
        DescartaArquivos(ctx);
        ctx.Cancela({std::string(msg::kCanceladaErroNaoPrevisto), "",
                     "- Erro (" + std::to_string(erro.Codigo()) + "): " + Utf8ParaCp1252(erro.what()) + "."});
    } catch (const std::exception& erro) {
        DescartaArquivos(ctx);
        ctx.Cancela({std::string(msg::kCanceladaErroNaoPrevisto), "",
                     "- Erro (0): " + Utf8ParaCp1252(erro.what()) + "."});
    }
    return false;
}

} // namespace quivelar
