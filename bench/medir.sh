#!/usr/bin/env bash
# Measures the validator on generated files of 100 000 and 1 000 000 lines, against `wc -l` on the same file
# (the cost of merely reading it), and the peak memory of the validation. Each figure is the best of 5 runs.
# Then, on the file of 1 000 000 lines, the making of its media (`quivelar midia`, validation included)
# against `zip -9` of the same file, and the integrity check of that media (quivelar-integridade) against
# `cat` of it, best of 3. Prints Markdown tables and appends them, with the date and the commit, to
# bench/RESULTS.md.
#
# Usage: bench/medir.sh            (build folder: $QUIVELAR_BUILD_BENCH, default build-bench, Release)
set -euo pipefail
export LC_ALL=C

raiz=$(cd "$(dirname "$0")/.." && pwd)
build=${QUIVELAR_BUILD_BENCH:-$raiz/build-bench}
resultados=$raiz/bench/RESULTS.md
tamanhos=(100000 1000000)
repeticoes=5
repeticoes_midia=3
semente=20260101

for programa in /usr/bin/time cmake ninja awk zip; do
  command -v "$programa" >/dev/null || { echo "medir.sh: falta $programa (veja tools/install-deps.sh)" >&2; exit 1; }
done

trabalho=$(mktemp -d)
trap 'rm -rf "$trabalho"' EXIT
mkdir -p "$trabalho/home"

# Release build of the command line and the generator; configured once, then only what changed is rebuilt.
if [ ! -f "$build/build.ninja" ]; then
  cmake -S "$raiz" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DQUIVELAR_GUI=OFF -DQUIVELAR_TESTS=OFF -DQUIVELAR_BENCH=OFF >"$trabalho/cmake.log" ||
    { cat "$trabalho/cmake.log" >&2; exit 1; }
fi
ninja -C "$build" -j2 quivelar quivelar-gerador quivelar-integridade >"$trabalho/ninja.log" 2>&1 ||
  { cat "$trabalho/ninja.log" >&2; exit 1; }
quivelar=$build/quivelar
gerador=$build/tools/gerador/quivelar-gerador
integridade=$build/tools/integridade/quivelar-integridade

# One run of a command: sets `tempo` (seconds, wall clock), `rss` (peak resident kB) and `saida` (exit code).
mede() {
  local inicio fim
  saida=0
  inicio=$EPOCHREALTIME
  /usr/bin/time -v -o "$trabalho/time.txt" "$@" || saida=$?
  fim=$EPOCHREALTIME
  tempo=$(awk -v a="$inicio" -v b="$fim" 'BEGIN { printf "%.4f", b - a }')
  rss=$(awk -F': ' '/Maximum resident set size/ { print $2 }' "$trabalho/time.txt")
}

# The best (lowest) time and peak memory of `repeticoes` runs: sets `melhor_tempo`, `melhor_rss`, `saida`.
melhor_de() {
  melhor_tempo=""
  melhor_rss=""
  local i
  for ((i = 0; i < repeticoes; i++)); do
    mede "$@"
    melhor_tempo=$(awk -v a="$tempo" -v b="${melhor_tempo:-$tempo}" 'BEGIN { print (a < b ? a : b) }')
    melhor_rss=$(awk -v a="$rss" -v b="${melhor_rss:-$rss}" 'BEGIN { print (a < b ? a : b) }')
  done
}

linhas_tabela=()
declare -A tempo_validar
for n in "${tamanhos[@]}"; do
  arquivo=$trabalho/gerado${n}.txt
  mede "$gerador" --linhas "$n" --semente "$semente" --saida "$arquivo"
  [ "$saida" -eq 0 ] || { echo "medir.sh: o gerador falhou" >&2; exit 1; }
  tempo_gerar=$tempo

  wc -l "$arquivo" >/dev/null # warms the page cache
  melhor_de wc -l "$arquivo" >/dev/null
  tempo_wc=$melhor_tempo

  melhor_de env QUIVELAR_HOME="$trabalho/home" "$quivelar" validar "$arquivo" >/dev/null
  tempo_validar[$n]=$melhor_tempo
  [ "$saida" -eq 0 ] || echo "medir.sh: o arquivo de $n linhas não foi aceito sem advertências (saída $saida)" >&2

  megabytes=$(awk -v b="$(stat -c %s "$arquivo")" 'BEGIN { printf "%.1f", b / 1048576 }')
  linhas_tabela+=("$(awk -v n="$n" -v mb="$megabytes" -v g="$tempo_gerar" -v w="$tempo_wc" -v v="$melhor_tempo" \
    -v r="$melhor_rss" -v s="$saida" 'BEGIN {
      printf "| %d | %s | %.2f | %.4f | %.3f | %.1f | %.0f | %.1f | %d |", n, mb, g, w, v, v / w, n / v, r / 1024, s
    }')")
