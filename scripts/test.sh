#!/usr/bin/env bash
# Installs what is missing, checks the formatting, builds Pixmora and runs
# every test: the suite, clang-tidy, the suite again under AddressSanitizer and
# UndefinedBehaviorSanitizer, the fuzzers for a bounded time, and one short run
# of each benchmark.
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

# The project's own folders; build/ and docs/ hold no source of it.
sources=(app bench engine fuzz surface tests tools ui)

echo "== Formatting"
# Every C++ source file as .clang-format lays it out.
(cd "$root" && find "${sources[@]}" \( -name '*.cpp' -o -name '*.h' \) -print0 |
    xargs -0 clang-format --dry-run --Werror)

echo "== Tests"
# The benchmarks are built here too, so that the compile commands clang-tidy
# reads below cover their sources.
configure_and_test "$build/debug" -DCMAKE_BUILD_TYPE=Debug -DPIXMORA_BUILD_BENCHMARKS=ON

echo "== clang-tidy"
# The checks of .clang-tidy over every source file, with the Debug build's
# compile commands; any finding fails. The fuzzers build only with clang, so
# that build has no commands for them: clang-tidy takes those of their
# neighbours, which serve, as the fuzzers need only the project's own headers.
# The counts of warnings in system headers, which are not checked, are left out.
# A .clang-tidy that does not parse would leave clang-tidy on its own defaults.
if ! (cd "$root" && clang-tidy --list-checks) 2>&1 | grep 'bugprone-' >/dev/null; then
    echo "clang-tidy does not take .clang-tidy" >&2
    exit 1
fi
without_counts() { grep -v 'warnings generated\.$' || true; }
tidy_each() { xargs -0 -P "$(nproc)" -n 1 clang-tidy -p "$build/debug" --quiet; }
built=(app bench engine surface tests tools ui)
if command -v run-clang-tidy >/dev/null; then
    run-clang-tidy -p "$build/debug" -j "$(nproc)" -quiet \
        "^$root/($(IFS='|'; echo "${built[*]}"))/" 2>&1 | without_counts
else
    (cd "$root" && find "${built[@]}" -name '*.cpp' -print0 | tidy_each) 2>&1 | without_counts
fi
(cd "$root" && find fuzz -name '*.cpp' -print0 | tidy_each) 2>&1 | without_counts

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
