#!/usr/bin/env bash
# Cuts the desktop icon from the table sheet: the fanned pack of the new-hand
# picture, its black surround made transparent, on a square of 72 pixels.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build >/dev/null
cmake --build build -j"$(nproc)" --target sheetgen >/dev/null
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
build/tools/sheetgen "$work" "$work" >/dev/null
convert "$work/table.png" -crop 72x60+180+414 +repage -fuzz 3% -transparent black \
    -background none -gravity center -extent 72x72 -strip assets/tenace.png
echo assets/tenace.png
