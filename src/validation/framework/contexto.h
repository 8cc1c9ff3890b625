// The state of one validation run: the file being read, the current line and its type, the buffer of the last
// record of each type, the presence flags of the pre-read, and the critique log with its counting. The record
// rules read and write it; what outlives the run goes to `DadosValidacao`.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "base/interacao.h"
#include "base/progresso.h"
#include "base/relogio.h"
#include "validation/framework/critica.h"
#include "validation/framework/dados_validacao.h"
#include "validation/framework/esteira_linhas.h"
#include "validation/framework/indices_validacao.h"
#include "validation/framework/leitor_linhas.h"
#include "validation/framework/ordem.h"
#include "validation/framework/registro.h"

namespace quivelar {

// What a run needs from the program around it.
struct AmbienteValidacao {
    Interacao& interacao;
    Relogio& relogio;
    Progresso& progresso;
    std::filesystem::path pasta_programa;
    std::filesystem::path pasta_temp;
    // The report kind current when the run starts, written into the critique log's header.
    std::uint8_t tipo_relatorio = 0;
    // The lines of the main pass prepared on a thread of their own, ahead of the rules; off, on the run's
    // thread (the same results, for the tests that compare the two).
    bool preparacao_paralela = true;
    // Files of at least this many bytes are pre-read in two halves, one on a thread of its own (the same
    // results; the tests lower it to compare the two ways on small files).
    static constexpr std::uint64_t kPreLeituraDividida = std::uint64_t{4} << 20;
    std::uint64_t pre_leitura_dividida_desde = kPreLeituraDividida;
    // The present date of the rules that judge a date against today: a reference date an archived file is
    // checked at, or none for the clock. The validation's own stamp keeps the clock.
    Relogio* data_referencia = nullptr;

    [[nodiscard]] Relogio& DataAtual() const { return data_referencia ? *data_referencia : relogio; }
};

class ContextoValidacao {
public:
    ContextoValidacao(AmbienteValidacao& ambiente, DadosValidacao& dados, Geracao geracao,
                      std::filesystem::path arquivo_origem)
        : ambiente(ambiente), dados(dados), geracao(geracao), arquivo_origem(std::move(arquivo_origem)) {}
    ContextoValidacao(const ContextoValidacao&) = delete;
    ContextoValidacao& operator=(const ContextoValidacao&) = delete;
    // The preparation of the lines reads the indexes below: it stops before they go.
    ~ContextoValidacao() { linhas.Fecha(); }

    AmbienteValidacao& ambiente;
    DadosValidacao& dados;
    const Geracao geracao;

    std::filesystem::path arquivo_origem;   // the file the user chose
    std::filesystem::path arquivo_trabalho; // the file read: the chosen one or its working copy "apt.aut"
    LeitorLinhas entrada;                   // the pre-read's
    EsteiraLinhas linhas;                   // the main pass's
    double soma_arquivo = 0;                // the checksum, from the blocks the main pass read
    LogCriticas log;

    // The line being judged as the reading stage prepared it, its 126 columns, and its record type (or "99"
    // for an empty line, "00" or blank for findings about the whole file).
    LinhaPreparada* preparada = nullptr;
    const Registro* linha_atual = &RegistroEmBranco(); // in the batch the main pass reads
    std::array<char, 2> tipo_atual{' ', ' '};
    std::int32_t numero_linha = 0;
    std::int32_t total_linhas = 0;
    int porcentagem_lida = 0; // the last percentage of the lines read that the progress was told
    std::int64_t linha_proxima_porcentagem = 0; // the line from which it may change

    // Presence flags of the pre-read.
    bool existe_50a54 = false;
    bool existe_60a = false; // in the oldest layout: a type-60 line of any sub-type
    bool existe_71 = false;
    bool existe_77 = false;
    bool existe_88ecf = false;
    // Met by the rules of the type-60 records.
    bool existe_60m_ou_a = false;
    bool existe_60r = false;
    // Set by the type-60M rule for a day without movement: its match against the 60A records is skipped.
    bool dia_sem_movimento = false;

    // The last record of each type read in this run (Registro88 keeps its first 85 columns only).
    Registro registro50, registro51, registro53, registro54, registro55, registro56;
    Registro registro60m, registro60a, registro60r, registro61, registro70, registro71;
    Registro registro74, registro75, registro76, registro77, registro85, registro86, registro88;

    // The key indexes and record stores of the cross-record checks.
    IndicesValidacao indices;

    // Order key of the last line that had one (38 characters, blank-padded).
    ChaveOrdem chave_ordem_anterior;
    // The CFOP of the previous type-54 record (4 columns; 3 in the oldest layout), blank before the first.
    std::array<char, 4> cfop_anterior_54{' ', ' ', ' ', ' '};
    // The situation (column 126) of the type-50 record that the last type-54 item was matched with.
    char situacao_nota50 = ' ';
    // The invoice lookup of the last type-54 item, which the next items of the same invoice reuse: the item's
    // columns from its CNPJ to its CFOP, the first type-50 record of its key (0: none) and the number of keys
    // of the invoice index then (a key found keeps its first record; a key absent may come in later).
    struct BuscaNotaItem {
        std::array<char, 32> colunas{};
        std::size_t largura = 0;
        std::int32_t primeira = 0;
        std::size_t chaves = 0;
    } busca_nota_item;

    [[nodiscard]] std::string_view TipoAtual() const { return {tipo_atual.data(), tipo_atual.size()}; }
    void DefineTipoAtual(std::string_view tipo) {
        tipo_atual[0] = tipo.size() > 0 ? tipo[0] : ' ';
        tipo_atual[1] = tipo.size() > 1 ? tipo[1] : ' ';
    }

    // Records a finding on the current line and record type and counts the line once: under rejeitados as
    // soon as one of its findings is a rejection, else under advertidos. `texto` is Windows-1252; longer
    // texts are cut to 150 characters.
    void GravaCritica(Status status, std::string_view documento, int posicao_inicial, int posicao_final,
                      std::string_view texto);

    // Shows a cancel message ("Atenção", OK).
    void Cancela(const std::vector<std::string>& linhas) { Avisa(ambiente.interacao, linhas); }

    [[nodiscard]] int Coluna(std::string_view tipo) const { return ColunaContagem(geracao, tipo); }

private:
    // `UltimaCritica`: the line that received the latest finding and its status ('0' before any).
    std::int32_t ultima_critica_linha_ = 0;
    char ultima_critica_status_ = '0';
    std::unordered_map<std::int32_t, char> status_revisitaveis_; // lines findings may come back to
};

} // namespace quivelar
