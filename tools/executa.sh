#!/usr/bin/env bash
# The main job: installs, builds the program (only it) and validates a magnetic file (the shipped example when
# none is given), printing the verdict, the totals and the findings. What the installation and the build print
# goes to build/compilacao.log, shown only when they fail.
set -euo pipefail
raiz=$(cd "$(dirname "$0")/.." && pwd)
registro=$raiz/build/compilacao.log
mkdir -p "$raiz/build"
[ -x "$raiz/build/quivelar" ] || echo "Primeira compilação: alguns minutos (registro em $registro)." >&2
if ! bash "$raiz/tools/compila.sh" quivelar >"$registro" 2>&1; then
  tail -n 30 "$registro" >&2
  echo "A compilação falhou; o registro completo está em $registro." >&2
  exit 4
fi
arquivo=${1:-$raiz/exemplos/exemplo.txt}
status=0
"$raiz/build/quivelar" validar "$arquivo" || status=$?
# 0 accepted, 1 accepted with warnings, 2 rejected: the validation ran; 3 cancelled, 4 usage error.
[ "$status" -le 2 ] || exit "$status"
