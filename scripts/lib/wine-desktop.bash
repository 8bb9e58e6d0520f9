# shellcheck shell=bash
# Sourced by the checks of the Windows program under Wine (tests/windows/) and
# by the Wine desktop that the Windows build's suites run on, a ctest fixture
# (tests/support/displays/): a headless X display with a window manager and a
# fresh Wine prefix of the caller's own, gone once it calls
# stop_wine_desktop, and the steps a user takes in the main window. The X
# display is the Xvfb of scripts/lib/headless-displays.bash.

# shellcheck source=scripts/lib/headless-displays.bash
source "$(dirname "${BASH_SOURCE[0]}")/headless-displays.bash"

wine_desktop_work=""
wine_desktop_manager=""

# Ends the check, saying why on the error stream.
fail() {
    echo "${0##*/}: $*" >&2
    exit 1
}

stop_wine_desktop() {
    if [[ -n "$wine_desktop_work" ]]; then
        WINEPREFIX="$wine_desktop_work/prefix" wineserver -k 2>/dev/null || true
    fi
    stop_child "$wine_desktop_manager"
    wine_desktop_manager=""
    stop_headless_displays
    if [[ -n "$wine_desktop_work" ]]; then
        rm -rf "$wine_desktop_work"
        wine_desktop_work=""
    fi
}

# Starts Xvfb on a free display with openbox, and makes a new 64-bit Wine
# prefix; exports DISPLAY and WINEPREFIX. The caller traps stop_wine_desktop,
# which stops the display too.
# Wine leaves frames, activation and minimising to the X window manager, as a
# Windows desktop has them; with none, every window waits in vain to be
# activated.
start_wine_desktop() {
    wine_desktop_work=$(mktemp -d)
    start_xvfb
    export DISPLAY=$xvfb_display
    openbox --sm-disable >"$wine_desktop_work/openbox.log" 2>&1 &
    wine_desktop_manager=$!
    export WINEPREFIX="$wine_desktop_work/prefix" WINEDEBUG=-all WINEARCH=win64
    # One Wine server for the whole check, so that each start is quick.
    mkdir "$WINEPREFIX"
    wineserver -p
    # The "wine32 missing" notice is all wineboot says on a 64-bit-only Wine.
    wineboot -i >"$wine_desktop_work/wineboot.log" 2>&1
    # Windows shows its dialogs' font, "MS Shell Dlg", in Tahoma, and so
    # does Wine, but it hands a program its own copy of Tahoma only from the
    # prefix's Fonts folder; without it, Qt's default font would be whatever
    # font of the machine comes first.
    cp /usr/share/wine/fonts/tahoma.ttf /usr/share/wine/fonts/tahomabd.ttf \
        "$WINEPREFIX/drive_c/windows/Fonts/"
}

# The X window of the top-level Windows window captioned exactly TITLE,
# waited for up to SECONDS (20): printed, or status 1. Wine may replace the
# X window of a window that has just appeared, so the window counts once the
# same one is found twice, half a second apart. Given the process PID that
# is to show the window, the wait ends as soon as that process has ended.
wait_for_window() {
    local title=$1 seconds=${2:-20} pid=${3:-} tries window seen=""
    for ((tries = 0; tries < seconds * 2; ++tries)); do
        if [[ -n "$pid" ]] && ! kill -0 "$pid" 2>/dev/null; then
            echo "the program ended before a window captioned \"$title\" appeared" >&2
            return 1
        fi
        window=$(xdotool search --onlyvisible --name "^${title}\$" 2>/dev/null | head -n 1)
        if [[ -n "$window" && "$window" == "$seen" ]]; then
            echo "$window"
            return 0
        fi
        seen=$window
        sleep 0.5
    done
    echo "no window captioned \"$title\" appeared within $seconds s" >&2
    return 1
}

# Gives the keyboard focus to the window captioned TITLE, waited for as
# wait_for_window does, and prints its X window. Should Wine replace the X
# window meanwhile, the new one is looked up.
focus_window() {
    local title=$1 tries window
    for ((tries = 0; tries < 10; ++tries)); do
        if window=$(wait_for_window "$title" 60) && xdotool windowfocus --sync "$window" 2>/dev/null; then
            echo "$window"
            return 0
        fi
        sleep 0.5
    done
    echo "could not give the focus to the window captioned \"$title\"" >&2
    return 1
}

# Presses Draw in the main window as a keyboard user does: the focus starts
# on the drawing area, and Tab moves it to the Draw button. The keys go to
# the focused window, whatever X window Wine gives it.
press_draw() {
    focus_window Pixmora >/dev/null
    xdotool key Tab
    sleep 0.3
    xdotool key space
}

# Waits up to SECONDS for COMMAND to succeed, trying it again every fifth of
# a second: status 1 when it never did. The caller says what was awaited.
wait_until() {
    local deadline=$((SECONDS + $1))
    shift
    until "$@"; do
        ((SECONDS < deadline)) || return 1
        sleep 0.2
    done
}

# Whether the main window shows exactly the start-up line in its drawing
# area, read off the screen: the drawing may take a while to show, so the
# screen is read again until it does, for up to 30 s, and then what it
# showed last is said.
shows_default_line() {
    local here window said="" deadline=$((SECONDS + 30))
    here=$(dirname "${BASH_SOURCE[0]}")
    while ((SECONDS < deadline)); do
        window=$(wait_for_window Pixmora) || return 1
        eval "$(xdotool getwindowgeometry --shell "$window")"
        if said=$(xwd -root -silent | xwdtopnm 2>/dev/null |
            /usr/bin/python3 "$here/../../tests/windows/default_line_on_screen.py" "$X" "$Y" "$WIDTH" "$HEIGHT"); then
            echo "$said"
            return 0
        fi
        sleep 0.5
    done
    echo "the start-up line did not show within 30 s: $said" >&2
    return 1
}

# Waits up to SECONDS (20) for the process PID, a child of the caller, to
# end: its status, or 124 when it did not end.
wait_for_end() {
    local pid=$1 seconds=${2:-20} tries
    for ((tries = 0; tries < seconds * 5; ++tries)); do
        if ! kill -0 "$pid" 2>/dev/null; then
            wait "$pid"
            return
        fi
        sleep 0.2
    done
    return 124
}

# Whether a pop-up of the program's, a menu say, shows: Wine gives it an X
# window of its own that the window manager leaves unframed.
shows_popup() {
    local window
    for window in $(xdotool search --onlyvisible --class '^pixmora\.exe$' 2>/dev/null); do
        if xwininfo -id "$window" 2>/dev/null | grep -q 'Override Redirect State: yes'; then
            return 0
        fi
    done
    return 1
}

# Ends the program of the main window as a user does, by Frame ▸ Exit from
# the keyboard, and waits for its process PID to end: its status.
exit_by_menu() {
    local pid=$1
    focus_window Pixmora >/dev/null
    xdotool key alt+f
    wait_until 20 shows_popup || fail "Alt+F opened no menu within 20 s"
    xdotool key x
    wait_for_end "$pid"
}

# Builds tests/windows/win32_probe.c, what the checks ask of Windows itself,
# into the check's folder, and sets win32_probe to the program's path.
build_win32_probe() {
    win32_probe="$wine_desktop_work/win32_probe.exe"
    x86_64-w64-mingw32-gcc-posix -std=c11 -Wall -Wextra -Werror -O2 -municode \
        -o "$win32_probe" "$(dirname "${BASH_SOURCE[0]}")/../../tests/windows/win32_probe.c"
}
