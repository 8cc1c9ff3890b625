#include <sys/stat.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <exception>
#include <limits>
#include <stop_token>
#include <thread>
#include <unordered_set>
#include <utility>
#include <vector>

#include "base/arquivo.h"
#include "base/cp1252.h"
#include "base/erro.h"
#include "validation/framework/cabecalho.h"
#include "validation/framework/duplicados.h"
#include "validation/framework/etapas.h"
#include "validation/framework/mensagens.h"
#include "validation/framework/trecho_compartilhado.h"

namespace quivelar {

namespace {

constexpr std::string_view kVersaoPrograma = "N52";
constexpr std::string_view kNomeCopiaTrabalho = "apt.aut";

// The device of an existing path, or -1.
long long Dispositivo(const std::filesystem::path& caminho) {
    struct stat info {};
    return ::stat(caminho.c_str(), &info) == 0 ? static_cast<long long>(info.st_dev) : -1;
}

// A file on another filesystem than the program folder's and than the root's (removable media) is read from
// a working copy in the working folder; any other file is read in place.
std::filesystem::path ArquivoDeTrabalho(const ContextoValidacao& ctx) {
    const long long origem = Dispositivo(ctx.arquivo_origem);
    if (origem < 0 || origem == Dispositivo(ctx.ambiente.pasta_programa) || origem == Dispositivo("/"))
        return ctx.arquivo_origem;
    const auto copia = ctx.ambiente.pasta_temp / kNomeCopiaTrabalho;
    CopiaArquivo(ctx.arquivo_origem, copia);
    return copia;
}

void PreencheCabecalhoControle(ContextoValidacao& ctx) {
    auto& c = ctx.dados.controle;
    c.EmBranco();
    c.assinatura = "quivelar";
    c.versao = kVersaoPrograma;
    c.data_hora_validacao = ctx.ambiente.relogio.Agora().Formata();
    c.origem_dados = Utf8ParaCp1252(ctx.arquivo_origem.string()).substr(0, 140);
    std::error_code erro;
    const auto tamanho = std::filesystem::file_size(ctx.arquivo_trabalho, erro);
    c.tamanho_arquivo = erro ? 0.0 : static_cast<double>(tamanho);
    c.quantidade_volumes = 1;
    c.reservado = 1;
}

void CriaLogCriticas(ContextoValidacao& ctx) {
    ctx.log.Fecha();
    ctx.log.Cria(ctx.ambiente.pasta_temp / kNomeLogCriticas,
                 CabecalhoRelatorioDe(ctx.ambiente.tipo_relatorio, ctx.dados).Serializa());
}

// What the pre-read gathers from the lines of the file, or of one half of it: the lines are numbered from 1
// at the half's start, and the loaders fill `indices`.
struct LeituraTrecho {
    LeituraTrecho(Geracao geracao, IndicesValidacao& indices) : geracao(geracao), indices(indices) {}

