#include "app/recibo_midia.h"

#include <string>

#include "app/cria_midia.h"
#include "app/escolha_arquivo.h"
#include "app/validacao_arquivo.h"
#include "base/cp1252.h"
#include "base/erro.h"
#include "media/descompactacao.h"
#include "media/integridade.h"
#include "validation/framework/validacao.h"

namespace quivelar {

namespace {

// The folder of the work folder where a media's text is unpacked, apart from the work files.
constexpr std::string_view kPastaExtracao = "extraido";

void MostraErro(Interacao& interacao, const ErroSistema& erro) {
    MostraErroInesperado(interacao, erro.Codigo(), Utf8ParaCp1252(erro.what()));
}

void AvisaCorrompida(Interacao& interacao) {
    Avisa(interacao,
          {"ARQUIVO CORROMPIDO", "",
           std::string("- o arquivo selecionado não é uma midia válida criada pelo Quivelar."_cp)});
}

// An archive that does not unpack, in a file long enough to be a media whose sum no longer agrees, is a media
// changed after it was made: a changed byte in its archive is reported as one in its header is. Leaves the
// session as it was.
bool AvisaSeAlterada(Interacao& interacao, const std::filesystem::path& midia) {
    std::error_code erro;
    const auto tamanho = std::filesystem::file_size(midia, erro);
    if (erro || !CabeMidia(tamanho)) return false;
    try {
        if (ConfereIntegridade(midia, [](int) {})) return false;
    } catch (const ErroSistema&) {
        return false; // unreadable: the opening's own message says so
    }
    AvisaCorrompida(interacao);
    return true;
}

} // namespace

std::filesystem::path EscolheMidia(Sessao& sessao) {
    return EscolheArquivoNaPasta(sessao.interacao, kFiltroMidias, sessao.pastas.midias);
}

bool CarregaRecibo(Sessao& sessao, const std::filesystem::path& texto) {
    if (texto.empty()) return false;
    try {
        const auto geracao = GeracaoDoArquivo(sessao.interacao, texto);
        if (!geracao) return false;
        // A run that ended early, after its message, still counts: the extract shows what it gathered.
        auto ambiente = sessao.Ambiente();
        (void)ValidaArquivo(ambiente, sessao.dados, *geracao, texto);
    } catch (const ErroSistema& erro) {
        MostraErro(sessao.interacao, erro);
        return false;
    }
    sessao.progresso.Processando(0, Processo::OCIOSO);
    return true;
}

bool VerificaMidia(Sessao& sessao, const std::filesystem::path& midia) {
    sessao.progresso.Processando(1, Processo::INTEGRIDADE);
    std::optional<CabecalhoMidia> cabecalho;
    try {
        cabecalho = ConfereIntegridade(midia, [&](int porcentagem) {
            sessao.progresso.Processando(porcentagem, Processo::INTEGRIDADE);
        });
    } catch (const ErroSistema& erro) {
        sessao.progresso.Processando(0, Processo::INTEGRIDADE);
        MostraErro(sessao.interacao, erro);
        return false;
    }
    if (!cabecalho) {
        AvisaCorrompida(sessao.interacao);
        sessao.progresso.Processando(0, Processo::INTEGRIDADE);
        return false;
    }
    sessao.dados.controle = cabecalho->controle;
    sessao.dados.registro10 = cabecalho->registro10;
    sessao.dados.registro11 = cabecalho->registro11;
    sessao.progresso.Processando(0, Processo::INTEGRIDADE);
    return true;
}

bool RevalidaMidia(Sessao& sessao, const std::filesystem::path& midia) {
    const Descompactacao descompactacao = DescompactaMidia(midia, sessao.pastas.temp / kPastaExtracao);
    if (descompactacao.status == kFalhaDescompactacao && AvisaSeAlterada(sessao.interacao, midia))
        return false;
    if (descompactacao.status != kMidiaExtraida) {
        sessao.interacao.Mensagem({},
                                  {std::string("Problema na abertura da mídia."_cp),
                                   "Retorno: " + std::to_string(descompactacao.status)},
                                  Botoes::OK);
        return false;
    }
    const std::filesystem::path& texto = descompactacao.extraidos.front();
    sessao.progresso.DefineArquivoTexto(Utf8ParaCp1252(midia.string()));
    const bool validado = CarregaRecibo(sessao, texto);
    std::error_code ignorado;
    std::filesystem::remove(texto, ignorado); // the data of the extract are in the session now
    return validado;
}

bool AbreReciboMidia(Sessao& sessao, const std::filesystem::path& midia, const MostraRelatorio& mostra) {
    if (!RevalidaMidia(sessao, midia)) return false;
    sessao.dados.arquivo_trabalho = midia;
    if (!VerificaMidia(sessao, midia)) return false;
    PreparaRelatorioAtual(sessao, TipoRelatorio::EXTRATO);
    mostra(sessao);
    return true;
}

} // namespace quivelar
