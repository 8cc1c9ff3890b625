/*
 * Writes and reads the fixed-width finding records of the critique log, and keeps a log from being
 * read once another file has taken its name. Cria records the identity of the file it creates,
 * Fecha checks it again after closing, and ConfereLogCriticas compares it with the whole stored
 * identity before the findings are trusted. LeCriticas skips the report header and splits the rest
 * into records.
 */
#include "validation/framework/critica.h"

#include "base/binario.h"
#include "base/cp1252.h"
#include "base/erro.h"
#include "validation/framework/cabecalho.h"

namespace quivelar {

namespace {

// The error of a log whose name no longer leads to the file the run wrote.
ErroSistema ArquivoTrocado(const char* operacao, const std::filesystem::path& caminho) {
    return {0, std::string(operacao) + " '" + caminho.string() + "': o arquivo foi trocado por outro"};
}

} // namespace

std::string Critica::Serializa() const {
    EscritorBinario e;
    // Status, line, type, document, the two positions and the text are written in this order, with
    // widths 1, 4, 2, 10, 1, 1 and 150 that add up to the 169 bytes of kTamanhoCritica.
    e.Byte(static_cast<std::uint8_t>(status));
    e.Int32(linha);
    e.Texto(tipo, 2);
    e.Texto(documento, 10);
    e.Byte(posicao_inicial);
    e.Byte(posicao_final);
    e.Texto(texto, kTamanhoTextoCritica);
    return e.Libera();
}

Critica Critica::Le(std::string_view dados) {
    LeitorBinario l(dados);
    Critica c;
    c.status = static_cast<Status>(l.Byte());
    c.linha = l.Int32();
    c.tipo = std::string(l.Texto(2));
    // Trailing blanks are dropped, so padding does not come back; the type keeps both of its
    // characters.
    c.documento = std::string(SemBrancosFinais(l.Texto(10)));
    c.posicao_inicial = l.Byte();
    c.posicao_final = l.Byte();
    c.texto = std::string(SemBrancosFinais(l.Texto(kTamanhoTextoCritica)));
    return c;
}

void LogCriticas::Cria(const std::filesystem::path& caminho, std::string_view cabecalho) {
    saida_.Cria(caminho);
    caminho_ = caminho;
    gravado_ = IdentidadeDe(caminho);
    saida_.Escreve(cabecalho);
}

void LogCriticas::Fecha() {
    if (!saida_.Aberto()) return;
    saida_.Fecha();
    const IdentidadeArquivo fechado = IdentidadeDe(caminho_);
    // Only device and node are compared, because the writes changed the size; the identity read
    // after closing becomes what Gravado reports.
    if (fechado.dispositivo != gravado_.dispositivo || fechado.no != gravado_.no)
        throw ArquivoTrocado("Erro ao gravar", caminho_);
    gravado_ = fechado;
}

std::vector<Critica> LeCriticas(const std::filesystem::path& caminho) {
    const std::string conteudo = LeArquivo(caminho);
    std::vector<Critica> criticas;
    // A file shorter than the header gives no findings rather than an error.
    if (conteudo.size() < kTamanhoCabecalhoRelatorio) return criticas;
    std::string_view resto(conteudo);
    resto.remove_prefix(kTamanhoCabecalhoRelatorio);
    criticas.reserve(resto.size() / kTamanhoCritica);
    for (; resto.size() >= kTamanhoCritica; resto.remove_prefix(kTamanhoCritica))
        criticas.push_back(Critica::Le(resto.substr(0, kTamanhoCritica)));
    return criticas;
}

void ConfereLogCriticas(const std::filesystem::path& caminho, const IdentidadeArquivo& gravado) {
    if (IdentidadeDe(caminho) != gravado) throw ArquivoTrocado("Erro ao ler", caminho);
}

} // namespace quivelar
