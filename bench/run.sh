#!/usr/bin/env bash
# Measures start-up and idle CPU use of the game under one Xvfb, each beside a
# minimal program of its own. Needs the packages of scripts/test.sh.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=Release -DTENACE_TESTS=ON -DTENACE_BENCH=ON >/dev/null
cmake --build build-bench -j"$(nproc)" >/dev/null

fontpath=/usr/share/fonts/X11/misc,/usr/share/fonts/X11/75dpi/:unscaled,/usr/share/fonts/X11/100dpi/:unscaled
dispfile=$(mktemp)
Xvfb -displayfd 5 -screen 0 1024x768x24 -nolisten tcp -noreset -fp "$fontpath" 5>"$dispfile" </dev/null >/dev/null 2>&1 &
xvfb=$!
work=$(mktemp -d)
trap 'kill $xvfb 2>/dev/null; rm -rf "$dispfile" "$work"' EXIT
for _ in $(seq 100); do [ -s "$dispfile" ] && break; sleep 0.1; done
export DISPLAY=":$(head -n1 "$dispfile")"
build-bench/tests/wm_close --intern

build-bench/bench/bench_startup 21
build-bench/bench/bench_sheets 21
build-bench/bench/bench_anim_step 5000
build-bench/bench/bench_auction_redraw 201
build-bench/bench/bench_flight 9
build-bench/bench/bench_pbn_load 11
build-bench/bench/bench_claim 2000
build-bench/bench/bench_hcp_deal 200
build-bench/bench/bench_soak 1000 || echo "soak: faults found (exit $?)"
# Start-up and the sheets again on 16- and 8-bit screens of their own.
for depth in 16 8; do
    dfile=$(mktemp)
    Xvfb -displayfd 6 -screen 0 1024x768x$depth -nolisten tcp -noreset -fp "$fontpath" 6>"$dfile" </dev/null >/dev/null 2>&1 &
    xpid=$!
    for _ in $(seq 100); do [ -s "$dfile" ] && break; sleep 0.1; done
    DISPLAY=":$(head -n1 "$dfile")" build-bench/tests/wm_close --intern
    DISPLAY=":$(head -n1 "$dfile")" build-bench/bench/bench_startup 21
    DISPLAY=":$(head -n1 "$dfile")" build-bench/bench/bench_sheets 21
    kill $xpid
    wait $xpid 2>/dev/null || true
    rm -f "$dfile"
done

# CPU time in nanoseconds (schedstat) of a process between seconds 1 and 11.
cpu_ns() { awk '{print $1}' "/proc/$1/schedstat"; }
idle_cpu() {  # command...
    "$@" >/dev/null 2>&1 &
    local pid=$!
    sleep 1
    local a b
    a=$(cpu_ns $pid)
    sleep 10
    b=$(cpu_ns $pid)
    kill $pid
    wait $pid 2>/dev/null || true
    echo $((b - a))
}
# Three rounds, alternating, so that load on the machine falls on both alike.
games=()
waits=()
bares=()
for _ in 1 2 3; do
    games+=("$(cd "$work" && idle_cpu "$OLDPWD/build-bench/tenace")")
    waits+=("$(idle_cpu build-bench/bench/bench_wait_card)")
    bares+=("$(idle_cpu build-bench/bench/bench_bare_tick)")
done
median() { printf '%s\n' "$@" | sort -n | sed -n 2p; }
game=$(median "${games[@]}")
wait_card=$(median "${waits[@]}")
bare=$(median "${bares[@]}")
awk -v g="$game" -v w="$wait_card" -v b="$bare" 'BEGIN {
    printf "idle CPU over 10 s (median of 3): game %.1f ms, bare 2 ms tick loop %.1f ms, ratio %.2f\n", g / 1e6, b / 1e6, g / b
    printf "CPU over 10 s waiting for South'"'"'s card (median of 3): %.1f ms, ratio to the bare loop %.2f\n", w / 1e6, w / b }'
