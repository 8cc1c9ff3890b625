#!/usr/bin/env bash
# The core keeps its texts in Windows-1252: a string literal with a non-ASCII character must carry the _cp
# suffix, which converts it at compile time. Lists the literals that do not (the window and the command line
# speak UTF-8 and are not checked).
set -u
raiz=${1:-$(dirname "$0")/..}
achados=$(grep -rnP '"(?:[^"\\\n]|\\.)*[^\x00-\x7F](?:[^"\\\n]|\\.)*"(?!_cp)' \
  --include='*.cpp' --include='*.h' "$raiz/src" | grep -v -E "^$raiz/src/(ui|cli)/" | grep -vE '^[^:]+:[0-9]+:\s*//')
if [ -n "$achados" ]; then
  echo "Literais com acentos sem o sufixo _cp:"
  echo "$achados"
  exit 1
fi
exit 0
