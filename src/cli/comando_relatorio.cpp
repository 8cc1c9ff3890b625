/*
 * Serves the relatorio command by checking the options, loading the saved report through the
 * shared loading path with a terminal interaction, and then writing the requested outputs: first
 * the text listing of a critique report, then, in builds with the window, the PDF. Checks that
 * refuse the request end with a usage status before the file is read. A load or write failure ends
 * as FALHOU after its message, so the text listing may already be written when the PDF step fails.
 */
#include "cli/comando_relatorio.h"

#include "app/arquivos_relatorio.h"
#include "app/validacao_arquivo.h"
#include "base/cp1252.h"
#include "base/erro.h"
#include "cli/interacao_terminal.h"
#include "cli/saidas.h"
#include "reports/arquivo_relatorio.h"

#ifdef QUIVELAR_COM_JANELA
#include "ui/pdf.h"
#endif

namespace quivelar {

SaidaRelatorio ComandoRelatorio(const OpcoesRelatorio& opcoes, std::ostream& saida, std::ostream& erro) {
    // With neither output asked there is nothing to do, so the request is refused before the file
    // is opened.
    if (opcoes.pdf.empty() && opcoes.texto.empty()) {
        erro << "quivelar: indique o que gravar: --pdf SAIDA.pdf ou --texto SAIDA.txt.\n";
        return SaidaRelatorio::USO_INCORRETO;
    }
    // A true from PdfSemQt ends the request as a usage error; it is told whether --pdf was asked.
    if (PdfSemQt(!opcoes.pdf.empty(), "--pdf", erro)) return SaidaRelatorio::USO_INCORRETO;
    const SaidaPedida saidas[] = {{"--pdf", opcoes.pdf}, {"--texto", opcoes.texto}};
    // SaidasAceitas judges the requested outputs against the report file; a refusal is a usage
    // error too.
    if (!SaidasAceitas(opcoes.arquivo, saidas, erro)) return SaidaRelatorio::USO_INCORRETO;
    InteracaoTerminal interacao(erro, opcoes.arquivo.string());
    DadosValidacao dados;
    EstadoRelatorio estado;
    // The report is loaded only when the file is readable; each failure has already shown its
    // message through the interaction.
    if (!ArquivoEscolhidoLegivel(interacao, opcoes.arquivo) ||
        !CarregaRelatorio(interacao, opcoes.arquivo, dados, estado))
        return SaidaRelatorio::FALHOU;
    // The type is known only after loading, so a non-critique report asked for --texto is read
    // first and then refused as a usage error.
    if (!opcoes.texto.empty() && !EhCriticas(estado.tipo)) {
        erro << "quivelar: " << opcoes.arquivo.string()
             << ": --texto lista as críticas de um relatório de críticas (.cri); este arquivo não é "
                "um.\n";
        return SaidaRelatorio::USO_INCORRETO;
    }

    if (!opcoes.texto.empty()) {
        try {
            // kSaidaPadrao sends the listing to `saida` instead of a file.
            if (opcoes.texto == kSaidaPadrao)
                saida << TextoCriticas(estado.fonte, dados);
            else
                GravaTextoCriticas(opcoes.texto, estado.fonte, dados);
        } catch (const ErroSistema& e) {
            MostraErroInesperado(interacao, e.Codigo(), Utf8ParaCp1252(e.what()));
            return SaidaRelatorio::FALHOU;
        }
    }
#ifdef QUIVELAR_COM_JANELA
    if (!opcoes.pdf.empty()) {
        // GravaRelatoriosPdf returns an empty string on success, otherwise the failure text.
        if (const std::string falha = GravaRelatoriosPdf({{estado, opcoes.pdf}}, dados); !falha.empty()) {
            erro << "quivelar: " << falha << '\n';
            return SaidaRelatorio::FALHOU;
        }
    }
#endif
    return SaidaRelatorio::GRAVADO;
}

} // namespace quivelar
