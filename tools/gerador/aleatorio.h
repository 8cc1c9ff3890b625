// The generator's own pseudo-random source (splitmix64). Only integer arithmetic and exact comparisons are
// used, so the same seed gives the same numbers on every compiler and standard library.
#pragma once

#include <cstdint>

namespace quivelar::gerador {

class Aleatorio {
public:
    explicit Aleatorio(std::uint64_t semente) : estado_(semente) {}

    [[nodiscard]] std::uint64_t Proximo() {
        std::uint64_t z = (estado_ += 0x9E3779B97F4A7C15ULL);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
        return z ^ (z >> 31);
    }

    // Uniform in [0, n); n > 0.
    [[nodiscard]] std::uint64_t Ate(std::uint64_t n) {
        return static_cast<std::uint64_t>((static_cast<unsigned __int128>(Proximo()) * n) >> 64);
    }

    // Uniform in [a, b], a <= b.
    [[nodiscard]] std::int64_t Entre(std::int64_t a, std::int64_t b) {
        return a + static_cast<std::int64_t>(Ate(static_cast<std::uint64_t>(b - a) + 1));
    }

    // True with probability p (0 to 1).
    [[nodiscard]] bool Chance(double p) { return static_cast<double>(Proximo() >> 11) * 0x1.0p-53 < p; }

    // A digit character '0'-'9'.
    [[nodiscard]] char Digito() { return static_cast<char>('0' + Ate(10)); }

    // An independent stream for part `ramo` of the file, so that one part's draws never shift another's.
    [[nodiscard]] static Aleatorio Ramo(std::uint64_t semente, std::uint64_t ramo) {
        Aleatorio misturador(semente ^ (ramo * 0xD1B54A32D192ED03ULL));
        return Aleatorio(misturador.Proximo());
    }

private:
    std::uint64_t estado_;
};

} // namespace quivelar::gerador
