#include "support/canvas_gravador.h"

#include <array>
#include <charconv>
#include <sstream>

#include "base/cp1252.h"
#include "support/metricas_arial.h"

namespace quivelar::teste {

namespace {

// A position with two decimals ("3.00", "-0.50"): enough to tell every drawn position apart.
std::string Numero(double valor) {
    std::array<char, 64> buffer{};
    const auto fim =
        std::to_chars(buffer.data(), buffer.data() + buffer.size(), valor, std::chars_format::fixed, 2).ptr;
    std::string texto(buffer.data(), fim);
    return texto == "-0.00" ? "0.00" : texto;
}

// The quoted text of the record line that starts at `inicio`.
std::string TextoDoRegistro(const std::string& registro, std::size_t inicio) {
    const auto fim = registro.find('\n', inicio);
    const auto aspas = registro.find('"', inicio);
    return registro.substr(aspas, fim - aspas);
}

} // namespace

FuncaoLargura LarguraFixa(double colunas) {
    return [colunas](std::string_view texto, double, bool) {
        return static_cast<double>(texto.size()) * colunas;
    };
}

// The record grows piece by piece, without temporary texts: a page draws hundreds of items, and the fuzzing
// targets draw every page of every input.
void CanvasGravador::DesenhaTexto(double x, double y, std::string_view texto) {
    const auto inicio = texto.find_first_not_of(' ');
    if (inicio != std::string_view::npos) {
        const auto fim = texto.find_last_not_of(' ') + 1;
        const double esquerda = x + LarguraTexto(texto.substr(0, inicio));
        desenhados_.push_back({registro_.size(), esquerda,
                               esquerda + LarguraTexto(texto.substr(inicio, fim - inicio)), y,
                               y + AlturaTextoArial(TamanhoFonte())});
    }
    registro_ += "texto  ";
    AcrescentaPonto(x, y);
    registro_ += "  ";
    registro_ += Numero(TamanhoFonte());
    if (Negrito()) registro_ += " negrito";
    registro_ += "  \"";
    registro_ += Cp1252ParaUtf8(texto);
    registro_ += "\"\n";
}

void CanvasGravador::Linha(double x1, double y1, double x2, double y2) {
    registro_ += "linha  ";
    AcrescentaPonto(x1, y1);
    registro_ += "  ";
    AcrescentaPonto(x2, y2);
    registro_ += '\n';
}

void CanvasGravador::AcrescentaPonto(double x, double y) {
    registro_ += Numero(x);
    registro_ += ' ';
    registro_ += Numero(y);
}

std::string CanvasGravador::Textos() const {
    std::istringstream linhas(registro_);
    std::string saida;
    for (std::string linha; std::getline(linhas, linha);) {
        if (linha.rfind("texto", 0) != 0) continue;
        const auto aspas = linha.find('"');
        saida += linha.substr(aspas + 1, linha.size() - aspas - 2) + "\n";
    }
    return saida;
}

std::string TextosSobrepostos(const CanvasGravador& canvas) {
    // Boxes that only touch do not overlap: a hundredth of a column is below what any device shows.
    constexpr double kToque = 0.01;
    const auto& textos = canvas.TextosDesenhados();
    std::string sobrepostos;
    for (std::size_t i = 0; i < textos.size(); ++i)
        for (std::size_t j = i + 1; j < textos.size(); ++j) {
            const auto& a = textos[i];
            const auto& b = textos[j];
            if (a.esquerda + kToque < b.direita && b.esquerda + kToque < a.direita &&
                a.topo + kToque < b.base && b.topo + kToque < a.base)
                sobrepostos += TextoDoRegistro(canvas.Registro(), a.registro) + " x " +
                               TextoDoRegistro(canvas.Registro(), b.registro) + "\n";
        }
    return sobrepostos;
}

} // namespace quivelar::teste
