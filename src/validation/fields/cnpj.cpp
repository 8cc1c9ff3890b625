#include "validation/fields/cnpj.h"

#include "validation/fields/digitos.h"
#include "validation/fields/primitivas.h"

namespace quivelar {

namespace {

// "000" followed by eleven times one digit from 1 to 9.
bool EhCPFRepetido(std::string_view numero) {
    if (numero.size() != 14 || numero.substr(0, 3) != "000") return false;
    const char digito = numero[3];
    return digito >= '1' && digito <= '9' && numero.find_first_not_of(digito, 3) == std::string_view::npos;
}

} // namespace

int ValidaCNPJ(const ContextoCampos& contexto, std::string_view campo, bool& cpf_repetido) {
    switch (ValidaNumero(campo)) {
    case 3:
        return 5;
    case 2:
        return 3;
    default:
        break;
    }
    const int resultado = VerificaCNPJCPF(contexto, campo, cpf_repetido);
    return resultado == 1 || resultado == 2 ? resultado : 4;
}

int VerificaCNPJCPF(const ContextoCampos& contexto, std::string_view numero, bool& cpf_repetido) {
    if (DigitoEm(numero, 13) == DigitoModulo11(SomaPonderada(numero, "543298765432")) &&
        DigitoEm(numero, 14) == DigitoModulo11(SomaPonderada(numero, "6543298765432")))
        return 1;
    if (numero.substr(0, 3) != "000") return 4;
    if (EhCPFRepetido(numero)) {
        cpf_repetido = true;
        if (contexto.data_inicial.substr(0, 6) > "200608") return 4;
    }
    // Positions 1-3 hold zeros: the weights 11 and 10 of the CPF's first digits are added apart, the weight
    // strings holding one digit per position.
    const int primeiro = SomaPonderada(numero, "111098765432") + 10 * DigitoEm(numero, 4);
    if (DigitoEm(numero, 13) != DigitoModulo11(primeiro)) return 4;
    const int segundo =
        SomaPonderada(numero, "1110098765432") + 11 * DigitoEm(numero, 4) + 10 * DigitoEm(numero, 5);
    return DigitoEm(numero, 14) == DigitoModulo11(segundo) ? 2 : 4;
}

} // namespace quivelar
