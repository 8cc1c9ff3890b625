// quivelar-gerador: writes a large realistic magnetic file for tests and benchmarks.
#include <CLI/CLI.hpp>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "gerador.h"

// Reads the options, opens the output, then lets GeraArquivo hand over the file in pieces; it
// returns 1 when the file cannot be created or a write fails, and 0 only once every piece has been
// written and flushed.
int main(int argc, char** argv) {
    using quivelar::gerador::Opcoes;
    Opcoes opcoes;
    std::string saida;
    CLI::App app{"Gera um arquivo magnético válido e realista, com falhas sob encomenda.",
                 "quivelar-gerador"};
    // CLI::PositiveNumber turns away zero and negative counts before any plan is drawn.
    app.add_option("--linhas", opcoes.linhas, "Número aproximado de linhas")
        ->required()
        ->check(CLI::PositiveNumber);
    app.add_option("--semente", opcoes.semente,
                   "Semente: a mesma semente e o mesmo número de linhas dão os mesmos bytes")
        ->required();
    app.add_option("--falhas", opcoes.falhas, "Fração dos registros que recebe uma falha (0 a 1)")
        ->check(CLI::Range(0.0, 1.0));
    app.add_option("--inicio", opcoes.inicio,
                   "Primeiro mês do período, AAAAMM (padrão 202501; 2004 na geração 3, até 200503 com o "
                   "convênio 2; 2002 ou 2003 na 2; 2002 na 1)");
    app.add_option("--geracao", opcoes.geracao,
                   "Geração do layout: 4 (convênio 3 de 2005 em diante, o padrão), 3 (convênio 3 antes de "
                   "2005, ou 2 de 2004 a 200503), 2 (convênio 2 antes de 2004) ou 1 (convênio 1, 2002)")
        ->check(CLI::IsMember({1, 2, 3, 4}));
    app.add_option(
           "--convenio", opcoes.convenio,
           "Código do convênio no registro 10, quando a geração aceita mais de um: 2 ou 3 na geração 3 "
           "(2 com início de 200401 a 200503; 3 é o padrão)")
        ->check(CLI::IsMember({'2', '3'}));
    app.add_option("--meses", opcoes.meses, "Meses do período, 1 a 13 (padrão 12)")->check(CLI::Range(1, 13));
    // The profile names come straight from kPerfis, so the accepted choices and the default (the
    // first entry's name) follow that table.
    std::vector<std::string> perfis;
    for (const auto& p : quivelar::gerador::kPerfis)
        perfis.emplace_back(p.nome);
    std::string perfil = perfis.front();
    app.add_option(
           "--perfil", perfil,
           "Mistura de registros (padrão: padrao): notas tem muitas notas e poucos itens, itens muitos itens "
           "por nota, varejo sobretudo ECF e registro 61")
        ->check(CLI::IsMember(perfis));
    app.add_option("--saida", saida, "Arquivo a gravar")->required();
    // On a parse error or a help request this macro returns from main with CLI11's exit code, so
    // nothing after it runs.
    CLI11_PARSE(app, argc, argv);
    // IsMember has already limited `perfil` to these names, so one entry matches; the loop has no
    // break, so with two equal names the last one wins.
    for (const auto& p : quivelar::gerador::kPerfis)
        if (p.nome == perfil) opcoes.perfil = p.perfil;

    // The deleter closes the file on every return path, exceptions included; when fopen fails the
    // pointer is null and fclose is not called.
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> arquivo(std::fopen(saida.c_str(), "wb"),
                                                                  &std::fclose);
    if (!arquivo) {
        std::cerr << "quivelar-gerador: não foi possível criar " << saida << ": " << std::strerror(errno)
                  << '\n';
        return 1;
    }
    try {
        quivelar::gerador::GeraArquivo(opcoes, [&](std::string_view pedaco) {
            // A short write throws, which stops GeraArquivo in the middle of the file and lands in
            // the catch below.
            if (std::fwrite(pedaco.data(), 1, pedaco.size(), arquivo.get()) != pedaco.size())
                throw std::runtime_error(std::strerror(errno));
        });
        // Buffered bytes are written here, so a disk-full error shows up before the program
        // reports success.
        if (std::fflush(arquivo.get()) != 0) throw std::runtime_error(std::strerror(errno));
    } catch (const std::exception& e) {
        std::cerr << "quivelar-gerador: " << e.what() << '\n';
        return 1;
    }
    return 0;
}
