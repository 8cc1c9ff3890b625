/*
 * Decides whether a connection goes on by comparing version texts with the limits in the server's
 * configuration. Each check shows its message through the Interacao. Both checks share a byte
 * comparison that ignores case and a helper that shows one trimmed message with an empty title.
 */
#include "transmission/versoes.h"

#include <string>

#include "base/cp1252.h"

namespace quivelar {

namespace {

// Negative, zero or positive as `a` sorts before, with or after `b`, letters of either case alike.
int ComparaSemCaixa(std::string_view a, std::string_view b) {
    // Compares only the common prefix, byte by byte, after upper-casing. The bytes are unsigned,
    // so bytes above 127 sort after ASCII. For example, "52a" against "52B" differs at index 2 and
    // gives -1.
    for (std::size_t i = 0; i < a.size() && i < b.size(); ++i) {
        const auto x = static_cast<unsigned char>(Maiuscula(a[i]));
        const auto y = static_cast<unsigned char>(Maiuscula(b[i]));
        if (x != y) return x < y ? -1 : 1;
    }
    // When the prefixes are equal, the shorter text sorts first, so a trailing space makes "52 "
    // sort after "52".
    return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

// The program's name is the title of a box titled with none.
Resposta Mostra(Interacao& interacao, std::string_view mensagem, Botoes botoes) {
    return interacao.Mensagem("", {std::string(SemBrancos(mensagem))}, botoes);
}

} // namespace

DecisaoVersao VerVersaoMidia(const ConfigServidor& config, std::string_view versao_midia,
                             Interacao& interacao) {
    // An empty version takes the blank kind and passes at the next line; only its first character
    // picks which limits apply.
    const char tipo = versao_midia.empty() ? ' ' : Maiuscula(versao_midia.front());
    if (tipo != 'N' && tipo != 'S') return DecisaoVersao::SEGUE;
    const VersoesMidia& versoes = tipo == 'N' ? config.midia_n : config.midia_s;
    // The upper bound is checked first, so a version above `maxima` is reported as unknown even
    // when it is also below `minima`.
    if (ComparaSemCaixa(versao_midia, versoes.maxima) > 0) {
        (void)Mostra(interacao, versoes.mensagem_desconhecida, Botoes::OK);
        return DecisaoVersao::PARA;
    }
    if (ComparaSemCaixa(versao_midia, versoes.minima) < 0) {
        (void)Mostra(interacao, versoes.mensagem_antiga, Botoes::OK);
        return DecisaoVersao::PARA;
    }
    return DecisaoVersao::SEGUE;
}

DecisaoVersao VerVersaoValida(const ConfigServidor& config, std::string_view versao_programa,
                              Interacao& interacao) {
    // The lower bound comes first here, so a version below the minimum stops without being
    // compared with the newest.
    if (ComparaSemCaixa(versao_programa, config.versao_minima) < 0) {
        (void)Mostra(interacao, config.mensagem_versao_antiga, Botoes::OK);
        return DecisaoVersao::PARA;
    }
    const int contra_nova = ComparaSemCaixa(versao_programa, config.versao_maxima);
    if (contra_nova == 0) {
        (void)Mostra(interacao, config.mensagem_versao_atual, Botoes::OK);
        return DecisaoVersao::SEGUE;
    }
    if (contra_nova > 0) {
        (void)Mostra(interacao, config.mensagem_versao_desconhecida, Botoes::OK);
        return DecisaoVersao::PARA;
    }
    // What remains is minimum <= version < newest. Only a SIM answer continues; any other answer
    // closes the connection after a notice.
    if (Mostra(interacao, config.mensagem_versao_nova, Botoes::SIM_NAO) == Resposta::SIM)
        return DecisaoVersao::SEGUE;
    (void)Mostra(interacao, "Conexao fechada.", Botoes::OK);
    return DecisaoVersao::PARA;
}

} // namespace quivelar