    Geracao geracao;
    IndicesValidacao& indices;
    std::int32_t linhas = 0;
    std::size_t comprimento_primeira = 0;
    bool existe_50a54 = false;
    bool existe_60a = false; // in the oldest layout: a type-60 line of any sub-type
    bool existe_71 = false;
    bool existe_77 = false;
    bool existe_88ecf = false;
    std::size_t registros50 = 0;
    std::size_t registros60m = 0;
    std::size_t registros70 = 0;
    std::vector<std::string> datas_inventario; // in the order first met, once each
    std::unordered_set<std::string> datas_conhecidas;
    // The last record loaded of each type, whether one of type 75, 85 or 86 was (77 and 88 have their flags),
    // how many 60A records were loaded, and the columns 4-31 of the first one as its line gave them.
    Registro registro60a, registro75, registro77, registro85, registro86, registro88;
    bool com_75 = false;
    bool com_85 = false;
    bool com_86 = false;
    std::int32_t cargas_60a = 0;
    std::string dia_primeiro_60a;
};

// Puts the line in the record buffer of its type and enters it in its index.
void Carrega(LeituraTrecho& t, std::string_view linha, Registro& buffer,
             void (*carregador)(Geracao, IndicesValidacao&, const Registro&, std::int32_t)) {
    buffer.Preenche(linha);
    carregador(t.geracao, t.indices, buffer, t.linhas);
}

// Pre-reads the lines `entrada` gives, until its end or until `parar` is requested; with `compartilhado`,
// only the lines it grants.
void LeTrecho(LeitorLinhas& entrada, LeituraTrecho& t, const std::stop_token& parar = {},
              TrechoCompartilhado* compartilhado = nullptr) {
    const bool g1 = t.geracao == Geracao::G1;
    const bool com_85_86 = t.geracao == Geracao::G4;
    const bool com_77 = t.geracao == Geracao::G3 || t.geracao == Geracao::G4;
    std::uint64_t reservado = compartilhado ? 0 : std::numeric_limits<std::uint64_t>::max();
    while (!entrada.Fim()) {
        if ((t.linhas & 0xFFF) == 0 && parar.stop_requested()) return;
        if (entrada.Posicao() >= reservado &&
            entrada.Posicao() >= (reservado = compartilhado->Reserva(entrada.Posicao())))
            return;
        const LinhaLida linha = entrada.Proxima();
        if (t.linhas == 0) t.comprimento_primeira = linha.comprimento;
        ++t.linhas;
        const std::string_view tipo = linha.inicio.substr(0, std::min<std::size_t>(linha.inicio.size(), 2));
        const char subtipo = linha.inicio.size() > 2 ? Maiuscula(linha.inicio[2]) : ' ';
        switch (CodigoDoTipo(tipo)) {
        case 50:
            t.existe_50a54 = true;
            ++t.registros50;
            break;
        case 51:
        case 53:
        case 54:
            t.existe_50a54 = true;
            break;
        case 60:
            if (subtipo == 'M') ++t.registros60m;
            if (g1) {
                // The oldest layout loads no 60A records; the flag tells of a type-60 line of any sub-type.
                t.existe_60a = true;
            } else if (subtipo == 'A') {
                // The analytic records of a day follow one another, and only the first one is entered.
                if (!t.existe_60a || linha.inicio.substr(3, 28) != t.registro60a.Campo(4, 28)) {
                    if (t.cargas_60a++ == 0) t.dia_primeiro_60a = linha.inicio.substr(3, 28);
                    Carrega(t, linha.inicio, t.registro60a, Carrega60A);
                }
                t.existe_60a = true;
            }
            break;
        case 70:
            ++t.registros70;
            break;
        case 71:
            t.existe_71 = true;
            break;
        case 74: {
            if (g1) break;
            Registro r;
            r.Preenche(linha.inicio);
            std::string data(r.Campo(3, 8));
            if (t.datas_conhecidas.insert(data).second) t.datas_inventario.push_back(std::move(data));
            break;
        }
        case 75:
            t.com_75 = true;
            Carrega(t, linha.inicio, t.registro75, Carrega75);
            break;
        case 77:
            if (!com_77) break;
            t.existe_77 = true;
            Carrega(t, linha.inicio, t.registro77, Carrega77);
            break;
        case 85:
            if (!com_85_86) break;
            t.com_85 = true;
            Carrega(t, linha.inicio, t.registro85, Carrega85);
            break;
        case 86:
            if (!com_85_86) break;
            t.com_86 = true;
            Carrega(t, linha.inicio, t.registro86, Carrega86);
            break;
        case 88:
            if (g1 || !IguaisSemCaixa(linha.inicio.substr(2, 3), "ECF")) break;
            t.existe_88ecf = true;
            t.registro88.PreenchePrefixo(linha.inicio, 85);
            Carrega88(t.geracao, t.indices, t.registro88, t.linhas);
            break;
        default:
            break;
        }
    }
}

// Enters the keys of `origem` that `destino` lacks, in the order `origem` received them, with the payload
// `carga` makes of theirs.
template <class Carga>
void AcrescentaAusentes(IndiceChaves& destino, const IndiceChaves& origem, Carga carga) {
    destino.Reserva(destino.Quantidade() + origem.Quantidade());
    origem.ParaCadaChave([&](std::string_view chave, std::int32_t carga_origem) {
        const InsercaoChave insercao = InsereChave(destino, chave);
        if (!insercao.presente) insercao.carga = carga(carga_origem);
    });
}

// The same for an index of line numbers, shifted by `deslocamento`. An empty `destino` takes `origem` itself,
// which the same insertions into an empty index have built.
void AcrescentaLinhasAusentes(IndiceChaves& destino, IndiceChaves& origem, std::int32_t deslocamento) {
    if (destino.Quantidade() == 0) {
        origem.SomaCargas(deslocamento);
        std::swap(destino, origem);
        return;
    }
    AcrescentaAusentes(destino, origem, [&](std::int32_t linha) { return linha + deslocamento; });
}

// The same for an index whose payloads are records of a store: each key entered gets a copy of its record,
// its line shifted by `deslocamento`; an empty `destino` takes `origem` and its store.
template <class Campos>
void AcrescentaAusentes(IndiceChaves& destino, ArmazemRegistros<Campos>& armazem, IndiceChaves& origem,
                        ArmazemRegistros<Campos>& armazem_origem, std::int32_t deslocamento) {
    if (destino.Quantidade() == 0 && armazem.Quantidade() == 0) {
        armazem_origem.DeslocaLinhas(deslocamento);
        std::swap(destino, origem);
        std::swap(armazem, armazem_origem);
        return;
    }
    armazem.Reserva(static_cast<std::size_t>(armazem.Quantidade() + armazem_origem.Quantidade()));
    AcrescentaAusentes(destino, origem, [&](std::int32_t numero) {
        const RegistroArmazem<Campos>& r = armazem_origem.Le(numero);
        return GravaArmazem(armazem, r.campos, r.linha + deslocamento, 0);
    });
}

// Appends what the second half gathered to what the first one did, as if one pre-read had read both: the
// loaders would have entered only the keys the first half had not.
void Junta(LeituraTrecho& a, LeituraTrecho& b) {
    const std::int32_t deslocamento = a.linhas;
    a.linhas += b.linhas;
    a.registros50 += b.registros50;
    a.registros60m += b.registros60m;
    a.registros70 += b.registros70;
    a.existe_50a54 = a.existe_50a54 || b.existe_50a54;
    a.existe_71 = a.existe_71 || b.existe_71;
    for (const std::string& data : b.datas_inventario)
        if (a.datas_conhecidas.insert(data).second) a.datas_inventario.push_back(data);

    // A day whose 60A records run across the middle: one pre-read would have skipped the second half's first
    // one, whose key the first half entered.
    const bool salta_primeiro_60a = a.cargas_60a > 0 && b.dia_primeiro_60a == a.registro60a.Campo(4, 28);
    if (b.cargas_60a > (salta_primeiro_60a ? 1 : 0)) a.registro60a = b.registro60a;
    a.cargas_60a += b.cargas_60a - (salta_primeiro_60a ? 1 : 0);
    a.existe_60a = a.existe_60a || b.existe_60a;
    if (b.com_75) a.registro75 = b.registro75;
    if (b.existe_77) a.registro77 = b.registro77;
    if (b.com_85) a.registro85 = b.registro85;
    if (b.com_86) a.registro86 = b.registro86;
    if (b.existe_88ecf) a.registro88 = b.registro88;
    a.com_75 = a.com_75 || b.com_75;
    a.existe_77 = a.existe_77 || b.existe_77;
    a.com_85 = a.com_85 || b.com_85;
    a.com_86 = a.com_86 || b.com_86;
    a.existe_88ecf = a.existe_88ecf || b.existe_88ecf;

    IndicesValidacao& d = a.indices;
    IndicesValidacao& o = b.indices;
    AcrescentaLinhasAusentes(d.indice60a, o.indice60a, deslocamento);
    AcrescentaAusentes(d.indice75, d.armazem75, o.indice75, o.armazem75, deslocamento);
    AcrescentaAusentes(d.indice77, d.armazem77, o.indice77, o.armazem77, deslocamento);
    AcrescentaAusentes(d.indice85, d.armazem85, o.indice85, o.armazem85, deslocamento);
    AcrescentaAusentes(d.indice86, d.armazem86, o.indice86, o.armazem86, deslocamento);
    AcrescentaAusentes(d.indice88, d.armazem88, o.indice88, o.armazem88, deslocamento);
    AcrescentaLinhasAusentes(d.indice88n, o.indice88n, 0); // its payloads are 1
}

// The start of the line after the first line end at or past `posicao` (after its line feed, if one follows)
// in a file of `tamanho` bytes. 0 when no line starts there, or when that cannot be read.
std::uint64_t InicioDeLinhaApos(const std::filesystem::path& caminho, std::uint64_t posicao,
                                std::uint64_t tamanho) {
    try {
        ArquivoEntrada arquivo;
        arquivo.Abre(caminho);
        arquivo.Posiciona(posicao);
        std::array<char, 4096> bloco;
        bool depois_do_cr = false;
        for (std::size_t n; (n = arquivo.Le(bloco.data(), bloco.size())) > 0; posicao += n) {
            std::uint64_t inicio = 0;
            if (depois_do_cr) {
                inicio = posicao + (bloco[0] == '\n' ? 1 : 0);
            } else if (const auto* cr = static_cast<const char*>(std::memchr(bloco.data(), '\r', n))) {
                const auto i = static_cast<std::size_t>(cr - bloco.data());
                depois_do_cr = i + 1 == n;
                if (depois_do_cr) continue;
                inicio = posicao + i + 1 + (bloco[i + 1] == '\n' ? 1 : 0);
            } else {
                continue;
            }
            return inicio < tamanho ? inicio : 0;
        }
    } catch (const ErroSistema&) {
    }
    return 0;
}

// The bytes the second thread takes at a time: at most a mebibyte, and line by line in the tests, which
// pre-read small files in halves. The first thread leaves it at least two of them.
std::uint64_t BlocoSegundaMetade(const AmbienteValidacao& ambiente) {
    return std::min(std::uint64_t{1} << 20, ambiente.pre_leitura_dividida_desde / 4);
}

// Once its own half is read, the first thread takes over the last third of what the second thread has not
// reached of a file of `tamanho` bytes, when that is more than two of its blocks, and pre-reads it into
// `fim`: a third, as the records the loaders read come last in a sorted file and weigh about twice as much as
// the others. False when it took nothing.
bool LeFimDaSegundaMetade(ContextoValidacao& ctx, TrechoCompartilhado& trecho, std::uint64_t tamanho,
                          LeituraTrecho& fim) {
    const std::uint64_t alcancado = trecho.Reservado();
    if (alcancado >= tamanho || tamanho - alcancado <= 2 * BlocoSegundaMetade(ctx.ambiente)) return false;
    const std::uint64_t inicio =
        InicioDeLinhaApos(ctx.arquivo_trabalho, alcancado + (tamanho - alcancado) / 3 * 2, tamanho);
    if (inicio == 0 || !trecho.Cede(inicio)) return false;
    LeitorLinhas entrada;
    entrada.AbreTrecho(ctx.arquivo_trabalho, inicio, std::numeric_limits<std::uint64_t>::max());
    LeTrecho(entrada, fim);
    return true;
}

// Pre-reads the first half of the file into `primeira` while a thread of its own reads the second half, from
// `meio`, into a state and indexes of its own, and the first thread, once done, the end of the second half
// that thread has not reached; then appends what the others gathered, in the order of the file.
void LeMetades(ContextoValidacao& ctx, LeituraTrecho& primeira, std::uint64_t meio, std::uint64_t tamanho) {
    IndicesValidacao indices;
    LeituraTrecho segunda(ctx.geracao, indices);
    TrechoCompartilhado trecho(BlocoSegundaMetade(ctx.ambiente));
    std::exception_ptr erro;
    // Joined when the first thread is done; stopped and joined when it throws.
    std::jthread fio([&](const std::stop_token& parar) {
        try {
            LeitorLinhas entrada;
            entrada.AbreTrecho(ctx.arquivo_trabalho, meio, std::numeric_limits<std::uint64_t>::max());
            LeTrecho(entrada, segunda, parar, &trecho);
        } catch (...) {
            erro = std::current_exception();
        }
    });
    ctx.entrada.AbreTrecho(ctx.arquivo_trabalho, 0, meio);
    LeTrecho(ctx.entrada, primeira);
    IndicesValidacao indices_fim;
    LeituraTrecho fim(ctx.geracao, indices_fim);
    const bool com_fim = LeFimDaSegundaMetade(ctx, trecho, tamanho, fim);
    fio.join();
    if (erro) std::rethrow_exception(erro);
    Junta(primeira, segunda);
    if (com_fim) Junta(primeira, fim);
}

// The length of the file's first line without its leading and trailing blanks; read again, since the
// reader keeps only a line's first 126 characters.
std::size_t ComprimentoSemBrancos(const std::filesystem::path& caminho) {
    ArquivoEntrada arquivo;
    arquivo.Abre(caminho);
    std::vector<char> bloco(LeitorLinhas::kTamanhoBloco);
    std::size_t posicao = 0;
    std::size_t primeiro = 0;
    std::size_t depois_ultimo = 0;
    bool achou = false;
    for (std::size_t n = 0; (n = arquivo.Le(bloco.data(), bloco.size())) > 0;) {
        for (std::size_t i = 0; i < n; ++i, ++posicao) {
            if (bloco[i] == '\r') return achou ? depois_ultimo - primeiro : 0;
            if (bloco[i] == ' ') continue;
            if (!achou) primeiro = posicao;
            achou = true;
            depois_ultimo = posicao + 1;
        }
    }
    return achou ? depois_ultimo - primeiro : 0;
}

void CancelaLinhaUnicaLonga(ContextoValidacao& ctx) {
    ctx.Cancela({std::string(msg::kCanceladaArquivoInvalido), "",
                 std::string("- o arquivo contém apenas uma única linha com mais de 126 posições "_cp),
                 "- veja subitem 5.1.2 do AnexoVI-RICMS/TV."});
}

// The end checks of the oldest layout: only a single line longer than a record once its blanks at either
// end are left out; the first-records step tells of a missing, empty or single-record file.
bool FimPreLeituraG1(ContextoValidacao& ctx, std::size_t comprimento_primeira) {
    if (ctx.total_linhas != 1 || comprimento_primeira <= kColunasRegistro ||
        ComprimentoSemBrancos(ctx.arquivo_trabalho) <= kColunasRegistro)
        return true;
    CancelaLinhaUnicaLonga(ctx);
    return false;
}

bool FimPreLeitura(ContextoValidacao& ctx, std::size_t comprimento_primeira) {
    if (ctx.total_linhas == 0) {
        ctx.Cancela({std::string(msg::kCanceladaArquivoInvalido), "", std::string(msg::kArquivoSemDados)});
        return false;
    }
    if (ctx.total_linhas == 1) {
        if (comprimento_primeira <= kColunasRegistro)
            ctx.Cancela({std::string(msg::kCanceladaArquivoInvalido), "", std::string(msg::kUnicoRegistro),
                         std::string(msg::kUnicoRegistroSubitem)});
        else
            CancelaLinhaUnicaLonga(ctx);
        return false;
    }
    return true;
}

} // namespace

bool PreLeitura(ContextoValidacao& ctx) {
    ctx.arquivo_trabalho = ArquivoDeTrabalho(ctx);
    ctx.dados.arquivo_trabalho = ctx.arquivo_trabalho;
    PreencheCabecalhoControle(ctx);
    CriaLogCriticas(ctx);
    ctx.ambiente.progresso.Processando(3, Processo::VALIDACAO);

    const bool g1 = ctx.geracao == Geracao::G1;
    std::error_code erro;
    if (!std::filesystem::exists(ctx.arquivo_trabalho, erro)) {
        if (g1) return true;
        ctx.Cancela({std::string(msg::kCanceladaNaoEncontrado), "", std::string(msg::kArquivoNaoLocalizado)});
        return false;
    }

    LeituraTrecho leitura(ctx.geracao, ctx.indices);
    std::error_code erro_tamanho;
    const std::uint64_t tamanho = std::filesystem::file_size(ctx.arquivo_trabalho, erro_tamanho);
    const std::uint64_t meio = !erro_tamanho && tamanho >= ctx.ambiente.pre_leitura_dividida_desde
                                   ? InicioDeLinhaApos(ctx.arquivo_trabalho, tamanho / 2, tamanho)
                                   : 0;
    if (meio > 0) {
        LeMetades(ctx, leitura, meio, tamanho);
    } else {
        ctx.entrada.Abre(ctx.arquivo_trabalho);
        LeTrecho(ctx.entrada, leitura);
    }
    ctx.total_linhas = leitura.linhas;
    ctx.existe_50a54 = ctx.existe_50a54 || leitura.existe_50a54;
    ctx.existe_60a = ctx.existe_60a || leitura.existe_60a;
    ctx.existe_71 = ctx.existe_71 || leitura.existe_71;
    ctx.existe_77 = ctx.existe_77 || leitura.existe_77;
    ctx.existe_88ecf = ctx.existe_88ecf || leitura.existe_88ecf;
    if (leitura.cargas_60a > 0) ctx.registro60a = leitura.registro60a;
    if (leitura.com_75) ctx.registro75 = leitura.registro75;
    if (leitura.existe_77) ctx.registro77 = leitura.registro77;
    if (leitura.com_85) ctx.registro85 = leitura.registro85;
    if (leitura.com_86) ctx.registro86 = leitura.registro86;
    if (leitura.existe_88ecf) ctx.registro88 = leitura.registro88;

    if (!(g1 ? FimPreLeituraG1 : FimPreLeitura)(ctx, leitura.comprimento_primeira)) return false;

    ReservaRepetidos(ctx.indices, leitura.registros50, leitura.registros60m,
                     ctx.existe_71 ? leitura.registros70 : 0);
    ctx.dados.inventarios.clear();
    for (auto& data : leitura.datas_inventario)
        ctx.dados.inventarios.push_back({std::move(data), 0, 0.0});
    return true;
}

} // namespace quivelar
