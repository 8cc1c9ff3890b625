/*
 * Runs the validation command for one chosen text file. The file's name is checked first, then the
 * fields at its start pick a layout generation, and only then does the validation run with the
 * session's environment and data. A system error thrown along the way becomes an "ERRO INESPERADO"
 * message instead of leaving the command. The progress display is set back to idle after a
 * finished validation, a refusal or a caught error.
 */
#include "app/validacao_arquivo.h"

#include "app/selecao_layout.h"
#include "base/cp1252.h"
#include "base/erro.h"
#include "validation/framework/mensagens.h"
#include "validation/framework/validacao.h"

namespace quivelar {

std::optional<Geracao> GeracaoDoArquivo(Interacao& interacao, const std::filesystem::path& arquivo) {
    return EscolheGeracao(interacao, LeCamposIniciais(arquivo));
}

bool ArquivoEscolhidoLegivel(Interacao& interacao, const std::filesystem::path& arquivo) {
    std::error_code erro;
    // The error_code overload keeps a missing or unreachable path from throwing. It leaves a
    // status that is_regular_file and exists can test instead.
    const auto estado = std::filesystem::status(arquivo, erro);
    if (std::filesystem::is_regular_file(estado)) return true;
    // Something exists but is not a regular file, for example a folder, a device or a pipe.
    if (std::filesystem::exists(estado))
        Avisa(interacao, {std::string("   ARQUIVO INVÁLIDO"_cp), "",
                          std::string("- O caminho selecionado não é um arquivo comum (é uma pasta,"_cp),
                          std::string("  um dispositivo ou um canal de comunicação)."_cp)});
    else
        Avisa(interacao, {std::string("   ARQUIVO NÃO ENCONTRADO"_cp), "",
                          std::string("- Não foi possível localizar o arquivo"_cp), "  selecionado."});
    return false;
}

std::vector<std::string> LinhasErroInesperado(int codigo, std::string_view texto) {
    return {"   ERRO INESPERADO ", "",
            "- Erro (" + std::to_string(codigo) + "): " + std::string(texto) + "."};
}

void MostraErroInesperado(Interacao& interacao, int codigo, std::string_view texto) {
    Avisa(interacao, LinhasErroInesperado(codigo, texto));
}

bool ValidaArquivoTexto(Sessao& sessao, const std::filesystem::path& arquivo) {
    // This is cleared before any check, so a file refused by name or layout leaves it false rather
    // than as the previous validation set it.
    sessao.dados.cpf_repetido = false;
    bool concluida = false;
    try {
        // Only the last component of the path is checked, so the folders above it may have any
        // character.
        if (!NomeArquivoValido(arquivo.filename().string())) {
            Avisa(sessao.interacao,
                  {std::string(msg::kCanceladaNomeInvalido), "",
                   std::string(
                       "- O nome do arquivo não pode ter acentuação, caracteres especiais ou brancos."_cp)});
        } else if (const auto geracao = GeracaoDoArquivo(sessao.interacao, arquivo)) {
            // The progress display takes the file's path in Windows-1252, the same encoding the
            // session keeps for text paths.
            sessao.progresso.DefineArquivoTexto(Utf8ParaCp1252(arquivo.string()));
            auto ambiente = sessao.Ambiente();
            concluida = ValidaArquivo(ambiente, sessao.dados, *geracao, arquivo);
        }
    } catch (const ErroSistema& erro) {
        MostraErroInesperado(sessao.interacao, erro.Codigo(), Utf8ParaCp1252(erro.what()));
    }
    sessao.progresso.Processando(0, Processo::OCIOSO);
    return concluida;
}

} // namespace quivelar
