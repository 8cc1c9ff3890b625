// The header records. Record 10 names the informant and the period every other rule judges against: a wrong
// CNPJ, state, registration or period cancels the run with a message box (the first of them wins: CNPJ, UF,
// IE, then the dates); its descriptive fields and record 11 only get findings. The purpose of the file
// (column 126) is shown in an information box when it corrects or undoes earlier files.
#include <cstdio>
#include <string>
#include <vector>

#include "base/cp1252.h"
#include "validation/fields/campos.h"
#include "validation/framework/mensagens.h"
#include "validation/records/regras.h"

namespace quivelar {

namespace {

using Linhas = std::vector<std::string>;

std::string Texto(std::string_view s) {
    return std::string(s);
}

// A cancel message of an invalid header: its heading, a blank line, then `linhas`.
bool CancelaCabecalho(ContextoValidacao& ctx, Linhas linhas) {
    // The heading and a blank line go in front of the caller's lines. `linhas` is a copy, so the
    // brace list each caller builds is extended in place. Returning false lets every cancel path
    // end with `return CancelaCabecalho(...)`, and ValidaRegistro10 treats false as the end of the
    // run.
    linhas.insert(linhas.begin(), {Texto(msg::kCanceladaArquivoInvalido), ""});
    ctx.Cancela(linhas);
    return false;
}

// The tail of a text field that starts with a blank: the oldest layout says so, the others call it an invalid
// first character.
std::string_view IniciaComBranco(const ContextoValidacao& ctx) {
    // Only the G1 layout gets the "starts with a blank" wording; every other generation uses the
    // invalid-first-character text.
    return ctx.geracao == Geracao::G1 ? msg::kIniciaComBranco : msg::kIniciaCaracterInvalido;
}

// A text field that must be filled and may not start with a blank.
void TextoObrigatorio(ContextoValidacao& ctx, int coluna, int largura, std::string_view nome,
                      std::string_view nao_informado) {
    // Judging by the messages, result 2 is a leading blank and 3 an empty field. Any other result,
    // the accepted one included, records nothing. The finding spans coluna to coluna + largura -
    // 1, so the name at 31 with width 35 covers columns 31 to 65.
    switch (ValidaInicio(ctx, ctx.linha_atual->Campo(coluna, largura), kInicioTexto)) {
    case 2:
        ctx.GravaCritica(Status::REJEICAO, "", coluna, coluna + largura - 1,
                         Texto(nome) + " " + Texto(IniciaComBranco(ctx)));
        break;
    case 3:
        ctx.GravaCritica(Status::REJEICAO, "", coluna, coluna + largura - 1,
                         Texto(nome) + Texto(nao_informado));
        break;
    default:
        break;
    }
}

// A text field that may be blank but may not start with one.
void TextoOpcional(ContextoValidacao& ctx, int coluna, int largura, std::string_view nome) {
    // Only result 2 is a finding. An all-blank optional field, which TextoObrigatorio would reject
    // as not informed, passes here.
    if (ValidaInicio(ctx, ctx.linha_atual->Campo(coluna, largura), kInicioTexto) == 2)
        ctx.GravaCritica(Status::REJEICAO, "", coluna, coluna + largura - 1,
                         Texto(nome) + " " + Texto(IniciaComBranco(ctx)));
}

// Each character is taken as a digit by its distance from '0', with no check of its own, so "0412"
// gives 412.
int Numero(std::string_view digitos) {
    int valor = 0;
    for (const char c : digitos)
        valor = valor * 10 + (c - '0');
    return valor;
}

// Year x 12 + month of an AAAAMMDD date.
int MesCorrido(std::string_view data) {
    // Characters 1-4 are the year and 5-6 the month, so "20230415" gives 2023 x 12 + 4 = 24280.
    // The day is ignored, so the difference of two such values counts month boundaries crossed.
    return Numero(data.substr(0, 4)) * 12 + Numero(data.substr(4, 2));
}

bool ValidaIdentificacao(ContextoValidacao& ctx) {
    const Registro& r = *ctx.linha_atual;
    const std::string cnpj(r.Campo(3, 14));
    // The CNPJ is judged first. Result 1 goes on to the state; 2 (a CPF), 4 (a wrong check digit)
    // and every other result cancel the run, each with its own text.
    switch (ValidaCNPJ(ctx, cnpj)) {
    case 1:
        break;
    case 2:
        return CancelaCabecalho(ctx, {Texto("Registro tipo 10 campo CNPJ (posição 3 a 16): "_cp),
                                      "- ('" + cnpj + Texto("') é um número de CPF."_cp),
                                      Texto("- o campo deve conter um número de CNPJ válido."_cp)});
    case 4:
        return CancelaCabecalho(
            ctx, {Texto("   Registro tipo 10 campo CNPJ (posição 3 a 16): "_cp),
                  Texto("   - dígito do CNPJ informado ('"_cp) + cnpj + Texto("') não confere."_cp),
                  Texto("   - o campo deve conter um número de CNPJ válido."_cp)});
    default:
        return CancelaCabecalho(ctx, {Texto("   Registro tipo 10 campo CNPJ (posição 3 a 16): "_cp),
                                      Texto("   - a informação ('"_cp) + cnpj + Texto("') é inválida."_cp),
                                      Texto("   - o campo deve conter um número de CNPJ válido."_cp)});
    }

    // The state is read before the registration because ValidaIE takes it as an argument. Only
    // results 3 and 4 cancel; any other result lets the registration be judged.
    const std::string uf(r.Campo(96, 2));
    const int resultado_uf = ValidaUF(ctx, uf);
    if (resultado_uf == 3 || resultado_uf == 4)
        return CancelaCabecalho(
            ctx, {Texto("   Registro tipo 10 campo UF (posição 96 a 97): "_cp),
                  Texto("   - a informação ('"_cp) + uf + Texto("') não representa uma UF válida."_cp)});

    const std::string ie(r.Campo(17, 14));
    const std::string titulo_ie =
        Texto("   Registro tipo 10 campo Inscrição Estadual (posição 17 a 30): "_cp);
    // Only result 1 accepts the header. Result 4 is a registration starting with a blank, and
    // every other result is reported as invalid for the state just read.
    switch (ValidaIE(ctx, ie, uf)) {
    case 1:
        return true;
    case 4:
        return CancelaCabecalho(ctx,
                                {titulo_ie, Texto("   - a informação ('"_cp) + ie + "') inicia com branco.",
                                 "   - veja subitem 5.2.2 do AnexoVI-RICMS/TV."});
    default:
        return CancelaCabecalho(ctx, {titulo_ie, Texto("   - inscrição ('"_cp) + ie +
                                                     Texto("') inválida para UF = '"_cp) + uf + "'."});
    }
}

bool ValidaPeriodo(ContextoValidacao& ctx) {
    const std::string inicial(ctx.linha_atual->Campo(108, 8));
    const std::string final_(ctx.linha_atual->Campo(116, 8));
    const std::string titulo_inicial =
        Texto("   Registro tipo 10 campo Data Inicial (posição 108 a 115): "_cp);
    const std::string titulo_final = Texto("   Registro tipo 10 campo Data Final (posição 116 a 123): "_cp);

    // Result 4 is not a date and 2 is a start after the final date. Any other result goes on to
    // the year and day checks below.
    switch (ValidaData(ctx, inicial)) {
    case 4:
        return CancelaCabecalho(
            ctx, {titulo_inicial,
                  Texto("   - a informação ('"_cp) + inicial + Texto("') não é uma data válida."_cp),
                  "   - veja subitem 5.3.1 do AnexoVI-RICMS/TV."});
    case 2:
        return CancelaCabecalho(ctx, {titulo_inicial, "   - Data Inicial ('" + inicial +
                                                          "') maior que a Data Final ('" + final_ + "')."});
    default:
        break;
    }

    // The environment's clock, not the file, sets both the oldest year accepted and the latest
    // final date.
    const DataHora agora = ctx.ambiente.DataAtual().Agora();
    char ano_limite[16];
    // The limit is six years before the current year, as four digits. In 2024 it is "2018", so an
    // initial date in 2017 cancels and one in 2018 passes. Both sides are four digit characters,
    // so the string comparison follows numeric order.
    std::snprintf(ano_limite, sizeof ano_limite, "%04d", agora.ano - 6);
    if (inicial.substr(0, 4) < ano_limite)
        return CancelaCabecalho(
            ctx, {titulo_inicial, "   - Data Inicial ('" + inicial + "') retroage a mais de cinco anos."});
    // Characters 7 and 8 of AAAAMMDD are the day, so the period must begin on the first of a
    // month.
    if (inicial.substr(6, 2) != "01")
        return CancelaCabecalho(
            ctx, {titulo_inicial, "   - dia da Data Inicial ('" + inicial + "') deve ser '01'."});

    // For the final date, only results 4 and 3 cancel here.
    const int resultado_final = ValidaData(ctx, final_);
    if (resultado_final == 4 || resultado_final == 3)
        return CancelaCabecalho(
            ctx,
            {titulo_final, Texto("   - a informação ('"_cp) + final_ + Texto("') não é uma data válida."_cp),
             "   - veja subitem 5.3.1 do AnexoVI-RICMS/TV."});
    char hoje[16];
    // Today is built as AAAAMMDD. With both strings eight digits, `final_ > hoje` compares dates,
    // so a final date of tomorrow cancels and one of today passes.
    std::snprintf(hoje, sizeof hoje, "%04d%02d%02d", agora.ano, agora.mes, agora.dia);
    if (final_ > hoje)
        return CancelaCabecalho(ctx,
                                {titulo_final, "   - Data Final ('" + final_ + "') superior a data atual."});

    // Month numbers of both dates are compared. 20230101 to 20240101 gives 12 and passes; 20230101
    // to 20240201 gives 13 and cancels, with its own box instead of the invalid-header heading.
    if (MesCorrido(final_) - MesCorrido(inicial) > 12) {
        ctx.Cancela({Texto("   VALIDAÇÃO CANCELADA - PERÍODO INVÁLIDO"_cp), "",
                     "   (data inicial=" + inicial + " / data final=" + final_ + ")", "",
                     Texto("   Não é permitido arquivo com informações de mais de doze meses: "_cp),
                     "   - divida o arquivo por exercicio (ano)."});
        return false;
    }
    return true;
}

// Column 126: files that correct or undo earlier ones are told apart in an information box; the run goes on.
void ValidaFinalidade(ContextoValidacao& ctx) {
    // Column 126 is read as one character. '1' passes silently, while '2', '3' and '5' show a box
    // that the user closes before the run goes on.
    const char finalidade = ctx.linha_atual->Coluna(126);
    const std::string clique = "Clique em OK para continuar.";
    switch (finalidade) {
    case '1':
        return;
    case '2':
        Avisa(ctx.ambiente.interacao,
              {Texto("Retificação total de arquivo: substituição total de informações prestadas "_cp
                     "pelo contribuinte referentes a este período."_cp),
               "", clique});
        return;
    case '3':
        Avisa(ctx.ambiente.interacao,
              {Texto("Retificação aditiva de arquivo: acréscimo de informação não incluída em "_cp
                     "arquivos já apresentados."_cp),
               "", clique});
        return;
    case '5':
        Avisa(
            ctx.ambiente.interacao,
            {Texto("Desfazimento: arquivo de informação referente a operações/prestações não efetivadas."_cp),
             Texto(
                 "Neste caso, o arquivo deverá conter, além dos registros tipo 10 e tipo 90, apenas os registros"_cp),
             Texto("referentes às operações/prestações não efetivadas."_cp), "", clique});
        return;
    case '4':
        // The oldest layout still knew this purpose for periods up to August 2002.
        if (ctx.geracao == Geracao::G1 && ctx.linha_atual->Campo(108, 6) <= "200208") return;
        break;
    default:
        break;
    }
    // Reached by any code other than 1, 2, 3 and 5, and by '4' outside the G1 case above. It is a
    // finding, not a cancel.
    ctx.GravaCritica(Status::REJEICAO, "", 126, 126,
                     Texto("Código da Finalidade do Arquivo Magnético ('"_cp) + finalidade +
                         Texto("') inválido (veja subitem 9.1.3 do AnexoVI-RICMS/TV)."_cp));
}

} // namespace

bool ValidaRegistro10(ContextoValidacao& ctx) {
    const Registro& r = *ctx.linha_atual;
    // A cancel here returns at once, so none of the descriptive fields below is judged for a
    // header with a bad CNPJ, state or registration.
    if (!ValidaIdentificacao(ctx)) return false;

    TextoObrigatorio(ctx, 31, 35, "Nome do Contribuinte",
                     " não foi informado, a informação é obrigatória."_cp);
    TextoObrigatorio(ctx, 66, 30, "Município"_cp, " não foi informado, a informação é obrigatória."_cp);
    // Only ValidaDigitos result 3 is reported for the fax at columns 98 to 107; other results
    // pass.
    if (ValidaDigitos(r.Campo(98, 10)) == 3)
        ctx.GravaCritica(
            Status::REJEICAO, "", 98, 107,
            "FAX ('" + Texto(r.Campo(98, 10)) +
                Texto("') em formato inválido (veja subitens 5.2.1 e 5.3.1 do AnexoVI-RICMS/TV)(veja "_cp
                      "subitens 5.2.1 e 5.3.1 do AnexoVI-RICMS/TV)"_cp));

    // The name, municipality and fax findings are already recorded when the period check runs,
    // even if it then cancels the run.
    if (!ValidaPeriodo(ctx)) return false;

    // Only the G1 layout requires '1' in column 124; the others do not judge that column here.
    if (ctx.geracao == Geracao::G1 && r.Coluna(124) != '1')
        ctx.GravaCritica(Status::REJEICAO, "", 124, 124,
                         Texto("Código da Identificação do Convênio ('"_cp) + r.Coluna(124) +
                             Texto("') inválido (veja subitem 9.1.1 do AnexoVI-RICMS/TV)."_cp));
    const char natureza = r.Coluna(125);
    // Column 125 accepts only '1', '2' or '3'; anything else is a finding, not a cancel.
    if (natureza != '1' && natureza != '2' && natureza != '3')
        ctx.GravaCritica(Status::REJEICAO, "", 125, 125,
                         Texto("Código da Identificação da Natureza das Operações Informadas ('"_cp) +
                             natureza + Texto("') inválido (veja subitem 9.1.2 do AnexoVI-RICMS/TV)."_cp));
    // The purpose is judged last, and its boxes or finding never stop the run, so the header is
    // accepted from here.
    ValidaFinalidade(ctx);
    return true;
}

void ValidaRegistro11(ContextoValidacao& ctx) {
    const Registro& r = *ctx.linha_atual;
    // Record 11 only records findings and returns nothing, so none of its checks stops the run or
    // skips the checks after it.
    TextoObrigatorio(ctx, 3, 34, "Logradouro", " não foi informado, a informação é obrigatória."_cp);
    if (ValidaDigitos(r.Campo(37, 5)) == 3)
        ctx.GravaCritica(Status::REJEICAO, "", 37, 41,
                         Texto("Número ('"_cp) + Texto(r.Campo(37, 5)) + "') " +
                             Texto(msg::kFormatoInvalidoValor));
    TextoOpcional(ctx, 42, 22, "Complemento");
    TextoOpcional(ctx, 64, 15, "Bairro");
    // ValidaNumero result 3 is a CEP that is not all digits and 2 is a zero one. Unlike the
    // complement and district, the postal code is required.
    switch (ValidaNumero(r.Campo(79, 8))) {
    case 3:
        ctx.GravaCritica(Status::REJEICAO, "", 79, 86,
                         "CEP ('" + Texto(r.Campo(79, 8)) + "') " + Texto(msg::kFormatoInvalidoValor));
        break;
    case 2:
        ctx.GravaCritica(Status::REJEICAO, "", 79, 86,
                         Texto("CEP não pode ser zero ('"_cp) + Texto(r.Campo(79, 8)) +
                             Texto("'), a informação é obrigatória."_cp));
        break;
    default:
        break;
    }
    TextoObrigatorio(ctx, 87, 28, "Nome do Contato", " não informado, a informação é obrigatória."_cp);
    // The telephone at 115 to 126 gets a finding only for ValidaNumero result 3.
    if (ValidaNumero(r.Campo(115, 12)) == 3)
        ctx.GravaCritica(Status::REJEICAO, "", 115, 126,
                         "Telefone ('" + Texto(r.Campo(115, 12)) + "') " + Texto(msg::kFormatoInvalidoValor));
}

} // namespace quivelar
