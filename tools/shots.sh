#!/usr/bin/env bash
# Regenerates the pictures in docs/: both sprite sheets (from tools/sheetgen)
# and two sample screens composed from them under a private Xvfb.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build >/dev/null
cmake --build build -j"$(nproc)" --target sheetgen layout_shot >/dev/null
work=$(mktemp -d)
fontpath=/usr/share/fonts/X11/misc,/usr/share/fonts/X11/75dpi/:unscaled,/usr/share/fonts/X11/100dpi/:unscaled
Xvfb -displayfd 5 -screen 0 1024x768x24 -nolisten tcp -noreset -fp "$fontpath" 5>"$work/display" </dev/null >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null; rm -rf "$work"' EXIT
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
export DISPLAY=":$(head -n1 "$work/display")"
mkdir -p docs
build/tools/sheetgen "$work" "$work"
(cd "$work" && "$OLDPWD/build/tools/layout_shot" "$work")
convert "$work/cards.png" -filter point -resize 200% docs/sheet-cards.png
convert "$work/table.png" -filter point -resize 200% docs/sheet-table.png
convert "$work/layout-play.ppm" docs/layout-play.png
convert "$work/layout-auction.ppm" docs/layout-auction.png
echo "docs/sheet-cards.png docs/sheet-table.png docs/layout-play.png docs/layout-auction.png"
