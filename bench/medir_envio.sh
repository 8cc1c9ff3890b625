#!/usr/bin/env bash
# Measures the upload of a 100 MB media to a private sshd on 127.0.0.1 (the one the transmission tests start)
# with the program's SFTP connection, against OpenSSH's own `sftp` client putting the same file to the same
# server in the same run; 3 uploads each, mean time. Prints a Markdown table and appends it, with the date and
# the commit, to bench/RESULTS.md. Goal: the program's upload at most 2 x sftp's.
#
# Usage: bench/medir_envio.sh      (build folder: $QUIVELAR_BUILD_ENVIO, default build-envio, Release)
set -euo pipefail
export LC_ALL=C

raiz=$(cd "$(dirname "$0")/.." && pwd)
build=${QUIVELAR_BUILD_ENVIO:-$raiz/build-envio}
resultados=$raiz/bench/RESULTS.md
for programa in cmake ninja awk sftp /usr/sbin/sshd; do
  command -v "$programa" >/dev/null || { echo "medir_envio.sh: falta $programa (veja tools/install-deps.sh)" >&2; exit 1; }
done

trabalho=$(mktemp -d)
trap 'rm -rf "$trabalho"' EXIT
if [ ! -f "$build/build.ninja" ]; then
  cmake -S "$raiz" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DQUIVELAR_GUI=OFF >"$trabalho/cmake.log" ||
    { cat "$trabalho/cmake.log" >&2; exit 1; }
fi
ninja -C "$build" -j2 bench_envio >"$trabalho/ninja.log" 2>&1 || { cat "$trabalho/ninja.log" >&2; exit 1; }

"$build/bench/bench_envio" --benchmark_format=csv >"$trabalho/envio.csv" 2>"$trabalho/envio.err" ||
  { cat "$trabalho/envio.err" >&2; exit 1; }
# name,iterations,real_time,cpu_time,time_unit,...: real_time in milliseconds.
tempo() { awk -F, -v nome="$1" 'index($1, nome) == 2 || index($1, nome) == 1 { print $3 / 1000 }' "$trabalho/envio.csv"; }
quivelar=$(tempo EnvioQuivelar)
sftp=$(tempo EnvioSftpOpenSsh)
[ -n "$quivelar" ] && [ -n "$sftp" ] || { cat "$trabalho/envio.csv" "$trabalho/envio.err" >&2; exit 1; }
razao=$(awk -v a="$quivelar" -v b="$sftp" 'BEGIN { printf "%.2f", a / b }')

tabela=$(cat <<FIM

## $(date -u '+%Y-%m-%d %H:%M') UTC, commit $(git -C "$raiz" rev-parse --short HEAD)

Envio de uma mídia de 100 MB a um sshd local (127.0.0.1), média de 3 envios: a conexão SFTP do programa contra
o cliente \`sftp\` do OpenSSH no mesmo servidor.

| sftp (s) | quivelar (s) | quivelar ÷ sftp |
|---:|---:|---:|
| $(printf '%.3f' "$sftp") | $(printf '%.3f' "$quivelar") | $razao |

Meta: quivelar ≤ 2 × sftp.
FIM
)
echo "$tabela"
echo "$tabela" >>"$resultados"
