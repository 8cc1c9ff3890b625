/*
 * Reads, writes and fetches the server configuration, a record of fixed-width fields.
 * LeConfigServidor and GravaConfigServidor walk the same fields in the same order with the same
 * widths, so a change to one must be made in both. AbreArquivoConfiguracao downloads the remote
 * file to a local copy, reads its first kTamanhoConfigServidor bytes, deletes the copy and parses
 * it. A missing or short remote file yields ConfigServidorPadrao instead.
 */
#include "transmission/config_servidor.h"

#include <exception>
#include <stdexcept>

#include "base/arquivo.h"
#include "base/binario.h"
#include "base/cp1252.h"

namespace quivelar {

namespace {

// Field widths in bytes, shared by the reader and the writer.
constexpr std::size_t kVersaoPrograma = 3;
constexpr std::size_t kVersaoMidia = 5;
constexpr std::size_t kMensagem = 200;
constexpr std::size_t kPasta = 200;

constexpr std::string_view kNovaVersao =
    "Já existe nova versão (0.5) do programa Quivelar disponível. Obtenha-a na página do programa ou pelo "_cp
    "e-mail de atendimento da Secretaria da Fazenda do Tarvena."_cp;
constexpr std::string_view kContinuar = " Continuar a transmissão?"_cp;

// Messages pass through SemBrancos, but version fields are kept at full width; this is why the
// defaults carry trailing blanks, as in "01 ".
std::string Mensagem(LeitorBinario& leitor) {
    return std::string(SemBrancos(leitor.Texto(kMensagem)));
}

// Minimum version, its message, maximum version, its message: GravaVersoesMidia writes the same
// order.
VersoesMidia LeVersoesMidia(LeitorBinario& leitor) {
    VersoesMidia v;
    v.minima = leitor.Texto(kVersaoMidia);
    v.mensagem_antiga = Mensagem(leitor);
    v.maxima = leitor.Texto(kVersaoMidia);
    v.mensagem_desconhecida = Mensagem(leitor);
    return v;
}

void GravaVersoesMidia(EscritorBinario& escritor, const VersoesMidia& v) {
    escritor.Texto(v.minima, kVersaoMidia);
    escritor.Texto(v.mensagem_antiga, kMensagem);
    escritor.Texto(v.maxima, kVersaoMidia);
    escritor.Texto(v.mensagem_desconhecida, kMensagem);
}

VersoesMidia VersoesMidiaPadrao(std::string_view minima, std::string_view maxima) {
    return {std::string(minima),
            std::string("Midia gerada por uma versão de programa não mais suportada."_cp),
            std::string(maxima), std::string("Midia inválida: versão desconhecida."_cp)};
}

} // namespace

ConfigServidor ConfigServidorPadrao(const std::filesystem::path& pasta_programa) {
    ConfigServidor c;
    c.instancia = "01";
    // The default remote folder is the program folder's "dados", converted to Windows-1252 like
    // the other texts.
    c.pasta_remota = Utf8ParaCp1252((pasta_programa / "dados").string());
    c.versao_minima = "01 ";
    c.mensagem_versao_antiga = "Versão do programa não mais suportada."_cp;
    c.mensagem_versao_nova = std::string(kNovaVersao) + std::string(kContinuar);
    c.versao_maxima = "05 ";
    c.mensagem_versao_desconhecida =
        "Não é possivel realizar a transmissão: versão do programa desconhecida."_cp;
    c.midia_n = VersoesMidiaPadrao("N01  ", "N05  ");
    c.midia_s = VersoesMidiaPadrao("S23  ", "S33  ");
    c.mensagem_versao_atual = "Esta versão é a atual."_cp;
    c.mensagem_versao_nova_aviso = kNovaVersao;
    return c;
}

ConfigServidor LeConfigServidor(std::string_view bytes) {
    // Fewer bytes than the layout throw out_of_range; bytes past it are ignored.
    if (bytes.size() < kTamanhoConfigServidor) throw std::out_of_range("server configuration truncated");
    LeitorBinario leitor(bytes.substr(0, kTamanhoConfigServidor));
    ConfigServidor c;
    c.instancia = leitor.Texto(2);
    const std::string_view nao_usado = leitor.Texto(2);
    // Two bytes, low byte first, make a signed 16-bit value; GravaConfigServidor splits it the
    // same way, so a round trip keeps it.
    c.nao_usado = static_cast<std::int16_t>(static_cast<unsigned char>(nao_usado[0]) |
                                            static_cast<unsigned char>(nao_usado[1]) << 8);
    c.pasta_remota = SemBrancos(leitor.Texto(kPasta));
    c.versao_minima = leitor.Texto(kVersaoPrograma);
    c.mensagem_versao_antiga = Mensagem(leitor);
    (void)leitor.Texto(kVersaoPrograma);
    c.mensagem_versao_nova = Mensagem(leitor);
    c.versao_maxima = leitor.Texto(kVersaoPrograma);
    c.mensagem_versao_desconhecida = Mensagem(leitor);
    c.midia_n = LeVersoesMidia(leitor);
    c.midia_s = LeVersoesMidia(leitor);
    c.mensagem_versao_atual = Mensagem(leitor);
    c.mensagem_versao_nova_aviso = Mensagem(leitor);
    return c;
}

std::string GravaConfigServidor(const ConfigServidor& c) {
    EscritorBinario e;
    e.Texto(c.instancia, 2);
    const auto nao_usado = static_cast<std::uint16_t>(c.nao_usado);
    e.Byte(static_cast<std::uint8_t>(nao_usado & 0xFF));
    e.Byte(static_cast<std::uint8_t>(nao_usado >> 8));
    e.Texto(c.pasta_remota, kPasta);
    e.Texto(c.versao_minima, kVersaoPrograma);
    e.Texto(c.mensagem_versao_antiga, kMensagem);
    e.Texto("", kVersaoPrograma);
    e.Texto(c.mensagem_versao_nova, kMensagem);
    e.Texto(c.versao_maxima, kVersaoPrograma);
    e.Texto(c.mensagem_versao_desconhecida, kMensagem);
    GravaVersoesMidia(e, c.midia_n);
    GravaVersoesMidia(e, c.midia_s);
    e.Texto(c.mensagem_versao_atual, kMensagem);
    e.Texto(c.mensagem_versao_nova_aviso, kMensagem);
    return e.Libera();
}

ConfigServidor AbreArquivoConfiguracao(ConexaoSftp& conexao, const std::filesystem::path& pasta,
                                       const std::filesystem::path& pasta_programa) {
    const auto local = pasta / "config.txt";
    try {
        // Only a remote file that is not found falls back to the defaults; every other ErroSftp
        // propagates.
        conexao.Baixa(kConfigServidorRemota, local);
    } catch (const ErroSftp& erro) {
        if (erro.Codigo() != SFTP_NAO_ENCONTRADO) throw;
        return ConfigServidorPadrao(pasta_programa);
    }
    std::string bytes;
    // A read failure is held until the local copy is removed, so the copy is deleted in every
    // case, and then it is rethrown.
    std::exception_ptr falha;
    try {
        bytes = LeInicio(local, kTamanhoConfigServidor);
    } catch (const ErroSistema&) {
        falha = std::current_exception();
    }
    std::error_code ignorado;
    std::filesystem::remove(local, ignorado);
    if (falha) std::rethrow_exception(falha);
    // A file shorter than the fixed layout gives the defaults rather than the out_of_range that
    // LeConfigServidor would throw.
    if (bytes.size() < kTamanhoConfigServidor) return ConfigServidorPadrao(pasta_programa);
    return LeConfigServidor(bytes);
}

} // namespace quivelar
