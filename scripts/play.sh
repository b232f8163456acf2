#!/usr/bin/env bash
# Builds the game and starts it on the current DISPLAY.
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/deps.sh
need_packages "${BUILD_PACKAGES[@]}"
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DTENACE_TESTS=OFF >/dev/null
cmake --build build -j"$(nproc)" --target tenace >/dev/null
exec build/tenace "$@"
