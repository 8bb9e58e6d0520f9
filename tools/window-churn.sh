#!/usr/bin/env bash
# Counts how often closing the program's windows aborts on Wayland: runs
# pixmora_window_churn on a headless weston of its own until TOTAL windows
# have closed, starting it anew after each abort, and prints the closes, the
# aborts and the runs that hung.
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

runtime=$(mktemp -d)
chmod 0700 "$runtime"
socket=pixmora-churn
weston_pid=""
stop() {
    if [[ -n "$weston_pid" ]]; then
        kill "$weston_pid" 2>/dev/null || true
        wait "$weston_pid" 2>/dev/null || true
    fi
    rm -rf "$runtime"
}
trap stop EXIT

XDG_RUNTIME_DIR="$runtime" weston --backend=headless-backend.so --socket="$socket" \
    --idle-time=0 --no-config </dev/null >"$runtime/weston.log" 2>&1 &
weston_pid=$!
for ((tries = 0; tries < 100; ++tries)); do
    [[ -S "$runtime/$socket" ]] && break
    sleep 0.1
done
if [[ ! -S "$runtime/$socket" ]]; then
    echo "weston did not start:" >&2
    cat "$runtime/weston.log" >&2
    exit 1
fi

closed=0
aborts=0
hangs=0
while ((closed < total)); do
    count=$((total - closed < per_run ? total - closed : per_run))
    status=0
    # A run that stops moving is ended, and counted apart.
    XDG_RUNTIME_DIR="$runtime" WAYLAND_DISPLAY="$socket" QT_QPA_PLATFORM=wayland \
        QT_IM_MODULE=compose timeout $((count + 60)) "$churn" "$kind" "$count" \
        >"$runtime/count" 2>"$runtime/errors" || status=$?
    reached=$(tail -n 1 "$runtime/count")
    reached=${reached:-0}
    closed=$((closed + reached))
    if ((status == 124)); then
        hangs=$((hangs + 1))
        echo "hang after $reached closes in this run" >&2
    elif ((status != 0)); then
        aborts=$((aborts + 1))
        echo "abort (status $status) after $reached closes in this run:" >&2
        grep -m 3 -E 'Assertion|ERROR|error' "$runtime/errors" >&2 || tail -n 3 "$runtime/errors" >&2
    fi
    # A run that ends before its first close would never end the count.
    if ((status != 0 && reached == 0)); then
        closed=$((closed + 1))
    fi
done
echo "$kind: $aborts aborts and $hangs hangs in $closed closes"
