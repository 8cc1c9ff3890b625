// The plan of a generated file: the informant, the parties it deals with, its products and services, and the
// documents whose records refer to one another (invoices and their items, transport documents and their
// cargo invoices, communication invoices and their items, exports and their shipments). Records that refer to
// nothing but the plan (cash registers, inventory, product list) are drawn while the file is written.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "gerador.h"

namespace quivelar::gerador {

enum class Pessoa : std::uint8_t { JURIDICA, FISICA, EXTERIOR };

struct Participante {
    std::string cnpj; // 14 digits: a CNPJ, "000" and a CPF, or zeros abroad
    std::string ie;   // digits, or "ISENTO"
    std::string uf;
    Pessoa pessoa;
};

struct Produto {
    std::string codigo;
    std::string descricao;
    std::string_view unidade;
    std::string ncm;
    bool fracionado;
    std::int32_t preco;        // cents
    std::int32_t aliquota_ipi; // hundredths of a percent
    std::int32_t aliquota_icms;
};

struct ServicoPlano {
    std::string codigo; // at most 11 characters
    std::string_view descricao;
    std::int32_t preco;
};

// One type-50 record: one CFOP and rate of an invoice. The groups of one invoice are consecutive and share
// the date, party, model, series and number.
struct Grupo50 {
    std::int32_t data;
    std::int32_t participante;
    std::int32_t numero;
    std::int16_t cfop;
    std::int16_t aliquota; // hundredths of a percent
    char modelo;           // '5' for "55", '1' for "01"
    char serie;
    char emitente;      // 'P' or 'T'
    char situacao;      // 'N' or 'S'
    std::uint8_t cst;   // tax situation of its items: origin * 100 + tax code
    bool continua_nota; // another CFOP or rate of the invoice of the group before
    bool gnre;          // a type-55 guide was paid for it
    std::int32_t primeiro_item;
    std::int32_t quantidade_itens;
    std::int64_t total, base, icms, isenta, outras, ipi, base_st, icms_st;
};

// An item 991 (freight) names no product and no tax situation; its value is an incidental expense.
inline constexpr std::int32_t kSemProduto = -1;

struct Item54 {
    std::int32_t produto;
    std::int16_t numero;
    std::int32_t quantidade;                          // thousandths
    std::int32_t valor, desconto, base, base_st, ipi; // cents
};

struct Conhecimento70 {
    std::int32_t data;
    std::int32_t participante;
    std::int32_t numero;
    std::int16_t cfop;
    char cif_fob;
    std::int64_t total, base, icms;
    std::int32_t primeira_nota71;
    std::int32_t quantidade_notas71;
};

struct Nota71 {
    std::int32_t participante;
    std::int32_t data;
    std::int32_t numero;
    std::int64_t valor;
};

struct Nota76 {
    std::int32_t data;
    std::int32_t participante;
    std::int64_t numero;
    std::int16_t cfop;
    char modelo; // '1' for "21", '2' for "22"
    std::int64_t total, base, icms;
    std::int32_t primeiro_item77;
    std::int32_t quantidade_itens77;
};

struct Item77 {
    std::int32_t servico;
    std::int32_t quantidade; // thousandths
    std::int32_t valor;      // cents
};

struct Exportacao85 {
    std::int32_t grupo; // the export invoice (a type-50 group)
    std::int64_t declaracao, registro;
    std::int32_t data_declaracao, data_registro, data_embarque, data_comprovante, data_averbacao;
    std::int64_t conhecimento;
    char natureza; // '1' direct export, '2' indirect (with shipments, type 86)
    std::int32_t primeira_remessa;
    std::int32_t quantidade_remessas;
};

struct Remessa86 {
    std::int32_t participante;
    std::int32_t numero;
    std::int32_t data;
    std::int32_t produto;
    std::int32_t quantidade; // thousandths
    std::int32_t valor_unitario;
    std::int64_t valor;
    char relacionamento;
};

// An item of an invoice, by its group and its index in the item list.
struct ItemDeNota {
    std::int32_t grupo;
    std::int32_t item;
};

// A type-88 ECF record: a copy of an invoice item and the cash register that printed it.
struct ItemECF {
    ItemDeNota item;
    std::int32_t equipamento;
};

struct Plano {
    Opcoes opcoes;
    std::int32_t data_inicial, data_final; // day numbers
    std::uint32_t aaaammdd_inicial, aaaammdd_final;

    Participante informante;
    std::string razao_social, municipio;
    std::vector<Participante> participantes;
    std::vector<std::string> ie_substituto; // the informant's registration in the state of the same index

    std::vector<Produto> produtos; // sorted by code
    std::vector<ServicoPlano> servicos;
    std::vector<std::string> equipamentos; // serial numbers of the cash registers (20 characters)

    std::vector<Grupo50> grupos; // in date order
    std::vector<Item54> itens;
    std::vector<std::int32_t> grupos51, grupos53, grupos55; // groups with IPI, with ST, with a GNRE
    std::vector<ItemDeNota> itens56;                        // items of vehicles sold
    std::vector<ItemECF> itens88;                           // sorted by the type-88 order key
    std::vector<Conhecimento70> conhecimentos;              // in date order
    std::vector<Nota71> notas71;
    std::vector<Nota76> notas76;
    std::vector<Item77> itens77;
    std::vector<Exportacao85> exportacoes; // in order of the export invoice's date
    std::vector<Remessa86> remessas;

    // Counts of the records drawn while writing.
    std::int64_t mestres60, analiticos60, resumos60, resumos61;
};

// Invoices of industrial goods carry IPI (type 51); those of tax substitution carry ST values (type 53).
[[nodiscard]] constexpr bool TemIPI(std::int16_t cfop) {
    return cfop % 1000 == 101;
}
[[nodiscard]] constexpr bool TemST(std::int16_t cfop) {
    return cfop % 1000 == 403;
}

// Whether the period knows the electronic invoice (model "55"): only the reference generation's does.
[[nodiscard]] constexpr bool EletronicaExiste(const Opcoes& opcoes) {
    return opcoes.geracao == 4;
}
// Whether the file's generation knows the records the code-1 layout lacks: vehicles (56), the monthly
// cash-register summary (60R), inventory (74), communication services (76 and 77) and ECF items (88).
[[nodiscard]] constexpr bool RegistrosPosConvenio31(const Opcoes& opcoes) {
    return opcoes.geracao >= 2;
}
// Whether the validator of the file's generation sees the service items (type 77) when it asks whether a
// product is used: the code-2 files before 2004 are judged without them, and the code-1 files have none, so
// they carry no service items.
[[nodiscard]] constexpr bool ServicosVistos(const Opcoes& opcoes) {
    return opcoes.geracao >= 3;
}

// Draws the plan for `opcoes` (already checked).
[[nodiscard]] Plano MontaPlano(const Opcoes& opcoes);

// The state codes of the 12 % interstate rate (south and south-east); the rest pays 7 %.
[[nodiscard]] bool SulSudeste(std::string_view uf);

} // namespace quivelar::gerador
