// The folder a running program keeps its working files in. Several programs may share one program folder (a
// window and a command line, two windows): the first takes a lock on it ("quivelar.lock") for as long as its
// PastaTrabalho lives and works in its "Temp", emptied at start; any other works in a private folder of its
// own under the system's temporary folder, removed at its end, and never touches "Temp". A lock that cannot
// be taken at all (a read-only program folder, a file system without locks) also leads to a private folder.
#pragma once

#include <filesystem>

#include "base/interacao.h"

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
    // Why the lock could not be taken though no other program holds it (errno: a read-only or full program
    // folder, one that is not ours); 0 when it was taken or another program holds it.
    [[nodiscard]] int ErroTrava() const { return erro_trava_; }

private:
    int trava_ = -1; // the open lock file, holding the lock
    int erro_trava_ = 0;
    std::filesystem::path caminho_;
};

// Tells that the program folder takes no writing (`ErroTrava`), naming it and the cause: the working files go
// to the private folder, and what is saved under the program folder (settings, reports, media) will fail.
void AvisaPastaSemGravacao(Interacao& interacao, const std::filesystem::path& programa,
                           const PastaTrabalho& trabalho);

} // namespace quivelar
