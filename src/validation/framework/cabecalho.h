// The binary headers shared by the critique log, the report files and the media: the 276-byte control header
// that describes a validated file (and later its media and transmission) and the 868-byte report header.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "validation/framework/contagem.h"
#include "validation/framework/registro.h"

namespace quivelar {

inline constexpr std::size_t kTamanhoCabecalhoControle = 276;
inline constexpr std::size_t kTamanhoCabecalhoRelatorio = 868;
inline constexpr std::string_view kVersaoFormato = "52 ";

// The transmission mark (`situacao_remessa`) of a media sent to the state's server.
inline constexpr std::uint8_t kRemessaTransmitida = 2;

// Texts are Windows-1252 and are cut or blank-padded to their width when written.
struct CabecalhoControle {
    std::string assinatura;          // 8: "quivelar"
    std::string versao;              // 5: "N52  "
    std::string protocolo_sintegra;  // 6
    std::string recibo_sintegra;     // 4
    std::string data_hora_validacao; // 19: "dd/mm/yyyy hh:nn:ss"
    std::uint8_t situacao_remessa = 0;
    std::string destino_remessa;   // 20
    std::string data_hora_remessa; // 19
    std::string protocolo_remessa; // 20
    std::string origem_dados;      // 140
    double tamanho_arquivo = 0;
    double soma_arquivo = 0;
    double tamanho_compactado = 0;
    double tamanho_midia = 0;
    std::uint8_t quantidade_volumes = 0;
    std::uint8_t reservado = 0;

    // Every text blank and every number 0, as after clearing the validation data.
    void EmBranco() { *this = CabecalhoControle{}; }

    [[nodiscard]] std::string Serializa() const;
    // Reads the 276 bytes at the start of `dados`; throws std::out_of_range when fewer remain.
    [[nodiscard]] static CabecalhoControle Le(std::string_view dados);

    friend bool operator==(const CabecalhoControle&, const CabecalhoControle&) = default;
};

struct CabecalhoRelatorio {
    std::string versao_formato{kVersaoFormato}; // 3
    std::uint8_t tipo_relatorio = 0;
    CabecalhoControle controle;
    Registro registro10;
    Registro registro11;
    ContagemRegistros contagem;

    [[nodiscard]] std::string Serializa() const;
    // Reads the 868 bytes at the start of `dados`; throws std::out_of_range when fewer remain.
    [[nodiscard]] static CabecalhoRelatorio Le(std::string_view dados);
};

} // namespace quivelar
