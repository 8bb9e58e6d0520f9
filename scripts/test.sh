#!/usr/bin/env bash
# Installs what is missing, checks the formatting, builds Pixmora and runs
# every test: the suite, clang-tidy, the suite again under AddressSanitizer and
# UndefinedBehaviorSanitizer (each time with the window suites on the displays
# their ctest fixtures start, tests/CMakeLists.txt), the fuzzers for a bounded time, one short run of each
# benchmark and the Debian package's checks. Then it runs the same checks but
# the fuzzers, the benchmarks and the Windows round on the other tested Debian
# release, in a throw-away root (scripts/test-other-release.sh), and last the
# Windows build under Wine (scripts/test-windows.sh).
#   test.sh                        all of it
#   test.sh --release-checks-only  this release's checks alone: no fuzzers, no
#                                  benchmarks, no Windows round, no other
#                                  release
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${PIXMORA_BUILD_DIR:-"$root/build"}
# shellcheck source=scripts/test-builds.sh
source "$root/scripts/test-builds.sh"

release_checks_only=false
case "${1:-}" in
    "") ;;
    --release-checks-only) release_checks_only=true ;;
    *) echo "usage: $0 [--release-checks-only]" >&2; exit 2 ;;
esac

bash "$root/scripts/install-deps.sh" test

# Qt for Windows, when the cache lacks it, is the longest single step of the
# whole command. It is built from the start, at idle priority, so that it
# takes only the processor time that the other checks leave over (their
# display suites wait on the displays, the throw-away roots on the mirror);
# the Windows round, last, waits for it.
windows_qt_pid=""
windows_qt_log="$build/windows-qt.log"
stop_windows_qt() {
    if [[ -n "$windows_qt_pid" ]]; then
        kill -- "-$windows_qt_pid" 2>/dev/null || true
        wait "$windows_qt_pid" 2>/dev/null || true
        windows_qt_pid=""
    fi
}
trap stop_windows_qt EXIT
if [[ $release_checks_only == false ]]; then
    bash "$root/scripts/install-deps.sh" windows
    mkdir -p "$build"
    # A process group of its own (job control), so that a failed run stops
    # all of it. Not a session of its own: the kernel shares the processor
    # out fairly between sessions first, and idle priority would then hold
    # only inside the build's own session.
    set -m
    chrt --idle 0 bash "$root/scripts/windows-qt.sh" >/dev/null 2>"$windows_qt_log" &
    windows_qt_pid=$!
    set +m
fi

configure_and_test() {
    local dir=$1
    shift
    cmake -S "$root" -B "$dir" -G Ninja "${test_build_settings[@]}" "$@"
    cmake --build "$dir"
    ctest --test-dir "$dir" --output-on-failure --no-tests=error -j "$(nproc)"
}

# The words given as a command line to paste: each quoted where the shell
# would read it otherwise.
shell_words() {
    local word words=()
    for word in "$@"; do
        if [[ "$word" =~ ^[A-Za-z0-9_./=:+-]+$ ]]; then
            words+=("$word")
        else
            words+=("'${word//\'/\'\\\'\'}'")
        fi
    done
    echo "${words[*]}"
}

# The project's top-level folders of C++ sources: the one list that the
# formatting and clang-tidy below check, headers included. A new top-level
# folder of C++ sources (one beside ui/, say) is added to this list, and to no
# other check. build/, desktop/, docs/ and scripts/ hold no C++ source.
source_folders=(app bench engine fuzz surface tests tools ui windowing)

echo "== Formatting"
# Every C++ source file as .clang-format lays it out.
(cd "$root" && find "${source_folders[@]}" \( -name '*.cpp' -o -name '*.h' \) -print0 |
    xargs -0 clang-format --dry-run --Werror)

echo "== Tests"
configure_and_test "$build/debug" "${test_debug_build[@]}"

