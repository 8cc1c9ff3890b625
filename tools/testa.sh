#!/usr/bin/env bash
# Installs, builds and runs the whole test suite: with g++ in build/, then with clang-16 and the address and
# undefined-behaviour sanitizers in build-asan/, where the fuzzing targets are built too and their libFuzzer
# executables replay their seeds and regression inputs once (the tests Fuzz.*).
set -euo pipefail
raiz=$(cd "$(dirname "$0")/.." && pwd)
bash "$raiz/tools/compila.sh"
bash "$raiz/tools/confere_literais.sh" "$raiz"
(cd "$raiz" && git ls-files -z 'src/*.cpp' 'src/*.h' 'tests/*.cpp' 'tests/*.h' 'fuzz/*.cpp' 'fuzz/*.h' |
  xargs -0 clang-format --dry-run -Werror)
ctest --test-dir "$raiz/build" --output-on-failure -j"$(nproc)" --timeout 600

# Unoptimized: the sanitizers find the same faults, and the build takes a good deal less time.
cmake -S "$raiz" -B "$raiz/build-asan" -G Ninja -DCMAKE_BUILD_TYPE=Debug \
  -DCMAKE_CXX_COMPILER=clang++-16 -DQUIVELAR_FUZZ=ON -DQUIVELAR_WERROR=ON >/dev/null
ninja -C "$raiz/build-asan" -j"$(nproc)"
ctest --test-dir "$raiz/build-asan" --output-on-failure -j"$(nproc)" --timeout 600
