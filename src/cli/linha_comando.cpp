/*
 * Declares the program's command line with CLI11. One subcommand is required, and each subcommand
 * parses its options into its own options struct. After parsing, the matching command runs with
 * the standard streams. Help and version requests exit through CLI11's own handling, and other
 * parse errors end as usage errors. The exit status is the command's, unless flushing standard
 * output fails, which turns the run into CANCELADO.
 */
#include "cli/linha_comando.h"

#include <CLI/CLI.hpp>
#include <cerrno>
#include <cstring>
#include <iostream>
#include <map>
#include <string>

#include "base/relogio.h"
#include "cli/comando_conexao.h"
#include "cli/comando_midia.h"
#include "cli/comando_recibo.h"
#include "cli/comando_relatorio.h"
#include "cli/comando_transmitir.h"
#include "cli/comando_validar.h"
#include "cli/janela.h"
#include "cli/lote.h"
#include "cli/textos_linha_comando.h"

namespace quivelar {

int ExecutaLinhaComando(int argc, char** argv) {
    CLI::App app{
        "Quivelar: validação, relatórios, mídia e transmissão do arquivo magnético do Convênio ICMS 57/95 "
        "(UF TV).\nSem argumentos, abre a janela principal.",
        "quivelar"};
    PreparaTextos(app);
    // Exactly one subcommand must be given; none, or two, is a parse error.
    app.require_subcommand(1);

    // The date a command's validation takes for today, so that an archived file is judged as in its time.
    const auto data_referencia = [](CLI::App* comando, std::string& data) {
        comando
            ->add_option("--data-referencia", data,
                         "Valida como se hoje fosse esta data (AAAAMMDD), para conferir um arquivo antigo "
                         "(padrão: a data do relógio)")
            ->check(CLI::Validator(
                [](const std::string& texto) {
                    // By CLI11's rule, an empty string accepts the value and any other text is the
                    // error message.
                    return LeDataAAAAMMDD(texto) ? std::string() : "data " + texto + " inválida";
                },
                "AAAAMMDD"))
            ->option_text("AAAAMMDD");
    };

    OpcoesValidar validar;
    auto* cmd_validar = app.add_subcommand(
        "validar", "Valida um arquivo texto e lista suas críticas; com vários arquivos ou uma pasta, valida "
                   "cada um à parte e imprime uma linha por arquivo.");
    // The positional accepts several values; each is a file, a folder or "-".
    cmd_validar
        ->add_option("ARQUIVO", validar.arquivos,
                     "Arquivos texto a validar, ou pastas (os arquivos nelas); - lê a entrada padrão")
        ->required()
        ->option_text("...");
    cmd_validar->add_flag("--json", validar.json,
                          "Imprime o resultado como JSON, um documento por linha (por arquivo)");
    // -j accepts 1 to 1024; leaving it out keeps tarefas at 0, which the batch takes as one per
    // core.
    cmd_validar
        ->add_option("-j,--jobs", validar.tarefas, "Validações ao mesmo tempo (padrão: uma por núcleo)")
        ->check(CLI::Range(1U, 1024U))
        ->option_text("N");
    cmd_validar->add_option("--resumo", validar.resumo_pdf, "Grava o resumo da validação neste arquivo PDF");
    cmd_validar->add_option("--criticas", validar.criticas_pdf,
                            "Grava o relatório de críticas neste arquivo PDF");
    const std::map<std::string, SelecaoCriticas> selecoes = {{"todas", SelecaoCriticas::TODAS},
                                                             {"rejeicoes", SelecaoCriticas::REJEICOES},
                                                             {"advertencias", SelecaoCriticas::ADVERTENCIAS}};
    // --selecao takes one of the three words in any case and maps it to the enum; it needs
    // --criticas because the selection only shapes the critique report.
    cmd_validar->add_option("--selecao", validar.selecao, "Críticas do relatório (padrão: todas)")
        ->transform(CLI::CheckedTransformer(selecoes, CLI::ignore_case))
        ->option_text("todas|rejeicoes|advertencias")
        ->needs("--criticas");
    cmd_validar->add_option("--cfop", validar.cfop_pdf, "Grava o relatório de CFOP neste arquivo PDF");
    cmd_validar->add_option("--gia", validar.gia_pdf,
                            "Grava o resumo da GIA neste arquivo PDF, uma página por mês do período");
    data_referencia(cmd_validar, validar.data_referencia);

    OpcoesRelatorio relatorio;
    auto* cmd_relatorio = app.add_subcommand(
        "relatorio", "Abre um arquivo de relatório salvo (.res, .cri, .rec) e o grava em PDF ou em texto.");
    cmd_relatorio->add_option("ARQUIVO", relatorio.arquivo, "Arquivo de relatório a abrir")->required();
    cmd_relatorio->add_option("--pdf", relatorio.pdf, "Grava o relatório neste arquivo PDF");
    cmd_relatorio->add_option("--texto", relatorio.texto,
                              "Grava a lista de críticas de um .cri neste arquivo texto (-: a saída padrão)");

    OpcoesMidia midia;
    auto* cmd_midia = app.add_subcommand(
        "midia",
        "Valida um arquivo texto e, sem rejeições, gera a sua mídia (.amd); imprime o caminho da mídia.");
    cmd_midia->add_option("ARQUIVO", midia.arquivo, "Arquivo texto a validar")->required();
    cmd_midia->add_option("--saida", midia.saida,
                          "Grava a mídia neste arquivo (padrão: o nome proposto, na pasta Midias)");
    data_referencia(cmd_midia, midia.data_referencia);

    OpcoesRecibo recibo;
    auto* cmd_recibo = app.add_subcommand(
        "recibo", "Abre uma mídia (.amd), valida de novo o seu arquivo, confere a sua integridade e mostra o "
                  "resultado e a situação de entrega do seu extrato.");
    cmd_recibo->add_option("MIDIA", recibo.midia, "Mídia a abrir")->required();
    cmd_recibo->add_option("--pdf", recibo.pdf, "Grava o extrato da mídia neste arquivo PDF");
    data_referencia(cmd_recibo, recibo.data_referencia);

    OpcoesTransmitir transmitir;
    auto* cmd_transmitir = app.add_subcommand(
        "transmitir", "Confere uma mídia (.amd) e a envia ao servidor do Estado (transmissao.ini ou "
                      "QUIVELAR_SFTP_*); grava nela o protocolo e imprime o número do protocolo e o novo "
                      "caminho da mídia.");
    cmd_transmitir->add_option("MIDIA", transmitir.midia, "Mídia a transmitir")->required();
    cmd_transmitir->add_flag("--sim", transmitir.sim, "Confirma o envio sem perguntar");
    cmd_transmitir->add_option("--recibo", transmitir.recibo,
                               "Depois do envio, grava o recibo (extrato da mídia) neste arquivo PDF");

    auto* cmd_conexao = app.add_subcommand(
        "testar-conexao",
        "Conecta ao servidor do Estado (transmissao.ini ou QUIVELAR_SFTP_*) e diz se ele ainda "
        "aceita esta versão do programa.");

    // The file of abrir is optional; left out, an empty path reaches AbreJanela.
    std::filesystem::path abrir;
    auto* cmd_abrir = app.add_subcommand(
        "abrir",
        "Abre a janela principal e nela o arquivo, quando dado: uma mídia (.amd) ou um relatório (.res, "
        ".cri, .rec).");
    cmd_abrir->add_option("ARQUIVO", abrir, "Mídia ou relatório a abrir");

    // Every subcommand and its help flag are placed under the headings the help text shows.
    for (CLI::App* comando : app.get_subcommands([](CLI::App*) { return true; })) {
        comando->group("Comandos");
        comando->get_help_ptr()->group("Opções");
    }

    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp& e) {
        return app.exit(e);
    } catch (const CLI::CallForVersion& e) {
        return app.exit(e);
    } catch (const CLI::ParseError& e) {
        (void)app.exit(e);
        return static_cast<int>(CodigoSaida::USO_INCORRETO);
    }

