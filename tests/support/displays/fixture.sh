#!/usr/bin/env bash
# Starts and stops a display of the suites' own: the setup and cleanup of a
# ctest fixture (tests/CMakeLists.txt).
#   fixture.sh start KIND STATE   starts the display KIND (below) and returns
#                                 once it takes connections
#   fixture.sh stop STATE         stops it
# The display is started under a supervisor (supervise.sh) that outlives this
# start and stops the display when the process that owns it ends, however it
# ends: ctest, as found among the ancestors of this start, or the process
# PIXMORA_DISPLAY_OWNER names (the window suites' soak, which starts
# displays itself). A ctest killed outright runs no cleanup, and its displays
# still end with it. STATE, a folder in the build folder, then holds env, what
# a program needs to run on the display (NAME=VALUE lines, read by
# on_display.sh), and the supervisor's log.
#
# The kinds:
#   weston            a headless weston (Wayland)
#   weston-stoppable  a headless weston whose process id the tests get in
#                     PIXMORA_WESTON_PID, so that one may stop it for a moment
#   xvfb              an Xvfb (X11), no window manager
#   openbox           an Xvfb under openbox
#   gnome-shell       a headless GNOME Shell (Wayland)
#   wine              an Xvfb under openbox with a fresh Wine prefix, for the
#                     Windows build's tests
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)

fail() {
    echo "display fixture: $*" >&2
    exit 1
}

#   process_field PID INDEX
# A field of /proc/PID/stat, counted from the process's state (0), which
# follows the command name: its parent (1), its start time (19).
process_field() {
    local stat fields
    stat=$(cat "/proc/$1/stat" 2>/dev/null) || return 1
    read -r -a fields <<<"${stat##*) }"
    echo "${fields[$2]}"
}

# The process whose end ends the display: PIXMORA_DISPLAY_OWNER, or the
# nearest ctest among this script's ancestors, or its parent.
display_owner() {
    if [[ -n "${PIXMORA_DISPLAY_OWNER:-}" ]]; then
        echo "$PIXMORA_DISPLAY_OWNER"
        return 0
    fi
    local pid=$PPID
    while ((pid > 1)); do
        if [[ "$(cat "/proc/$pid/comm" 2>/dev/null)" == ctest ]]; then
            echo "$pid"
            return 0
        fi
        pid=$(process_field "$pid" 1) || break
    done
    echo "$PPID"
}

# Whether the process PID runs: a zombie has ended, and waits only to be
# reaped by whichever process took it over.
runs() {
    local state
    state=$(process_field "$1" 0) && [[ $state != Z ]]
}

# The supervisor of the display in STATE, if it runs.
running_supervisor() {
    local state=$1 pid
    pid=$(cat "$state/supervisor" 2>/dev/null) || return 1
    runs "$pid" || return 1
    [[ "$(tr '\0' ' ' <"/proc/$pid/cmdline" 2>/dev/null)" == *"supervise.sh "*" $state "* ]] || return 1
    echo "$pid"
}

start() {
    local kind=$1 state=$2 owner owner_start supervisor tries
    case "$kind" in
        weston | weston-stoppable | xvfb | openbox | gnome-shell | wine) ;;
        *) fail "no display kind \"$kind\"" ;;
    esac
    if supervisor=$(running_supervisor "$state"); then
        fail "the display in $state runs already, for another ctest of this build (supervisor $supervisor)"
    fi
    owner=$(display_owner)
    owner_start=$(process_field "$owner" 19) || fail "no process $owner to own the display"
    mkdir -p "$state"
    rm -f "$state/env" "$state/supervisor" "$state/failed"
    # A session of its own, so that nothing ctest does to this start's
    # process group reaches it, and no stream of ctest's kept open: ctest
    # waits for those to close.
    setsid bash "$here/supervise.sh" "$kind" "$state" "$owner" "$owner_start" \
        </dev/null >"$state/log" 2>&1 &
    supervisor=$!
    # Each server's start is bounded (headless_start_seconds); a GNOME Shell
    # waits for two of them, the Wine desktop for its prefix too.
    for ((tries = 0; tries < 3000; ++tries)); do
        if [[ -s "$state/env" ]]; then
            echo "$kind started for process $owner ($(cat "/proc/$owner/comm" 2>/dev/null))"
            return 0
        fi
        if ! runs "$supervisor"; then
            cat "$state/log" >&2
            fail "$kind did not start"
        fi
        sleep 0.1
    done
    kill "$supervisor" 2>/dev/null || true
    cat "$state/log" >&2
    fail "$kind did not start within 300 s"
}

stop() {
    local state=$1 supervisor tries
    if supervisor=$(running_supervisor "$state"); then
        kill -TERM "$supervisor"
        for ((tries = 0; tries < 600; ++tries)); do
            runs "$supervisor" || break
            sleep 0.1
        done
        if runs "$supervisor"; then
            cat "$state/log" >&2
            fail "the display in $state did not stop within 60 s"
        fi
    fi
    # A display that ended while its tests ran failed them: said here too.
    if [[ -s "$state/failed" ]]; then
        cat "$state/log" >&2
        fail "$(cat "$state/failed")"
    fi
    echo "stopped"
}

case "${1:-}" in
    start) (($# == 3)) || fail "usage: $0 start KIND STATE"; start "$2" "$3" ;;
    stop) (($# == 2)) || fail "usage: $0 stop STATE"; stop "$2" ;;
    *) fail "usage: $0 start KIND STATE | stop STATE" ;;
esac
