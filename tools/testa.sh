#!/usr/bin/env bash
# Installs, builds and runs the whole test suite.
set -euo pipefail
raiz=$(cd "$(dirname "$0")/.." && pwd)
bash "$raiz/tools/compila.sh" -DQUIVELAR_WERROR=ON
bash "$raiz/tools/confere_literais.sh" "$raiz"
(cd "$raiz" && git ls-files -z 'src/*.cpp' 'src/*.h' 'tests/*.cpp' 'tests/*.h' | xargs -0 clang-format --dry-run -Werror)
cd "$raiz/build"
ctest --output-on-failure -j"$(nproc)" --timeout 600
