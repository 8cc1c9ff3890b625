// Word lists for the texts of a generated file: company, street and contact names, goods and services.
// Texts are Windows-1252 bytes (accented letters written as escapes).
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace quivelar::gerador {

// RazaoSocial in plano.cpp joins one trade from here, one proper name and one suffix, and draws
// again while the result is longer than 35 bytes.
inline constexpr std::array<std::string_view, 10> kRamos = {
    "COM\xC9RCIO DE ALIMENTOS",      "DISTRIBUIDORA", "ATACADO",         "MERCANTIL", "SUPERMERCADO",
    "MATERIAIS DE CONSTRU\xC7\xC3O", "COMERCIAL",     "AGROPECU\xC1RIA", "FERRAGENS", "MAGAZINE"};

// Each escape is one byte, so "TR\xCAS IRM\xC3OS" takes 11 of the 35 columns.
inline constexpr std::array<std::string_view, 12> kNomesProprios = {
    "SANTA LUZIA", "BOA VISTA", "S\xC3O JORGE", "TR\xCAS IRM\xC3OS", "PARAN\xC1",    "NOVA ERA",
    "BELA VISTA",  "PRIMAVERA", "AURORA",       "DOIS RIOS",         "S\xC3O BENTO", "IPIRANGA"};

inline constexpr std::array<std::string_view, 3> kSufixos = {"LTDA", "S/A", "EIRELI"};

// A literal is split after an escape when the next letter is a hex digit: "\xC7AS" would be read
// as one escape, not \xC7 followed by "AS".
inline constexpr std::array<std::string_view, 8> kMunicipios = {"VILA RICA DO TARVENA",
                                                                "PORTO DAS GAR\xC7"
                                                                "AS",
                                                                "CAMPINA ALTA",
                                                                "S\xC3O TOM\xC9 DO SUL",
                                                                "RIO CLARO",
                                                                "MONTE VERDE",
                                                                "TARVEN\xD3POLIS",
                                                                "LAGOA SECA"};

// The count in the type must match the entries; with fewer entries the code still compiles, and
// the tail holds empty views that Um in plano.cpp would draw like any other.
inline constexpr std::array<std::string_view, 8> kLogradouros = {
    "RUA DAS PALMEIRAS",         "AVENIDA BRASIL",       "RUA XV DE NOVEMBRO",          "RUA DO COM\xC9RCIO",
    "AVENIDA DAS IND\xDASTRIAS", "RUA MARECHAL DEODORO", "TRAVESSA DA CONCEI\xC7\xC3O", "RODOVIA TV 317"};

// The lists are picked by index through Um, so any entry is as likely as the next.
inline constexpr std::array<std::string_view, 6> kBairros = {
    "CENTRO", "JARDIM AM\xC9RICA", "VILA NOVA", "DISTRITO IND.", "S\xC3O CRIST\xD3V\xC3O", "BOQUEIR\xC3O"};

inline constexpr std::array<std::string_view, 8> kContatos = {
    "MARIA APARECIDA DA SILVA", "JO\xC3O CARLOS PEREIRA",  "ANA PAULA SOUZA",       "JOS\xC9 ROBERTO LIMA",
    "FERNANDA OLIVEIRA",        "ANT\xD4NIO MARCOS ROCHA", "LU\xCDZA HELENA COSTA", "PAULO S\xC9RGIO ALVES"};

// One kind of goods: its description, the first four digits of its NCM code, its unit, whether it is sold by
// weight (fractional quantities) and its price range in cents.
struct Mercadoria {
    // MontaProdutos joins descricao with one entry of kVariantes to form a product's description.
    std::string_view descricao;
    // MontaProdutos appends four drawn digits to these, giving the eight-digit code of each
    // product.
    std::string_view ncm;
    std::string_view unidade;
    // Copied to Produto::fracionado.
    bool fracionada;
    // The bounds go to Aleatorio::Entre for each product's price, so the minimum should not exceed
    // the maximum.
    std::int32_t preco_minimo;
    std::int32_t preco_maximo;
};

// The codes "2202" and "2203" are the ones MontaProdutos gives the 25 % ICMS rate; two entries may
// share a code, as "3402" does.
inline constexpr std::array<Mercadoria, 24> kMercadorias = {{
    {"ARROZ AGULHINHA TIPO 1", "1006", "FD", false, 1800, 3200},
    {"FEIJ\xC3O CARIOCA", "0713", "KG", true, 600, 1100},
    {"A\xC7\xDA"
     "CAR CRISTAL",
     "1701", "KG", true, 350, 700},
    {"CAF\xC9 TORRADO E MO\xCD"
     "DO",
     "0901", "PC", false, 1200, 2800},
    {"\xD3LEO DE SOJA", "1507", "UN", false, 600, 1000},
    {"FARINHA DE TRIGO", "1101", "KG", true, 400, 800},
    {"LEITE LONGA VIDA", "0401", "CX", false, 4500, 7000},
    {"MACARR\xC3O ESPAGUETE", "1902", "PC", false, 350, 900},
    {"SAB\xC3O EM P\xD3", "3402", "CX", false, 900, 2500},
    {"DETERGENTE L\xCDQUIDO", "3402", "UN", false, 200, 450},
    {"PARAFUSO SEXTAVADO", "7318", "CX", false, 1500, 9000},
    {"CABO FLEX\xCD"
     "VEL 2,5MM",
     "8544", "MT", true, 180, 450},
    {"TINTA ACR\xCDLICA FOSCA", "3209", "LT", false, 4500, 38000},
    {"CIMENTO PORTLAND", "2523", "UN", false, 2800, 4200},
    {"TUBO PVC SOLD\xC1VEL", "3917", "PC", false, 1200, 6500},
    {"TORNEIRA DE METAL", "8481", "UN", false, 2500, 18000},
    {"L\xC2MPADA LED 9W", "8539", "UN", false, 700, 2200},
    {"RA\xC7\xC3O PARA C\xC3"
     "ES",
     "2309", "KG", true, 500, 1800},
    {"ADUBO NPK", "3105", "KG", true, 300, 900},
    {"REFRIGERANTE 2L", "2202", "FD", false, 3500, 6000},
    {"CERVEJA LATA 350ML", "2203", "CX", false, 4000, 9000},
    {"GELADEIRA FROST FREE", "8418", "UN", false, 250000, 600000},
    {"TELEVISOR 43 POLEGADAS", "8528", "UN", false, 150000, 350000},
    {"NOTEBOOK 15 POLEGADAS", "8471", "UN", false, 220000, 550000},
}};

// The first entry leaves the description as it is; the others are appended, space included.
inline constexpr std::array<std::string_view, 6> kVariantes = {"",     " PREMIUM", " ECON\xD4MICO",
                                                               " 5KG", " 1KG",     " REF. 2"};

// Communication services of the type-77 items: description and price range in cents.
struct Servico {
    std::string_view descricao;
    std::int32_t preco_minimo;
    std::int32_t preco_maximo;
};

// MontaProdutos takes these in turn by index modulo 6, so SV0001 and SV0007 both get the first
// description and the order decides which code gets which service.
inline constexpr std::array<Servico, 6> kServicos = {{
    {"ASSINATURA MENSAL DE TELEFONIA", 2990, 8990},
    {"LIGA\xC7\xD5"
     "ES INTERURBANAS",
     500, 12000},
    {"PACOTE DE DADOS M\xD3VEIS", 2000, 9990},
    {"INTERNET BANDA LARGA", 7990, 19990},
    {"TV POR ASSINATURA", 5990, 24990},
    {"SERVI\xC7O DE VALOR ADICIONADO", 300, 2500},
}};

} // namespace quivelar::gerador
