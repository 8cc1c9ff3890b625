#!/usr/bin/env bash
# Installs what the project needs (when missing) and builds the targets named (all when none) in build/.
# Every caller configures build/ alike, so that one command reuses what another built.
set -euo pipefail
raiz=$(cd "$(dirname "$0")/.." && pwd)
bash "$raiz/tools/install-deps.sh"
cmake -S "$raiz" -B "$raiz/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUIVELAR_WERROR=ON >/dev/null
ninja -C "$raiz/build" -j"$(nproc)" "$@"
