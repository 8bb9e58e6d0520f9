#!/usr/bin/env bash
# Runs screen_reader_test.py on PROGRAM as a screen reader user's desktop would
# run it: on the X server in DISPLAY (as the test's display fixture gives it,
# tests/CMakeLists.txt), with a session bus and at-spi2-core's accessibility
# bus of the run's own, so that runs side by side do not meet.
#   screen_reader_test.sh PROGRAM [unittest options]
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# pyatspi comes from Debian's python3-pyatspi, which only Debian's own
# interpreter finds (not one that PATH may put first).
python=/usr/bin/python3

missing=()
command -v dbus-run-session >/dev/null || missing+=(dbus-daemon)
[[ -x /usr/libexec/at-spi-bus-launcher ]] || missing+=(at-spi2-core)
"$python" -c 'import pyatspi' 2>/dev/null || missing+=(python3-pyatspi)
if ((${#missing[@]} > 0)); then
    echo "screen_reader_test: needs the Debian packages: ${missing[*]}" >&2
    exit 1
fi

if [[ -z "${DISPLAY:-}" ]]; then
    echo "screen_reader_test: needs an X display in DISPLAY" >&2
    exit 1
fi
display=$DISPLAY
runtime=$(mktemp -d)
trap 'rm -rf "$runtime"' EXIT

# A runtime directory of the run's own for the accessibility bus's socket, and
# settings kept in memory, so that nothing of the user's is read or written.
# Only the program is given the display: the buses and the screen reader's side
# keep off it, so the program's accessibility is switched on by the session
# bus's switch alone, as a screen reader switches it, and nothing of them is
# left on the display when it stops.
env -u DISPLAY -u WAYLAND_DISPLAY XDG_RUNTIME_DIR="$runtime" GSETTINGS_BACKEND=memory \
    dbus-run-session -- "$python" "$here/screen_reader_test.py" "$display" "$@"
