/*
 * Fills the texts of the results window from record 10, from the counts of the file's total column
 * and from the verdict. The layout-code text and the offer of the GIA summary both depend on the
 * period's start year in columns 108-111.
 */
#include "reports/resultados.h"

#include "base/cp1252.h"
#include "reports/formato.h"

namespace quivelar {

namespace {

// A count as "000000": six digits at least, every digit of a longer number shown.
std::string SeisDigitos(std::int32_t n) {
    std::string digitos = std::to_string(n);
    // Negative counts are not padded: 42 gives "000042", 1234567 stays whole and -5 stays "-5".
    if (n >= 0 && digitos.size() < 6) digitos.insert(0, 6 - digitos.size(), '0');
    return digitos;
}

std::string TextoConvenio(const Registro& r10) {
    const char codigo = r10.Coluna(124);
    switch (codigo) {
    case '1':
        return std::string(" 1 - Convênio 31/99"_cp);
    case '2':
        // Code '2' reads as Convênio 142/02 for a period that starts before 2004 and as 76/03 from
        // 2004 on; the four year characters are compared as text.
        return std::string(r10.Campo(108, 4) < "2004" ? " 2 - Convênio 142/02"_cp : " 3 - Convênio 76/03"_cp);
    case '3':
        return std::string(" 3 - Convênio 76/03"_cp);
    default:
        // Any other character is echoed in front of the invalid-code text.
        return " " + std::string(1, codigo) + std::string(" - código inválido"_cp);
    }
}

} // namespace

bool ResumoGIADisponivel(const DadosValidacao& dados) {
    // The start year is compared as text: "2002" fails, while "2003" and later pass; four-digit
    // CFOP codes pass whatever the year.
    return dados.cfop_quatro_digitos || dados.registro10.Campo(108, 4) >= "2003";
}

ConteudoResultados MontaResultados(const DadosValidacao& dados, std::string_view nome_midia) {
    const Registro& r10 = dados.registro10;
    // Every total below is read from this one column of the count table.
    const int total = ColunaTotalDosDados(dados);
    const auto& contagem = dados.contagem;
    const auto caption = [](std::string_view rotulo, std::string_view valor) {
        return std::string(rotulo) + " " + std::string(valor);
    };
    const auto totais = [&](std::string_view rotulo, Contador contador) {
        return std::string(rotulo) + " : " + SeisDigitos(contagem.Valor(contador, total));
    };

    ConteudoResultados c;
    c.titulo = "QUIVELAR (" + std::string(kVersaoQuivelar) + std::string(")  -  resultado validação"_cp);
    c.arquivo = caption("- Arquivo:", nome_midia);
    c.razao_social = caption("- Razão Social:"_cp, r10.Campo(31, 35));
    c.municipio = caption("- Município:"_cp, r10.Campo(66, 30));
    c.uf = caption("- UF:", r10.Campo(96, 2));
    c.inscricao_estadual = caption("- Inscrição Estadual:"_cp, r10.Campo(17, 14));
    c.cnpj = caption("- CNPJ:", r10.Campo(3, 14));
    c.periodo = caption("- Arquivo referente ao período de"_cp,
                        DataComBarras(r10.Campo(108, 8)) + " a " + DataComBarras(r10.Campo(116, 8)));
    c.convenio = std::string("- Código do Convênio do arquivo: "_cp) + TextoConvenio(r10);
    c.totais_ok =
        totais("- Totais de registros OK . . . . .  . . . . . . . . . . . . . . . . . . . . . . .  ",
               Contador::ACEITOS);
    c.totais_rejeicao =
        totais("- Totais de registros com rejeição . . . . . . . . . . . . . . . . . . . . .  "_cp,
               Contador::REJEITADOS);
    c.totais_advertencia =
        totais("- Totais de registros com advertência . . . . . . . . . . . . . . . . . .  "_cp,
               Contador::ADVERTIDOS);
    c.totais_arquivo = totais(
        "- Totais de registros do arquivo . . . . . . . . . . . . . . . . . . . . . . .  ", Contador::LIDOS);
    c.veredito = VereditoDe(dados);
    c.texto_veredito = std::string(TextoVeredito(c.veredito));
    // Media generation is offered for every verdict except a rejection.
    c.midia_disponivel = c.veredito != Veredito::REJEITADO;
    c.gia_disponivel = ResumoGIADisponivel(dados);
    return c;
}

} // namespace quivelar
