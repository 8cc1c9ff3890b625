// A record store: the fields that the cross-checks compare, kept for the records of one type that a key index
// leads to. Records are numbered from 1 in the order they are written; each keeps the number of the line it
// came from, a used mark and the number of the next record with the same key (0 for the last), so that the
// records of one key form a chain whose first record is the key's payload in the index.
//
// The stores belong to one run and live in memory. The used marks are kept apart from the records, a bit
// each: marking the records that a file's many items name touches a few kilobytes, not the records.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <new>
#include <stdexcept>
#include <string_view>
#include <type_traits>
#include <vector>

#include "validation/framework/regiao_memoria.h"

namespace quivelar {

// A text field of fixed width, blank-padded on the right.
template <std::size_t N> class CampoFixo {
public:
    CampoFixo() { texto_.fill(' '); }
    explicit CampoFixo(std::string_view texto) {
        const std::size_t n = std::min(texto.size(), N);
        std::copy_n(texto.data(), n, texto_.data());
        std::fill(texto_.begin() + static_cast<std::ptrdiff_t>(n), texto_.end(), ' ');
    }
    [[nodiscard]] std::string_view Texto() const { return {texto_.data(), N}; }

private:
    std::array<char, N> texto_;
};

template <class Campos> struct RegistroArmazem {
    Campos campos;
    std::int32_t linha = 0;   // the line the record came from
    std::int32_t proximo = 0; // the next record with the same key, 0 for none
};

template <class Campos> class ArmazemRegistros {
public:
    using Registro = RegistroArmazem<Campos>;
    static_assert(std::is_trivially_copyable_v<Registro> && std::is_trivially_destructible_v<Registro>,
                  "records live in a region of raw memory");

    [[nodiscard]] std::int32_t Quantidade() const { return static_cast<std::int32_t>(quantidade_); }
    void Esvazia() {
        registros_ = RegiaoMemoria();
        quantidade_ = 0;
        std::vector<bool>().swap(usados_);
    }
    void Reserva(std::size_t registros) {
        registros_.Cresce(registros * sizeof(Registro));
        usados_.reserve(registros);
    }

    // Record n, 1 to Quantidade(); any other number is an error (std::out_of_range).
    [[nodiscard]] const Registro& Le(std::int32_t n) const { return Dados()[Posicao(n)]; }
    [[nodiscard]] Registro& Altera(std::int32_t n) { return Dados()[Posicao(n)]; }
    // The used mark of record n.
    [[nodiscard]] bool Usado(std::int32_t n) const { return usados_[Posicao(n)]; }
    void Marca(std::int32_t n) { usados_[Posicao(n)] = true; }

    // Adds `deslocamento` to the line of every record.
    void DeslocaLinhas(std::int32_t deslocamento) {
        for (std::size_t i = 0; i < quantidade_; ++i)
            Dados()[i].linha += deslocamento;
    }

    std::int32_t Acrescenta(const Campos& campos, std::int32_t linha) {
        if ((quantidade_ + 1) * sizeof(Registro) > registros_.Bytes())
            registros_.Cresce(std::max(2 * registros_.Bytes(), sizeof(Registro)));
        new (Dados() + quantidade_) Registro{campos, linha, 0};
        ++quantidade_;
        usados_.push_back(false);
        return Quantidade();
    }

private:
    // The records in a region of their own, which grows without copying them and takes huge pages when it is
    // large: the lookups of a large file's items reach records all over it.
    [[nodiscard]] Registro* Dados() const {
        return std::launder(reinterpret_cast<Registro*>(registros_.Dados()));
    }
    std::size_t Posicao(std::int32_t n) const {
        if (n < 1 || static_cast<std::size_t>(n) > quantidade_)
            throw std::out_of_range("record number outside the store");
        return static_cast<std::size_t>(n) - 1;
    }

    RegiaoMemoria registros_;
    std::size_t quantidade_ = 0;
    std::vector<bool> usados_;
};

// Writes a new record with `campos`, line `linha`, no next record and the used mark cleared, and returns its
// number; when `anterior` is not 0, record `anterior` gets the new record as its next one.
template <class Campos>
std::int32_t GravaArmazem(ArmazemRegistros<Campos>& armazem, const Campos& campos, std::int32_t linha,
                          std::int32_t anterior) {
    const std::int32_t numero = armazem.Acrescenta(campos, linha);
    if (anterior != 0) armazem.Altera(anterior).proximo = numero;
    return numero;
}

template <class Campos>
[[nodiscard]] const RegistroArmazem<Campos>& LeArmazem(const ArmazemRegistros<Campos>& armazem,
                                                       std::int32_t n) {
    return armazem.Le(n);
}

// Sets the used mark of record n.
template <class Campos> void MarcaArmazem(ArmazemRegistros<Campos>& armazem, std::int32_t n) {
    armazem.Marca(n);
}

// The records of one chain, from its first record (a key's payload; 0 for an empty chain) to its last:
//   for (const auto& [numero, registro] : Cadeia(armazem, primeiro)) ...
template <class Campos> class Cadeia {
public:
    Cadeia(const ArmazemRegistros<Campos>& armazem, std::int32_t primeiro)
        : armazem_(armazem), primeiro_(primeiro) {}

    struct Elo {
        std::int32_t numero;
        const RegistroArmazem<Campos>& registro;
    };
    class Iterador {
    public:
        Iterador(const ArmazemRegistros<Campos>& armazem, std::int32_t numero)
            : armazem_(&armazem), numero_(numero) {}
        Elo operator*() const { return {numero_, armazem_->Le(numero_)}; }
        Iterador& operator++() {
            numero_ = armazem_->Le(numero_).proximo;
            return *this;
        }
        bool operator==(const Iterador& outro) const { return numero_ == outro.numero_; }

    private:
        const ArmazemRegistros<Campos>* armazem_;
        std::int32_t numero_;
    };

    [[nodiscard]] Iterador begin() const { return {armazem_, primeiro_}; }
    [[nodiscard]] Iterador end() const { return {armazem_, 0}; }

private:
    const ArmazemRegistros<Campos>& armazem_;
    std::int32_t primeiro_;
};

} // namespace quivelar
