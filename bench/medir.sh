#!/usr/bin/env bash
# Measures the validator on generated files against `wc -l` on the same file (the cost of merely reading it),
# and the peak memory of the validation: the three lopsided mixes of the generator (notas, itens, varejo) at
# 1 000 000 lines each, and the general mix (padrao) at 100 000, 1 000 000 and 10 000 000 lines. Each time is
# the median of 5 runs; the memory is the highest of those runs. Each file is generated in a temporary folder
# ($TMPDIR), measured and deleted before the next one: the largest takes about 1.2 GB. Then, on the padrao file
# of 1 000 000 lines, the making of its media (`quivelar midia`, validation included) against `zip -9` of the
# same file, and the integrity check of that media (quivelar-integridade) against `cat` of it, median of 3.
# Prints Markdown tables and appends them, with the date and the commit, to bench/RESULTS.md.
#
# Usage: bench/medir.sh            (build folder: $QUIVELAR_BUILD_BENCH, default build-bench, Release)
set -euo pipefail
export LC_ALL=C

raiz=$(cd "$(dirname "$0")/.." && pwd)
build=${QUIVELAR_BUILD_BENCH:-$raiz/build-bench}
resultados=$raiz/bench/RESULTS.md
# Mix and number of lines of each file, in the order measured.
casos=("padrao 100000" "padrao 1000000" "padrao 10000000" "notas 1000000" "itens 1000000" "varejo 1000000")
repeticoes=5
repeticoes_midia=3
semente=20260101
bytes_por_linha=128 # 126 columns and CR LF

for programa in /usr/bin/time cmake ninja awk df sort zip; do
  command -v "$programa" >/dev/null || { echo "medir.sh: falta $programa (veja tools/install-deps.sh)" >&2; exit 1; }
done

trabalho=$(mktemp -d)
trap 'rm -rf "$trabalho"' EXIT
mkdir -p "$trabalho/home"

