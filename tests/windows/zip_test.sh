#!/usr/bin/env bash
# The portable zip as a user meets it, under Wine on a headless X display
# with nothing installed: unpacked, it holds one folder with the program, the
# libraries it loads and no others, the licence and the read-me. Started from
# that folder, the program shows a window captioned "Pixmora"; Draw draws
# exactly the start-up line, and Frame ▸ Exit ends it with status 0. Asked
# for --version, it answers in a message box of its own, and ends with status
# 0 once that is closed.
#   zip_test.sh ZIP
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# shellcheck source=tests/support/wine_desktop.sh
. "$here/../support/wine_desktop.sh"

zip=$(realpath "$1")
name=$(basename "$zip" .zip)
trap stop_wine_desktop EXIT
start_wine_desktop

unpacked="$wine_desktop_work/unpacked"
unzip -q "$zip" -d "$unpacked"
expected=(LICENSE.txt README.txt pixmora.exe platforms/qwindows.dll
    Qt6Core.dll Qt6Gui.dll Qt6Widgets.dll libgcc_s_seh-1.dll libstdc++-6.dll libwinpthread-1.dll)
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
echo "zip_test: the zip's program runs, draws the start-up line and answers --version"
