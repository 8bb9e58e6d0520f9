#!/usr/bin/env bash
# The installer as a school's lab deployment runs it, under Wine in a fresh
# prefix on a headless X display: installed silently (/S), the program lies in
# Program Files with its licence and the libraries' licences and notices
# beside it, the Start menu holds its entry and the guide's, "Pixmora
# Guide", which points at the installed guide.html, and the list of installed
# programs its name, version, publisher and icon; the Start-menu entry, with
# the program's description, starts it in its own folder, where it shows a
# window captioned "Pixmora" and Draw draws exactly the start-up line.
# Uninstalled silently, as a deployment tool
# does, by the command the list gives as the quiet way to uninstall, nothing
# of Pixmora is left in Program Files, the Start menu (the guide's entry
# neither) or the list.
#   installer_test.sh SETUP   (pixmora-VERSION-windows-x86_64-setup.exe)
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# shellcheck source=scripts/lib/wine-desktop.bash
. "$here/../../scripts/lib/wine-desktop.bash"

setup=$(realpath "$1")
version=${setup##*/pixmora-}
version=${version%-windows-x86_64-setup.exe}
uninstall_key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Pixmora'

trap stop_wine_desktop EXIT
start_wine_desktop
build_win32_probe
drive_c="$WINEPREFIX/drive_c"
program_files="$drive_c/Program Files"
start_menus=("$drive_c/ProgramData/Microsoft/Windows/Start Menu" "$drive_c"/users/*/AppData/Roaming/Microsoft/Windows/"Start Menu")

echo "-- installed silently"
wine "$setup" /S || fail "the silent install ended with status $?"
for file in pixmora.exe LICENSE.txt LGPL-3.txt GPL-3.txt THIRD-PARTY-NOTICES.txt; do
    [[ -f "$program_files/Pixmora/$file" ]] || fail "no $file in Program Files\\Pixmora"
done
shortcut="$drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/Pixmora.lnk"
[[ -f "$shortcut" ]] || fail "no Start-menu entry for all users"
guide_shortcut="$drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/Pixmora Guide.lnk"
[[ -f "$guide_shortcut" ]] || fail "no Start-menu entry \"Pixmora Guide\" for all users"
guide=$(/usr/bin/python3 "$here/shortcut_target.py" "$guide_shortcut")
[[ "$guide" == 'C:\Program Files\Pixmora\guide.html' ]] ||
    fail "the Start-menu entry \"Pixmora Guide\" points at $guide, not the installed guide.html"
[[ -f "$program_files/Pixmora/guide.html" ]] || fail "no guide.html in Program Files\\Pixmora"

registered=$(wine reg query "$uninstall_key" 2>/dev/null | tr -d '\r') || fail "no entry in the list of installed programs"
for value in "DisplayName    REG_SZ    Pixmora" "DisplayVersion    REG_SZ    $version" \
    "Publisher    REG_SZ    The Pixmora developers" \
    'DisplayIcon    REG_SZ    C:\Program Files\Pixmora\pixmora.exe,0' \
    'UninstallString    REG_SZ    "C:\Program Files\Pixmora\uninstall.exe"'; do
    grep -qF "    $value" <<<"$registered" || fail "the list of installed programs lacks: $value"
done

echo "-- started from the Start-menu entry"
read_shortcut() { /usr/bin/python3 "$here/shortcut_target.py" "$shortcut" "$@"; }
target=$(read_shortcut)
[[ "$target" == 'C:\Program Files\Pixmora\pixmora.exe' ]] || fail "the Start-menu entry points at $target"
folder=$(read_shortcut working-dir)
[[ "$folder" == 'C:\Program Files\Pixmora' ]] ||
    fail "the Start-menu entry starts the program in \"$folder\", not in its own folder"
description=$(read_shortcut description)
[[ "$description" == "Raster line drawing, pixel by pixel" ]] ||
    fail "the Start-menu entry's description is \"$description\""
(cd "$(winepath -u "$folder")" && exec wine "$target") &
program=$!
press_draw
shows_default_line
exit_by_menu "$program" || fail "Frame > Exit ended the program with status $?"

echo "-- uninstalled silently"
quiet=$(wine reg query "$uninstall_key" /v QuietUninstallString 2>/dev/null | tr -d '\r' |
    sed -n 's/^    QuietUninstallString    REG_SZ    //p' || true)
[[ -n "$quiet" ]] || fail "the list of installed programs gives no QuietUninstallString:" \
    "a deployment tool cannot remove Pixmora silently"
# Run as Windows runs a command line: the uninstaller runs on from a copy of
# itself in the temporary folder, so the command ends at once and what it
# removes goes afterwards.
wine "$win32_probe" run "$quiet" || fail "the quiet uninstall, $quiet, ended with status $?"
of_pixmora() { find "$@" -iname '*pixmora*' 2>/dev/null || true; }
none_of_pixmora() { [[ -z "$(of_pixmora "$@")" ]]; }
unregistered() { ! wine reg query "$uninstall_key" >/dev/null 2>&1; }
wait_until 30 none_of_pixmora "$program_files" ||
    fail "30 s after the quiet uninstall, $quiet, Program Files still holds:"$'\n'"$(of_pixmora "$program_files")"
wait_until 30 none_of_pixmora "${start_menus[@]}" ||
    fail "30 s after the quiet uninstall, $quiet, the Start menu still holds:"$'\n'"$(of_pixmora "${start_menus[@]}")"
wait_until 30 unregistered ||
    fail "30 s after the quiet uninstall, $quiet, the list of installed programs still names Pixmora"
echo "installer_test: installed, started from the Start menu, drew the start-up line, uninstalled" \
    "quietly without a trace"
