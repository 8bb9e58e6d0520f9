#!/usr/bin/env bash
# Installs what is missing, builds Pixmora and runs every test: the suite,
# the suite again under AddressSanitizer and UndefinedBehaviorSanitizer, the
# fuzzers for a bounded time, and one short run of each benchmark.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${PIXMORA_BUILD_DIR:-"$root/build"}

bash "$root/scripts/install-deps.sh" test

# No display is needed: the window tests run on Qt's offscreen platform.
export QT_QPA_PLATFORM=offscreen

configure_and_test() {
    local dir=$1
    shift
    cmake -S "$root" -B "$dir" -G Ninja -DPIXMORA_WARNINGS_AS_ERRORS=ON "$@"
    cmake --build "$dir"
    ctest --test-dir "$dir" --output-on-failure --no-tests=error -j "$(nproc)"
}

echo "== Tests"
configure_and_test "$build/debug" -DCMAKE_BUILD_TYPE=Debug

echo "== Tests under AddressSanitizer and UndefinedBehaviorSanitizer"
# Every suite, the Qt Test ones included. Any report stops its test with a
# failure: the build does not recover from undefined behaviour, ASan and UBSan
# halt on the first error, and LeakSanitizer checks each test program at exit
# (tests/lsan.supp lists what it lets pass, and why).
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:strict_string_checks=1:detect_stack_use_after_return=1:check_initialization_order=1:strict_init_order=1"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
export LSAN_OPTIONS="suppressions=$root/tests/lsan.supp:print_suppressions=0"
configure_and_test "$build/sanitize" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPIXMORA_SANITIZE=ON
unset ASAN_OPTIONS UBSAN_OPTIONS LSAN_OPTIONS

if [[ -f "$root/fuzz/run.sh" ]]; then
    echo "== Fuzzers"
    bash "$root/fuzz/run.sh" --ci
fi

if [[ -f "$root/bench/run.sh" ]]; then
    echo "== Benchmarks (one short run each)"
    bash "$root/bench/run.sh" --smoke
fi

# ---- The Debian package -------------------------------------------------------
# Last, as it needs the network: builds the package, checks it and the files
# installed beside the program with Debian's validators, then installs it with
# apt into a throw-away Debian root and starts the program there.
echo "== The Debian package and what it installs"
bash "$root/scripts/check-package.sh"
