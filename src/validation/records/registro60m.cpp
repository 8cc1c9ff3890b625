// The type-60M rule: one cash register's day. Its checks run in a fixed order:
//
//   1  Data de Emissão     in the period
//   2  serial number       given, starting with a letter or digit
//   3  machine number      a number above zero
//   4  model               a cash-register model
//   5  counters and values all digits; a Venda Bruta that is not ends the record's checks with a message box
//                          (G2 goes on)
//   6  columns after the Totalizador Geral blank
//
// Equal start and end counters, or no sales, make a day without movement, which needs no 60A record: the
// driver then skips `Confere60MCom60A`. The oldest layout has the machine number before the serial number,
// two grand totals instead of the sales and no days without movement; its messages have no prefix and carry
// the machine number as their document.
#include <array>

#include "base/cp1252.h"
#include "validation/fields/campos.h"
#include "validation/framework/mensagens.h"
#include "validation/records/linha_preparada.h"
#include "validation/records/registros60.h"
#include "validation/records/regras.h"

namespace quivelar {

namespace regras {

namespace {

constexpr Campo kData{4, 8}, kSerieNoPrefixo{12, 20};

// A counter or value that must be all digits.

struct Colunas60M {
    Campo serie, maquina, modelo, brancos;
    std::array<CampoRotulado, 6> numeros;
    std::size_t quantidade_numeros;
    std::string_view subitem_modelo;
};

constexpr std::size_t kVendaBruta = 4; // in `numeros` of the newer layouts

constexpr Colunas60M kColunas{{12, 20},
                              {32, 3},
                              {35, 2},
                              {90, 37},
                              {{{{37, 6}, "Numero do Contador de Ordem do Inicio do Dia ('"},
                                {{43, 6}, "Numero do Contador de Ordem do Final do Dia ('"},
                                {{49, 6}, "Numero do Contador de Redução Z ('"_cp},
                                {{55, 3}, "Contador de Reinício de Operação('"_cp},
                                {{58, 16}, "Valor da Venda Bruta ('"},
                                {{74, 16}, "Valor do Totalizador Geral do equipamento ('"}}},
                              6,
                              "16.2.1.5"};
constexpr Colunas60M kColunasG1{{15, 15},
                                {12, 3},
                                {30, 2},
                                {82, 45},
                                {{{{32, 6}, "Numero do Contador de Ordem do Inicio do Dia ('"},
                                  {{38, 6}, "Numero do Contador de Ordem do Final do Dia ('"},
                                  {{44, 6}, "Numero do Contador de Redução Z ('"_cp},
                                  {{50, 16}, "Valor do Grande Total no Início do Dia ('"_cp},
                                  {{66, 16}, "Valor do Grande Total no Final do Dia ('"},
                                  {}}},
                                5,
                                "16.1.1.5"};

const Colunas60M& Colunas60MDe(Geracao geracao) {
    return geracao == Geracao::G1 ? kColunasG1 : kColunas;
}

bool ModeloAceito(Geracao geracao, std::string_view modelo) {
    const std::array<char, 2> m{Maiuscula(modelo[0]), Maiuscula(modelo[1])};
    const std::string_view maiusculo(m.data(), m.size());
    if (geracao != Geracao::G1)
        return maiusculo == "2D" ||
               (ComparaTexto(maiusculo, "01") >= 0 && ComparaTexto(maiusculo, "33") <= 0);
    static constexpr std::array<std::string_view, 9> kModelosG1 = {"2 ", "02", "2B", "2C", "2D",
                                                                   "13", "14", "15", "16"};
    for (const std::string_view aceito : kModelosG1)
        if (maiusculo == aceito) return true;
    return false;
}

std::uint8_t Formatos(const Colunas60M& c, const Registro& r) {
    std::uint8_t formatos = 0;
    for (std::size_t i = 0; i < c.quantidade_numeros; ++i)
        if (ValidaDigitos(c.numeros[i].campo.De(r)) != 1) formatos |= static_cast<std::uint8_t>(1U << i);
    return formatos;
}

} // namespace

Mestre60MLido::Mestre60MLido(const ContextoCampos& campos, const Registro& r) {
    const Geracao g = campos.geracao;
    const Colunas60M& c = Colunas60MDe(g);
    d_data = Resultado(ValidaData(campos, kData.De(r)));
    i_serie = Resultado(ValidaInicioTexto(g, c.serie.De(r)));
    n_maquina = Resultado(ValidaNumero(c.maquina.De(r)));
    i_modelo = Resultado(ModeloAceito(g, c.modelo.De(r)) ? 0 : ValidaInicioTexto(g, c.modelo.De(r)));
    formatos = Formatos(c, r);
    sem_movimento = g != Geracao::G1 && (r.Campo(37, 6) == r.Campo(43, 6) ||
                                         ValidaNumero(c.numeros[kVendaBruta].campo.De(r)) == 2);
    brancos = SoBrancos(c.brancos.De(r));
}

namespace {

void Serie(const Prefixo60& p, bool g1, int resultado, Campo campo, Achados& achados) {
    static constexpr std::string_view kRotulo = "Numero de Série de Fabricação "_cp;
    if (resultado == 2)
        achados.Rejeita(campo, p.Texto({kRotulo, g1 ? msg::kIniciaComBranco : msg::kIniciaCaracterInvalido}));
    else if (resultado == 3)
        achados.Rejeita(campo, p.Texto({kRotulo, "não informado, a informação é obrigatória."_cp}));
}

void Maquina(const Prefixo60& p, bool g1, int resultado, Campo campo, const Registro& r, Achados& achados) {
    const std::string_view valor = campo.De(r);
    if (resultado == 2)
        achados.Rejeita(campo, p.Texto({"Número da Máquina não pode ser zero ('"_cp, valor,
                                        g1 ? "') , a informação é obrigatória."_cp
                                           : "') - CAMPO 5 , a informação é obrigatória."_cp}));
    else if (resultado == 3)
        achados.Rejeita(campo, p.Texto({"Número da Máquina ('"_cp, valor, "') ", msg::kFormatoInvalido}));
}

void Modelo(const Prefixo60& p, bool g1, int resultado, const Colunas60M& c, const Registro& r,
            Achados& achados) {
    static constexpr std::string_view kRotulo = "Modelo do Documento Fiscal ";
    switch (resultado) {
    case 1:
        achados.Rejeita(c.modelo, p.Texto({kRotulo, "('", c.modelo.De(r),
                                           "') inválido para este tipo de registro (veja subitem "_cp,
                                           c.subitem_modelo, " do AnexoVI-RICMS/TV)."}));
        break;
    case 2:
        achados.Rejeita(c.modelo,
                        p.Texto({kRotulo, g1 ? msg::kIniciaComBranco : msg::kIniciaCaracterInvalido}));
        break;
    case 3:
        achados.Rejeita(c.modelo, p.Texto({kRotulo, "não informado, a informação é obrigatória."_cp}));
        break;
    default:
        break;
    }
}

// A Venda Bruta that is not all digits cannot tell whether the day had sales.
void AvisaVendaBruta(ContextoValidacao& ctx, std::string_view venda) {
    ctx.Cancela({std::string(msg::kCanceladaArquivoInvalido), "",
                 std::string("   Registro tipo 60M campo Venda Bruta (posição 58 a 73): "_cp),
                 Junta({"   - a informação ('"_cp, venda, "') é inválida."_cp}),
                 std::string("   - o campo deve conter um Valor Venda Bruta válido."_cp)});
}

} // namespace

} // namespace regras

void ValidaRegistro60M(ContextoValidacao& ctx) {
    using namespace regras;
    const Registro& r = *ctx.linha_atual;
    const Mestre60MLido& n = Preparada<Mestre60MLido>(ctx);
    const bool g1 = ctx.geracao == Geracao::G1;
    const Colunas60M& c = Colunas60MDe(ctx.geracao);
    Achados achados(ctx, g1 ? c.maquina.De(r) : "");
    const Prefixo60 p{g1 ? "" : "(SubTipo 'M' - NumFabr '", kSerieNoPrefixo.De(r)};
    ctx.existe_60m_ou_a = true;
    ctx.dia_sem_movimento = n.sem_movimento;

    if (n.d_data != 1)
        DataDeEmissao(achados, kData, kData.De(r), n.d_data, p.Texto({}), ctx.dados.registro10);
    Serie(p, g1, n.i_serie, c.serie, achados);
    Maquina(p, g1, n.n_maquina, c.maquina, r, achados);
    Modelo(p, g1, n.i_modelo, c, r, achados);
    for (std::size_t i = 0; i < c.quantidade_numeros; ++i)
        if (n.formatos & (1U << i)) {
            const CampoRotulado& numero = c.numeros[i];
            achados.Rejeita(numero.campo,
                            p.Texto({numero.rotulo, numero.campo.De(r), "') ", msg::kFormatoInvalido}));
        }
    if (!g1 && (n.formatos & (1U << kVendaBruta))) {
        AvisaVendaBruta(ctx, c.numeros[kVendaBruta].campo.De(r));
        if (ctx.geracao != Geracao::G2) return;
    }
    if (!n.brancos)
        achados.Adverte(c.brancos, p.Texto({"As posições de "_cp, g1 ? "82" : "90",
                                            " a 126 devem ser preenchidas com brancos."}));
}

void Confere60MCom60A(ContextoValidacao& ctx) {
    if (ctx.geracao == Geracao::G1) return;
    // The reading stage looked the equipment's day up among the 60A records of the whole file.
    if (Preparada<regras::Mestre60MLido>(ctx).analitico60a != 0) return;
    ctx.GravaCritica(Status::REJEICAO, "", 4, 31, "Registro 60M sem 60A correspondente");
}

} // namespace quivelar
