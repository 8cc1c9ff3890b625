#include "transmission/transmite_midia.h"

#include <string>

#include "app/escolha_arquivo.h"
#include "app/recibo_midia.h"
#include "app/validacao_arquivo.h"
#include "base/cp1252.h"
#include "base/erro.h"
#include "base/identidade_arquivo.h"
#include "media/remessa_midia.h"
#include "reports/formato.h"

namespace quivelar {

namespace {

// A field of the control header at its width, blank-filled as the header keeps it.
std::string NaLargura(std::string texto, std::size_t largura) {
    texto.resize(largura, ' ');
    return texto;
}

// The confirmation: whose file, which period, the receipt of the validation and, for a media sent before,
// where, when and under which protocol.
std::vector<std::string> TextoConfirmacao(const DadosValidacao& dados) {
    const Registro& r10 = dados.registro10;
    const CabecalhoControle& controle = dados.controle;
    std::vector<std::string> linhas = {
        std::string("TRANSMISSÃO DE ARQUIVO VIA INTERNET"_cp),
        "",
        std::string("- Razão Social : "_cp) + MaiusculasCp1252(r10.Campo(31, 35)),
        std::string("- Município : "_cp) + std::string(SemBrancos(r10.Campo(66, 30))) + "/" +
            std::string(r10.Campo(96, 2)),
        "- Inscr. Estadual : " + std::string(r10.Campo(17, 14)),
        "- Inscr. CNPJ : " + FormataCNPJ(r10.Campo(3, 14)),
        std::string("- Referência : "_cp) + DataComBarras(r10.Campo(108, 8)) + " a " +
            DataComBarras(r10.Campo(116, 8)),
        "- Recibo / Protocolo : " + NaLargura(controle.recibo_sintegra, 4) + " / " +
            NaLargura(controle.protocolo_sintegra, 6),
    };
    const bool reenvio = controle.situacao_remessa == kRemessaTransmitida;
    if (reenvio) {
        const std::string data_hora = NaLargura(controle.data_hora_remessa, 19);
        linhas.push_back("");
        linhas.push_back("Midia transmitida via internet para " + NaLargura(controle.destino_remessa, 2) +
                         " em " + data_hora.substr(0, 10));
        linhas.push_back(std::string(" às "_cp) + data_hora.substr(11, 8) +
                         std::string(" (protocolo nº "_cp) +
                         std::string(SemBrancos(controle.protocolo_remessa)) + " )");
    }
    linhas.push_back("");
    linhas.push_back(reenvio ? "REENVIAR ARQUIVO PARA O ESTADO DO TARVENA?"
                             : "ENVIAR ARQUIVO PARA O ESTADO DO TARVENA?");
    return linhas;
}

// Whether the media is still the file checked: the same file, of the same length, not written since.
bool MesmoArquivo(const std::filesystem::path& midia, const IdentidadeArquivo& inicio) {
    try {
        return IdentidadeDe(midia) == inicio;
    } catch (const ErroSistema&) {
        return false;
    }
}

// The transmission written into the media: its control header and sum rewritten. False when the media cannot
// be written; an error other than the file's own protection is shown.
bool GravaRemessa(Sessao& sessao, const std::filesystem::path& midia) {
    if (!VerificaGravacao(sessao.interacao, midia)) return false;
    try {
        GravaRemessaMidia(midia, sessao.dados.controle);
        return true;
    } catch (const ErroSistema& erro) {
        MostraErroInesperado(sessao.interacao, erro.Codigo(), Utf8ParaCp1252(erro.what()));
        return false;
    }
}

// The receipt of the media sent: its text unpacked and validated again, with the control header of the
// transmission (which a media that could not be written does not hold), shown as its extract. An error is
// shown and ends only the receipt: the media was sent.
void MostraRecibo(Sessao& sessao, const MeiosTransmissao& meios, const MidiaEnviada& enviada) {
    const CabecalhoControle controle = sessao.dados.controle;
    try {
        if (!RevalidaMidia(sessao, enviada.caminho)) return;
        sessao.dados.controle = controle;
        sessao.dados.arquivo_trabalho = enviada.caminho;
        PreparaRelatorioAtual(sessao, TipoRelatorio::EXTRATO);
    } catch (const ErroSistema& erro) {
        MostraErroInesperado(sessao.interacao, erro.Codigo(), Utf8ParaCp1252(erro.what()));
        return;
    }
    meios.mostra(sessao);
}

// `RegistraProtocolo`: the protocol told and recorded in the media, and the receipt offered.
void RegistraProtocolo(Sessao& sessao, const MeiosTransmissao& meios, const MidiaEnviada& enviada) {
    std::vector<std::string> linhas = {"ARQUIVO ENVIADO COM SUCESSO", "",
                                       std::string("PROTOCOLO Nº "_cp) +
                                           std::string(SemBrancos(enviada.protocolo))};
    if (!GravaRemessa(sessao, enviada.caminho)) {
        linhas.insert(
            linhas.end(),
            {"",
             std::string("- O arquivo enviado é somente para leitura, não tendo sido possível gravar as"_cp),
             std::string("  informações referentes à transmissão."_cp),
             std::string(
                 "- Imprima agora o recibo de envio via Internet ou anote o número do protocolo."_cp)});
    }
    linhas.insert(linhas.end(), {"", std::string("ABRIR AGORA O RECIBO DE TRANSMISSÃO DO ARQUIVO?"_cp)});
    if (meios.pergunta(PerguntaTransmissao::ABRIR_RECIBO, linhas) == Resposta::SIM)
        MostraRecibo(sessao, meios, enviada);
}

} // namespace

Pergunta PerguntaPorMensagem(Interacao& interacao) {
    return [&interacao](PerguntaTransmissao, const std::vector<std::string>& linhas) {
        return interacao.Mensagem(kTituloAtencao, linhas, Botoes::SIM_NAO);
    };
}

std::optional<MidiaEnviada> TransmiteMidia(Sessao& sessao, const MeiosTransmissao& meios,
                                           const std::filesystem::path& midia) {
    LimpaDadosValidacao(sessao.dados);
    sessao.nome_midia = "/" + Utf8ParaCp1252(midia.filename().string());
    const IdentidadeArquivo inicio = IdentidadeDe(midia);
    std::optional<MidiaEnviada> enviada;
    if (VerificaMidia(sessao, midia) &&
        meios.pergunta(PerguntaTransmissao::ENVIAR, TextoConfirmacao(sessao.dados)) == Resposta::SIM) {
        if (!MesmoArquivo(midia, inicio)) {
            Avisa(sessao.interacao,
                  {"          ARQUIVO ALTERADO", "", std::string("- O arquivo não é o mesmo do início"_cp),
                   "  do processo."});
        } else {
            sessao.progresso.Processando(1, Processo::TRANSMISSAO);
            enviada = ArquivoEnviar(sessao, meios.conexao, meios.ambiente, midia, sessao.dados.controle,
                                    meios.aleatorio);
            if (enviada) {
                sessao.dados.arquivo_trabalho = enviada->caminho;
                RegistraProtocolo(sessao, meios, *enviada);
            }
        }
    }
    sessao.progresso.Processando(0, Processo::OCIOSO);
    return enviada;
}

} // namespace quivelar
