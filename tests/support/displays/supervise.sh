#!/usr/bin/env bash
# Runs a display for as long as its owner runs (fixture.sh starts it):
#   supervise.sh KIND STATE OWNER OWNER_START
# starts the display KIND, writes STATE/env once it takes connections, and
# stops it when the process OWNER, which started at OWNER_START (its start
# time, as /proc gives it, so that another process given the same id later is
# not taken for it), has ended, when this script is told to stop (TERM, INT,
# HUP) or when the display itself ends, which STATE/failed then tells.
set -uo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
kind=$1 state=$2 owner=$3 owner_start=$4
# shellcheck source=scripts/lib/headless-displays.bash
source "$here/../../../scripts/lib/headless-displays.bash"
# shellcheck source=scripts/lib/wine-desktop.bash
source "$here/../../../scripts/lib/wine-desktop.bash"

# Whether the owner still runs: the same process (its start time), not a
# zombie that its own parent has yet to reap.
owner_runs() {
    local stat fields
    stat=$(cat "/proc/$owner/stat" 2>/dev/null) || return 1
    read -r -a fields <<<"${stat##*) }"
    [[ ${fields[0]} != Z && ${fields[19]} == "$owner_start" ]]
}

start_display() {
    case "$kind" in
        weston | weston-stoppable) start_weston "pixmora-$kind" ;;
        xvfb) start_xvfb ;;
        openbox) start_xvfb && start_openbox ;;
        gnome-shell) start_gnome_shell pixmora-gnome ;;
        wine) start_wine_desktop ;;
    esac
}

display_runs() {
    case "$kind" in
        weston | weston-stoppable) weston_running ;;
        xvfb | wine) [[ -n "$xvfb_pid" ]] && kill -0 "$xvfb_pid" 2>/dev/null ;;
        openbox) [[ -n "$xvfb_pid" ]] && kill -0 "$xvfb_pid" 2>/dev/null && openbox_running ;;
        gnome-shell) gnome_shell_running ;;
    esac
}

# What a program needs on the display, one NAME=VALUE a line; with the
# display server's process and log, for a test that tells whether the server
# still runs and what it said.
display_environment() {
    case "$kind" in
        weston)
            weston_environment
            printf '%s\n' "PIXMORA_DISPLAY_PID=$weston_pid" "PIXMORA_DISPLAY_LOG=$headless_work/weston.log"
            ;;
        weston-stoppable)
            weston_environment
            printf '%s\n' "PIXMORA_DISPLAY_PID=$weston_pid" "PIXMORA_DISPLAY_LOG=$headless_work/weston.log" \
                "PIXMORA_WESTON_PID=$weston_pid"
            ;;
        xvfb)
            xvfb_environment
            printf '%s\n' "PIXMORA_DISPLAY_PID=$xvfb_pid" "PIXMORA_DISPLAY_LOG=$headless_work/xvfb.log"
            ;;
        openbox)
            openbox_environment
            printf '%s\n' "PIXMORA_DISPLAY_PID=$xvfb_pid" "PIXMORA_DISPLAY_LOG=$headless_work/openbox.log"
            ;;
        gnome-shell)
            gnome_shell_environment
            printf '%s\n' "PIXMORA_DISPLAY_PID=$gnome_shell_pid" \
                "PIXMORA_DISPLAY_LOG=$headless_work/gnome-shell.log"
            ;;
        wine)
            printf '%s\n' "DISPLAY=$DISPLAY" "WINEPREFIX=$WINEPREFIX" "WINEDEBUG=$WINEDEBUG" \
                "WINEARCH=$WINEARCH" "PIXMORA_DISPLAY_PID=$xvfb_pid" \
                "PIXMORA_DISPLAY_LOG=$headless_work/xvfb.log"
            ;;
    esac
}

stop_display() {
    trap '' TERM INT HUP
    rm -f "$state/env"
    if [[ $kind == wine ]]; then
        stop_wine_desktop
    else
        stop_headless_displays
    fi
    rm -f "$state/supervisor"
}

echo "$$" >"$state/supervisor"
trap stop_display EXIT
trap 'exit 0' TERM INT HUP
start_display || exit 1
display_environment >"$state/env.part"
mv "$state/env.part" "$state/env"
echo "$kind runs, for process $owner"
while owner_runs; do
    if ! display_runs; then
        echo "$kind ended while its tests ran" >"$state/failed"
        echo "$kind ended while its tests ran; its log:"
        cat "$(sed -n 's/^PIXMORA_DISPLAY_LOG=//p' "$state/env")" 2>/dev/null
        exit 1
    fi
    sleep 0.2
done
echo "process $owner has ended: $kind stops"
