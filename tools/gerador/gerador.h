// The generator of large realistic magnetic files of the reference layout (convention code "3", a period in
// 2005 or later) or of an older one (below): header, fiscal documents with their items, cash-register
// summaries, transport, inventory, products, communication services, exports, ECF items and the type-90
// totals, in the order the file must have and with every cross-reference in place. The same options always
// give the same bytes.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace quivelar::gerador {

// The mix of records. PADRAO is a general trade; the others lean on one kind of record, as the files of some
// informants do: invoices with few items (NOTAS), invoices with many items (ITENS), cash registers (VAREJO).
enum class Perfil : std::uint8_t { PADRAO, NOTAS, ITENS, VAREJO };

struct NomePerfil {
    std::string_view nome;
    Perfil perfil;
};
inline constexpr std::array<NomePerfil, 4> kPerfis = {{{"padrao", Perfil::PADRAO},
                                                       {"notas", Perfil::NOTAS},
                                                       {"itens", Perfil::ITENS},
                                                       {"varejo", Perfil::VAREJO}}};

// The layout generation a file is written for, by the convention code of its header and the months its
// period may start in: the reference (code "3", from 2005-01); code "3" in 2004 or code "2" from 2004-01 to
// 2005-03; code "2" before 2004; code "1" (Convênio 31/99, 2002). The first entry of a generation is its
// usual code. The older ones know no records 85 and 86; the code-1 files know no records 56, 60R, 74, 76, 77
// and 88, and are written in the layouts of their time (three-digit CFOP). Every generation but the code-1
// one writes four-digit CFOPs, the code-2 files of 2002 too: their validator accepts both numberings there.
struct NomeGeracao {
    int geracao;
    char codigo_convenio;
    int inicio_minimo, inicio_maximo; // AAAAMM
};
inline constexpr std::array<NomeGeracao, 5> kGeracoes = {{{4, '3', 200501, 999812},
                                                          {3, '3', 200401, 200412},
                                                          {3, '2', 200401, 200503},
                                                          {2, '2', 200201, 200312},
                                                          {1, '1', 200201, 200212}}};

struct Opcoes {
    std::int64_t linhas = 10000; // about this many lines; small files get at least one record of each type
    std::uint64_t semente = 1;
    double falhas = 0;   // share of the record lines (0 to 1) given one fault each
    int inicio = 202501; // first month of the period, AAAAMM, in the generation's range
    int meses = 12;      // months in the period, 1 to 13
    Perfil perfil = Perfil::PADRAO;
    int geracao = 4;   // one of kGeracoes
    char convenio = 0; // the header's convention code: one the generation has in kGeracoes, 0 for its usual
};

// The entry of kGeracoes of the generation and the convention code (0: the generation's usual one); nothing
// for a pair the generator does not write.
[[nodiscard]] const NomeGeracao* BuscaGeracao(int geracao, char convenio = 0);

// Receives the file in pieces, in order.
using Destino = std::function<void(std::string_view)>;

// Writes the whole file to `destino`. Throws std::invalid_argument for options out of range.
void GeraArquivo(const Opcoes& opcoes, const Destino& destino);
// The whole file as one text.
[[nodiscard]] std::string GeraTexto(const Opcoes& opcoes);

} // namespace quivelar::gerador
