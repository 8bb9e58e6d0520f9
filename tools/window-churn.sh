#!/usr/bin/env bash
# Counts how often closing the program's windows aborts on Wayland: runs
# pixmora_window_churn on a headless weston of its own until TOTAL windows
# have closed, starting it anew after each abort, and prints the closes, the
# aborts and the runs that hung. It ends with status 1 if any run aborted or
# hung, so that the test command fails then (tests/ui/CMakeLists.txt). The
# runs whose shut-down the program's time limit ended (ExitDeadline) are
# counted too, apart: they ended as the program would.
#
#   tools/window-churn.sh BUILD_DIR main|dialog [TOTAL] [PER_RUN]
#
# For a sanitized build, set the ASAN/UBSAN/LSAN options as scripts/test.sh
# does. The churn program is built here if it is not yet.
set -euo pipefail

if [[ $# -lt 2 ]]; then
    echo "usage: $0 BUILD_DIR main|dialog [TOTAL] [PER_RUN]" >&2
    exit 2
fi
build=$1
kind=$2
total=${3:-1000}
per_run=${4:-100}

cmake --build "$build" --target pixmora_window_churn >/dev/null
churn=$build/tools/pixmora_window_churn
ended_at_the_limit=$("$churn" --ended-at-the-limit)

# The count is of aborts; the leak check at each run's end would add one for
# every run, as on Wayland it needs full allocation stacks, which slow a run
# several times over. The display suites check for leaks there.
if [[ -n "${ASAN_OPTIONS:-}" ]]; then
    export ASAN_OPTIONS="$ASAN_OPTIONS:detect_leaks=0"
fi

# shellcheck source=tests/support/headless_displays.sh
source "$(dirname "${BASH_SOURCE[0]}")/../tests/support/headless_displays.sh"
start_weston pixmora-churn
counts="$headless_work/count"
errors="$headless_work/errors"

closed=0
aborts=0
hangs=0
ended_at_limit=0
while ((closed < total)); do
    count=$((total - closed < per_run ? total - closed : per_run))
    status=0
    # A run that stops moving is ended, and counted apart.
    on_weston timeout $((count + 60)) "$churn" "$kind" "$count" >"$counts" 2>"$errors" || status=$?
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
    if ((status != 0)) && ! weston_running; then
        headless_failed "$headless_work/weston.log" "weston ended during the count"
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
