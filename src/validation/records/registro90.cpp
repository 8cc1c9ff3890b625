// Record 90 closes the file: the informant's CNPJ and IE again, up to nine total elements (a record type and
// its number of records; the pseudo-type 99 for the grand total) and, in column 126, the number of type-90
// records. The first type-90 record takes over the reading: every later line is counted and reported, further
// type-90 records are judged as the first, and at the end of the input the declared totals are compared with
// the count table.
#include <array>
#include <string>
#include <vector>

#include "base/cp1252.h"
#include "validation/fields/primitivas.h"
#include "validation/framework/etapas.h"
#include "validation/framework/numero.h"
#include "validation/records/regras.h"

namespace quivelar {

namespace {

constexpr int kElementos = 9;

// Column 126 can declare at most 9 type-90 records. The list keeps the first 98 and, in its last place, the
// last one read, so that memory stays bounded whatever the file holds and the grand total is looked for where
// it belongs; every type-90 record is still judged on arrival and counted.
constexpr std::size_t kRegistrosGuardados = 99;

struct Registro90Lido {
    Registro registro;
    std::int32_t linha = 0;
};

// One total element met by the scan of the end of the input.
struct TotalDeclarado {
    std::array<char, 2> tipo;
    std::size_t registro; // its type-90 record in the list
    int elemento;         // 1 to 9
};

int Inicio(int j) {
    return 10 * j + 21;
}
int Fim(int j) {
    return 10 * j + 30;
}

std::string_view Elemento(const Registro& r, int j) {
    return r.Campo(Inicio(j), 10);
}

// A text of digits written without its leading zeros.
std::string SemZeros(std::string_view digitos) {
    const auto valor = LeInteiro(digitos);
    return valor ? std::to_string(*valor) : std::string(digitos);
}

std::string DoisDigitos(int tipo) {
    return {static_cast<char>('0' + tipo / 10), static_cast<char>('0' + tipo % 10)};
}

// The record types of the run's generation whose totals the file declares, in ascending order: those with a
// count column of their own, but the header records and the totals themselves.
bool TipoTotalizavel(const ContextoValidacao& ctx, int tipo) {
    return tipo != 10 && tipo != 11 && tipo != 90 &&
           ctx.Coluna(DoisDigitos(tipo)) != ColunaTotal(ctx.geracao);
}

std::int32_t Lidos(const ContextoValidacao& ctx, int tipo) {
    return ctx.dados.contagem.Valor(Contador::LIDOS, ctx.Coluna(DoisDigitos(tipo)));
}

// One total element of the type-90 record just read, all digits and not zero.
void ValidaTotalizador(ContextoValidacao& ctx, std::string_view elemento, int j) {
    const std::string texto(elemento);
    const std::string_view t = elemento.substr(0, 2);
    const int tipo = (t[0] - '0') * 10 + (t[1] - '0');
    switch (tipo) {
    case 10:
    case 11:
        ctx.GravaCritica(
            Status::REJEICAO, "", Inicio(j), Fim(j),
            "Total de Registros Tipo " + std::string(t) + " ('" + texto +
                std::string("') não deve ser informado (veja subitem 21.1.1 do AnexoVI-RICMS/TV)."_cp));
        return;
    case 90:
        ctx.GravaCritica(
            Status::REJEICAO, "", Inicio(j), Fim(j),
            "Total de Registros Tipo 90 ('" + texto +
                std::string("') não deve ser informado neste local (veja subitens 21.1.1 e 21.1.6.1 do "_cp
                            "AnexoVI-RICMS/TV)."_cp));
        return;
    case 99:
        return; // the grand total is compared at the end of the input
    default:
        break;
    }
    if (!TipoTotalizavel(ctx, tipo)) {
        ctx.GravaCritica(Status::REJEICAO, "", Inicio(j), Inicio(j) + 1,
                         "Tipo de Registros Totalizado ('" + std::to_string(tipo) +
                             std::string("') inválido."_cp));
        return;
    }
    const auto declarados = LeInteiro(elemento.substr(2));
    const std::int32_t lidos = Lidos(ctx, tipo);
    if (declarados != lidos)
        ctx.GravaCritica(Status::REJEICAO, "", Inicio(j) + 2, Fim(j),
                         "Total de Registros Tipo " + std::string(t) + " ('" + SemZeros(elemento.substr(2)) +
                             "') diverge da quantidade no arquivo ('" + std::to_string(lidos) + "').");
}

// The checks of a type-90 record on arrival; the record joins the list.
void ConfereChegada(ContextoValidacao& ctx, std::vector<Registro90Lido>& registros) {
    const Registro& r = *ctx.linha_atual;
    if (registros.size() < kRegistrosGuardados)
        registros.push_back({r, ctx.numero_linha});
    else
        registros.back() = {r, ctx.numero_linha};

    const Registro& cabecalho = ctx.dados.registro10;
    if (!IguaisSemCaixa(r.Campo(3, 14), cabecalho.Campo(3, 14)))
        ctx.GravaCritica(Status::REJEICAO, "", 3, 16,
                         "CNPJ ('" + std::string(r.Campo(3, 14)) +
                             "') deve ser igual ao do registro tipo 10 ('" +
                             std::string(cabecalho.Campo(3, 14)) + "').");
    if (!IguaisSemCaixa(r.Campo(17, 14), cabecalho.Campo(17, 14)))
        ctx.GravaCritica(Status::REJEICAO, "", 17, 30,
                         std::string("Inscrição Estadual ('"_cp) + std::string(r.Campo(17, 14)) +
                             "') deve ser igual ao do registro tipo 10 ('" +
                             std::string(cabecalho.Campo(17, 14)) + "').");

    const std::string quantidade(1, r.Coluna(126));
    switch (ValidaNumero(quantidade)) {
    case 3:
        ctx.GravaCritica(
            Status::REJEICAO, "", 126, 126,
            std::string("Número de Registros Tipo 90 ('"_cp) + quantidade +
                std::string("') em formato inválido (veja subitem 5.2.1 do AnexoVI-RICMS/TV)."_cp));
        break;
    case 2:
        ctx.GravaCritica(Status::REJEICAO, "", 126, 126,
                         std::string("Número de Registros Tipo 90 não pode ser zero ('"_cp) + quantidade +
                             std::string("'), a informação é obrigatória."_cp));
        break;
    default:
        break;
    }

    for (int j = 1; j <= kElementos; ++j) {
        const std::string_view elemento = Elemento(r, j);
        switch (ValidaNumero(elemento)) {
        case 1:
            ValidaTotalizador(ctx, elemento, j);
            break;
        case 2:
            ctx.GravaCritica(Status::REJEICAO, "", Inicio(j), Fim(j),
                             std::string("Totalizador de Registro não pode ser zero ('"_cp) +
                                 std::string(elemento) +
                                 std::string("') a informação é obrigatória (veja subitem 21.1.4.2 do "_cp
                                             "AnexoVI-RICMS/TV)."_cp));
            break;
        default:
            if (!SemBrancos(elemento).empty())
                ctx.GravaCritica(
                    Status::REJEICAO, "", Inicio(j), Fim(j),
                    "Totalizador de Registro ('" + std::string(elemento) +
                        std::string("') em formato inválido (veja subitens 5.2.1 e 21.1.3.2 do "_cp
                                    "AnexoVI-RICMS/TV)."_cp));
            break;
        }
    }

    if (!SemBrancos(r.Campo(121, 5)).empty())
        ctx.GravaCritica(Status::ADVERTENCIA, "", 121, 125,
                         std::string("As posições de 121 a 125 devem ser preenchidas com brancos."_cp));
}

// Points the findings of the end of the input at a type-90 record.
void NoRegistro(ContextoValidacao& ctx, const Registro90Lido& registro) {
    ctx.numero_linha = registro.linha;
    ctx.DefineTipoAtual("90");
}

// Column 126 of every type-90 record against their number. A blank declares 0; a character that is no digit
// declares nothing (its format finding was given on arrival).
void ConfereQuantidade90(ContextoValidacao& ctx, const std::vector<Registro90Lido>& registros,
                         int quantidade) {
    for (const auto& registro : registros) {
        const char c = registro.registro.Coluna(126);
        if (c != ' ' && (c < '0' || c > '9')) continue;
        if ((c == ' ' ? 0 : c - '0') == quantidade) continue;
        NoRegistro(ctx, registro);
        ctx.GravaCritica(Status::REJEICAO, "", 126, 126,
                         std::string("Número de Registros Tipo 90 ('"_cp) + c +
                             "') diverge da quantidade encontrada no arquivo ('" +
                             std::to_string(quantidade) + "').");
    }
}

// The grand total, which belongs to the last type-90 record. Returns the declared totals in scan order: each
// record's elements up to its grand total.
std::vector<TotalDeclarado> ConfereTotalGeral(ContextoValidacao& ctx,
                                              const std::vector<Registro90Lido>& registros) {
    std::int64_t registros_conhecidos = 0;
    for (int c = 1; c < ColunaTotal(ctx.geracao); ++c)
        registros_conhecidos += ctx.dados.contagem.Valor(Contador::LIDOS, c);

    std::vector<TotalDeclarado> declarados;
    declarados.reserve(registros.size() * kElementos);
    bool informado_no_ultimo = false;
    for (std::size_t i = 0; i < registros.size(); ++i) {
        const bool ultimo = i + 1 == registros.size();
        for (int j = 1; j <= kElementos; ++j) {
            const std::string_view elemento = Elemento(registros[i].registro, j);
            declarados.push_back({{elemento[0], elemento[1]}, i, j});
            if (elemento.substr(0, 2) != "99") continue;
            NoRegistro(ctx, registros[i]);
            if (!ultimo)
                ctx.GravaCritica(
                    Status::REJEICAO, "", Inicio(j), Fim(j),
                    "Total Geral de Registros ('" + std::string(elemento) +
                        "') deve ser informado no ultimo registro tipo 90 (veja subitem 21.1.4.2 do "
                        "AnexoVI-RICMS/TV).");
            if (LeInteiro(elemento.substr(2)) != registros_conhecidos)
                ctx.GravaCritica(Status::REJEICAO, "", Inicio(j) + 2, Fim(j),
                                 "Total Geral de Registros ('" + SemZeros(elemento.substr(2)) +
                                     "') diverge da quantidade encontrada no arquivo ('" +
                                     std::to_string(registros_conhecidos) + "').");
            informado_no_ultimo = ultimo;
            break;
        }
    }
    if (!informado_no_ultimo) {
        NoRegistro(ctx, registros.back());
        ctx.GravaCritica(
            Status::REJEICAO, "", 1, 126,
            std::string("Total Geral de Registros não foi informado (veja subitem 21.1.4.2 do "_cp
                        "AnexoVI-RICMS/TV)."_cp));
    }
    return declarados;
}

// Every record type of the file needs its total, once.
void ConfereTotaisPorTipo(ContextoValidacao& ctx, const std::vector<Registro90Lido>& registros,
                          const std::vector<TotalDeclarado>& declarados) {
    for (int tipo = 50; tipo < 90; ++tipo) {
        if (!TipoTotalizavel(ctx, tipo) || Lidos(ctx, tipo) == 0) continue;
        const std::string nome = DoisDigitos(tipo);
        const TotalDeclarado* primeiro = nullptr;
        for (const auto& d : declarados) {
            if (std::string_view(d.tipo.data(), 2) != nome) continue;
            if (primeiro == nullptr) {
                primeiro = &d;
                continue;
            }
            NoRegistro(ctx, registros[d.registro]);
            ctx.GravaCritica(Status::REJEICAO, "", Inicio(d.elemento), Fim(d.elemento),
                             "Total de Registros Tipo '" + nome + "' informado em duplicidade (veja linha '" +
                                 std::to_string(registros[primeiro->registro].linha) +
                                 std::string("', posição '"_cp) + std::to_string(Inicio(primeiro->elemento)) +
                                 "' a '" + std::to_string(Fim(primeiro->elemento)) + "'.");
        }
        if (primeiro == nullptr) {
            NoRegistro(ctx, registros.back());
            ctx.GravaCritica(
                Status::REJEICAO, "", 0, 0,
                "Total de Registros Tipo '" + nome +
                    std::string("' não foi informado (veja subitem 21.1.1 do AnexoVI-RICMS/TV)."_cp));
        }
    }
}

} // namespace

void ValidaRegistro90(ContextoValidacao& ctx) {
    std::vector<Registro90Lido> registros;
    int quantidade_90 = 1;
    ConfereChegada(ctx, registros);

    while (!ctx.linhas.Fim()) {
        LeLinha(ctx);
        ConfereOrdem(ctx);
        if (ctx.TipoAtual() == "90") {
            ++quantidade_90;
            ConfereChegada(ctx, registros);
        } else if (LinhaVazia(ctx)) {
            ctx.GravaCritica(
                Status::REJEICAO, "", 0, 0,
                std::string("Linhas após registros tipo 90 não são permitidas (veja subitem 8.1 do "_cp
                            "AnexoVI-RICMS/TV)."_cp));
        } else {
            ctx.GravaCritica(
                Status::REJEICAO, "", 1, 126,
                std::string("Dados após registros tipo 90 não são permitidos (veja subitem 8.1 do "_cp
                            "AnexoVI-RICMS/TV)."_cp));
        }
    }

    // The findings of the end name the type-90 records; the driver's own closing findings carry the last
    // line.
    const std::int32_t ultima_linha = ctx.numero_linha;
    ConfereQuantidade90(ctx, registros, quantidade_90);
    const std::vector<TotalDeclarado> declarados = ConfereTotalGeral(ctx, registros);
    ConfereTotaisPorTipo(ctx, registros, declarados);
    ctx.numero_linha = ultima_linha;
}

} // namespace quivelar
