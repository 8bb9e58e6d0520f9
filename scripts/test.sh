#!/usr/bin/env bash
# Installs what is missing, checks the formatting, builds Pixmora and runs
# every test: the suite, clang-tidy, the suite again under AddressSanitizer and
# UndefinedBehaviorSanitizer (each time with the main-window suites also on
# Wayland and X11), the fuzzers for a bounded time, one short run of each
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
# shellcheck source=tests/support/headless_displays.sh
source "$root/tests/support/headless_displays.sh"
# shellcheck source=scripts/test-builds.sh
source "$root/scripts/test-builds.sh"
# shellcheck source=tests/support/display_rounds.sh
source "$root/tests/support/display_rounds.sh"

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
trap 'stop_windows_qt; stop_headless_displays' EXIT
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

# No display is needed: the window tests run on Qt's offscreen platform, and
# the main-window suites once more on displays of their own (below).
export QT_QPA_PLATFORM=offscreen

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

# Wayland on a headless weston, X11 on an Xvfb: both of the run's own, each
# started once for all the display rounds and stopped however the run ends
# (tests/support/headless_displays.sh). The desktop suites then run on a
# headless GNOME Shell, clicked and typed into through the shell, and on the
# Xvfb under openbox, through xdotool; openbox is stopped afterwards, so that
# the other suites meet an X display without a window manager in the next
# round too.
test_on_displays() {
    local dir=$1
    local suite
    start_weston pixmora-test
    start_xvfb
    start_gnome_shell pixmora-test-gnome
    for suite in "${display_suites[@]}"; do
        echo "-- ${suite##*/} on Wayland"
        on_weston "$dir/$suite" -silent
        echo "-- ${suite##*/} on X11"
        on_xvfb "$dir/$suite" -silent
    done
    for scale in "${scaled_factors[@]}"; do
        echo "-- ${scaled_suite##*/} at scale $scale on Wayland"
        QT_SCALE_FACTOR=$scale on_weston "$dir/$scaled_suite" -silent
        echo "-- ${scaled_suite##*/} at scale $scale on X11"
        QT_SCALE_FACTOR=$scale on_xvfb "$dir/$scaled_suite" -silent
    done
    start_openbox
    echo "-- ${desktop_suite##*/} ${desktop_functions[*]} on GNOME Shell"
    # No leak check there: with the shell's seat a selected box's text goes
    # to the primary selection, whose data Qt 6.4's Wayland plugin keeps to
    # the end of the process and never frees (reached from the program's
    # own strings too, so no suppression can name it alone).
    # A failure there is told with what the shell itself said meanwhile.
    if ! ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0" \
        on_gnome_shell "$dir/$desktop_suite" -silent "${desktop_functions[@]}"; then
        gnome_shell_log_end
        return 1
    fi
    echo "-- ${desktop_suite##*/} ${desktop_functions[*]} on X11 under openbox"
    on_openbox "$dir/$desktop_suite" -silent "${desktop_functions[@]}"
    stop_openbox
}

echo "== Tests"
configure_and_test "$build/debug" "${test_debug_build[@]}"
test_on_displays "$build/debug"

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
# Every suite, the Qt Test ones included. Any report stops its test with a
# failure: the build does not recover from undefined behaviour, ASan and UBSan
# halt on the first error, and LeakSanitizer checks each test program at exit
# (tests/lsan.supp and tests/asan.supp list what they let pass, and why).
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:strict_string_checks=1:detect_stack_use_after_return=1:check_initialization_order=1:strict_init_order=1:suppressions=$root/tests/asan.supp"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
export LSAN_OPTIONS="suppressions=$root/tests/lsan.supp:print_suppressions=0"
# Optimised as AddressSanitizer's own documentation advises (-O1): every
# check is the same as at -O2, and the build takes about a third less.
configure_and_test "$build/sanitize" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O1 $test_debug_info -DNDEBUG" -DPIXMORA_SANITIZE=ON
# On the displays, full allocation stacks: one leak on Wayland is named only
# by a frame that the fast unwinder does not reach (tests/lsan.supp).
ASAN_OPTIONS="$ASAN_OPTIONS:fast_unwind_on_malloc=0" test_on_displays "$build/sanitize"
unset ASAN_OPTIONS UBSAN_OPTIONS LSAN_OPTIONS
stop_headless_displays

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
