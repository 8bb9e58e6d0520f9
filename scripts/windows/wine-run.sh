#!/usr/bin/env bash
# Runs a Windows program under Wine, as CMake's cross-compiling emulator: the
# test programs built for Windows run through it under ctest (the preset
# windows-tests, CMakePresets.json).
#   wine-run.sh [--qt QT] PROGRAM [ARGUMENT...]
# The DLLs the program loads are looked up in the folders of Qt for Windows
# in QT and of the MinGW run time; the caller gives the Wine prefix and the X
# display (WINEPREFIX, DISPLAY).
#
# Now and then Wine fails to start a program: it ends at once, before its
# first line of output, and runs on the next try. Such a start is tried again,
# at most twice; a program that printed anything has run, and its status is
# final.
set -uo pipefail

# Qt's messages on the error stream rather than to a debugger; Wine hands the
# program QT_* variables only under a WINE prefix.
export WINEQT_FORCE_STDERR_LOGGING=1
export WINEDEBUG=${WINEDEBUG:--all}

if [[ "${1:-}" == --qt ]]; then
    # shellcheck source=scripts/lib/windows-build.bash
    source "$(dirname "${BASH_SOURCE[0]}")/../lib/windows-build.bash"
    # Wine reads Windows paths from WINEPATH: the machine's root is drive Z:.
    windows_folders=()
    mapfile -t folders < <(windows_library_folders "$2")
    for folder in "${folders[@]}"; do
        windows_folders+=("Z:${folder//\//\\}")
    done
    WINEPATH=$(IFS=';'; echo "${windows_folders[*]}")
    export WINEPATH
    shift 2
fi

output=$(mktemp)
trap 'rm -f "$output"' EXIT
for attempt in 1 2 3; do
    wine "$@" >"$output" 2>&1
    status=$?
    if ((status == 0)) || [[ -s "$output" ]]; then
        break
    fi
    echo "wine-run: ${1##*/} ended with status $status before any output (start $attempt of 3)" >&2
done
cat "$output"
exit "$status"