echo "== clang-tidy"
# The checks of .clang-tidy over every source file, with the Debug build's
# compile commands; any finding fails. The fuzzers build only with clang, so
# that build has no commands for them: clang-tidy takes those of their
# neighbours, which serve, as the fuzzers need only the project's own headers.
# The project's headers are checked where they are included; the header
# filter, made from source_folders, takes those of its folders and leaves out
# the headers that the build generates. The counts of warnings in system
# headers, which are not checked, are left out.
# A .clang-tidy that does not parse would leave clang-tidy on its own defaults.
if ! (cd "$root" && clang-tidy --list-checks) 2>&1 | grep 'bugprone-' >/dev/null; then
    echo "clang-tidy does not take .clang-tidy" >&2
    exit 1
fi
tidy=(clang-tidy -p "$build/debug" --quiet
    "--header-filter=(^|/)($(IFS='|'; echo "${source_folders[*]}"))/([a-z]+/)*[a-z_]+\.h\$")
mapfile -d '' -t tidy_files < <(cd "$root" && find "${source_folders[@]}" -name '*.cpp' -print0 | sort -z)
# File by file, so that a failure can name the files to check again; each
# file's report is kept in its own log and shown in the files' order.
tidy_logs="$build/debug/clang-tidy"
rm -rf "$tidy_logs"
mkdir -p "$tidy_logs"
# shellcheck disable=SC2016 # expanded by the bash that xargs starts
tidy_one='file=${!#}
    "${@:1:$#-1}" "$file" >"$0/${file//\//_}.log" 2>&1 || echo "$file" >>"$0/failed"'
(cd "$root" && printf '%s\0' "${tidy_files[@]}" |
    xargs -0 -P "$(nproc)" -n 1 bash -c "$tidy_one" "$tidy_logs" "${tidy[@]}")
for file in "${tidy_files[@]}"; do
    grep -v -E 'warnings? generated\.$' "$tidy_logs/${file//\//_}.log" || true
done
if [[ -s "$tidy_logs/failed" ]]; then
    mapfile -t tidy_failed < <(sort "$tidy_logs/failed")
    {
        echo "clang-tidy failed on ${#tidy_failed[@]} of ${#tidy_files[@]} files: ${tidy_failed[*]}"
        echo "To run it again on those files:"
        echo "  cd $(shell_words "$root") && $(shell_words "${tidy[@]}" "${tidy_failed[@]}")"
        echo "On every file (the Debug build in $(shell_words "$build/debug") must be there):"
        echo "  cd $(shell_words "$root") && find $(shell_words "${source_folders[@]}") -name '*.cpp' -print0 |" \
            "xargs -0 -P $(nproc) -n 1 $(shell_words "${tidy[@]}")"
    } >&2
    exit 1
fi
echo "No finding in ${#tidy_files[@]} files."

echo "== Tests under AddressSanitizer and UndefinedBehaviorSanitizer"
# Every suite, the Qt Test ones included, with the sanitizers' options that
# the build gives its tests (tests/CMakeLists.txt).
# Optimised as AddressSanitizer's own documentation advises (-O1): every
# check is the same as at -O2, and the build takes about a third less.
configure_and_test "$build/sanitize" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O1 $test_debug_info -DNDEBUG" -DPIXMORA_SANITIZE=ON

if [[ $release_checks_only == false ]]; then
    echo "== Fuzzers"
    bash "$root/fuzz/run.sh" --ci

    echo "== Benchmarks (one short run each)"
    bash "$root/bench/run.sh" --smoke
fi

# ---- The Debian package -------------------------------------------------------
# Needs the network: builds the package, checks it and the files installed
# beside the program with this release's validators, then installs it with apt
# into a throw-away root of this release and starts the program there.
echo "== The Debian package and what it installs"
bash "$root/scripts/check-package.sh"

if [[ $release_checks_only == false ]]; then
    echo "== The same checks on the other Debian release"
    bash "$root/scripts/test-other-release.sh"

    # Last, so that the Qt build has had every idle moment of the rest.
    echo "== Windows: built for Windows and tested under Wine"
    if ! wait "$windows_qt_pid"; then
        windows_qt_pid=""
        echo "Qt for Windows did not build; its log:" >&2
        cat "$windows_qt_log" >&2
        exit 1
    fi
    windows_qt_pid=""
    bash "$root/scripts/test-windows.sh"
fi
