#!/usr/bin/env bash
# The portable zip as a user meets it, under Wine on a headless X display
# with nothing installed: unpacked, it holds one folder with the program, the
# libraries it loads and no others, the program's licence, the licences and
# notices that go with the libraries, the read-me and the user's guide, a web
# page with its pictures in guide/. Started from
# that folder, the program shows a window captioned "Pixmora"; Draw draws
# exactly the start-up line, and Frame ▸ Exit ends it with status 0. Asked
# for --version, it answers in a message box of its own, and ends with status
# 0 once that is closed. Started with an option it does not take, as from a
# mistyped shortcut, it has no console to complain on: it says what is wrong
# in a message box captioned with its name, and ends with status 1, the
# status of a usage error, once that is closed; an option in letters beyond
# the system's code page is named in that box as it was given. Asked for
# --help, it shows that in a message box too.
#   zip_test.sh ZIP
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# shellcheck source=scripts/lib/wine-desktop.bash
. "$here/../../scripts/lib/wine-desktop.bash"

zip=$(realpath "$1")
name=$(basename "$zip" .zip)
trap stop_wine_desktop EXIT
start_wine_desktop
build_win32_probe

unpacked="$wine_desktop_work/unpacked"
unzip -q "$zip" -d "$unpacked"
expected=(LICENSE.txt README.txt LGPL-3.txt GPL-3.txt THIRD-PARTY-NOTICES.txt
    pixmora.exe platforms/qwindows.dll Qt6Core.dll Qt6Gui.dll Qt6Widgets.dll
    libgcc_s_seh-1.dll libstdc++-6.dll libwinpthread-1.dll)
mapfile -t guide_pictures < <(cd "$here/../../docs/guide" && printf 'guide/%s\n' *.png)
expected+=(guide.html "${guide_pictures[@]}")
if ! diff -u <(printf "$name/%s\n" "${expected[@]}" | LC_ALL=C sort) \
    <(cd "$unpacked" && find . -type f | sed 's|^\./||' | LC_ALL=C sort); then
    fail "the zip holds other files than the program's folder"
fi
folder="$unpacked/$name"

echo "-- the program started from the unpacked folder"
(cd "$folder" && exec wine pixmora.exe) &
program=$!
press_draw
shows_default_line
exit_by_menu "$program" || fail "Frame > Exit ended the program with status $?"

echo "-- --version in a message box"
(cd "$folder" && exec wine pixmora.exe --version) &
program=$!
box=$(focus_window Pixmora)
eval "$(xdotool getwindowgeometry --shell "$box")"
((WIDTH < 562)) || fail "--version opened a window as wide as the main window, not a message box"
xdotool key Return
wait_for_end "$program" || fail "--version ended with status $?"

# Starts the program with the option --NAME, which it does not take, as from
# a mistyped shortcut: with no console to complain on, it must say so in a
# message box captioned with its name, naming the option as given, and end
# with status 1, a usage error's, once that is closed.
complains_of() {
    local option=$1 program box status said complaint
    (cd "$folder" && exec wine pixmora.exe "--$option") &
    program=$!
    if ! box=$(wait_for_window Pixmora 60 "$program"); then
        wait_for_end "$program" 1 && status=0 || status=$?
        ((status == 124)) && fail "--$option showed no message box within 60 s"
        fail "--$option ended the program with status $status and no message box: a bad option" \
            "from a shortcut goes unseen"
    fi
    eval "$(xdotool getwindowgeometry --shell "$box")"
    ((WIDTH < 562)) || fail "--$option opened a window as wide as the main window, not a message box"
    complaint="pixmora: Unknown option '$option'."$'\n'"Run 'pixmora --help' for the options."
    read_box() { said=$(wine "$win32_probe" dialog-text Pixmora 2>/dev/null); }
    wait_until 20 read_box || fail "the window captioned Pixmora for --$option is no dialog box with text"
    [[ "$said" == "$complaint" ]] || fail "the message box for --$option says \"$said\", not \"$complaint\""
    focus_window Pixmora >/dev/null
    xdotool key Return
    wait_for_end "$program" && status=0 || status=$?
    ((status != 124)) || fail "the program did not end within 20 s of its usage-error box being closed"
    ((status == 1)) || fail "--$option ended the program with status $status, not 1, a usage error's"
}

echo "-- a bad option in a message box"
complains_of no-such-option

echo "-- --help in a message box"
(cd "$folder" && exec wine pixmora.exe --help) &
program=$!
box=$(focus_window Pixmora)
eval "$(xdotool getwindowgeometry --shell "$box")"
# As wide as its lines in a fixed-pitch font, which differ between Wine's
# releases: its few lines keep it lower than the main window.
((HEIGHT < 371)) || fail "--help opened a window as tall as the main window, not its box"
xdotool key Return
wait_for_end "$program" || fail "--help ended with status $?"

# The program's manifest makes UTF-8 the code page its command line arrives
# in: a Greek option, which no Western code page holds, comes back intact.
echo "-- a command line beyond the code page"
complains_of αβγ

echo "zip_test: the zip's program runs, draws the start-up line, answers --version and --help," \
    "and complains of a bad option, whatever its letters"
