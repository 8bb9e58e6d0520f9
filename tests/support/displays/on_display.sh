#!/usr/bin/env bash
# Runs a command on a display that a ctest fixture started (fixture.sh):
#   on_display.sh STATE COMMAND...
# with what STATE/env says a program needs there. A command that fails is
# told with the end of what the display server said meanwhile. A weston that
# the command may stop (PIXMORA_WESTON_PID) is resumed once it ends, however
# it ends, so that one that ended while it was stopped holds up nothing.
set -uo pipefail

state=$1
shift
if [[ ! -s "$state/env" ]]; then
    echo "on_display: the display in $state does not run; ctest starts it for the tests" \
        "that need it (its fixture is display.${state##*/})" >&2
    cat "$state/failed" 2>/dev/null >&2
    exit 1
fi
while IFS= read -r setting; do
    export "${setting?}"
done <"$state/env"

"$@" &
command_pid=$!
trap 'kill -TERM "$command_pid" 2>/dev/null' TERM INT HUP
wait "$command_pid"
status=$?
# A signal trapped above ends the first wait early.
while kill -0 "$command_pid" 2>/dev/null; do
    wait "$command_pid"
    status=$?
done
if [[ -n "${PIXMORA_WESTON_PID:-}" ]]; then
    kill -CONT "$PIXMORA_WESTON_PID" 2>/dev/null || true
fi
if ((status != 0)); then
    echo "-- the end of the display server's log ($PIXMORA_DISPLAY_LOG)"
    tail -n 60 "$PIXMORA_DISPLAY_LOG" 2>/dev/null
fi
exit "$status"
