// The bench of the record rules: the records of a generated valid file, and a validation context whose
// indexes hold them as a validation has them when the rules run, to run one rule over every record of its
// type.
#pragma once

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "base/progresso.h"
#include "base/relogio.h"
#include "gerador.h"
#include "validation/framework/cabecalho.h"
#include "validation/framework/contexto.h"
#include "validation/framework/duplicados.h"
#include "validation/records/linha_preparada.h"

namespace quivelar::bancada {

class InteracaoMuda final : public Interacao {
public:
    Resposta Mensagem(std::string_view, const std::vector<std::string>&, Botoes) override {
        return Resposta::OK;
    }
    std::filesystem::path EscolheArquivo(const PedidoArquivo&) override { return {}; }
    std::filesystem::path EscolheArquivoGravacao(const PedidoArquivo&) override { return {}; }
    void MostraProgresso(const QuadroProgresso&) override {}
    void ProgressoOcioso() override {}
};

// The header and the records of types 50 to 88 of a generated valid file of 1 000 000 lines, the file of
// bench/medir.sh: its 20 000 products make the product index as large as there.
inline const std::vector<std::string>& Linhas() {
    static const std::vector<std::string> linhas = [] {
        gerador::Opcoes opcoes;
        opcoes.linhas = 1'000'000;
        opcoes.semente = 20260101;
        std::string texto;
        gerador::GeraArquivo(opcoes, [&texto](std::string_view pedaco) { texto.append(pedaco); });
        std::vector<std::string> resultado;
        for (std::size_t inicio = 0; inicio < texto.size();) {
            const std::size_t fim = texto.find("\r\n", inicio);
            const std::string_view linha = std::string_view(texto).substr(inicio, fim - inicio);
            if (resultado.empty() || (linha[0] >= '5' && linha[0] <= '8')) resultado.emplace_back(linha);
            inicio = fim + 2;
        }
        return resultado;
    }();
    return linhas;
}

// The records whose line starts with `tipo` (a type, or a type and sub-type such as "60M").
inline std::vector<const std::string*> DoTipo(std::string_view tipo) {
    std::vector<const std::string*> linhas;
    for (const auto& l : Linhas())
        if (l.compare(0, tipo.size(), tipo) == 0) linhas.push_back(&l);
    return linhas;
}

// A validation context past the pre-read of the generated file (the indexes of types 60A, 75, 77, 85, 86 and
// 88) and its type-50, 60M and 70 records (the invoice, cash-register day and bill-of-lading indexes).
class Validacao {
public:
    Validacao()
        : pasta_(std::filesystem::temp_directory_path() / "quivelar-bench-registros"),
          progresso_(interacao_, relogio_), ambiente_{interacao_, relogio_, progresso_, pasta_, pasta_},
          ctx_(ambiente_, dados_, Geracao::G4, pasta_ / "arquivo.txt"),
          preparador_(Geracao::G4, ctx_.indices) {
        std::filesystem::create_directories(pasta_);
        ctx_.log.Cria(pasta_ / kNomeLogCriticas, CabecalhoRelatorio{}.Serializa());
        const auto& linhas = Linhas();
        dados_.registro10.Preenche(linhas.front());
        preparador_.DefineCabecalho(dados_.registro10);
        dados_.totais_registro_mes.Aloca(std::stoi(linhas.front().substr(107, 6)),
                                         std::stoi(linhas.front().substr(115, 6)));
        dados_.totais_cfop.Aloca(std::stoi(linhas.front().substr(107, 6)),
                                 std::stoi(linhas.front().substr(115, 6)));
        ctx_.total_linhas = static_cast<std::int32_t>(linhas.size());
        for (const std::string* l : DoTipo("75")) {
            ctx_.registro75.Preenche(*l);
            Carrega75(ctx_.geracao, ctx_.indices, ctx_.registro75, ctx_.total_linhas);
        }
        for (const std::string* l : DoTipo("77")) {
            ctx_.existe_77 = true;
            ctx_.registro77.Preenche(*l);
            Carrega77(ctx_.geracao, ctx_.indices, ctx_.registro77, ctx_.total_linhas);
        }
        for (const std::string* l : DoTipo("85")) {
            ctx_.registro85.Preenche(*l);
            Carrega85(ctx_.geracao, ctx_.indices, ctx_.registro85, ctx_.total_linhas);
        }
        for (const std::string* l : DoTipo("86")) {
            ctx_.registro86.Preenche(*l);
            Carrega86(ctx_.geracao, ctx_.indices, ctx_.registro86, ctx_.total_linhas);
        }
        for (const std::string* l : DoTipo("88")) {
            ctx_.existe_88ecf = true;
            ctx_.registro88.PreenchePrefixo(*l, 85);
            Carrega88(ctx_.geracao, ctx_.indices, ctx_.registro88, ctx_.total_linhas);
        }
        for (const std::string* l : DoTipo("60A")) {
            ctx_.registro60a.Preenche(*l);
            Carrega60A(ctx_.geracao, ctx_.indices, ctx_.registro60a, ctx_.total_linhas);
        }
        for (const std::string* l : DoTipo("50")) {
            Poe(*l);
            ctx_.registro50 = *ctx_.linha_atual;
            Confere50Repetido(ctx_);
        }
        for (const std::string* l : DoTipo("60M")) {
            Poe(*l);
            ctx_.registro60m = *ctx_.linha_atual;
            Confere60MRepetido(ctx_);
        }
        for (const std::string* l : DoTipo("70")) {
            Poe(*l);
            ctx_.registro70 = *ctx_.linha_atual;
            Confere70Repetido(ctx_);
        }
    }
    ~Validacao() {
        ctx_.log.Fecha();
        std::filesystem::remove_all(pasta_);
    }

    // The next line, prepared as the reading stage does (so every figure includes the line's preparation;
    // `BM_SoLinha` is that alone).
    void Poe(const std::string& linha) {
        ++ctx_.numero_linha;
        preparador_.Prepara(linha_, linha, linha.size());
        preparador_.Conclui();
        ctx_.preparada = &linha_;
        ctx_.linha_atual = &linha_.registro;
        ctx_.DefineTipoAtual(ctx_.linha_atual->Tipo());
    }
    ContextoValidacao& Ctx() { return ctx_; }

private:
    std::filesystem::path pasta_;
    InteracaoMuda interacao_;
    RelogioSistema relogio_;
    Progresso progresso_;
    AmbienteValidacao ambiente_;
    DadosValidacao dados_;
    ContextoValidacao ctx_;
    PreparadorLinhas preparador_;
    LinhaPreparada linha_;
};

// Runs `regra` on every record of type `tipo`, one record per iteration, after `preparo` has brought the
// context to where the file has it before its first record of that type.
template <class Preparo, class Regra>
void PorRegistro(benchmark::State& estado, std::string_view tipo, Preparo preparo, Regra regra) {
    Validacao v;
    preparo(v);
    const auto linhas = DoTipo(tipo);
    std::size_t i = 0;
    for (auto _ : estado) {
        v.Poe(*linhas[i]);
        regra(v.Ctx());
        i = i + 1 == linhas.size() ? 0 : i + 1;
    }
    estado.counters["registros"] = static_cast<double>(linhas.size());
}

template <class Regra> void PorRegistro(benchmark::State& estado, std::string_view tipo, Regra regra) {
    PorRegistro(
        estado, tipo, [](Validacao&) {}, regra);
}

} // namespace quivelar::bancada