# The largest file, with a tenth more for the program's own files, must fit in the temporary folder.
maior=0
for caso in "${casos[@]}"; do
  n=${caso#* }
  if ((n > maior)); then maior=$n; fi
done
necessario=$((maior * bytes_por_linha * 11 / 10))
livre=$(df --output=avail -B1 "$trabalho" | tail -n 1 | tr -d ' ')
if ((livre < necessario)); then
  echo "medir.sh: espaço livre insuficiente em $(dirname "$trabalho"): $((livre / 1048576)) MB livres," \
    "o arquivo de $maior linhas precisa de $((necessario / 1048576)) MB." \
    "Libere espaço ou aponte TMPDIR para outra pasta." >&2
  exit 1
fi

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

# The median of the times given.
mediana_dos() {
  printf '%s\n' "$@" | sort -g | awk '{ t[NR] = $1 } END { print t[int((NR + 1) / 2)] }'
}

# `repeticoes` runs: sets `mediana` (the median time), `maior_rss` (the highest peak memory) and `saida` (the
# first exit code other than zero, else zero).
mediana_de() {
  local tempos=() i pior=0
  maior_rss=0
  for ((i = 0; i < repeticoes; i++)); do
    mede "$@"
    tempos+=("$tempo")
    if ((rss > maior_rss)); then maior_rss=$rss; fi
    if ((pior == 0)); then pior=$saida; fi
  done
  saida=$pior
  mediana=$(mediana_dos "${tempos[@]}")
}

# `repeticoes` rounds of `wc -l` and of the validation of `$arquivo`, one after the other, so that both meet the
# same moments of a machine whose speed varies: sets `tempo_wc`, and `mediana`, `maior_rss` and `saida` of the
# validation as mediana_de does.
mede_contra_wc() {
  local tempos_wc=() tempos=() i pior=0
  maior_rss=0
  for ((i = 0; i < repeticoes; i++)); do
    mede wc -l "$arquivo" >/dev/null
    tempos_wc+=("$tempo")
    mede env QUIVELAR_HOME="$trabalho/home" "$quivelar" validar "$arquivo" >/dev/null
    tempos+=("$tempo")
    if ((rss > maior_rss)); then maior_rss=$rss; fi
    if ((pior == 0)); then pior=$saida; fi
  done
  saida=$pior
  tempo_wc=$(mediana_dos "${tempos_wc[@]}")
  mediana=$(mediana_dos "${tempos[@]}")
}

carga_inicio=$(cut -d' ' -f1 /proc/loadavg)
linhas_tabela=()
declare -A tempo_validar
for caso in "${casos[@]}"; do
  perfil=${caso% *}
  n=${caso#* }
  arquivo=$trabalho/${perfil}${n}.txt
  mede "$gerador" --perfil "$perfil" --linhas "$n" --semente "$semente" --saida "$arquivo"
  [ "$saida" -eq 0 ] || { echo "medir.sh: o gerador falhou ($perfil, $n linhas)" >&2; exit 1; }
  tempo_gerar=$tempo
  sync "$arquivo" # its writing back to disk does not run into the timings
  linhas=$(wc -l <"$arquivo") # also warms the page cache

  mede_contra_wc
  tempo_validar[$caso]=$mediana
  [ "$saida" -eq 0 ] ||
    echo "medir.sh: o arquivo $perfil de $n linhas não foi aceito sem advertências (saída $saida)" >&2

  # The bars: a 1 000 000-line file at most 8 times `wc -l` and under 200 MB; a larger file of a mix at most
  # 10 % slower per line than the 1 000 000-line file of that mix, measured before it (10 000 000 lines: at
  # most 11 times its time).
  meta="—"
  if [ "$n" -eq 1000000 ]; then
    meta=$(awk -v v="$mediana" -v w="$tempo_wc" -v r="$maior_rss" \
      'BEGIN { print (v <= 8 * w && r < 200 * 1024 ? "sim" : "não") }')
  elif [ "$n" -gt 1000000 ] && [ -n "${tempo_validar[$perfil 1000000]:-}" ]; then
    meta=$(awk -v v="$mediana" -v m="${tempo_validar[$perfil 1000000]}" -v f="$n" \
      'BEGIN { print (v <= 1.1 * f / 1000000 * m ? "sim" : "não") }')
  fi
  megabytes=$(awk -v b="$(stat -c %s "$arquivo")" 'BEGIN { printf "%.1f", b / 1048576 }')
  if [ "$caso" != "padrao 1000000" ]; then rm -f "$arquivo"; fi # the media's file
  linhas_tabela+=("$(awk -v p="$perfil" -v n="$linhas" -v mb="$megabytes" -v g="$tempo_gerar" -v w="$tempo_wc" \
    -v v="$mediana" -v r="$maior_rss" -v s="$saida" -v m="$meta" 'BEGIN {
      printf "| %s | %d | %s | %.2f | %.4f | %.3f | %.1f | %.0f | %.1f | %d | %s |",
        p, n, mb, g, w, v, v / w, n / v, r / 1024, s, m
    }')")
done

# The media of the padrao file of 1 000 000 lines. zip is given a new archive at every run, as the program
# makes one.
arquivo=$trabalho/padrao1000000.txt
midia=$trabalho/midia.amd
repeticoes_validacao=$repeticoes
repeticoes=$repeticoes_midia
mediana_de sh -c 'rm -f "$1"; exec zip -9 -q -j "$1" "$2"' zip "$trabalho/zip9.zip" "$arquivo"
tempo_zip=$mediana
mediana_de env QUIVELAR_HOME="$trabalho/home" "$quivelar" midia "$arquivo" --saida "$midia" >/dev/null
tempo_midia=$mediana
[ "$saida" -eq 0 ] || echo "medir.sh: a mídia não foi criada (saída $saida)" >&2
cat "$midia" >/dev/null # warms the page cache
mediana_de sh -c 'exec cat "$1" >/dev/null' cat "$midia"
tempo_cat=$mediana
mediana_de "$integridade" "$midia"
tempo_integridade=$mediana
[ "$saida" -eq 0 ] || echo "medir.sh: a mídia não passou na conferência de integridade (saída $saida)" >&2
linha_midia=$(awk -v mb="$(stat -c %s "$midia")" -v z="$tempo_zip" -v m="$tempo_midia" -v c="$tempo_cat" \
  -v i="$tempo_integridade" 'BEGIN {
    printf "| %.1f | %.3f | %.3f | %.2f | %.4f | %.4f | %.1f |", mb / 1048576, z, m, m / z, c, i, i / c
  }')
rm -f "$arquivo" "$midia" "$trabalho/zip9.zip"
carga_fim=$(cut -d' ' -f1 /proc/loadavg)

proporcao=$(awk -v a="${tempo_validar[padrao 10000000]}" -v b="${tempo_validar[padrao 1000000]}" \
  'BEGIN { printf "%.1f (%s)", a / b, a / b <= 11 ? "dentro da meta" : "fora da meta" }')
commit=$(git -C "$raiz" rev-parse --short HEAD)
alteracoes=""
if [ -n "$(git -C "$raiz" status --porcelain -- src tools CMakeLists.txt)" ]; then
  alteracoes=" (com alterações locais não confirmadas em src/ ou tools/)"
fi
processador=$(awk -F': ' '/model name/ { print $2; exit }' /proc/cpuinfo)

relatorio=$(
  echo "## $(date -u '+%Y-%m-%d %H:%M UTC'), commit $commit$alteracoes"
  echo
  echo "Máquina: $processador, $(nproc) núcleos; carga média (1 min) $carga_inicio no início, $carga_fim no fim." \
    "Build Release; cada tempo é a mediana de $repeticoes_validacao execuções (\`wc -l\` e a validação" \
    "alternados), a memória a maior delas;" \
    "arquivos válidos do gerador (semente $semente), um por mistura de registros (--perfil)."
  echo
  echo "| Mistura | Linhas | MB | gerar (s) | wc -l (s) | validar (s) | validar ÷ wc | linhas/s | RSS máximo (MB) | saída | na meta |"
  echo "|---|---:|---:|---:|---:|---:|---:|---:|---:|---:|:---:|"
  printf '%s\n' "${linhas_tabela[@]}"
  echo
  echo "Validar 10 000 000 linhas ÷ validar 1 000 000 linhas, mistura padrao: $proporcao; linear seria 10."
  echo "Metas: em cada arquivo de 1 000 000 linhas, validar ≤ 8 × wc -l (alvo: 5 ×) e RSS máximo < 200 MB;" \
    "o arquivo de 10 000 000 linhas ≤ 11 × o tempo do de 1 000 000 linhas da mesma mistura."
  echo
  echo "Mídia do arquivo padrao de 1 000 000 linhas (mediana de $repeticoes_midia): \`quivelar midia\` (validação incluída) contra \`zip -9\` do mesmo arquivo; conferência de integridade da mídia contra \`cat\` da mídia."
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
