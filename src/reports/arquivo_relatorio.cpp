/*
 * Reads and writes report files: a report header followed by either whole critique records or
 * month sums with an inventory list. It also names and describes the file kinds and turns a
 * critique source into aligned text. GravaArquivoRelatorio and CorpoTotais write what LeRelatorio
 * and LeCorpoTotais read, so both must loop over type, group, direction and month in the same
 * order. Critique bodies are copied from a source file and, when read back, only checked to hold
 * whole records. Text output ends lines with CRLF.
 */
#include "reports/arquivo_relatorio.h"

#include <cerrno>
#include <stdexcept>

#include "base/arquivo.h"
#include "base/binario.h"
#include "base/cp1252.h"
#include "base/erro.h"
#include "reports/formato.h"
#include "validation/framework/critica.h"

namespace quivelar {

namespace {

// NomePadrao tries the numbers 1 to 300.
constexpr int kMaximoNumeroPadrao = 300;
// One inventory: an 8-character date, an Int32 count and a double value.
constexpr std::size_t kTamanhoInventario = 8 + 4 + 8;

// The findings of a critique source: its whole 169-byte records after the header.
std::string_view CorpoCriticas(std::string_view fonte) {
    // A source no longer than the header has no findings. A trailing partial record is dropped:
    // e.g. 400 bytes after the header keep 338 with 169-byte records.
    if (fonte.size() <= kTamanhoCabecalhoRelatorio) return {};
    fonte.remove_prefix(kTamanhoCabecalhoRelatorio);
    return fonte.substr(0, fonte.size() / kTamanhoCritica * kTamanhoCritica);
}

// The month AAAAMM of a date AAAAMMDD; none when the date does not start with a year and a month 01 to 12.
std::optional<int> AnoMes(std::string_view data) {
    // The first six characters must be digits. E.g. 123407 is accepted as month 07; 123413 is
    // refused.
    if (data.size() < 6) return std::nullopt;
    int numero = 0;
    for (const char c : data.substr(0, 6)) {
        if (c < '0' || c > '9') return std::nullopt;
        numero = numero * 10 + (c - '0');
    }
    if (numero % 100 < 1 || numero % 100 > 12) return std::nullopt;
    return numero;
}

bool VersaoAceita(std::string_view versao) {
    // Inclusive bounds, compared as strings.
    return versao >= kVersaoFormatoMinima && versao <= kVersaoFormato;
}

bool TipoAceito(std::uint8_t tipo) {
    // Accepts kinds whose numeric value lies from RESUMO to EXTRATO_NACIONAL.
    return tipo >= static_cast<std::uint8_t>(TipoRelatorio::RESUMO) &&
           tipo <= static_cast<std::uint8_t>(TipoRelatorio::EXTRATO_NACIONAL);
}

// Bytes the month sums of `periodo` take in a file.
std::uint64_t TamanhoTotais(const PeriodoMeses& periodo) {
    // One 8-byte double per month for each type, group and file direction.
    return static_cast<std::uint64_t>(periodo.Numeros()) * kTiposValor * kGruposRegistro * kDirecoesArquivo *
           8;
}

// Reads the body of a ".res" or ".rec" file into `lido`; false when the body is shorter than it must be.
bool LeCorpoTotais(std::string_view corpo, RelatorioLido& lido) {
    const auto periodo = PeriodoDe(lido.cabecalho.registro10);
    // The size is checked before anything is read, so the reader cannot run out inside the month
    // loops.
    if (!periodo || TamanhoTotais(*periodo) > corpo.size()) return false;
    lido.totais.Aloca(periodo->inicial, periodo->final);
    LeitorBinario leitor(corpo);
    for (int tipo = 1; tipo <= kTiposValor; ++tipo)
        for (int grupo = 1; grupo <= kGruposRegistro; ++grupo)
            for (int direcao = 1; direcao <= kDirecoesArquivo; ++direcao)
                for (int mes = periodo->inicial; mes <= periodo->final; ++mes) {
                    const double valor = leitor.Double();
                    // Directions past kDirecoes are read to keep the position and then dropped;
                    // CorpoTotais writes them as zero.
                    if (direcao <= kDirecoes) (void)lido.totais.Soma(tipo, grupo, direcao, mes, valor);
                }
    // Old files end after the month sums, with no inventory section.
    if (lido.Antigo()) return true;

    if (leitor.Restante() < 4) return false;
    const std::int32_t quantidade = leitor.Int32();
    // A negative count, or one whose records would run past the data, refuses the file before
    // anything is reserved.
    if (quantidade < 0 || static_cast<std::uint64_t>(quantidade) * kTamanhoInventario > leitor.Restante())
        return false;
    lido.inventarios.reserve(static_cast<std::size_t>(quantidade));
    for (std::int32_t i = 0; i < quantidade; ++i) {
        Inventario inventario;
        inventario.data = std::string(leitor.Texto(8));
        inventario.registros = leitor.Int32();
        inventario.valor = leitor.Double();
        lido.inventarios.push_back(std::move(inventario));
    }
    return true;
}

// The header of a report file, when its version and kind are those of a report file.
std::optional<CabecalhoRelatorio> LeCabecalho(std::string_view dados) {
    // CabecalhoRelatorio::Le is called only when enough bytes are present.
    if (dados.size() < kTamanhoCabecalhoRelatorio) return std::nullopt;
    CabecalhoRelatorio cabecalho = CabecalhoRelatorio::Le(dados);
    if (!VersaoAceita(cabecalho.versao_formato) || !TipoAceito(cabecalho.tipo_relatorio)) return std::nullopt;
    return cabecalho;
}

// Blanks up to the 1-based column `coluna`; one blank when the line already reaches it.
void VaiAColuna(std::string& linha, std::size_t coluna) {
    // E.g. "status" (6 characters) going to column 11 gets 4 blanks, so the next text starts at
    // column 11. A 10-character line gets nothing, and a longer one gets a single blank.
    if (linha.size() + 1 < coluna)
        linha.append(coluna - 1 - linha.size(), ' ');
    else if (linha.size() + 1 > coluna)
        linha += ' ';
}

constexpr std::string_view kFimLinha = "\r\n";

} // namespace

std::optional<FormaArquivo> FormaArquivoDe(TipoRelatorio tipo) {
    // Only three file forms exist: the critique kinds share the .cri form and both extracts the
    // .rec form. NENHUM, CFOP and GIA have no report file.
    switch (tipo) {
    case TipoRelatorio::RESUMO:
        return FormaArquivo{"resumo de validação"_cp, "Resumo", "res"};
    case TipoRelatorio::CRITICAS:
    case TipoRelatorio::CRITICAS_REJEICOES:
    case TipoRelatorio::CRITICAS_ADVERTENCIAS:
        return FormaArquivo{"relatório de criticas"_cp, "Criticas", "cri"};
    case TipoRelatorio::EXTRATO:
    case TipoRelatorio::EXTRATO_NACIONAL:
        return FormaArquivo{"recibo de entrega", "Recibo", "rec"};
    case TipoRelatorio::NENHUM:
    case TipoRelatorio::CFOP:
    case TipoRelatorio::GIA:
        break;
    }
    return std::nullopt;
}

FormaArquivo FormaTexto() {
    return {"arquivo texto", "texto", "txt"};
}

FormaArquivo FormaPdf(TipoRelatorio tipo) {
    // Reuses the report file's base name. Any kind without one, other than GIA, is named CFOP,
    // NENHUM included.
    FormaArquivo forma{"documento PDF", "", "pdf"};
    if (const auto arquivo = FormaArquivoDe(tipo))
        forma.base = arquivo->base;
    else
        forma.base = tipo == TipoRelatorio::GIA ? "GIA" : "CFOP";
    return forma;
}

std::string FiltroArquivo(const FormaArquivo& forma) {
    const std::string extensao(forma.extensao);
    return std::string(forma.descricao) + " (*." + extensao + ")|*." + extensao +
           "|todos os arquivos (*.*)|*.*";
}

std::string NomePadrao(const std::filesystem::path& pasta, const FormaArquivo& forma) {
    // Takes the first name (base + number + extension) absent from `pasta`, e.g. Resumo1.res, then
    // Resumo2.res. Past 300 it returns the 301st name without checking it. The name is kept in
    // Windows-1252 and converted to UTF-8 only for the check; an error while checking counts as
    // absent.
    int numero = 1;
    std::string nome;
    for (;; ++numero) {
        nome = std::string(forma.base) + std::to_string(numero) + "." + std::string(forma.extensao);
        std::error_code erro;
        if (numero > kMaximoNumeroPadrao || !std::filesystem::exists(pasta / Cp1252ParaUtf8(nome), erro))
            break;
    }
    return nome;
}

std::optional<PeriodoMeses> PeriodoDe(const Registro& registro10) {
    // The initial and final months come from the 8-character fields at columns 108 and 116. A
    // final month before the initial one refuses the period.
    const auto inicial = AnoMes(registro10.Campo(108, 8));
    const auto final = AnoMes(registro10.Campo(116, 8));
    if (!inicial || !final || *final < *inicial) return std::nullopt;
    return PeriodoMeses{*inicial, *final};
}

CabecalhoRelatorio CabecalhoDe(TipoRelatorio tipo, const DadosValidacao& dados) {
    return CabecalhoRelatorioDe(static_cast<std::uint8_t>(tipo), dados);
}

std::string CorpoTotais(const DadosValidacao& dados) {
    // Without a valid period the range {1, 0} is empty, so no month sums are written, only the
    // inventory list.
    const PeriodoMeses periodo = PeriodoDe(dados.registro10).value_or(PeriodoMeses{1, 0});
    EscritorBinario escritor;
    for (int tipo = 1; tipo <= kTiposValor; ++tipo)
        for (int grupo = 1; grupo <= kGruposRegistro; ++grupo)
            for (int direcao = 1; direcao <= kDirecoesArquivo; ++direcao)
                for (int mes = periodo.inicial; mes <= periodo.final; ++mes)
                    escritor.Double(direcao <= kDirecoes
                                        ? dados.totais_registro_mes.Valor(tipo, grupo, direcao, mes)
                                        : 0.0);
    // The inventory section that LeCorpoTotais reads unless the file is old.
    escritor.Int32(static_cast<std::int32_t>(dados.inventarios.size()));
    for (const Inventario& inventario : dados.inventarios) {
        escritor.Texto(inventario.data, 8);
        escritor.Int32(inventario.registros);
        escritor.Double(inventario.valor);
    }
    return escritor.Libera();
}

void GravaArquivoRelatorio(const std::filesystem::path& destino, const EstadoRelatorio& estado,
                           const DadosValidacao& dados) {
    // Kinds without a report file are refused before anything is written.
    if (!FormaArquivoDe(estado.tipo)) throw std::invalid_argument("report kind without report file");
    std::string conteudo = CabecalhoDe(estado.tipo, dados).Serializa();
    if (EhCriticas(estado.tipo))
        conteudo += CorpoCriticas(LeArquivo(estado.fonte));
    else
        conteudo += CorpoTotais(dados);
    GravaArquivoAtomico(destino, conteudo);
}

std::optional<RelatorioLido> LeRelatorio(std::string_view conteudo) {
    auto cabecalho = LeCabecalho(conteudo);
    if (!cabecalho) return std::nullopt;
    RelatorioLido lido;
    lido.cabecalho = std::move(*cabecalho);
    // LeCabecalho has ensured the content holds the whole header.
    const std::string_view corpo = conteudo.substr(kTamanhoCabecalhoRelatorio);
    if (EhCriticas(lido.Tipo())) {
        // Critique records are only checked to be whole; none are kept.
        if (corpo.size() % kTamanhoCritica != 0) return std::nullopt;
        return lido;
    }
    if (!LeCorpoTotais(corpo, lido)) return std::nullopt;
    return lido;
}

std::optional<RelatorioLido> LeArquivoRelatorio(const std::filesystem::path& caminho) {
    const auto cabecalho = LeCabecalho(LeInicio(caminho, kTamanhoCabecalhoRelatorio));
    if (!cabecalho) return std::nullopt;
    // Other kinds are read whole, since their sums are needed.
    if (!EhCriticas(static_cast<TipoRelatorio>(cabecalho->tipo_relatorio)))
        return LeRelatorio(LeArquivo(caminho));

    std::error_code erro;
    const std::uintmax_t tamanho = std::filesystem::file_size(caminho, erro);
    if (erro) throw ErroSistema(erro.value(), "Erro ao ler '" + caminho.string() + "': " + erro.message());
    // A critique file is checked by its length alone, without reading its records.
    if (tamanho < kTamanhoCabecalhoRelatorio || (tamanho - kTamanhoCabecalhoRelatorio) % kTamanhoCritica != 0)
        return std::nullopt;
    return RelatorioLido{*cabecalho, {}, {}};
}

void ConverteRelatorioAntigo(DadosValidacao& dados) {
    for (auto& contador : dados.contagem.contadores) {
        // Moves columns 14–16 two places right, to 16–18, then zeroes 14 and 15. Going from 18
        // down copies each source column before it is overwritten.
        for (int coluna = 18; coluna >= 16; --coluna)
            contador[static_cast<std::size_t>(coluna - 1)] = contador[static_cast<std::size_t>(coluna - 3)];
        contador[13] = 0;
        contador[14] = 0;
    }
    const TotaisRegistroMes& lidos = dados.totais_registro_mes;
    // Rebuilds the sums over the same months, keeping groups 1 to 8 only; group 9 and any later
    // groups are left out.
    TotaisRegistroMes sem76;
    sem76.Aloca(lidos.MesInicial(), lidos.MesFinal());
    constexpr int kGrupo76 = 9;
    for (int tipo = 1; tipo <= kTiposValor; ++tipo)
        for (int grupo = 1; grupo < kGrupo76; ++grupo)
            for (int direcao = 1; direcao <= kDirecoes; ++direcao)
                for (int mes = lidos.MesInicial(); mes <= lidos.MesFinal(); ++mes)
                    (void)sem76.Soma(tipo, grupo, direcao, mes, lidos.Valor(tipo, grupo, direcao, mes));
    dados.totais_registro_mes = std::move(sem76);
    // Old files carry no inventories.
    dados.inventarios.clear();
}

std::string TextoCriticas(const std::filesystem::path& fonte, const DadosValidacao& dados) {
    // The opening lines: the data origin in lower case, the validation line, then a blank line.
    std::string texto = "- Origem dos dados: " + MinusculasCp1252(SemBrancos(dados.controle.origem_dados));
    texto += kFimLinha;
    texto += TextoValidacaoRealizada(dados.controle);
    texto += kFimLinha;
    texto += kFimLinha;

    // The column heading uses the same columns as each finding below it.
    std::string linha = "status";
    VaiAColuna(linha, 11);
    linha += "tipo";
    VaiAColuna(linha, 16);
    linha += " linha";
    VaiAColuna(linha, 24);
    linha += "posição"_cp;
    VaiAColuna(linha, 34);
    linha += "documento";
    VaiAColuna(linha, 45);
    linha += "descrição da crítica"_cp;
    texto += linha;
    texto += kFimLinha;

    const std::string conteudo = LeArquivo(fonte);
    // CorpoCriticas keeps whole records only, so each step removes one full record.
    for (std::string_view corpo = CorpoCriticas(conteudo); !corpo.empty();
         corpo.remove_prefix(kTamanhoCritica)) {
        const Critica c = Critica::Le(corpo.substr(0, kTamanhoCritica));
        linha.clear();
        // A finding with any other status leaves the status column blank.
        if (c.status == Status::REJEICAO) linha = "REJEIÇÃO"_cp;
        if (c.status == Status::ADVERTENCIA) linha = "ADVERT";
        VaiAColuna(linha, 11);
        linha += c.tipo;
        VaiAColuna(linha, 16);
        linha += TextoNumero(c.linha);
        VaiAColuna(linha, 24);
        // The position range, e.g. "5 a 12".
        linha += std::to_string(c.posicao_inicial) + " a " + std::to_string(c.posicao_final);
        VaiAColuna(linha, 34);
        linha += c.documento;
        VaiAColuna(linha, 45);
        linha += c.texto;
        texto += linha;
        texto += kFimLinha;
    }
    return texto;
}

void GravaTextoCriticas(const std::filesystem::path& destino, const std::filesystem::path& fonte,
                        const DadosValidacao& dados) {
    GravaArquivoAtomico(destino, TextoCriticas(fonte, dados));
}

} // namespace quivelar
