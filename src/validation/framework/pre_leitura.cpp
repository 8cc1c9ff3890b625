#include <sys/stat.h>

#include <algorithm>
#include <unordered_set>
#include <vector>

#include "base/arquivo.h"
#include "base/cp1252.h"
#include "validation/framework/cabecalho.h"
#include "validation/framework/duplicados.h"
#include "validation/framework/etapas.h"
#include "validation/framework/mensagens.h"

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

// Puts the line in the record buffer of its type, where its loader reads it.
void Carrega(ContextoValidacao& ctx, std::string_view linha, Registro& buffer,
             void (*carregador)(ContextoValidacao&)) {
    buffer.Preenche(linha);
    carregador(ctx);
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

    const bool com_85_86 = ctx.geracao == Geracao::G4;
    const bool com_77 = ctx.geracao == Geracao::G3 || ctx.geracao == Geracao::G4;
    std::vector<std::string> datas_inventario;
    std::unordered_set<std::string> datas_conhecidas;
    std::size_t comprimento_primeira = 0;
    std::size_t registros50 = 0;
    std::size_t registros60m = 0;
    std::size_t registros70 = 0;
    ctx.entrada.Abre(ctx.arquivo_trabalho);
    while (!ctx.entrada.Fim()) {
        const LinhaLida linha = ctx.entrada.Proxima();
        if (ctx.total_linhas == 0) comprimento_primeira = linha.comprimento;
        ++ctx.total_linhas;
        const std::string_view tipo = linha.inicio.substr(0, std::min<std::size_t>(linha.inicio.size(), 2));
        const char subtipo = linha.inicio.size() > 2 ? Maiuscula(linha.inicio[2]) : ' ';
        switch (CodigoDoTipo(tipo)) {
        case 50:
            ctx.existe_50a54 = true;
            ++registros50;
            break;
        case 51:
        case 53:
        case 54:
            ctx.existe_50a54 = true;
            break;
        case 60:
            if (subtipo == 'M') ++registros60m;
            if (g1) {
                // The oldest layout loads no 60A records; the flag tells of a type-60 line of any sub-type.
                ctx.existe_60a = true;
            } else if (subtipo == 'A') {
                // The analytic records of a day follow one another, and only the first one is entered.
                if (!ctx.existe_60a || linha.inicio.substr(3, 28) != ctx.registro60a.Campo(4, 28))
                    Carrega(ctx, linha.inicio, ctx.registro60a, Carrega60A);
                ctx.existe_60a = true;
            }
            break;
        case 70:
            ++registros70;
            break;
        case 71:
            ctx.existe_71 = true;
            break;
        case 74: {
            if (g1) break;
            Registro r;
            r.Preenche(linha.inicio);
            std::string data(r.Campo(3, 8));
            if (datas_conhecidas.insert(data).second) datas_inventario.push_back(std::move(data));
            break;
        }
        case 75:
            Carrega(ctx, linha.inicio, ctx.registro75, Carrega75);
            break;
        case 77:
            if (!com_77) break;
            ctx.existe_77 = true;
            Carrega(ctx, linha.inicio, ctx.registro77, Carrega77);
            break;
        case 85:
            if (com_85_86) Carrega(ctx, linha.inicio, ctx.registro85, Carrega85);
            break;
        case 86:
            if (com_85_86) Carrega(ctx, linha.inicio, ctx.registro86, Carrega86);
            break;
        case 88:
            if (g1 || !IguaisSemCaixa(linha.inicio.substr(2, 3), "ECF")) break;
            ctx.existe_88ecf = true;
            ctx.registro88.PreenchePrefixo(linha.inicio, 85);
            Carrega88(ctx);
            break;
        default:
            break;
        }
    }

    if (!(g1 ? FimPreLeituraG1 : FimPreLeitura)(ctx, comprimento_primeira)) return false;

    ReservaRepetidos(ctx.indices, registros50, registros60m, ctx.existe_71 ? registros70 : 0);
    ctx.dados.inventarios.clear();
    for (auto& data : datas_inventario)
        ctx.dados.inventarios.push_back({std::move(data), 0, 0.0});
    return true;
}

} // namespace quivelar
