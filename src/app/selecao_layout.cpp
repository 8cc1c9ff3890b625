/*
 * Reads the first record's fixed fields from the start of a text file and chooses the layout
 * generation from them, or refuses the file with the message that says why. It also checks file
 * names against a set of allowed characters.
 */
#include "app/selecao_layout.h"

#include "base/arquivo.h"
#include "base/cp1252.h"
#include "base/erro.h"
#include "validation/framework/mensagens.h"

namespace quivelar {

bool NomeArquivoValido(std::string_view nome) {
    // Each character is upper-cased before the lookup, so lower-case letters pass and a space
    // fails. An empty name gives true.
    constexpr std::string_view kPermitidos = "ABCDEFGHIJKLMNOPQRSTUVXZWY1234567890-_*.:;\\/!@#$%&()[]=|<>";
    for (char c : nome)
        if (kPermitidos.find(Maiuscula(c)) == std::string_view::npos) return false;
    return true;
}

CamposIniciais LeCamposIniciais(const std::filesystem::path& arquivo) {
    // Positions are 1-based and clipped to what was read. In a 110-byte file, parte(108, 8) gives
    // 3 bytes and parte(124, 1) gives an empty string.
    const std::string inicio = LeInicio(arquivo, 124);
    const std::string_view bytes(inicio);
    auto parte = [&](std::size_t posicao, std::size_t largura) {
        return std::string(posicao - 1 < bytes.size() ? bytes.substr(posicao - 1, largura)
                                                      : std::string_view{});
    };
    return {parte(1, 2), parte(108, 8), parte(124, 1)};
}

std::optional<Geracao> EscolheGeracao(Interacao& interacao, const CamposIniciais& campos) {
    if (campos.tipo_registro != "10") {
        Avisa(interacao,
              {std::string(msg::kCanceladaArquivoInvalido), "", std::string(msg::kPrimeiroRegistroTipo10),
               std::string("- O arquivo não está de acordo com AnexoVI-RICMS/TV."_cp)});
        return std::nullopt;
    }
    // The dates are AAAAMMDD strings compared as text, which orders them as dates when all eight
    // digits are present.
    const std::string_view d = campos.data_inicial;
    const std::string_view aaaa = d.substr(0, 4);
    const std::string_view aaaamm = d.substr(0, 6);
    // An empty code field becomes ' ' and falls to the default message.
    const char codigo = campos.codigo_convenio.empty() ? ' ' : campos.codigo_convenio[0];
    switch (codigo) {
    case '1':
        // For example, "20030115" is refused with code 1, while "20021231" itself is still
        // accepted.
        if (d > "20021231") {
            Avisa(
                interacao,
                {std::string(msg::kCanceladaPeriodoInvalido), "",
                 std::string(
                     "   O período de referência não é válido para o código de identificação de estrutura "_cp
                     "do convênio."_cp),
                 std::string(
                     "   - Informar código 2 ou superior no campo 10 do registro 10 para fatos geradores "_cp
                     "ocorridos a partir de 01/01/2003."_cp)});
            return std::nullopt;
        }
        return Geracao::G1;
    case '2':
        // With code 2, "20031130" gives G2, "20050331" gives G3, and "200504" onward is refused.
        if (aaaa < "2004") return Geracao::G2;
        if (aaaamm < "200504") return Geracao::G3;
        Avisa(interacao, {std::string(msg::kCanceladaArquivoInvalido), "",
                          "   Tipo de layout utilizado no arquivo texto: ",
                          std::string("   - O Código da Identificação do Convênio deve ser '3'."_cp)});
        return std::nullopt;
    case '3':
        // With code 3, any period before 2005 gives G3, and 2005 onward gives G4.
        return aaaa < "2005" ? Geracao::G3 : Geracao::G4;
    default:
        break;
    }
    // A control character is shown as a space so that the quoted code stays printable.
    const char mostrado = static_cast<unsigned char>(codigo) < 32 ? ' ' : codigo;
    Avisa(interacao,
          {std::string(msg::kCanceladaArquivoInvalido), "",
           std::string("   Não foi possivel identificar o tipo de layout utilizado no arquivo texto: "_cp),
           std::string("   - Código da Identificação do Convênio ('"_cp) + mostrado +
               std::string("') inválido (veja subitem"_cp),
           "     9.1.1 do AnexoVI-RICMS/TV).",
           std::string("   - O campo deve conter '1', para layout definido pelo Convênio 31/99,"_cp),
           std::string("     ou '2', para layout definido pelo Convênio 69/02 ou 142/02,"_cp),
           std::string("     ou '3', para layout definido pelo Convênio 76/03."_cp)});
    return std::nullopt;
}

} // namespace quivelar
