/*
 * Serialises and parses the header that precedes a media's archive, sums byte values for the
 * media's checksum, and proposes a media file name from a type-10 record.
 */
#include "media/formato_midia.h"

#include <algorithm>
#include <cstring>

#include "base/binario.h"
#include "base/cp1252.h"

namespace quivelar {

// Same field order as Le: the version in 3 characters, the control header, record 10, then record
// 11.
std::string CabecalhoMidia::Serializa() const {
    EscritorBinario e;
    e.Texto(versao_formato, 3);
    e.Bytes(controle.Serializa());
    e.Bytes(registro10.Texto());
    e.Bytes(registro11.Texto());
    return e.Libera();
}

CabecalhoMidia CabecalhoMidia::Le(std::string_view dados) {
    LeitorBinario l(dados);
    CabecalhoMidia c;
    c.versao_formato = std::string(l.Texto(3));
    c.controle = CabecalhoControle::Le(l.Texto(kTamanhoCabecalhoControle));
    c.registro10.Preenche(l.Texto(kColunasRegistro));
    c.registro11.Preenche(l.Texto(kColunasRegistro));
    return c;
}

// Eight bytes at a time: the bytes of a word are added in four 16-bit lanes, two bytes to a lane, for up to
// 128 words (128 x 2 x 255 < 65536), and the lanes then added to the sum.
std::uint64_t SomaBytes(std::string_view dados) {
    // Selects alternate bytes of a word, each landing in the low half of a 16-bit lane.
    constexpr std::uint64_t kAlternados = 0x00FF00FF00FF00FFull;
    constexpr std::size_t kPalavrasPorFaixa = 128;
    std::uint64_t soma = 0;
    std::size_t i = 0;
    while (dados.size() - i >= 8) {
        // At most 128 words per round keeps each lane from overflowing. E.g. all-0xFF bytes add
        // 510 per word to each lane, reaching 65280 after 128 words.
        const std::size_t palavras = std::min((dados.size() - i) / 8, kPalavrasPorFaixa);
        std::uint64_t faixas = 0;
        for (std::size_t k = 0; k < palavras; ++k, i += 8) {
            std::uint64_t palavra;
            std::memcpy(&palavra, dados.data() + i, 8);
            faixas += (palavra & kAlternados) + ((palavra >> 8) & kAlternados);
        }
        // Folds the four lanes into the sum before they can overflow.
        soma += (faixas & 0xFFFF) + ((faixas >> 16) & 0xFFFF) + ((faixas >> 32) & 0xFFFF) + (faixas >> 48);
    }
    // The last 0 to 7 bytes are added one at a time.
    for (; i < dados.size(); ++i)
        soma += static_cast<unsigned char>(dados[i]);
    return soma;
}

std::string NomePropostoMidia(const Registro& r10) {
    // Takes fixed columns of the record: 2 at 96, 14 at 17 (trimmed), 6 at 110 and 6 at 118. The
    // last two are the final six characters of the 8-character fields PeriodoDe reads at 108 and
    // 116.
    std::string nome = std::string(r10.Campo(96, 2)) + "_" + std::string(SemBrancos(r10.Campo(17, 14))) +
                       "_" + std::string(r10.Campo(110, 6)) + "_" + std::string(r10.Campo(118, 6)) + ".amd";
    for (char& c : nome)
        if (c == '/' || static_cast<unsigned char>(c) < 32) c = '_';
    return nome;
}

} // namespace quivelar
