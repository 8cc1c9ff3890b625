/*
 * Builds a delivery media from the validated text file and lets the person save it. ConstroiMidia
 * first checks that the file still exists with the size recorded at validation. Constroi then
 * compresses it into a temporary ZIP, whose reading also yields the checksum compared with the
 * validated one, and wraps that ZIP in a media file in the work folder. SalvaMidia moves the media
 * to the chosen destination, deleting it on cancel or failure, and asks whether to transmit. Each
 * refusal is a message box and an empty path; on success the progress goes 1, 5, 50, 85, 100 and
 * back to 0.
 */
#include "app/cria_midia.h"

#include <cstring>
#include <string>
#include <vector>

#include "base/cp1252.h"
#include "base/erro.h"
#include "media/compactacao.h"
#include "media/escrita_midia.h"
#include "media/formato_midia.h"

namespace quivelar {

namespace {

constexpr std::string_view kNomeZip = "midia.zip";
constexpr std::string_view kNomeMidia = "midia.txt";
constexpr std::string_view kErroCriar = "ERRO AO CRIAR ARQUIVO/MIDIA";
constexpr std::string_view kNaoPodeSerCriada = " Mídia não pode ser criada."_cp;

// A message box with the program's title and an OK button.
void Informa(Interacao& interacao, const std::vector<std::string>& linhas) {
    interacao.Mensagem({}, linhas, Botoes::OK);
}

void RecusaCriacao(Interacao& interacao, std::string_view motivo) {
    Informa(interacao, {std::string(kErroCriar), "", std::string(motivo)});
}

// "- erro N:text", the line that names an error.
std::string LinhaErro(const ErroSistema& erro) {
    return "- erro " + std::to_string(erro.Codigo()) + ":" + Utf8ParaCp1252(erro.what());
}

// The length of the validated file; -1 when no regular file is there.
std::intmax_t TamanhoAtual(const std::filesystem::path& arquivo) {
    std::error_code erro;
    // With an error code the check yields false instead of throwing, so a missing path and a
    // folder both give -1.
    if (!std::filesystem::is_regular_file(arquivo, erro)) return -1;
    const auto tamanho = std::filesystem::file_size(arquivo, erro);
    return erro ? -1 : static_cast<std::intmax_t>(tamanho);
}

// Steps of the building after the checks of the file that need no reading: the archive, whose reading also
// gives the checksum that tells whether the file is still the one validated, then the media.
std::filesystem::path Constroi(Sessao& sessao, ExibicaoProgresso& exibicao, std::uint64_t tamanho) {
    Interacao& interacao = sessao.interacao;
    const auto zip = sessao.pastas.temp / kNomeZip;
    const auto midia = sessao.pastas.temp / kNomeMidia;
    ProgressoMidia(exibicao, 5);
    const Compactacao compactacao = CompactaArquivo(sessao.dados.arquivo_trabalho, tamanho, zip);
    std::error_code erro;
    // A successful compression that read another length or checksum means the file changed after
    // validation. For example, a file validated at 1000 bytes that now reads 1001 gives the first
    // message, and 1000 bytes with another checksum give the second.
    if (compactacao.status == 0 &&
        (compactacao.tamanho != tamanho || compactacao.soma_controle != sessao.dados.controle.soma_arquivo)) {
        std::filesystem::remove(zip, erro);
        RecusaCriacao(interacao, compactacao.tamanho != tamanho
                                     ? "- alteração do arquivo texto após a validação não é permitida."_cp
                                     : "- o arquivo não pode ser alterado após a validação."_cp);
        return {};
    }
    ProgressoMidia(exibicao, 50);
    if (compactacao.status != 0) {
        Informa(interacao,
                {std::string("Erro na compactação do arquivo texto."_cp) + std::string(kNaoPodeSerCriada),
                 "- " + Utf8ParaCp1252(compactacao.erro)});
        return {};
    }
    // Neither check throws: a ZIP that vanished or came out empty is a refusal, and the empty one
    // is removed first.
    if (!std::filesystem::exists(zip, erro)) {
        Informa(interacao, {std::string("Erro na dll de compactação."_cp) + std::string(kNaoPodeSerCriada)});
        return {};
    }
    if (std::filesystem::file_size(zip, erro) == 0) {
        std::filesystem::remove(zip, erro);
        Informa(interacao,
                {std::string("Falha na compactação do arquivo."_cp) + std::string(kNaoPodeSerCriada)});
        return {};
    }

    CabecalhoMidia cabecalho{std::string(kVersaoFormato), sessao.dados.controle, sessao.dados.registro10,
                             sessao.dados.registro11};
    try {
        // The ZIP is removed before the error goes up to ConstroiMidia, which shows it with
        // LinhaErro.
        GravaMidia(cabecalho, zip, midia);
    } catch (const ErroSistema&) {
        std::filesystem::remove(zip, erro);
        throw;
    }
    ProgressoMidia(exibicao, 85);
    std::filesystem::remove(zip, erro);
    // GravaMidia filled these sizes into the header, which was built from a copy of controle, so
    // they are copied back into the session.
    sessao.dados.controle.tamanho_compactado = cabecalho.controle.tamanho_compactado;
    sessao.dados.controle.tamanho_midia = cabecalho.controle.tamanho_midia;
    ProgressoMidia(exibicao, 100);
    return midia;
}

} // namespace

std::filesystem::path ConstroiMidia(Sessao& sessao, ExibicaoProgresso& exibicao) {
    ProgressoMidia(exibicao, 1);
    const std::intmax_t tamanho = TamanhoAtual(sessao.dados.arquivo_trabalho);
    if (tamanho < 0) {
        RecusaCriacao(sessao.interacao, "- o arquivo texto validado não foi localizado."_cp);
        return {};
    }
    // The recorded length is a double, so the current one is converted to compare; for example,
    // 1000 validated against 1001 now is refused.
    if (static_cast<double>(tamanho) != sessao.dados.controle.tamanho_arquivo) {
        RecusaCriacao(sessao.interacao, "- alteração do arquivo texto após a validação não é permitida."_cp);
        return {};
    }
    try {
        return Constroi(sessao, exibicao, static_cast<std::uint64_t>(tamanho));
    } catch (const ErroSistema& erro) {
        Informa(sessao.interacao, {std::string(kErroCriar), LinhaErro(erro)});
    }
    return {};
}

bool GravaMidiaEm(Interacao& interacao, const std::filesystem::path& midia,
                  const std::filesystem::path& destino) {
    try {
        MoveArquivo(midia, destino);
        return true;
    } catch (const ErroSistema& erro) {
        std::error_code ignorado;
        std::filesystem::remove(midia, ignorado); // a new attempt builds it again
        Informa(interacao, {"ERRO AO GRAVAR ARQUIVO/MIDIA", LinhaErro(erro)});
        return false;
    }
}

std::filesystem::path SalvaMidia(Sessao& sessao, const std::filesystem::path& midia) {
    Interacao& interacao = sessao.interacao;
    const PedidoArquivo pedido{"Salvar como", std::string(kFiltroMidias), sessao.pastas.midias,
                               NomePropostoMidia(sessao.dados.registro10)};
    const std::filesystem::path destino = interacao.EscolheArquivoGravacao(pedido);
    // Cancelling the dialog deletes the built media, so nothing is left in the work folder.
    if (destino.empty()) {
        std::error_code ignorado;
        std::filesystem::remove(midia, ignorado);
        Informa(interacao, {std::string("OPERAÇÃO CANCELADA!"_cp)});
        return {};
    }
    if (!GravaMidiaEm(interacao, midia, destino)) return {};
    const Resposta resposta =
        interacao.Mensagem(kTituloAtencao,
                           {std::string("CRIAÇÃO DE ARQUIVO/MIDIA EFETUADA COM SUCESSO!"_cp), "",
                            std::string("- Transmitir a mídia via internet agora?"_cp)},
                           Botoes::SIM_NAO);
    // The destination is returned only when the person chooses to transmit now; CriaMidia hands it
    // on as the path to transmit.
    return resposta == Resposta::SIM ? destino : std::filesystem::path();
}

std::filesystem::path CriaMidia(Sessao& sessao, ExibicaoProgresso& exibicao) {
    std::filesystem::path transmitir;
    if (const auto midia = ConstroiMidia(sessao, exibicao); !midia.empty())
        transmitir = SalvaMidia(sessao, midia);
    // Reset on every path, whether a media was built or not.
    ProgressoMidia(exibicao, 0);
    return transmitir;
}

} // namespace quivelar
