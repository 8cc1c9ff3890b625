// What the rules of the type-60 records share: the opening of their messages, the Data de Emissão, the tax
// situation of a total and the CFOP code of a sale's base.
#include "validation/records/registros60.h"

#include <array>

#include "base/algarismos.h"
#include "base/cp1252.h"
#include "validation/fields/primitivas.h"

namespace quivelar::regras {

// With an opening, the message starts with it, then the field and "') ". For example, "(SubTipo
// 'M' - NumFabr '" + "XYZ123" + "') " is followed by the parts. With an empty opening, as in the
// oldest layout, the message is the parts alone.
std::string Prefixo60::Texto(std::initializer_list<std::string_view> partes) const {
    std::string texto;
    if (!abertura.empty()) texto = Junta({abertura, campo, "') "});
    for (const std::string_view parte : partes)
        texto.append(parte);
    return texto;
}

void DataDeEmissao(Achados& achados, Campo campo, std::string_view data, int resultado,
                   std::string_view abertura, const Registro& cabecalho) {
    static constexpr std::string_view kRotulo = "Data de Emissão ('"_cp;
    // Result 2 quotes the header's final date (columns 116-123) and 3 its initial date (108-115).
    // Result 4 is not a date, and any other result records nothing.
    switch (resultado) {
    case 2:
        achados.Rejeita(campo, Junta({abertura, kRotulo, data, " ') maior que a Data Final ('",
                                      cabecalho.Campo(116, 8), "') informada no registro tipo 10."}));
        break;
    case 3:
        achados.Rejeita(campo, Junta({abertura, kRotulo, data, " ') menor que a Data Inicial ('",
                                      cabecalho.Campo(108, 8), "') informada no registro tipo 10."}));
        break;
    case 4:
        achados.Rejeita(campo, Junta({abertura, kRotulo, data,
                                      " ') inválida (veja subitem 5.3.1 do AnexoVI-RICMS/TV)."_cp}));
        break;
    default:
        break;
    }
}

int ValidaInicioTexto(Geracao geracao, std::string_view campo) {
    return geracao == Geracao::G1 ? ValidaInicio(campo) : ValidaInicio(campo, kInicioTexto);
}

std::int8_t ValidaSituacao60(Geracao geracao, std::string_view situacao) {
    static constexpr std::array<std::string_view, 6> kCodigos = {"F   ", "I   ", "N   ",
                                                                 "CANC", "DESC", "ISS "};
    // A situation made only of digits is taken as a rate at once. Otherwise, a text start of 1
    // must still match one of the six blank-padded codes, compared without case; if none matches,
    // 1 is returned as a code that does not exist.
    if (SoAlgarismos(situacao)) return 0;
    const int inicio = ValidaInicioTexto(geracao, situacao);
    if (inicio == 1)
        for (const std::string_view codigo : kCodigos)
            if (IguaisSemCaixa(situacao, codigo)) return 0;
    return Resultado(inicio);
}

std::int16_t CFOPDaBase(std::string_view base) {
    return SoAlgarismos(base) ? CFOPDaBaseAlgarismos(base) : std::int16_t{0};
}

std::int16_t CFOPDaBaseAlgarismos(std::string_view base) {
    // A base with any digit other than zero counts under 5102. "0000000000000" has none and counts
    // under 5405.
    return PrimeiroNaoZero(base) < base.size() ? 5102 : 5405;
}

} // namespace quivelar::regras
