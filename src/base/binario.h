// Little-endian binary fields: signed 32-bit integers, IEEE doubles, unsigned bytes and fixed-width texts
// blank-padded on the right. Every binary structure of the system is written and read through these, field by
// field, never by copying a C++ struct.
#pragma once

#include <bit>
#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <string>
#include <string_view>

namespace quivelar {

class EscritorBinario {
public:
    void Byte(std::uint8_t v) { dados_ += static_cast<char>(v); }
    void Int32(std::int32_t v) {
        const auto u = static_cast<std::uint32_t>(v);
        for (int i = 0; i < 4; ++i)
            dados_ += static_cast<char>((u >> (8 * i)) & 0xFF);
    }
    void Double(double v) {
        const auto u = std::bit_cast<std::uint64_t>(v);
        for (int i = 0; i < 8; ++i)
            dados_ += static_cast<char>((u >> (8 * i)) & 0xFF);
    }
    // The text cut or blank-padded to `largura` bytes.
    void Texto(std::string_view v, std::size_t largura) {
        const std::size_t n = v.size() < largura ? v.size() : largura;
        dados_.append(v.data(), n);
        dados_.append(largura - n, ' ');
    }
    void Bytes(std::string_view v) { dados_ += v; }

    [[nodiscard]] const std::string& Dados() const { return dados_; }
    [[nodiscard]] std::string Libera() { return std::move(dados_); }

private:
    std::string dados_;
};

// Reads fields in order from a buffer; reading past its end throws std::out_of_range.
class LeitorBinario {
public:
    explicit LeitorBinario(std::string_view dados) : dados_(dados) {}

    [[nodiscard]] std::uint8_t Byte() { return static_cast<std::uint8_t>(Toma(1)[0]); }
    [[nodiscard]] std::int32_t Int32() {
        const auto b = Toma(4);
        std::uint32_t u = 0;
        for (int i = 3; i >= 0; --i)
            u = (u << 8) | static_cast<unsigned char>(b[i]);
        return static_cast<std::int32_t>(u);
    }
    [[nodiscard]] double Double() {
        const auto b = Toma(8);
        std::uint64_t u = 0;
        for (int i = 7; i >= 0; --i)
            u = (u << 8) | static_cast<unsigned char>(b[i]);
        return std::bit_cast<double>(u);
    }
    [[nodiscard]] std::string_view Texto(std::size_t largura) { return Toma(largura); }
    [[nodiscard]] std::size_t Restante() const { return dados_.size() - pos_; }

private:
    std::string_view Toma(std::size_t n) {
        if (n > Restante()) throw std::out_of_range("binary structure truncated");
        auto v = dados_.substr(pos_, n);
        pos_ += n;
        return v;
    }
    std::string_view dados_;
    std::size_t pos_ = 0;
};

} // namespace quivelar
