#!/usr/bin/env bash
# The test command: installs what is missing, then runs these steps, and ends
# with the time each took. The builds are CMakePresets.json's, each in the
# folder of its name under build/ (PIXMORA_BUILD_DIR, when set, in place of
# build/).
#   - the layout of every C++ source (scripts/check-format.sh)
#   - the Debug build (the preset debug)
#   - clang-tidy over every source (scripts/check-tidy.sh): a finding stops
#     the command here, before the long steps
#   - the suite in the Debug build, with CTest: every test, the window suites
#     also on the displays that their ctest fixtures start (tests/CMakeLists.txt)
#   - the sanitized build and its suite, under AddressSanitizer and
#     UndefinedBehaviorSanitizer (the preset sanitize)
#   - the fuzzers for a bounded time (fuzz/run.sh --ci)
#   - one short run of each benchmark (bench/run.sh --smoke)
#   - the Debian package and its checks (scripts/check-package.sh)
#   - the same checks but the fuzzers, the benchmarks and the Windows round on
#     the other tested Debian release, in a throw-away root
#     (scripts/test-other-release.sh)
#   - the Windows build, tested under Wine (scripts/test-windows.sh)
#
#   test.sh                        all of it
#   test.sh --release-checks-only  this release's checks alone: no fuzzers, no
#                                  benchmarks, no other release, no Windows round
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${PIXMORA_BUILD_DIR:-"$root/build"}

release_checks_only=false
case "${1:-}" in
    "") ;;
    --release-checks-only) release_checks_only=true ;;
    *) echo "usage: $0 [--release-checks-only]" >&2; exit 2 ;;
esac

# ---- The steps ------------------------------------------------------------------

step_names=()
step_seconds=()

#   step TITLE COMMAND...
step() {
    local title=$1 started=$SECONDS
    shift
    echo "== $title"
    "$@"
    step_names+=("$title")
    step_seconds+=($((SECONDS - started)))
}

print_step_times() {
    local i
    ((${#step_names[@]} > 0)) || return 0
    echo "== Time per step"
    for i in "${!step_names[@]}"; do
        printf '%6d s  %s\n' "${step_seconds[i]}" "${step_names[i]}"
    done
}

#   build_preset PRESET
build_preset() {
    cmake -S "$root" --preset "$1" -B "$build/$1"
    cmake --build "$build/$1"
}

# Every test of the build of PRESET, the window suites on their displays too.
#   run_suite PRESET
run_suite() {
    (cd "$root" && ctest --preset "$1" --test-dir "$build/$1" -j "$(nproc)")
}

# ---- Qt for Windows, from the start -----------------------------------------------
# Qt for Windows, when the cache lacks it, is the longest single step of the
# whole command. It is built from the start, at idle priority, so that it
# takes only the processor time that the other checks leave over (their
# display suites wait on the displays, the throw-away roots on the mirror);
# the Windows round, last, waits for it, and is given its folder.

windows_qt_pid=""
windows_qt_log="$build/windows-qt.log"
windows_qt_folder="$build/windows-qt.folder"

start_windows_qt() {
    bash "$root/scripts/install-deps.sh" windows
    mkdir -p "$build"
    # A process group of its own (job control), so that a failed run stops
    # all of it. Not a session of its own: the kernel shares the processor
    # out fairly between sessions first, and idle priority would then hold
    # only inside the build's own session.
    set -m
    chrt --idle 0 bash "$root/scripts/windows-qt.sh" >"$windows_qt_folder" 2>"$windows_qt_log" &
    windows_qt_pid=$!
    set +m
}

stop_windows_qt() {
    if [[ -n "$windows_qt_pid" ]]; then
        kill -- "-$windows_qt_pid" 2>/dev/null || true
        wait "$windows_qt_pid" 2>/dev/null || true
        windows_qt_pid=""
    fi
}

# Last, so that the Qt build has had every idle moment of the rest.
windows_round() {
    if ! wait "$windows_qt_pid"; then
        windows_qt_pid=""
        echo "Qt for Windows did not build; its log:" >&2
        cat "$windows_qt_log" >&2
        return 1
    fi
    windows_qt_pid=""
    PIXMORA_WINDOWS_QT=$(cat "$windows_qt_folder") bash "$root/scripts/test-windows.sh"
}

# ---- The command ------------------------------------------------------------------

trap 'stop_windows_qt; print_step_times' EXIT
bash "$root/scripts/install-deps.sh" test
if [[ $release_checks_only == false ]]; then
    start_windows_qt
fi

step "Formatting" bash "$root/scripts/check-format.sh"
step "The Debug build" build_preset debug
step "clang-tidy" bash "$root/scripts/check-tidy.sh" "$build/debug"
step "Tests" run_suite debug
step "The sanitized build" build_preset sanitize
step "Tests under AddressSanitizer and UndefinedBehaviorSanitizer" run_suite sanitize
if [[ $release_checks_only == false ]]; then
    step "Fuzzers" bash "$root/fuzz/run.sh" --ci
    step "Benchmarks (one short run each)" bash "$root/bench/run.sh" --smoke
fi
# Needs the network: builds the package, checks it and the files installed
# beside the program with this release's validators, then installs it with apt
# into a throw-away root of this release and starts the program there.
step "The Debian package and what it installs" bash "$root/scripts/check-package.sh"
if [[ $release_checks_only == false ]]; then
    step "The same checks on the other Debian release" bash "$root/scripts/test-other-release.sh"
    step "Windows: built for Windows and tested under Wine" windows_round
fi
