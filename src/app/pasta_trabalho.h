// The folder a running program keeps its working files in. Several programs may share one program folder (a
// window and a command line, two windows): the first takes a lock on it ("quivelar.lock") for as long as its
// PastaTrabalho lives and works in its "Temp", emptied at start; any other works in a private folder of its
// own under the system's temporary folder, removed at its end, and never touches "Temp". A lock that cannot
// be taken at all (a read-only program folder, a file system without locks) also leads to a private folder.
#pragma once

#include <filesystem>

namespace quivelar {

class PastaTrabalho {
public:
    // Creates `programa` when missing, then takes its lock or makes a private folder. Throws ErroSistema when
    // the lock is not taken and no private folder can be made.
    explicit PastaTrabalho(const std::filesystem::path& programa);
    ~PastaTrabalho();
    PastaTrabalho(const PastaTrabalho&) = delete;
    PastaTrabalho& operator=(const PastaTrabalho&) = delete;

    [[nodiscard]] const std::filesystem::path& Caminho() const { return caminho_; }
    // True when this is a private folder, false when it is the program folder's "Temp".
    [[nodiscard]] bool Privada() const { return trava_ < 0; }

private:
    int trava_ = -1; // the open lock file, holding the lock
    std::filesystem::path caminho_;
};

} // namespace quivelar
