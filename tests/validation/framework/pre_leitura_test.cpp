// The pre-read of a file in two halves, the second on a thread of its own, against the pre-read of the whole
// file at once: the same counts, flags, inventory dates, record buffers, indexes and stores, the same cancel
// messages, and the same findings of the whole run.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <limits>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "gerador.h"
#include "support/construtor_registro.h"
#include "support/execucao_validacao.h"
#include "validation/framework/cabecalho.h"
#include "validation/framework/etapas.h"

namespace quivelar {
namespace {

constexpr std::uint64_t kNunca = std::numeric_limits<std::uint64_t>::max();

std::string Texto(const Produto75& p) {
    return std::string(p.inicio_validade.Texto()) + std::string(p.fim_validade.Texto());
}
std::string Texto(const Produto77& p) {
    return std::string(p.codigo.Texto());
}
std::string Texto(const Exportacao& e) {
    return std::string(e.registro.Texto());
}
std::string Texto(const ItemEcf88&) {
    return "";
}

// An index's keys and payloads in the order of insertion; with a store, each payload followed by its record.
template <class Campos = ItemEcf88>
std::string Descreve(const IndiceChaves& indice, const ArmazemRegistros<Campos>* armazem = nullptr) {
    std::ostringstream texto;
    indice.ParaCadaChave([&](std::string_view chave, std::int32_t carga) {
        texto << chave << '=' << carga;
        if (armazem) {
            const auto& r = armazem->Le(carga);
            texto << " linha " << r.linha << " seguinte " << r.proximo << " [" << Texto(r.campos) << ']';
        }
        texto << '\n';
    });
    if (armazem) texto << armazem->Quantidade() << " registros\n";
    return texto.str();
}

// Everything the pre-read leaves to the run.
std::string PreLe(const std::string& conteudo, Geracao geracao, std::uint64_t dividida_desde) {
    teste::ExecucaoValidacao e;
    AmbienteValidacao ambiente{e.interacao, e.relogio, e.progresso, e.pasta.Caminho(), e.pasta_temp};
    ambiente.pre_leitura_dividida_desde = dividida_desde;
    ContextoValidacao ctx(ambiente, e.dados, geracao, e.pasta.Grava("arquivo.txt", conteudo));
    std::ostringstream t;
    t << "concluida " << PreLeitura(ctx) << "\nlinhas " << ctx.total_linhas << "\nflags " << ctx.existe_50a54
      << ctx.existe_60a << ctx.existe_71 << ctx.existe_77 << ctx.existe_88ecf << '\n';
    for (const auto& m : e.interacao.mensagens)
        for (const auto& linha : m.linhas)
            t << "mensagem " << linha << '\n';
    for (const auto& i : e.dados.inventarios)
        t << "inventario " << i.data << '\n';
    for (const Registro* r : {&ctx.registro60a, &ctx.registro75, &ctx.registro77, &ctx.registro85,
                              &ctx.registro86, &ctx.registro88})
        t << "buffer " << r->Texto() << '\n';
    const IndicesValidacao& x = ctx.indices;
    t << "60A\n"
      << Descreve(x.indice60a) << "75\n"
      << Descreve(x.indice75, &x.armazem75) << "77\n"
      << Descreve(x.indice77, &x.armazem77) << "85\n"
      << Descreve(x.indice85, &x.armazem85) << "86\n"
      << Descreve(x.indice86, &x.armazem86) << "88\n"
      << Descreve(x.indice88, &x.armazem88) << "88n\n"
      << Descreve(x.indice88n);
    ctx.entrada.Fecha();
    return t.str();
}

std::string Conteudo(const std::filesystem::path& caminho) {
    std::ifstream entrada(caminho, std::ios::binary);
    std::ostringstream texto;
    texto << entrada.rdbuf();
    return texto.str();
}

struct Resultado {
    bool concluida;
    std::string log;
    std::vector<std::vector<int>> contagem;
    double soma;
    std::vector<std::vector<std::string>> mensagens;
};

Resultado Valida(const std::string& arquivo, Geracao geracao, const DataHora& hoje,
                 std::uint64_t dividida_desde) {
    teste::ExecucaoValidacao e;
    e.pre_leitura_dividida_desde = dividida_desde;
    e.relogio.agora = hoje;
    Resultado r{e.Valida(arquivo, geracao), "", {}, 0, {}};
    // The log's header names the run's own folder: the findings follow it.
    r.log = Conteudo(e.pasta_temp / kNomeLogCriticas).substr(kTamanhoCabecalhoRelatorio);
    for (int coluna = 1; coluna <= ColunaTotal(geracao); ++coluna)
        r.contagem.push_back(e.Contagem(coluna));
    r.soma = e.dados.controle.soma_arquivo;
    for (const auto& m : e.interacao.mensagens)
        r.mensagens.push_back(m.linhas);
    return r;
}

// Generated faulty files of every mix of records and of every layout generation, split wherever their middle
// falls.
TEST(PreLeitura, TwoHalvesGiveWhatTheWholeFileGives) {
    struct Caso {
        const char* nome;
        gerador::Perfil perfil;
        int geracao;
        Geracao validador;
        int inicio; // AAAAMM
        int meses;
        DataHora hoje;
    };
    std::vector<Caso> casos;
    for (const auto& [nome, perfil] : gerador::kPerfis)
        casos.push_back({nome.data(), perfil, 4, Geracao::G4, 202501, 12, {2026, 1, 15, 9, 0, 0}});
    casos.push_back({"G3", gerador::Perfil::PADRAO, 3, Geracao::G3, 200411, 1, {2004, 12, 31}});
    casos.push_back({"G2", gerador::Perfil::VAREJO, 2, Geracao::G2, 200305, 1, {2003, 12, 31}});
    casos.push_back({"G1", gerador::Perfil::PADRAO, 1, Geracao::G1, 200207, 1, {2002, 12, 31}});
    for (const Caso& c : casos)
        for (const std::uint64_t semente : {1U, 20260101U}) {
            SCOPED_TRACE(std::string(c.nome) + ", semente " + std::to_string(semente));
            const std::string arquivo = gerador::GeraTexto({.linhas = 6000,
                                                            .semente = semente,
                                                            .falhas = 0.05,
                                                            .inicio = c.inicio,
                                                            .meses = c.meses,
                                                            .perfil = c.perfil,
                                                            .geracao = c.geracao});
            const std::string inteira = PreLe(arquivo, c.validador, kNunca);
            EXPECT_NE(inteira.find(" linha "), std::string::npos) << "records were loaded";
            EXPECT_EQ(PreLe(arquivo, c.validador, 0), inteira);
            const Resultado uma = Valida(arquivo, c.validador, c.hoje, kNunca);
            const Resultado duas = Valida(arquivo, c.validador, c.hoje, 0);
            EXPECT_TRUE(uma.concluida);
            EXPECT_GT(uma.log.size(), 10000u) << "a faulty file has findings";
            EXPECT_TRUE(uma.log == duas.log);
            EXPECT_EQ(uma.contagem, duas.contagem);
            EXPECT_EQ(uma.soma, duas.soma);
            EXPECT_EQ(uma.mensagens, duas.mensagens);
        }
}

// A line of type `tipo` with `campos` at their columns, and its line end.
std::string Linha(std::string_view tipo, std::vector<std::pair<int, std::string_view>> campos,
                  std::string_view fim = "\r\n") {
    teste::ConstrutorRegistro r(tipo);
    for (const auto& [coluna, texto] : campos)
        r.Em(coluna, texto);
    return r.Texto() + std::string(fim);
}

// The file of `primeira` then `segunda` (lines with their ends), with the middle of the file moved from a few
// columns before the end of the last line of `primeira` to just past it: its first line (a line no loader
// reads) is lengthened, and lines no loader reads go before the last line of `segunda` to balance the halves.
std::vector<std::string> MeiosEmVolta(const std::vector<std::string>& primeira,
                                      std::vector<std::string> segunda) {
    const auto tamanho = [](const std::vector<std::string>& linhas) {
        std::size_t n = 0;
        for (const auto& l : linhas)
            n += l.size();
        return n;
    };
    while (tamanho(segunda) < tamanho(primeira) + 300)
        segunda.insert(segunda.end() - 1, Linha("56", {}));
    std::vector<std::string> arquivos;
    for (std::size_t folga = 0; folga < tamanho(segunda) + 300; ++folga) {
        const std::size_t fronteira = tamanho(primeira) + folga + 2;
        const std::size_t meio = (fronteira + tamanho(segunda)) / 2;
        if (meio + 6 < fronteira || meio > fronteira + 2) continue;
        std::string arquivo = std::string(folga, 'x') + "\r\n";
        for (const auto& l : primeira)
            arquivo += l;
        for (const auto& l : segunda)
            arquivo += l;
        arquivos.push_back(std::move(arquivo));
    }
    return arquivos;
}

// Hand-made halves, the middle falling on the line end between them (its carriage return or line feed) and
// just before it: one pre-read would have entered the first record of each key, with its line.
TEST(PreLeitura, TwoHalvesAroundTheMiddleGiveWhatTheWholeFileGives) {
    const std::string dia1 = Linha("60A", {{4, "20250105"}, {12, "SERIE1"}, {40, "primeiro"}});
    const std::string dia1_outro = Linha("60A", {{4, "20250105"}, {12, "SERIE1"}, {40, "outro"}});
    const std::string dia2 = Linha("60A", {{4, "20250106"}, {12, "SERIE1"}});
    const std::string produto_a = Linha("75", {{3, "2025010120251231"}, {19, "PRODUTO-A"}});
    const std::string produto_a2 = Linha("75", {{3, "2025020120250228"}, {19, "produto-a"}});
    const std::string produto_b = Linha("75", {{3, "2025030120250331"}, {19, "PRODUTO-B"}});
    const std::string item77 = Linha("77", {{41, "CODIGO77"}});
    const std::string item77b = Linha("77", {{41, "CODIGO77B"}});
    const std::string exportacao = Linha("85", {{23, "REGISTRO85"}});
    const std::string remessa = Linha("86", {{3, "REGISTRO85"}});
    const std::string remessa_b = Linha("86", {{3, "REGISTRO86"}, {20, "b"}});
    const std::string ecf = Linha("88ECF", {{6, "11222333000181"}, {40, "ITEM1"}});
    const std::string ecf_b = Linha("88ecf", {{6, "11222333000181"}, {40, "ITEM2"}});
    const std::string nota = Linha("50", {{3, "11222333000181"}});
    const std::string item = Linha("54", {{3, "11222333000181"}});
    const auto inventario = [](std::string_view data) { return Linha("74", {{3, data}}); };
    struct Caso {
        const char* nome;
        std::vector<std::string> primeira;
        std::vector<std::string> segunda;
    };
    const std::vector<Caso> casos = {
        {"the same product in both halves, and a product first seen in the second",
         {nota, produto_a},
         {produto_a2, produto_b, produto_b}},
        {"a day of 60A records across the middle, alone in the second half",
         {dia2, dia1},
         {dia1_outro, nota}},
        {"a day of 60A records across the middle, then another day", {dia1}, {dia1_outro, dia2, dia1}},
        {"another day past the middle", {dia1, dia1_outro}, {dia2, dia2}},
        {"a first half without a record to load",
         {nota, item, item},
         {inventario("20241231"), dia1, produto_a, item77, exportacao, remessa, ecf}},
        {"every loader in both halves",
         {inventario("20241231"), item77, exportacao, remessa, ecf, inventario("20250630"), produto_a},
         {inventario("20250630"), inventario("20241231"), inventario("20251231"), item77, item77b, exportacao,
          remessa_b, ecf, ecf_b, produto_a2}},
        {"a second half that ends without a line end", {produto_a, nota}, {produto_b, item, "75 no end"}},
        {"carriage returns alone, and a line feed that ends no line",
         {Linha("75", {{19, "PRODUTO-C"}}, "\r"), "54 a\nline feed\r"},
         {"\n" + Linha("75", {{19, "PRODUTO-C"}}, "\r"), produto_b}},
    };
    for (const Caso& c : casos)
        for (const Geracao geracao : {Geracao::G4, Geracao::G1}) {
            SCOPED_TRACE(std::string(c.nome) + (geracao == Geracao::G1 ? ", G1" : ""));
            const std::vector<std::string> arquivos = MeiosEmVolta(c.primeira, c.segunda);
            ASSERT_GE(arquivos.size(), 8u);
            for (const std::string& arquivo : arquivos)
                ASSERT_EQ(PreLe(arquivo, geracao, 0), PreLe(arquivo, geracao, kNunca)) << arquivo.size();
        }
}

// The first record of a key keeps its line whichever half it is in; the record buffers hold the last record
// loaded.
TEST(PreLeitura, AKeyKeepsItsFirstRecordAndLineAcrossTheHalves) {
    const std::vector<std::string> arquivos =
        MeiosEmVolta({Linha("75", {{3, "2025010120251231"}, {19, "PRODUTO-A"}})},
                     {Linha("75", {{3, "2025020120250228"}, {19, "produto-a"}}),
                      Linha("75", {{3, "2025030120250331"}, {19, "PRODUTO-B"}})});
    for (const std::string& arquivo : arquivos) {
        const std::string dividida = PreLe(arquivo, Geracao::G4, 0);
        // Line 1 is the one no loader reads; the balancing lines come before the last one.
        const std::string linhas = std::to_string(std::count(arquivo.begin(), arquivo.end(), '\r'));
        EXPECT_NE(dividida.find("PRODUTO-A     =1 linha 2 seguinte 0 [2025010120251231]\n"),
                  std::string::npos);
        EXPECT_NE(dividida.find("PRODUTO-B     =2 linha " + linhas + " seguinte 0 [2025030120250331]\n"),
                  std::string::npos)
            << dividida;
        EXPECT_NE(dividida.find("buffer 752025030120250331PRODUTO-B"), std::string::npos);
    }
}

// Files too short to split, or with no line start past their middle, get the same cancel messages.
TEST(PreLeitura, FilesWithoutASecondHalfGetTheSameMessages) {
    const std::string longa(200, '1');
    for (const std::string& arquivo :
         {std::string(), std::string("\r\n"), teste::Registro10() + "\r\n", longa + "\r\n", longa,
          "   " + std::string(120, 'a') + "   \r\n", teste::Registro10() + "\r" + teste::Registro11(),
          std::string("1\r\n2\r\n")})
        for (const Geracao geracao : {Geracao::G4, Geracao::G1})
            EXPECT_EQ(PreLe(arquivo, geracao, 0), PreLe(arquivo, geracao, kNunca)) << arquivo;
}

} // namespace
} // namespace quivelar