done

# The media of the largest file. zip is given a new archive at every run, as the program makes one.
arquivo=$trabalho/gerado1000000.txt
midia=$trabalho/midia.amd
repeticoes_validacao=$repeticoes
repeticoes=$repeticoes_midia
melhor_de sh -c 'rm -f "$1"; exec zip -9 -q -j "$1" "$2"' zip "$trabalho/zip9.zip" "$arquivo"
tempo_zip=$melhor_tempo
melhor_de env QUIVELAR_HOME="$trabalho/home" "$quivelar" midia "$arquivo" --saida "$midia" >/dev/null
tempo_midia=$melhor_tempo
[ "$saida" -eq 0 ] || echo "medir.sh: a mídia não foi criada (saída $saida)" >&2
cat "$midia" >/dev/null # warms the page cache
melhor_de sh -c 'exec cat "$1" >/dev/null' cat "$midia"
tempo_cat=$melhor_tempo
melhor_de "$integridade" "$midia"
tempo_integridade=$melhor_tempo
[ "$saida" -eq 0 ] || echo "medir.sh: a mídia não passou na conferência de integridade (saída $saida)" >&2
linha_midia=$(awk -v mb="$(stat -c %s "$midia")" -v z="$tempo_zip" -v m="$tempo_midia" -v c="$tempo_cat" \
  -v i="$tempo_integridade" 'BEGIN {
    printf "| %.1f | %.3f | %.3f | %.2f | %.4f | %.4f | %.1f |", mb / 1048576, z, m, m / z, c, i, i / c
  }')

proporcao=$(awk -v a="${tempo_validar[1000000]}" -v b="${tempo_validar[100000]}" 'BEGIN { printf "%.1f", a / b }')
commit=$(git -C "$raiz" rev-parse --short HEAD)
alteracoes=""
if [ -n "$(git -C "$raiz" status --porcelain -- src tools CMakeLists.txt)" ]; then
  alteracoes=" (com alterações locais não confirmadas em src/ ou tools/)"
fi
processador=$(awk -F': ' '/model name/ { print $2; exit }' /proc/cpuinfo)

relatorio=$(
  echo "## $(date -u '+%Y-%m-%d %H:%M UTC'), commit $commit$alteracoes"
  echo
  echo "Máquina: $processador, $(nproc) núcleos. Build Release; melhor de $repeticoes_validacao execuções; arquivos do gerador (semente $semente), válidos."
  echo
  echo "| Linhas | MB | gerar (s) | wc -l (s) | validar (s) | validar ÷ wc | linhas/s | RSS máximo (MB) | saída |"
  echo "|---:|---:|---:|---:|---:|---:|---:|---:|---:|"
  printf '%s\n' "${linhas_tabela[@]}"
  echo
  echo "Validar 1 000 000 linhas ÷ validar 100 000 linhas: $proporcao (linear seria 10)."
  echo "Metas: no arquivo de 1 000 000 linhas, validar ≤ 10 × wc -l e RSS < 200 MB; 1 000 000 ÷ 100 000 ≤ 12."
  echo
  echo "Mídia do arquivo de 1 000 000 linhas (melhor de $repeticoes_midia): \`quivelar midia\` (validação incluída) contra \`zip -9\` do mesmo arquivo; conferência de integridade da mídia contra \`cat\` da mídia."
  echo
  echo "| mídia (MB) | zip -9 (s) | criar mídia (s) | criar ÷ zip -9 | cat (s) | integridade (s) | integridade ÷ cat |"
  echo "|---:|---:|---:|---:|---:|---:|---:|"
  echo "$linha_midia"
  echo
  echo "Metas: criar a mídia ≤ 1,1 × zip -9; integridade ≤ 3 × cat."
)
echo "$relatorio"
if [ ! -f "$resultados" ]; then
  printf '%s\n\n%s\n' "# Desempenho da validação" \
    "Medições de bench/medir.sh, a mais recente no fim. \"wc -l\" é o custo de só ler o arquivo." >"$resultados"
fi
printf '\n%s\n' "$relatorio" >>"$resultados"
