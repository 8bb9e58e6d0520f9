# shellcheck shell=bash
# Sourced by whatever runs the program on a display of its own: the test
# command's display round (scripts/test.sh), the screen reader's check, the
# window churn tool and the Wine desktop of the Windows checks. It lies with
# the other support of the tests because that is what the tests, the tools and
# the scripts share (tests/support/wine_desktop.sh is sourced alike).
#
# start_weston starts a headless weston, start_xvfb an Xvfb on a free display;
# on_weston and on_xvfb run a command on them. Both keep their sockets, logs
# and run-time files in one private folder, $headless_work, where the caller
# may keep files of its own too once a server is started. Sourcing this file sets an EXIT trap that
# stops both and removes the folder however the run ends; a script that has
# more to clean up sets its own trap and calls stop_headless_displays from it.

headless_work=""
weston_runtime=""
weston_socket=pixmora
weston_pid=""
xvfb_pid=""
xvfb_display=""

# How long a server may take to take connections: long enough for a machine
# busy with builds, short enough that a hung start does not hold a run.
headless_start_seconds=30

# Says what went wrong with a server, and its log, on the error stream.
headless_failed() {
    local log=$1
    shift
    echo "${0##*/}: $*; its log:" >&2
    cat "$log" >&2
}

headless_make_work() {
    if [[ -z "$headless_work" ]]; then
        headless_work=$(mktemp -d)
        chmod 0700 "$headless_work"
    fi
}

#   headless_wait_ready NAME PID LOG READY...
# Waits until the command READY succeeds while the server NAME, process PID,
# runs. A server that ends meanwhile has failed: that is said at once, with
# its LOG, rather than waited out.
headless_wait_ready() {
    local name=$1 pid=$2 log=$3 tries status
    shift 3
    for ((tries = 0; tries < headless_start_seconds * 10; ++tries)); do
        if "$@"; then
            return 0
        fi
        if ! kill -0 "$pid" 2>/dev/null; then
            status=0
            wait "$pid" || status=$?
            headless_failed "$log" "$name ended with status $status while starting"
            return 1
        fi
        sleep 0.1
    done
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
    headless_failed "$log" "$name did not start within $headless_start_seconds s"
    return 1
}

# Starts a headless weston with a socket named SOCKET (pixmora) in a private
# run-time directory, if it is not running yet.
start_weston() {
    weston_running && return 0
    stop_weston
    weston_socket=${1:-pixmora}
    headless_make_work
    # Afresh, so that no socket of an earlier weston is taken for this one's.
    weston_runtime="$headless_work/wayland"
    rm -rf "$weston_runtime"
    mkdir -m 0700 "$weston_runtime"
    XDG_RUNTIME_DIR="$weston_runtime" weston --backend=headless-backend.so \
        --socket="$weston_socket" --idle-time=0 --no-config \
        </dev/null >"$headless_work/weston.log" 2>&1 &
    weston_pid=$!
    if ! headless_wait_ready weston "$weston_pid" "$headless_work/weston.log" \
        test -S "$weston_runtime/$weston_socket"; then
        weston_pid=""
        return 1
    fi
}

# Whether the weston started is still running.
weston_running() {
    [[ -n "$weston_pid" ]] && kill -0 "$weston_pid" 2>/dev/null
}

# Runs a command as a Qt program on the weston. Headless weston has no seat,
# and Qt's Wayland text input then fails on the first key for a text box; the
# compose input method needs no seat. The command gets weston's process id in
# PIXMORA_WESTON_PID: a test may stop the compositor for a moment (SIGSTOP),
# so that a frame stays unanswered. However the command ends, weston goes on
# afterwards, so that one that ended while it was stopped holds up nothing.
on_weston() {
    local status=0
    XDG_RUNTIME_DIR="$weston_runtime" WAYLAND_DISPLAY="$weston_socket" \
        PIXMORA_WESTON_PID="$weston_pid" QT_QPA_PLATFORM=wayland QT_IM_MODULE=compose \
        "$@" || status=$?
    if [[ -n "$weston_pid" ]]; then
        kill -CONT "$weston_pid" 2>/dev/null || true
    fi
    return "$status"
}

# Starts an Xvfb, if it is not running yet, and sets xvfb_display (":N"). The
# server picks a free display number itself and writes it once it takes
# connections, so runs side by side never take the same one.
start_xvfb() {
    [[ -n "$xvfb_pid" ]] && kill -0 "$xvfb_pid" 2>/dev/null && return 0
    stop_xvfb
    headless_make_work
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp \
        3>"$headless_work/xvfb-display" </dev/null >"$headless_work/xvfb.log" 2>&1 &
    xvfb_pid=$!
    if ! headless_wait_ready Xvfb "$xvfb_pid" "$headless_work/xvfb.log" \
        test -s "$headless_work/xvfb-display"; then
        xvfb_pid=""
        return 1
    fi
    xvfb_display=":$(head -n 1 "$headless_work/xvfb-display")"
}

# Runs a command as a Qt program on the Xvfb, through Qt's X11 plugin.
on_xvfb() {
    DISPLAY="$xvfb_display" QT_QPA_PLATFORM=xcb "$@"
}

# Ends the background process PID, if any, and waits for it.
stop_child() {
    if [[ -n "$1" ]]; then
        kill "$1" 2>/dev/null || true
        wait "$1" 2>/dev/null || true
    fi
}

stop_weston() {
    stop_child "$weston_pid"
    weston_pid=""
}

stop_xvfb() {
    stop_child "$xvfb_pid"
    xvfb_pid=""
    xvfb_display=""
}

# Stops both servers and removes the private folder.
stop_headless_displays() {
    stop_weston
    stop_xvfb
    if [[ -n "$headless_work" ]]; then
        rm -rf "$headless_work"
        headless_work=""
        weston_runtime=""
    fi
}

trap stop_headless_displays EXIT
