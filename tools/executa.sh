#!/usr/bin/env bash
# The main job: installs, builds and validates a magnetic file (the shipped example when none is given),
# printing the verdict, the totals and the findings.
set -euo pipefail
raiz=$(cd "$(dirname "$0")/.." && pwd)
bash "$raiz/tools/compila.sh"
arquivo=${1:-$raiz/exemplos/exemplo.txt}
status=0
"$raiz/build/quivelar" validar "$arquivo" || status=$?
# 0 accepted, 1 accepted with warnings, 2 rejected: the validation ran; 3 cancelled, 4 usage error.
[ "$status" -le 2 ] || exit "$status"
