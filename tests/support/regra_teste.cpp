/*
 * Turns validation critiques into comparable findings and drives rules line by line. Each finding
 * gets the status as a character and its text converted from Windows-1252 to UTF-8.
 */
#include "support/regra_teste.h"

#include "base/cp1252.h"
#include "support/construtor_registro.h"

namespace quivelar::teste {

std::vector<AchadoRegra> AchadosRegra(const std::vector<Critica>& criticas) {
    std::vector<AchadoRegra> achados;
    for (const auto& c : criticas)
        achados.push_back({static_cast<char>(c.status), c.linha, c.tipo, c.posicao_inicial, c.posicao_final,
                           c.documento, Cp1252ParaUtf8(c.texto)});
    return achados;
}

std::vector<AchadoRegra> AchadosDoTipo(const std::vector<Critica>& criticas, std::string_view tipo) {
    std::vector<AchadoRegra> achados;
    for (auto& a : AchadosRegra(criticas))
        if (a.tipo == tipo) achados.push_back(std::move(a));
    return achados;
}

std::string TextoGravado(std::string_view texto) {
    // Conversion first, then the cut: each Windows-1252 character is one byte, so substr counts
    // characters, and a UTF-8 character such as "ã" is never split.
    return Cp1252ParaUtf8(Utf8ParaCp1252(texto).substr(0, kTamanhoTextoCritica));
}

RegraTeste::RegraTeste(Geracao geracao, std::string_view inicio, std::string_view fim, char codigo)
    : ContextoTeste(Registro10(inicio, fim, codigo), geracao) {}

RegraTeste& RegraTeste::Julga(const std::string& linha, std::initializer_list<Regra> regras) {
    // PoeLinha comes before the rules so they all see this line; Julga returns the object so calls
    // can be chained.
    PoeLinha(linha);
    for (const Regra regra : regras)
        regra(ctx);
    return *this;
}

} // namespace quivelar::teste
