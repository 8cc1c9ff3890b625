// The pieces every record rule uses: a field by its column and width, the findings of one record carrying its
// document number, and a message put together from its pieces only when there is a finding.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "base/cp1252.h"
#include "validation/framework/contexto.h"
#include "validation/framework/mensagens.h"

namespace quivelar::regras {

// A field by its first column (1-based) and width.
struct Campo {
    int coluna = 0;
    int largura = 0;
    [[nodiscard]] constexpr int Final() const { return coluna + largura - 1; }
    [[nodiscard]] std::string_view De(const Registro& r) const { return r.Campo(coluna, largura); }
};

// A field and the label its findings open with.
struct CampoRotulado {
    Campo campo;
    std::string_view rotulo;
};

// The end of the finding of a CFOP whose state group does not fit the party's UF (`ValidaUF` 1 the home
// state, 2 another state, 3 abroad).
[[nodiscard]] inline std::string_view TextoAmbito(int u_uf) {
    switch (u_uf) {
    case 1:
        return "') inválido para operações internas (UF='"_cp;
    case 2:
        return "') inválido para operações interestaduais (UF='"_cp;
    default:
        return "') inválido para operações com o exterior (UF='"_cp;
    }
}

// The findings of one record, each with the record's document reference (empty for records without one).
class Achados {
public:
    Achados(ContextoValidacao& ctx, std::string_view documento) : ctx_(ctx), documento_(documento) {}
    void Grava(Status status, int inicio, int fim, std::string_view texto) {
        ctx_.GravaCritica(status, documento_, inicio, fim, texto);
    }
    void Rejeita(int inicio, int fim, std::string_view texto) { Grava(Status::REJEICAO, inicio, fim, texto); }
    void Adverte(int inicio, int fim, std::string_view texto) {
        Grava(Status::ADVERTENCIA, inicio, fim, texto);
    }
    void Rejeita(Campo campo, std::string_view texto) { Rejeita(campo.coluna, campo.Final(), texto); }
    void Adverte(Campo campo, std::string_view texto) { Adverte(campo.coluna, campo.Final(), texto); }
    // The same record's findings with another document reference.
    [[nodiscard]] Achados Com(std::string_view documento) const { return {ctx_, documento}; }

private:
    ContextoValidacao& ctx_;
    std::string_view documento_;
};

// The pieces of a message, one after the other.
[[nodiscard]] inline std::string Junta(std::initializer_list<std::string_view> partes) {
    std::size_t tamanho = 0;
    for (const std::string_view parte : partes)
        tamanho += parte.size();
    std::string texto;
    texto.reserve(tamanho);
    for (const std::string_view parte : partes)
        texto.append(parte);
    return texto;
}

// A field whose value is not in its format: the rejection "[rotulo][valor]') " followed by the tail of the
// amounts' format, at the field's columns. `rotulo` ends in " ('".
inline void RejeitaFormato(Achados& achados, const Registro& r, Campo campo, std::string_view rotulo) {
    achados.Rejeita(campo, Junta({rotulo, campo.De(r), "') ", msg::kFormatoInvalidoValor}));
}

// A number the record must give, judged by `ValidaNumero` (`resultado`): 3 gets the rejection "[nome]
// ('[valor]') " followed by `formato`, 2 the finding "[nome] não pode ser zero ('[valor]') , a informação é
// obrigatória." with status `zero`.
inline void NumeroObrigatorio(Achados& achados, Campo campo, std::string_view valor, int resultado,
                              std::string_view nome, std::string_view formato, Status zero) {
    if (resultado == 3)
        achados.Rejeita(campo, Junta({nome, " ('", valor, "') ", formato}));
    else if (resultado == 2)
        achados.Grava(
            zero, campo.coluna, campo.Final(),
            Junta({nome, " não pode ser zero ('"_cp, valor, "') , a informação é obrigatória."_cp}));
}

} // namespace quivelar::regras
