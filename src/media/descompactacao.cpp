#include "media/descompactacao.h"

#include <sys/stat.h>
#include <zip.h>

#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "base/arquivo.h"
#include "base/erro.h"
#include "media/formato_midia.h"

namespace quivelar {

namespace {

struct FechaZip {
    void operator()(zip_t* zip) const { zip_discard(zip); }
};
using Zip = std::unique_ptr<zip_t, FechaZip>;

struct FechaEntrada {
    void operator()(zip_file_t* entrada) const { zip_fclose(entrada); }
};

// The archive held by the bytes [inicio, inicio + tamanho) of `arquivo`; none when they hold no archive.
Zip AbreZip(const std::filesystem::path& arquivo, zip_uint64_t inicio, zip_int64_t tamanho) {
    zip_error_t erro;
    zip_error_init(&erro);
    zip_source_t* fonte = zip_source_file_create(arquivo.c_str(), inicio, tamanho, &erro);
    zip_t* zip = fonte ? zip_open_from_source(fonte, ZIP_RDONLY, &erro) : nullptr;
    if (fonte && !zip) zip_source_free(fonte);
    zip_error_fini(&erro);
    return Zip(zip);
}

// The most the extracted text may grow to: the length the media's header declares for it, when it is one.
std::uint64_t LimiteDaMidia(const std::filesystem::path& midia) {
    try {
        const double declarado =
            CabecalhoMidia::Le(LeInicio(midia, kTamanhoPrefixoMidia)).controle.tamanho_arquivo;
        if (std::isfinite(declarado) && declarado > 0 && declarado < static_cast<double>(kLimiteExtracao))
            return static_cast<std::uint64_t>(declarado);
    } catch (const std::exception&) {
        // No header to read: the archive fails to open after it, or the general bound holds.
    }
    return kLimiteExtracao;
}

// The name of an entry without its folders ("/" or "\" separated); none when the name is absolute (from the
// root or a drive) or has a ".." part. An entry of a folder has an empty name.
std::optional<std::string> NomeSeguro(std::string_view nome) {
    if (nome.empty() || nome[0] == '/' || nome[0] == '\\' || (nome.size() > 1 && nome[1] == ':'))
        return std::nullopt;
    std::string_view resto = nome;
    std::string_view parte;
    for (;;) {
        const auto separador = resto.find_first_of("/\\");
        parte = resto.substr(0, separador);
        if (parte == "..") return std::nullopt;
        if (separador == std::string_view::npos) break;
        resto.remove_prefix(separador + 1);
    }
    if (parte == ".") return std::nullopt;
    return std::string(parte);
}

bool EhLink(zip_t* zip, zip_uint64_t indice) {
    zip_uint8_t sistema = 0;
    zip_uint32_t atributos = 0;
    if (zip_file_get_external_attributes(zip, indice, 0, &sistema, &atributos) != 0) return false;
    return sistema == ZIP_OPSYS_UNIX && S_ISLNK(atributos >> 16);
}

// Copies the entry into `destino`, whole or not at all.
std::int32_t ExtraiEntrada(zip_t* zip, zip_uint64_t indice, const std::filesystem::path& destino,
                           std::uint64_t limite) {
    const std::unique_ptr<zip_file_t, FechaEntrada> entrada(zip_fopen_index(zip, indice, 0));
    if (!entrada) return kFalhaDescompactacao;
    try {
        GravacaoAtomica gravacao(destino);
        std::string bloco(std::size_t{1} << 20, '\0');
        std::uint64_t total = 0;
        for (;;) {
            const zip_int64_t n = zip_fread(entrada.get(), bloco.data(), bloco.size());
            if (n < 0) return kFalhaDescompactacao;
            if (n == 0) break;
            total += static_cast<std::uint64_t>(n);
            if (total > limite) return kEntradaRecusada;
            gravacao.Escreve(std::string_view(bloco.data(), static_cast<std::size_t>(n)));
        }
        gravacao.Conclui();
    } catch (const ErroSistema&) {
        return kFalhaDescompactacao;
    }
    return kMidiaExtraida;
}

Descompactacao Extrai(zip_t* zip, const std::filesystem::path& midia, const std::filesystem::path& pasta) {
    const zip_int64_t entradas = zip_get_num_entries(zip, 0);
    std::optional<zip_uint64_t> escolhida;
    std::string nome_escolhido;
    for (zip_int64_t i = 0; i < entradas; ++i) {
        const auto indice = static_cast<zip_uint64_t>(i);
        const char* nome = zip_get_name(zip, indice, ZIP_FL_ENC_RAW);
        if (!nome) return {kFalhaDescompactacao, {}};
        const auto seguro = NomeSeguro(nome);
        if (!seguro || EhLink(zip, indice)) return {kEntradaRecusada, {}};
        if (!escolhida && !seguro->empty()) {
            escolhida = indice;
            nome_escolhido = *seguro;
        }
    }
    if (!escolhida) return {kEntradaRecusada, {}};

    std::error_code erro;
    std::filesystem::create_directory(pasta, erro);
    const auto destino = pasta / nome_escolhido;
    const std::int32_t status = ExtraiEntrada(zip, *escolhida, destino, LimiteDaMidia(midia));
    if (status != kMidiaExtraida) return {status, {}};
    return {status, {destino}};
}

} // namespace

Descompactacao DescompactaMidia(const std::filesystem::path& midia,
                                const std::filesystem::path& pasta_destino) {
    struct stat info {};
    if (::stat(midia.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return {kFalhaDescompactacao, {}};
    const auto tamanho = static_cast<std::uint64_t>(info.st_size);
    if (tamanho > kTamanhoPrefixoMidia + kTamanhoSomaMidia) {
        const auto arquivo = static_cast<zip_int64_t>(tamanho - kTamanhoPrefixoMidia - kTamanhoSomaMidia);
        if (const Zip zip = AbreZip(midia, kTamanhoPrefixoMidia, arquivo))
            return Extrai(zip.get(), midia, pasta_destino);
    }
    if (AbreZip(midia, 0, -1)) return {kZipSemCabecalho, {}};
    return {kFalhaDescompactacao, {}};
}

} // namespace quivelar
