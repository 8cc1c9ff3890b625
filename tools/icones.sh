#!/usr/bin/env bash
# Draws the program's PNG icons (desktop/icones) again from desktop/quivelar.svg, after a change to it.
set -euo pipefail
raiz=$(cd "$(dirname "$0")/.." && pwd)
for tamanho in 16 32 48 64 128 256; do
  rsvg-convert -w "$tamanho" -h "$tamanho" "$raiz/desktop/quivelar.svg" -o "$raiz/desktop/icones/quivelar-$tamanho.png"
done
