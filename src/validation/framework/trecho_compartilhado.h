// The stretch of the file that the pre-read's second thread reads, from the middle to the end, shared with
// the first thread: the second thread takes its lines a block at a time (`Reserva`), and the first one, done
// with its own half, may take the end of the stretch over (`Cede`), from a line the second thread has not
// taken yet. Each line is then read by exactly one of them.
#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>
#include <mutex>

namespace quivelar {

class TrechoCompartilhado {
public:
    // `bloco`: the bytes the second thread takes at a time.
    explicit TrechoCompartilhado(std::uint64_t bloco) : bloco_(std::max<std::uint64_t>(bloco, 1)) {}

    // For the second thread, at the line that starts at `posicao`: how far it may read, every line that
    // starts before the answer; nothing more when the answer is not past `posicao`.
    [[nodiscard]] std::uint64_t Reserva(std::uint64_t posicao) {
        const std::lock_guard trava(mutex_);
        if (posicao < fim_) reservado_ = std::max(reservado_, std::min(fim_, posicao + bloco_));
        return reservado_;
    }
    // How far the second thread has taken lines.
    [[nodiscard]] std::uint64_t Reservado() {
        const std::lock_guard trava(mutex_);
        return reservado_;
    }
    // For the first thread: ends the second thread's stretch at `inicio`, a line start, unless the second
    // thread has taken lines from there already; then false, and nothing changes.
    [[nodiscard]] bool Cede(std::uint64_t inicio) {
        const std::lock_guard trava(mutex_);
        if (inicio < reservado_ || inicio >= fim_) return false;
        fim_ = inicio;
        return true;
    }

private:
    std::mutex mutex_;
    const std::uint64_t bloco_;
    std::uint64_t reservado_ = 0;
    std::uint64_t fim_ = std::numeric_limits<std::uint64_t>::max();
};

} // namespace quivelar
