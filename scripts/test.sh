#!/usr/bin/env bash
# Builds the game and runs every test on a private Xvfb, once in a normal build
# and once with AddressSanitizer and UndefinedBehaviorSanitizer. The sanitizer
# build compiles while the normal build's tests run.
set -uo pipefail
cd "$(dirname "$0")/.."
. scripts/deps.sh
need_packages "${BUILD_PACKAGES[@]}" "${TEST_PACKAGES[@]}" || exit 1

jobs=$(nproc)
work=$(mktemp -d)
xvfb=
asan_build=
tests=
# The X server, a build and the tests still running end with the script, also
# when it is interrupted or killed; each of the last two runs in a process
# group of its own, ended as a whole, and is waited for in the background so
# that a signal is handled at once.
cleanup() {
    [ -n "$tests" ] && kill -- -"$tests" 2>/dev/null
    [ -n "$asan_build" ] && kill -- -"$asan_build" 2>/dev/null
    [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 129' HUP
trap 'exit 130' INT
trap 'exit 143' TERM

build() {  # dir, extra cmake flags...
    local dir=$1
    shift
    cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null &&
        cmake --build "$dir" -j"$jobs" 2>&1 | grep -E "warning|error|Error"
    [ "${PIPESTATUS[0]}" -eq 0 ]
}
build build || { echo "build failed"; exit 1; }

# The sanitizer build; its warnings and errors are shown once it is done.
export -f build
export jobs
setsid bash -c 'build build-asan -DTENACE_SANITIZE=ON; echo $? >"$0/asan.rc"' "$work" >"$work/asan.log" 2>&1 &
asan_build=$!

# The X server: a free display, fixed fonts, atoms kept across clients.
fontpath=/usr/share/fonts/X11/misc,/usr/share/fonts/X11/75dpi/:unscaled,/usr/share/fonts/X11/100dpi/:unscaled
dispfile="$work/display"
Xvfb -displayfd 5 -screen 0 1024x768x24 -nolisten tcp -noreset -fp "$fontpath" 5>"$dispfile" </dev/null >/dev/null 2>&1 &
xvfb=$!
for _ in $(seq 100); do [ -s "$dispfile" ] && break; sleep 0.1; done
[ -s "$dispfile" ] || { echo "Xvfb did not start"; exit 1; }
export DISPLAY=":$(head -n1 "$dispfile")"
build/tests/wm_close --intern   # as a window manager would

passed=0
failed=0
run_tests() {  # dir
    local dir=$1 log line total bad
    echo "== tests in $dir"
    log="$work/tests.log"
    # Leak detection on; what the X libraries keep until exit is named in
    # tests/lsan.supp.
    ASAN_OPTIONS=detect_leaks=1 LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp:print_suppressions=0" \
        setsid ctest --test-dir "$dir" -j"$jobs" --output-on-failure --timeout 600 2>&1 >"$log" &
    tests=$!
    wait "$tests"
    tests=
    grep -vE "^ +Start +[0-9]+:|^ *[0-9]+/[0-9]+ Test +#[0-9]+: .* Passed" "$log"
    line=$(grep -E "tests passed, [0-9]+ tests failed out of [0-9]+" "$log" | tail -n1)
    if [ -z "$line" ]; then
        failed=$((failed + 1))
    else
        total=$(echo "$line" | sed -E 's/.*out of ([0-9]+).*/\1/')
        bad=$(echo "$line" | sed -E 's/.* ([0-9]+) tests failed.*/\1/')
        passed=$((passed + total - bad))
        failed=$((failed + bad))
    fi
}
run_tests build

wait "$asan_build"
asan_build=
cat "$work/asan.log"
if [ "$(cat "$work/asan.rc" 2>/dev/null)" = 0 ]; then
    run_tests build-asan
else
    echo "sanitizer build failed"
    failed=$((failed + 1))
fi
echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
