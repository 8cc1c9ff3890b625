// The error of an operation at the edge (a file that cannot be opened, read or written). Findings about the
// content of a file are data, never errors.
#pragma once

#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <string>

namespace quivelar {

class ErroSistema : public std::runtime_error {
public:
    ErroSistema(int codigo, const std::string& texto) : std::runtime_error(texto), codigo_(codigo) {}

    // From errno after a failed call on `caminho`.
    static ErroSistema DeErrno(const std::string& operacao, const std::string& caminho) {
        const int codigo = errno;
        return {codigo, operacao + " '" + caminho + "': " + std::strerror(codigo)};
    }

    [[nodiscard]] int Codigo() const { return codigo_; }

private:
    int codigo_;
};

} // namespace quivelar
