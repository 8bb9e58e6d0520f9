#!/usr/bin/env bash
# Counts how often closing the program's windows aborts on Wayland: runs
# CHURN (pixmora_window_churn, window_churn.cpp) on the Wayland display in
# WAYLAND_DISPLAY (as its test's display fixture gives it, tests/CMakeLists.txt)
# until TOTAL windows have closed, starting it anew after each abort, and prints the closes, the
# aborts and the runs that hung. It ends with status 1 if any run aborted or
# hung, so that the test command fails then (tests/ui/CMakeLists.txt). The
# runs whose shut-down the program's time limit ended (ExitDeadline) are
# counted too, apart: they ended as the program would.
#
#   window_churn_test.sh CHURN main|dialog [TOTAL] [PER_RUN]
#
# For a sanitized build, set the ASAN/UBSAN/LSAN options as its ctest does
# (tests/CMakeLists.txt).
set -euo pipefail

if [[ $# -lt 2 ]]; then
    echo "usage: $0 CHURN main|dialog [TOTAL] [PER_RUN]" >&2
    exit 2
fi
if [[ -z "${WAYLAND_DISPLAY:-}" ]]; then
    echo "$0: needs a Wayland display in WAYLAND_DISPLAY" >&2
    exit 2
fi
churn=$1
kind=$2
total=${3:-1000}
per_run=${4:-100}

ended_at_the_limit=$("$churn" --ended-at-the-limit)

# The count is of aborts; the leak check at each run's end would add one for
# every run, as on Wayland it needs full allocation stacks, which slow a run
# several times over. The display suites check for leaks there.
if [[ -n "${ASAN_OPTIONS:-}" ]]; then
    export ASAN_OPTIONS="$ASAN_OPTIONS:detect_leaks=0"
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
counts="$work/count"
errors="$work/errors"

# Whether the compositor still runs, where the display fixture names its
# process (PIXMORA_DISPLAY_PID).
compositor_runs() {
    [[ -z "${PIXMORA_DISPLAY_PID:-}" ]] || kill -0 "$PIXMORA_DISPLAY_PID" 2>/dev/null
}

closed=0
aborts=0
hangs=0
ended_at_limit=0
while ((closed < total)); do
    count=$((total - closed < per_run ? total - closed : per_run))
    status=0
    # A run that stops moving is ended, and counted apart.
    QT_QPA_PLATFORM=wayland timeout $((count + 60)) "$churn" "$kind" "$count" >"$counts" 2>"$errors" ||
        status=$?
    if grep -q -F -- "$ended_at_the_limit" "$errors"; then
        ended_at_limit=$((ended_at_limit + 1))
    fi
    reached=$(tail -n 1 "$counts")
    reached=${reached:-0}
    closed=$((closed + reached))
    if ((status == 124)); then
        hangs=$((hangs + 1))
        echo "hang after $reached closes in this run" >&2
    elif ((status != 0)); then
        aborts=$((aborts + 1))
        echo "abort (status $status) after $reached closes in this run:" >&2
        grep -m 3 -E 'Assertion|ERROR|error' "$errors" >&2 || tail -n 3 "$errors" >&2
    fi
    # Without the compositor every further run would fail at once.
    if ((status != 0)) && ! compositor_runs; then
        echo "window_churn_test: the compositor ended during the count; its log:" >&2
        cat "${PIXMORA_DISPLAY_LOG:-/dev/null}" >&2
        exit 1
    fi
    # A run that ends before its first close would never end the count.
    if ((status != 0 && reached == 0)); then
        closed=$((closed + 1))
    fi
done
echo "$kind: $aborts aborts and $hangs hangs in $closed closes" \
    "($ended_at_limit runs ended by the shut-down's time limit)"
((aborts == 0 && hangs == 0))
