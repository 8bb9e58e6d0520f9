#!/usr/bin/env bash
# Starts the program as each action of a desktop entry starts it, with the
# environment and the arguments its Exec line gives, on Qt's offscreen
# platform, and checks that the main window then paints at the scale the
# action's name promises: for "Larger Pixels (3 × 3)", at a device pixel ratio
# of 3, into a backing store three times the window's size.
#   action_scale_test.sh ENTRY PROGRAM PROBE
# PROBE is the program itself, which prints how its main window first painted
# (first_paint_probe.cpp); it runs where an Exec line names PROGRAM.
set -euo pipefail
export LC_ALL=C.UTF-8

entry=$1
program=$2
probe=$3
failures=0

fail() {
    echo "$entry: action $1: $2" >&2
    failures=$((failures + 1))
}

# Runs the action's Exec line with PROBE for PROGRAM, and compares what the
# probe says with the scale in the action's name.
check_action() {
    local id=$1 name=$2 exec=$3
    if [[ ! $name =~ \(([0-9]+)" × "([0-9]+)\) ]] || [[ ${BASH_REMATCH[1]} != "${BASH_REMATCH[2]}" ]]; then
        fail "$id" "its name '$name' promises no scale of N × N pixels"
        return
    fi
    local scale=${BASH_REMATCH[1]}
    local words assignments=() arguments=()
    read -ra words <<<"$exec"
    local index=0
    if [[ ${words[0]:-} == env ]]; then
        index=1
        while [[ ${words[index]:-} == *=* ]]; do
            assignments+=("${words[index]}")
            index=$((index + 1))
        done
    fi
    if [[ ${words[index]:-} != "$program" ]]; then
        fail "$id" "its Exec line '$exec' does not start $program"
        return
    fi
    arguments=("${words[@]:index+1}")
    local report status=0
    report=$(env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=offscreen "${assignments[@]}" \
        "$probe" "${arguments[@]}" 2>&1) || status=$?
    local pattern='device pixel ratio ([0-9.]+); window ([0-9]+) x ([0-9]+); backing store ([0-9]+) x ([0-9]+)'
    if [[ $status -ne 0 || ! $report =~ $pattern ]]; then
        fail "$id" "'$exec' did not paint its main window (status $status): $report"
        return
    fi
    local ratio=${BASH_REMATCH[1]} width=${BASH_REMATCH[2]} height=${BASH_REMATCH[3]}
    local storeWidth=${BASH_REMATCH[4]} storeHeight=${BASH_REMATCH[5]}
    if [[ $ratio != "$scale" || $storeWidth -ne $((width * scale)) || $storeHeight -ne $((height * scale)) ]]; then
        fail "$id" "'$name' promises a scale of $scale, but '$exec' paints the main window at device pixel ratio $ratio, its $width x $height pixels into $storeWidth x $storeHeight screen pixels"
        return
    fi
    echo "action $id, '$name': '$exec' paints at device pixel ratio $ratio, $width x $height into $storeWidth x $storeHeight"
}

actions=0
group=
name=
exec=
finish_group() {
    if [[ -n $group ]]; then
        check_action "$group" "$name" "$exec"
        actions=$((actions + 1))
    fi
    group='' name='' exec=''
}
while IFS= read -r line; do
    case "$line" in
        "[Desktop Action "*"]")
            finish_group
            group=${line#"[Desktop Action "}
            group=${group%]}
            ;;
        "["*) finish_group ;;
        Name=*) [[ -n $group ]] && name=${line#Name=} ;;
        Exec=*) [[ -n $group ]] && exec=${line#Exec=} ;;
    esac
done <"$entry"
finish_group

if [[ $actions -eq 0 ]]; then
    fail "(none)" "the entry has no action to start the program at a scale"
fi
exit $((failures > 0))
