# shellcheck shell=bash
# Sourced by what starts a display of its own for the program: the displays
# that the suites' fixtures start (tests/support/displays/) and the Wine
# desktop of the Windows checks (scripts/lib/wine-desktop.bash).
#
# start_weston starts a headless weston, start_xvfb an Xvfb on a free display,
# start_gnome_shell a headless GNOME Shell, a Wayland desktop that minimises
# and activates windows as GNOME does, and start_openbox the window manager
# openbox on the Xvfb. weston_environment, xvfb_environment,
# gnome_shell_environment and openbox_environment print, one NAME=VALUE a
# line, what a Qt program needs to run there. All keep their sockets, logs and
# run-time files in one private folder, $headless_work. The caller stops them
# with stop_headless_displays, which also removes the folder, however it ends:
# sourcing this file sets no trap.

headless_work=""
weston_runtime=""
weston_socket=pixmora
weston_pid=""
xvfb_pid=""
xvfb_display=""
gnome_shell_runtime=""
gnome_shell_socket=pixmora-gnome
gnome_shell_pid=""
gnome_shell_bus=""
openbox_pid=""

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

# What a Qt program needs to run on the weston. Headless weston has no seat,
# and Qt's Wayland text input then fails on the first key for a text box; the
# compose input method needs no seat.
weston_environment() {
    printf '%s\n' "XDG_RUNTIME_DIR=$weston_runtime" "WAYLAND_DISPLAY=$weston_socket" \
        QT_QPA_PLATFORM=wayland QT_IM_MODULE=compose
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

# What a Qt program needs to run on the Xvfb, through Qt's X11 plugin.
xvfb_environment() {
    printf '%s\n' "DISPLAY=$xvfb_display" QT_QPA_PLATFORM=xcb
}

# Starts a headless GNOME Shell, if it is not running yet: a Wayland desktop
# with a socket named SOCKET (pixmora-gnome) and a session bus, run-time
# directory and settings file of its own, nothing of the user's
# read or written. It is started in a process group of its own, so that
# stopping it also ends what it started on its bus. The shell is ready once
# its start-up is over and the overview it opens with is closed, so that a
# window shown is on the desktop and takes clicks. Its --unsafe-mode lets a
# test run the shell's own script (Eval, through gdbus).
start_gnome_shell() {
    gnome_shell_running && return 0
    stop_gnome_shell
    gnome_shell_socket=${1:-pixmora-gnome}
    headless_make_work
    local home="$headless_work/gnome-shell"
    rm -rf "$home"
    mkdir -m 0700 "$home" "$home/runtime"
    gnome_shell_runtime="$home/runtime"
    # The session bus's socket in the folder too, not in /tmp.
    cat >"$home/bus.conf" <<CONF
<busconfig>
  <type>session</type>
  <keep_umask/>
  <listen>unix:dir=$home</listen>
  <standard_session_servicedirs/>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
CONF
    # The shell's settings, in a file of its own: never idle, never locked.
    # A shell left idle (a run's builds take minutes) blanks its screen and
    # raises its shield, and the next clicks go to the shield, not the windows.
    mkdir -p "$home/config/glib-2.0/settings"
    cat >"$home/config/glib-2.0/settings/keyfile" <<'SETTINGS'
[org/gnome/desktop/session]
idle-delay=uint32 0

[org/gnome/desktop/screensaver]
lock-enabled=false
idle-activation-enabled=false
SETTINGS
    # No system bus is needed: the shell asks it for what a headless desktop
    # does without (logins, power), and is given its session bus instead.
    # shellcheck disable=SC2016 # expanded by the shell inside the session
    env XDG_RUNTIME_DIR="$gnome_shell_runtime" XDG_CONFIG_HOME="$home/config" \
        XDG_DATA_HOME="$home/data" XDG_CACHE_HOME="$home/cache" GSETTINGS_BACKEND=keyfile \
        XDG_SESSION_TYPE=wayland setsid dbus-run-session --config-file="$home/bus.conf" -- bash -c \
        'echo "$DBUS_SESSION_BUS_ADDRESS" >"$0/bus"
        DBUS_SYSTEM_BUS_ADDRESS=$DBUS_SESSION_BUS_ADDRESS exec gnome-shell --headless \
            --wayland --no-x11 --unsafe-mode --wayland-display="$1" --virtual-monitor 1024x768' \
        "$home" "$gnome_shell_socket" </dev/null >"$headless_work/gnome-shell.log" 2>&1 &
    gnome_shell_pid=$!
    if ! headless_wait_ready "GNOME Shell" "$gnome_shell_pid" "$headless_work/gnome-shell.log" \
        gnome_shell_started "$home/bus"; then
        stop_gnome_shell
        return 1
    fi
    gnome_shell_bus=$(cat "$home/bus")
    if ! headless_wait_ready "GNOME Shell's overview" "$gnome_shell_pid" \
        "$headless_work/gnome-shell.log" gnome_shell_eval \
        'Main.overview.hide(); !Main.overview.visible && !Main.overview.animationInProgress'; then
        stop_gnome_shell
        return 1
    fi
}

# Whether the shell on the bus whose address is in the file BUS has started.
gnome_shell_started() {
    [[ -s "$1" && -S "$gnome_shell_runtime/$gnome_shell_socket" ]] &&
        gnome_shell_bus=$(cat "$1") && gnome_shell_eval '!Main.layoutManager._startingUp'
}

# Runs SCRIPT in the shell; succeeds if it gives true.
gnome_shell_eval() {
    [[ $(DBUS_SESSION_BUS_ADDRESS="$gnome_shell_bus" gdbus call --session --timeout 5 \
        --dest org.gnome.Shell --object-path /org/gnome/Shell \
        --method org.gnome.Shell.Eval "$1" 2>/dev/null) == "(true, 'true')" ]]
}

# Whether the GNOME Shell started is still running.
gnome_shell_running() {
    [[ -n "$gnome_shell_pid" ]] && kill -0 "$gnome_shell_pid" 2>/dev/null
}

# What a Qt program needs to run on the GNOME Shell, with the shell's session
# bus: PIXMORA_DESKTOP=gnome-shell tells a test that it may work the desktop
# through the shell's script (tests/support/drivers/desktop_user.h). As on weston, the
# compose input method needs no input method service.
gnome_shell_environment() {
    printf '%s\n' "XDG_RUNTIME_DIR=$gnome_shell_runtime" "WAYLAND_DISPLAY=$gnome_shell_socket" \
        "DBUS_SESSION_BUS_ADDRESS=$gnome_shell_bus" PIXMORA_DESKTOP=gnome-shell \
        QT_QPA_PLATFORM=wayland QT_IM_MODULE=compose
}

# Starts the window manager openbox on the Xvfb (start_xvfb first), if it is
# not running yet: it frames, activates and minimises windows, by a request of
# the program or of another program and by its own key binding, Super+H
# (Iconify), as a desktop's keyboard shortcut does. It is ready once it runs
# its start-up command.
start_openbox() {
    openbox_running && return 0
    stop_openbox
    local config="$headless_work/openbox-rc.xml" ready="$headless_work/openbox-ready"
    rm -f "$ready"
    cat >"$config" <<'RC'
<?xml version="1.0" encoding="UTF-8"?>
<openbox_config xmlns="http://openbox.org/3.4/rc">
  <keyboard>
    <keybind key="W-h"><action name="Iconify"/></keybind>
  </keyboard>
</openbox_config>
RC
    DISPLAY="$xvfb_display" openbox --sm-disable --config-file "$config" \
        --startup "touch $ready" </dev/null >"$headless_work/openbox.log" 2>&1 &
    openbox_pid=$!
    if ! headless_wait_ready openbox "$openbox_pid" "$headless_work/openbox.log" test -e "$ready"; then
        openbox_pid=""
        return 1
    fi
}

openbox_running() {
    [[ -n "$openbox_pid" ]] && kill -0 "$openbox_pid" 2>/dev/null
}

# What a Qt program needs to run on the Xvfb under openbox: PIXMORA_DESKTOP=x11
# tells a test that it may work the desktop with xdotool.
openbox_environment() {
    xvfb_environment
    echo PIXMORA_DESKTOP=x11
}

# Ends the background process PID, if any, and waits for it.
stop_child() {
    if [[ -n "$1" ]]; then
        kill "$1" 2>/dev/null || true
        wait "$1" 2>/dev/null || true
    fi
}

# Resumed first: a test may have stopped it (SIGSTOP), and a stopped process
# ends only once it runs again.
stop_weston() {
    if [[ -n "$weston_pid" ]]; then
        kill -CONT "$weston_pid" 2>/dev/null || true
    fi
    stop_child "$weston_pid"
    weston_pid=""
}

# The shell and all that it started in its process group: asked to end, and
# made to if anything of it is left after a while.
stop_gnome_shell() {
    local tries
    if [[ -n "$gnome_shell_pid" ]]; then
        kill -TERM -- "-$gnome_shell_pid" 2>/dev/null || true
        for ((tries = 0; tries < 50; ++tries)); do
            kill -0 -- "-$gnome_shell_pid" 2>/dev/null || break
            sleep 0.1
        done
        kill -KILL -- "-$gnome_shell_pid" 2>/dev/null || true
        wait "$gnome_shell_pid" 2>/dev/null || true
    fi
    gnome_shell_pid=""
    gnome_shell_bus=""
}

stop_openbox() {
    stop_child "$openbox_pid"
    openbox_pid=""
}

stop_xvfb() {
    stop_openbox
    stop_child "$xvfb_pid"
    xvfb_pid=""
    xvfb_display=""
}

# Stops every server started and removes the private folder.
stop_headless_displays() {
    stop_weston
    stop_gnome_shell
    stop_xvfb
    if [[ -n "$headless_work" ]]; then
        rm -rf "$headless_work"
        headless_work=""
        weston_runtime=""
        gnome_shell_runtime=""
    fi
}

