#!/usr/bin/env bash
# The installer as a school's lab deployment runs it, under Wine in a fresh
# prefix on a headless X display: installed silently (/S), the program lies in
# Program Files, the Start menu holds its entry and the list of installed
# programs its name, version, publisher and icon; started from where the
# Start-menu entry points, it shows a window captioned "Pixmora" and Draw
# draws exactly the start-up line. Uninstalled silently, nothing of Pixmora
# is left in Program Files, the Start menu or the list.
#   installer_test.sh SETUP   (pixmora-VERSION-windows-x86_64-setup.exe)
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# shellcheck source=tests/support/wine_desktop.sh
. "$here/../support/wine_desktop.sh"

setup=$(realpath "$1")
version=${setup##*/pixmora-}
version=${version%-windows-x86_64-setup.exe}
uninstall_key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Pixmora'

trap stop_wine_desktop EXIT
start_wine_desktop
drive_c="$WINEPREFIX/drive_c"
program_files="$drive_c/Program Files"
start_menus=("$drive_c/ProgramData/Microsoft/Windows/Start Menu" "$drive_c"/users/*/AppData/Roaming/Microsoft/Windows/"Start Menu")

echo "-- installed silently"
wine "$setup" /S || fail "the silent install ended with status $?"
[[ -f "$program_files/Pixmora/pixmora.exe" ]] || fail "no pixmora.exe in Program Files\\Pixmora"
shortcut="$drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/Pixmora.lnk"
[[ -f "$shortcut" ]] || fail "no Start-menu entry for all users"

registered=$(wine reg query "$uninstall_key" 2>/dev/null | tr -d '\r') || fail "no entry in the list of installed programs"
for value in "DisplayName    REG_SZ    Pixmora" "DisplayVersion    REG_SZ    $version" \
    "Publisher    REG_SZ    The Pixmora developers" \
    'DisplayIcon    REG_SZ    C:\Program Files\Pixmora\pixmora.exe,0' \
    'UninstallString    REG_SZ    "C:\Program Files\Pixmora\uninstall.exe"'; do
    grep -qF "    $value" <<<"$registered" || fail "the list of installed programs lacks: $value"
done

echo "-- started from the Start-menu entry"
target=$(/usr/bin/python3 "$here/../support/shortcut_target.py" "$shortcut")
[[ "$target" == 'C:\Program Files\Pixmora\pixmora.exe' ]] || fail "the Start-menu entry points at $target"
wine "$target" &
program=$!
press_draw
shows_default_line
exit_by_menu "$program" || fail "Frame > Exit ended the program with status $?"

echo "-- uninstalled silently"
# The uninstaller runs on from a copy of itself in the temporary folder, so
# its first process ends at once: the folder's going marks the end.
wine "$program_files/Pixmora/uninstall.exe" /S || fail "the silent uninstall ended with status $?"
for ((tries = 0; tries < 150; ++tries)); do
    [[ -e "$program_files/Pixmora" ]] || break
    sleep 0.2
done
left=$(find "$program_files" "${start_menus[@]}" -iname '*pixmora*' 2>/dev/null || true)
[[ -z "$left" ]] || fail "left behind: $left"
if wine reg query "$uninstall_key" >/dev/null 2>&1; then
    fail "the list of installed programs still names Pixmora"
fi
echo "installer_test: installed, started from the Start menu, drew the start-up line, uninstalled without a trace"
