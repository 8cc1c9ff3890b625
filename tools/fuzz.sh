#!/usr/bin/env bash
# tools/fuzz.sh ALVO MINUTOS: fuzzes one target (fuzz/alvos.h) for that many minutes. Installs what it needs,
# builds the target's libFuzzer executable with clang-16 in build-fuzz/, writes the seed corpus, and runs one
# libFuzzer process over the seeds and the regression inputs, with the target's dictionary. Inputs that reach
# new code are kept in build-fuzz/fuzz/corpus/ALVO for the next run; an input that fails is written to
# build-fuzz/fuzz/achados/ALVO and ends the run (see "Fuzzing" in HACKING.md). Prints the executions and the
# coverage reached.
set -euo pipefail
raiz=$(cd "$(dirname "$0")/.." && pwd)
alvo=${1:-}
minutos=${2:-}
dicionario=$raiz/fuzz/dicionarios/$alvo.dict
if [ -z "$alvo" ] || [ ! -f "$dicionario" ] || ! [[ "$minutos" =~ ^[0-9]+$ ]]; then
  echo "uso: tools/fuzz.sh ALVO MINUTOS   (alvos: $(cd "$raiz/fuzz/dicionarios" && ls -- *.dict | sed 's/\.dict$//' | tr '\n' ' '))" >&2
  exit 2
fi

bash "$raiz/tools/install-deps.sh"
build=$raiz/build-fuzz
cmake -S "$raiz" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++-16 \
  -DQUIVELAR_FUZZ=ON -DQUIVELAR_GUI=OFF -DQUIVELAR_BENCH=OFF >/dev/null
ninja -C "$build" -j2 "fuzz_$alvo" quivelar_sementes_fuzz

corpus=$build/fuzz/corpus/$alvo
achados=$build/fuzz/achados/$alvo
registro=$build/fuzz/$alvo.log
mkdir -p "$corpus" "$achados"
regressoes=()
[ -d "$raiz/tests/fuzz/regressoes/$alvo" ] && regressoes=("$raiz/tests/fuzz/regressoes/$alvo")
# Every input gets a program folder of its own, and the program syncs what it writes: in memory, that costs
# nothing.
temporaria=$(mktemp -d "$([ -d /dev/shm ] && echo /dev/shm || echo "${TMPDIR:-/tmp}")/quivelar-fuzz-XXXXXX")
trap 'rm -rf "$temporaria"' EXIT
status=0
TMPDIR=$temporaria "$build/fuzz/fuzz_$alvo" -dict="$dicionario" -max_total_time=$((minutos * 60)) -timeout=10 \
  -artifact_prefix="$achados/" -print_final_stats=1 \
  "$corpus" "$build/fuzz/sementes/$alvo" "${regressoes[@]}" 2>&1 | tee "$registro" || status=$?

echo
echo "== $alvo: $minutos min"
grep -E '^#[0-9]+.*(cov|DONE)' "$registro" | tail -1 || true
grep -E '^stat::(number_of_executed_units|average_exec_per_sec|peak_rss_mb)' "$registro" || true
echo "corpus: $(find "$corpus" -type f | wc -l) inputs in $corpus"
[ "$status" -eq 0 ] || echo "FAILED: the failing input is in $achados"
exit "$status"
