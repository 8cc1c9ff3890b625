/*
 * Builds the JSON documents of validar --json with nlohmann::json. Both documents start from the
 * same head: file, program version, schema version and code. A validated file then gets its
 * verdict, period, CNPJ, IE, generation, totals and findings; a cancelled run gets its messages.
 * Text from the validation is converted from CP1252 to UTF-8 before it goes in, and each document
 * is dumped on a single line.
 */
#include "cli/json.h"

#include <nlohmann/json.hpp>

#include "base/cp1252.h"
#include "cli/versao.h"

namespace quivelar {

namespace {

using nlohmann::json;

// Any verdict other than the two accepted ones yields "rejeitado".
std::string_view CodigoVeredito(Veredito veredito) {
    switch (veredito) {
    case Veredito::ACEITO_SEM_ADVERTENCIAS:
        return "aceito";
    case Veredito::ACEITO_COM_ADVERTENCIAS:
        return "aceito_com_advertencias";
    case Veredito::REJEITADO:
        break;
    }
    return "rejeitado";
}

// "AAAA-MM-DD" of a date field AAAAMMDD; the field as it is (blanks removed) when it is not eight digits.
std::string Data(std::string_view campo) {
    // For example, "20030131" gives "2003-01-31", while "2003013 " fails the digit test and is
    // returned trimmed as "2003013".
    const bool algarismos = campo.find_first_not_of("0123456789") == std::string_view::npos;
    if (campo.size() != 8 || !algarismos) return Cp1252ParaUtf8(SemBrancos(campo));
    return std::string(campo.substr(0, 4)) + "-" + std::string(campo.substr(4, 2)) + "-" +
           std::string(campo.substr(6, 2));
}

// G4, and any value outside the first three, maps to 4.
int NumeroGeracao(Geracao geracao) {
    switch (geracao) {
    case Geracao::G1:
        return 1;
    case Geracao::G2:
        return 2;
    case Geracao::G3:
        return 3;
    case Geracao::G4:
        break;
    }
    return 4;
}

json Cabeca(std::string_view arquivo, std::string_view codigo) {
    return {{"arquivo", arquivo},
            {"versao_programa", kNumeroVersao},
            {"versao_esquema", kVersaoEsquemaJson},
            {"codigo", codigo}};
}

// One line; a file name that is not UTF-8 gets replacement characters rather than stopping the listing.
std::string Linha(const json& documento) {
    // An indent of -1 keeps the whole document on one line, and ensure_ascii false keeps accented
    // text as UTF-8 rather than escapes.
    return documento.dump(-1, ' ', false, json::error_handler_t::replace);
}

} // namespace

std::string JsonValidacao(std::string_view arquivo, const DadosValidacao& dados, Veredito veredito,
                          const std::vector<Critica>& criticas) {
    const Registro& r10 = dados.registro10;
    // The totals come from the column ColunaTotalDosDados picks, the same one the text output
    // uses.
    const int c = ColunaTotalDosDados(dados);
    const auto& t = dados.contagem;
    json documento = Cabeca(arquivo, CodigoVeredito(veredito));
    documento["veredito"] = Cp1252ParaUtf8(TextoVeredito(veredito));
    documento["periodo"] = {{"inicial", Data(r10.Campo(108, 8))}, {"final", Data(r10.Campo(116, 8))}};
    documento["cnpj"] = Cp1252ParaUtf8(SemBrancos(r10.Campo(3, 14)));
    documento["ie"] = Cp1252ParaUtf8(SemBrancos(r10.Campo(17, 14)));
    documento["geracao"] = NumeroGeracao(dados.geracao);
    documento["totais"] = {{"lidos", t.Valor(Contador::LIDOS, c)},
                           {"aceitos", t.Valor(Contador::ACEITOS, c)},
                           {"advertidos", t.Valor(Contador::ADVERTIDOS, c)},
                           {"rejeitados", t.Valor(Contador::REJEITADOS, c)}};
    json lista = json::array();
    for (const auto& critica : criticas)
        lista.push_back({{"status", std::string(1, static_cast<char>(critica.status))},
                         {"linha", critica.linha},
                         {"tipo", Cp1252ParaUtf8(critica.tipo)},
                         {"posicao_inicial", int{critica.posicao_inicial}},
                         {"posicao_final", int{critica.posicao_final}},
                         {"documento", Cp1252ParaUtf8(critica.documento)},
                         {"texto", Cp1252ParaUtf8(critica.texto)}});
    documento["criticas"] = std::move(lista);
    return Linha(documento);
}

std::string JsonCancelado(std::string_view arquivo, const std::vector<MensagemMostrada>& mensagens) {
    json documento = Cabeca(arquivo, "cancelado");
    // The verdict text is fixed for cancelled runs; the message texts were already converted to
    // UTF-8 when the interaction kept them.
    documento["veredito"] = "VALIDAÇÃO CANCELADA";
    json lista = json::array();
    for (const auto& m : mensagens)
        lista.push_back({{"titulo", m.titulo}, {"linhas", m.linhas}});
    documento["mensagens"] = std::move(lista);
    return Linha(documento);
}

} // namespace quivelar