    // The status starts as a usage error, and the check for the subcommand that was parsed
    // replaces it.
    int status = static_cast<int>(CodigoSaida::USO_INCORRETO);
    // When PedeLote says the arguments ask for a batch they go to ComandoValidarLote; otherwise
    // the single file, which may be "-", goes to ComandoValidar.
    if (cmd_validar->parsed())
        status = static_cast<int>(
            PedeLote(validar) ? ComandoValidarLote(validar, std::cout, std::cerr)
                              : ComandoValidar(validar, validar.arquivos.front(), std::cout, std::cerr));
    if (cmd_relatorio->parsed()) status = static_cast<int>(ComandoRelatorio(relatorio, std::cout, std::cerr));
    if (cmd_midia->parsed()) status = static_cast<int>(ComandoMidia(midia, std::cout, std::cerr));
    if (cmd_recibo->parsed()) status = static_cast<int>(ComandoRecibo(recibo, std::cout, std::cerr));
    if (cmd_transmitir->parsed())
        status = static_cast<int>(ComandoTransmitir(transmitir, std::cin, std::cout, std::cerr));
    // argv[0] is passed on so that the window gets the program's name in its own argument list.
    if (cmd_abrir->parsed()) status = AbreJanela(argv[0], abrir, std::cerr);
    if (cmd_conexao->parsed()) status = static_cast<int>(ComandoTestarConexao(std::cout));
    // What a command prints is its result: a listing cut short (a full disk under the standard output) is
    // none.
    if (!std::cout.flush()) {
        // errno is saved at once, before writing to cerr can change it.
        const int codigo = errno;
        std::cerr << "quivelar: não foi possível gravar a saída padrão: " << std::strerror(codigo) << '\n';
        return static_cast<int>(CodigoSaida::CANCELADO);
    }
    return status;
}

} // namespace quivelar
