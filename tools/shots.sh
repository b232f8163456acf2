#!/usr/bin/env bash
# Regenerates the pictures in docs/: both sprite sheets (from tools/sheetgen)
# and screenshots of the running game, played with real keys under a private
# Xvfb (tests/shots.cpp says which screens).
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build >/dev/null
cmake --build build -j"$(nproc)" --target sheetgen docs_shots >/dev/null
work=$(mktemp -d)
fontpath=/usr/share/fonts/X11/misc,/usr/share/fonts/X11/75dpi/:unscaled,/usr/share/fonts/X11/100dpi/:unscaled
Xvfb -displayfd 5 -screen 0 1024x768x24 -nolisten tcp -noreset -fp "$fontpath" 5>"$work/display" </dev/null >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null; rm -rf "$work"' EXIT
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
export DISPLAY=":$(head -n1 "$work/display")"
build/tests/wm_close --intern
mkdir -p docs
build/tools/sheetgen "$work" "$work"
convert "$work/cards.png" -filter point -resize 200% docs/sheet-cards.png
convert "$work/table.png" -filter point -resize 200% docs/sheet-table.png
SHOTS_DIR="$PWD/docs" build/tests/docs_shots
ls docs
