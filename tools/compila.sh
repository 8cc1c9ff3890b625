#!/usr/bin/env bash
# Installs what the project needs (when missing) and builds it in build/.
set -euo pipefail
raiz=$(cd "$(dirname "$0")/.." && pwd)
bash "$raiz/tools/install-deps.sh"
cmake -S "$raiz" -B "$raiz/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
ninja -C "$raiz/build" -j"$(nproc)"
