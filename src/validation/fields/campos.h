// The field checks as the record rules call them: the forms that read the run (the header's state code and
// period, the generation, the record type under validation) take the validation context, and the shared flags
// `CPFRepetido` and `CFOPQuatroDigitos` are set in its `DadosValidacao`.
#pragma once

#include <string_view>

#include "validation/fields/cfop.h"
#include "validation/fields/cnpj.h"
#include "validation/fields/contexto_campos.h"
#include "validation/fields/ie.h"
#include "validation/fields/primitivas.h"
#include "validation/framework/contexto.h"

namespace quivelar {

// The run as the field checks see it; the views point into the context.
[[nodiscard]] inline ContextoCampos CamposDe(const ContextoValidacao& ctx) {
    const Registro& cabecalho = ctx.dados.registro10;
    return {ctx.geracao, cabecalho.Campo(96, 2), cabecalho.Campo(108, 8), cabecalho.Campo(116, 8),
            ctx.TipoAtual()};
}

// `ValidaInicio` of the run's generation (G1 has no leading set).
[[nodiscard]] inline int ValidaInicio(const ContextoValidacao& ctx, std::string_view campo,
                                      const ConjuntoCaracteres& conjunto) {
    return ctx.geracao == Geracao::G1 ? ValidaInicio(campo) : ValidaInicio(campo, conjunto);
}

[[nodiscard]] inline int ValidaUF(const ContextoValidacao& ctx, std::string_view uf) {
    return ValidaUF(CamposDe(ctx), uf);
}

[[nodiscard]] inline int ValidaData(const ContextoValidacao& ctx, std::string_view data) {
    return ValidaData(CamposDe(ctx), data);
}

[[nodiscard]] inline int ValidaDataRetroativa(const ContextoValidacao& ctx, std::string_view data) {
    return ValidaDataRetroativa(CamposDe(ctx), data);
}

// `data_documento` is read by G3 and G2 only.
[[nodiscard]] inline int ValidaCFOP(ContextoValidacao& ctx, std::string_view campo,
                                    std::string_view data_documento = {}) {
    return ValidaCFOP(ctx.geracao, campo, data_documento, ctx.dados.cfop_quatro_digitos);
}

[[nodiscard]] inline int ValidaCNPJ(ContextoValidacao& ctx, std::string_view campo) {
    return ValidaCNPJ(CamposDe(ctx), campo, ctx.dados.cpf_repetido);
}

[[nodiscard]] inline int ValidaIE(const ContextoValidacao& ctx, std::string_view ie, std::string_view uf) {
    return ValidaIE(CamposDe(ctx), ie, uf);
}

} // namespace quivelar
