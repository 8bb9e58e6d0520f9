#!/usr/bin/env bash
# Soaks the window suites: runs each of them many times on every display that
# the test command runs window suites on, pinned to two cores that two busy
# loops share with them, as on a shared two-core CI machine. A wait that holds
# only on an idle machine shows here, so a change to the window suites is done
# once this passes. It is not part of the test command: a developer runs it.
#
#   tools/soak-window-suites.sh [OPTION...]
#     --count N            runs of each suite on each display (10)
#     --displays LIST      the displays, comma-separated, soaked one at a time
#                          in the order given, each named by its ctest label
#                          (offscreen,wayland,x11,gnome,openbox,wine):
#                            offscreen  Qt's offscreen platform
#                            wayland    a headless weston
#                            x11        an Xvfb, no window manager
#                            gnome      a headless GNOME Shell (Wayland)
#                            openbox    an Xvfb under openbox
#                            wine       the Windows build's suites under Wine
#     --suites LIST        only these suites, comma-separated: programs, or
#                          labels such as scaled_window_test@3 (every one)
#     --every-suite        every suite whole on every display, not only what
#                          the test command runs there
#     --cores A,B          the two cores of the suites and of the load (0,1)
#     --build DIR          soak the Linux Debug build in DIR as it is
#     --windows-build DIR  soak the Windows build in DIR as it is
#     --jobs N             build with N jobs (CMake's default)
#     --afresh             forget the runs of earlier soaks
#     --keep-going         go on after a failed run
#     --other-release      all of it on the other tested Debian release (Debian
#                          13 on a Debian 12 machine), in a root of its own
#                          kept in build/soak/ between soaks
#     --help               these lines
#
# The suites are the programs that tests/**/CMakeLists.txt registers with
# pixmora_window_test, each test of the build's ctest list that runs one:
# scaled_window_test thus twice, at the scale factors (2, 3) its tests set.
# On each display the soak runs what the test command runs there: the tests
# of the window suites that carry the display's ctest label, each as ctest
# starts it, on the display that the test's ctest fixture starts
# (tests/CMakeLists.txt), started once for all of the display's runs: every
# suite offscreen and under Wine, the main-window suites on Wayland and X11,
# the desktop functions of the desktop suite on GNOME Shell and openbox.
# --every-suite runs every suite whole on every display instead: not every
# suite holds on every display, as some are written for the offscreen
# platform alone. Each run is bounded by its test's timeout.
#
# Without --build or --windows-build it builds what it runs: the test
# command's Debug build in build/soak/debug, the Windows one in
# build/soak/windows/tests (Qt for Windows from scripts/windows-qt.sh).
# build/soak/state lists the runs finished (display, suite, run, result): a
# soak started again skips them, the failed ones too, so one stopped goes on
# where it stopped, and a larger --count adds runs. A failed run stops the soak (unless
# --keep-going); its whole output stays in build/soak/logs/, whose path is
# printed. The soak ends with a table of the runs and failures of each suite
# on each display, and fails if any run failed.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
work="$root/build/soak"
# shellcheck source=scripts/lib/windows-build.bash
source "$root/scripts/lib/windows-build.bash"
# shellcheck source=scripts/lib/debian-roots.bash
source "$root/scripts/lib/debian-roots.bash"

all_displays=(offscreen wayland x11 gnome openbox wine)
count=10
displays=("${all_displays[@]}")
chosen_suites=()
every_suite=false
cores=0,1
linux_build=""
windows_build=""
afresh=false
keep_going=false
other_release=false

# Ends the soak, saying why on the error stream.
fail() {
    echo "${0##*/}: $*" >&2
    exit 1
}

# The usage lines of the header, and the end with STATUS (2).
usage() {
    sed -n '8,32s/^# \{0,1\}//p' "${BASH_SOURCE[0]}" >&2
    exit "${1:-2}"
}

read_options() {
    while (($# > 0)); do
        case "$1" in
            --count) count=${2:?}; shift ;;
            --displays) IFS=, read -r -a displays <<<"${2:?}"; shift ;;
            --suites) IFS=, read -r -a chosen_suites <<<"${2:?}"; shift ;;
            --every-suite) every_suite=true ;;
            --cores) cores=${2:?}; shift ;;
            --build) linux_build=$(realpath "${2:?}"); shift ;;
            --windows-build) windows_build=$(realpath "${2:?}"); shift ;;
            --jobs) export CMAKE_BUILD_PARALLEL_LEVEL=${2:?}; shift ;;
            --afresh) afresh=true ;;
            --keep-going) keep_going=true ;;
            --other-release) other_release=true ;;
            --help) usage 0 ;;
            *) usage ;;
        esac
        shift
    done
    [[ "$count" =~ ^[1-9][0-9]*$ ]] || fail "--count takes a number of runs, not \"$count\""
    [[ "$cores" =~ ^[0-9]+,[0-9]+$ && ${cores%,*} != "${cores#*,}" ]] ||
        fail "--cores takes two cores, A,B, not \"$cores\""
    taskset -c "$cores" true 2>/dev/null || fail "cores $cores are not both this machine's"
    if [[ $other_release == true && -n "$linux_build$windows_build" ]]; then
        fail "--other-release builds in its root; --build and --windows-build name this machine's builds"
    fi
    local display suite names
    for display in "${displays[@]}"; do
        [[ " ${all_displays[*]} " == *" $display "* ]] ||
            fail "no display \"$display\"; there are: ${all_displays[*]}"
    done
    mapfile -t names < <(window_suite_names)
    for suite in "${chosen_suites[@]}"; do
        [[ " ${names[*]} " == *" ${suite%@*} "* ]] || fail "no window suite \"$suite\"; there are: ${names[*]}"
    done
}

# Whether the suite labelled LABEL is one of those soaked.
chosen() {
    local label=$1
    ((${#chosen_suites[@]} == 0)) ||
        [[ " ${chosen_suites[*]} " == *" $label "* || " ${chosen_suites[*]} " == *" ${label%@*} "* ]]
}

# Whether DISPLAY is one of those soaked.
soaks_on() {
    [[ " ${displays[*]} " == *" $1 "* ]]
}

soaks_linux() {
    soaks_on offscreen || soaks_on wayland || soaks_on x11 || soaks_on gnome || soaks_on openbox
}

# ---- The builds --------------------------------------------------------------

build_linux() {
    linux_build="$work/debug"
    bash "$root/scripts/install-deps.sh" test
    cmake -S "$root" --preset debug -B "$linux_build"
    cmake --build "$linux_build"
}

build_windows() {
    windows_build="$work/windows/tests"
    bash "$root/scripts/install-deps.sh" windows
    local qt
    qt=$(PIXMORA_BUILD_DIR="$work" windows_qt)
    build_windows_tests "$windows_build" "$qt"
}

# ---- The suites --------------------------------------------------------------

# The names of the programs registered with pixmora_window_test.
window_suite_names() {
    grep -rhoP --include=CMakeLists.txt 'pixmora_window_test\(\s*\K\w+' "$root/tests" | sort -u
}

# The runs of the window suites of the build in DIR on DISPLAY, one a line,
# the fields parted by tabs: the suite's label (its program, and @ and the
# scale factor where the test sets one), its timeout in seconds, the fixture
# of the display it needs (- for none) and the words that run it as ctest
# does (env and the test's environment first). Each fixture needed comes
# first, on lines "setup FIXTURE WORDS..." and "cleanup FIXTURE WORDS...".
# --every-suite runs each suite whole on DISPLAY, whatever its tests: its
# program through the words that run the display's other suites there.
window_suites() {
    local dir=$1 display=$2 names
    mapfile -t names < <(window_suite_names)
    ctest --test-dir "$dir" --show-only=json-v1 |
        python3 -c '
import json, os, sys
display, every_suite, names = sys.argv[1], sys.argv[2] == "true", set(sys.argv[3:])
tests = json.load(sys.stdin)["tests"]

def properties(test):
    return {p["name"]: p["value"] for p in test.get("properties", [])}

def program_at(command):
    for index, word in enumerate(command):
        if os.path.basename(word).removesuffix(".exe") in names:
            return index
    return None

def environment(test):
    return properties(test).get("ENVIRONMENT", [])

def scale(settings):
    for setting in settings:
        if setting.startswith("QT_SCALE_FACTOR="):
            return setting.split("=", 1)[1]
    return None

def label(command, settings):
    program = os.path.basename(command[program_at(command)]).removesuffix(".exe")
    factor = scale(settings)
    return program + ("@" + factor if factor else "")

def fixture(test):
    required = properties(test).get("FIXTURES_REQUIRED", [])
    return required[0] if required else "-"

def run(test_label, test, settings, command):
    timeout = str(int(properties(test).get("TIMEOUT", 1500)))
    return [test_label, timeout, fixture(test), "env", *settings, *command]

def suite_tests(label_wanted):
    for test in tests:
        command = test.get("command") or []
        if label_wanted in properties(test).get("LABELS", []) and program_at(command) is not None:
            yield test, command

runs = []
if every_suite and display not in ("offscreen", "wine"):
    prefix_test, prefix_command = next(suite_tests(display), (None, None))
    if prefix_test is not None:
        words = prefix_command[:program_at(prefix_command)]
        for test, command in suite_tests("offscreen"):
            settings = [s for s in environment(test) if not s.startswith("QT_QPA_PLATFORM=")]
            runs.append(run(label(command, settings), prefix_test, settings, words + command))
else:
    for test, command in suite_tests(display):
        settings = environment(test)
        if every_suite:
            command = command[:program_at(command) + 1]
        runs.append(run(label(command, settings), test, settings, command))

needed = {run[2] for run in runs} - {"-"}
for test in tests:
    for kind, name in (("setup", "FIXTURES_SETUP"), ("cleanup", "FIXTURES_CLEANUP")):
        for given in properties(test).get(name, []):
            if given in needed:
                print("\t".join([kind, given, *test["command"]]))
for words in runs:
    print("\t".join(words))
' "$display" "$every_suite" "${names[@]}"
}

# ---- The load ----------------------------------------------------------------

load_pids=()

# Two busy loops, one on each of the two cores, and this script (so every
# display server and suite it starts from now on) on those two cores.
start_load() {
    local core
    for core in ${cores//,/ }; do
        taskset -c "$core" yes >/dev/null &
        load_pids+=($!)
    done
    taskset -p -c "$cores" $$ >/dev/null
}

stop_load() {
    local pid
    for pid in "${load_pids[@]}"; do
        kill "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
    done
    load_pids=()
}

# ---- The displays ------------------------------------------------------------

# The words that stop each display fixture started, by fixture.
declare -A fixture_cleanups=()

# Starts the display fixture FIXTURE by the words given, as ctest starts it,
# for as long as this soak runs (PIXMORA_DISPLAY_OWNER, tests/support/displays/).
start_fixture() {
    local fixture=$1
    shift
    [[ -n "${fixture_setups_done[$fixture]:-}" ]] && return 0
    PIXMORA_DISPLAY_OWNER=$$ "$@" >"$logs/$fixture.log" 2>&1 || {
        cat "$logs/$fixture.log" >&2
        fail "the display fixture $fixture did not start"
    }
    fixture_setups_done[$fixture]=1
}
declare -A fixture_setups_done=()

stop_fixtures() {
    local fixture words
    for fixture in "${!fixture_cleanups[@]}"; do
        if [[ -n "${fixture_setups_done[$fixture]:-}" ]]; then
            IFS=$'\t' read -r -a words <<<"${fixture_cleanups[$fixture]}"
            "${words[@]}" >>"$logs/$fixture.log" 2>&1 || true
            unset "fixture_setups_done[$fixture]"
        fi
    done
}

# ---- The state ---------------------------------------------------------------

state="$work/state"
logs="$work/logs"

finished() {
    local display=$1 label=$2 run=$3
    grep -qxF -e "$display $label $run pass" -e "$display $label $run fail" "$state"
}

record() {
    echo "$*" >>"$state"
}

# The records of the runs of the suites and displays soaked, now or in an
# earlier soak that this one went on from.
soaked_runs() {
    local display label run result
    while read -r display label run result; do
        if soaks_on "$display" && chosen "$label"; then
            echo "$display $label $run $result"
        fi
    done <"$state"
}

# The runs and failures of each suite soaked on each display soaked, in the
# order first run.
print_summary() {
    echo "== The soak's runs"
    soaked_runs | awk '{
        key = $1 " " $2
        if (!(key in runs)) order[++keys] = key
        runs[key]++
        if ($4 == "fail") failures[key]++
    }
    END {
        printf "%-12s %-28s %5s %9s\n", "display", "suite", "runs", "failures"
        for (i = 1; i <= keys; i++) {
            split(order[i], part, " ")
            printf "%-12s %-28s %5d %9d\n", part[1], part[2], runs[order[i]], failures[order[i]]
        }
    }'
}

any_failure() {
    soaked_runs | awk '$4 == "fail" { failed = 1 } END { exit !failed }'
}

# ---- The soak ----------------------------------------------------------------

suite_pid=""

# Runs the suite of the tab-parted SUITE line once, its output to the file
# LOG. In the background, so that a stop of the soak is heard at once rather
# than once the suite ends.
run_suite() {
    local suite=$1 log=$2 fields status=0
    IFS=$'\t' read -r -a fields <<<"$suite"
    timeout "${fields[1]}" "${fields[@]:3}" >"$log" 2>&1 &
    suite_pid=$!
    wait "$suite_pid" || status=$?
    suite_pid=""
    return "$status"
}

# Ends the suite running, if any: timeout, the child of its background shell,
# passes the signal on to the suite.
stop_suite() {
    if [[ -n "$suite_pid" ]]; then
        pkill -TERM -P "$suite_pid" 2>/dev/null || true
        kill "$suite_pid" 2>/dev/null || true
        wait "$suite_pid" 2>/dev/null || true
        suite_pid=""
    fi
}

# Runs every suite of the build in DIR COUNT times on DISPLAY, skipping the
# runs finished before. Fails at the first failed run unless told to go on.
soak_display() {
    local display=$1 dir=$2 suites=() run suite label log started fields words
    declare -A setups=()
    while IFS= read -r suite; do
        IFS=$'\t' read -r -a fields <<<"$suite"
        case "${fields[0]}" in
            setup) setups[${fields[1]}]=$(IFS=$'\t'; echo "${fields[*]:2}") ;;
            cleanup) fixture_cleanups[${fields[1]}]=$(IFS=$'\t'; echo "${fields[*]:2}") ;;
            *) chosen "${fields[0]}" && suites+=("$suite") ;;
        esac
    done < <(window_suites "$dir" "$display")
    if ((${#suites[@]} == 0)); then
        echo "== No suite chosen on $display: the build in $dir has none of them"
        return 0
    fi
    echo "== ${#suites[@]} window suites on $display, $count runs each, on cores $cores beside two busy loops"
    for ((run = 1; run <= count; ++run)); do
        for suite in "${suites[@]}"; do
            label=${suite%%$'\t'*}
            finished "$display" "$label" "$run" && continue
            IFS=$'\t' read -r -a fields <<<"$suite"
            if [[ ${fields[2]} != - ]]; then
                IFS=$'\t' read -r -a words <<<"${setups[${fields[2]}]}"
                start_fixture "${fields[2]}" "${words[@]}"
            fi
            log="$logs/$display-$label-$run.log"
            started=$SECONDS
            if run_suite "$suite" "$log"; then
                record "$display" "$label" "$run" pass
                rm -f "$log"
                echo "-- $label on $display, run $run of $count: passed in $((SECONDS - started)) s"
                continue
            fi
            record "$display" "$label" "$run" fail
            echo "-- $label on $display, run $run of $count: FAILED after $((SECONDS - started)) s; its output: $log"
            if [[ $keep_going == false ]]; then
                stop_fixtures
                return 1
            fi
        done
    done
    stop_fixtures
}

soak() {
    local display dir
    mkdir -p "$work"
    if [[ $afresh == true ]]; then
        rm -rf "$state" "$logs"
    fi
    touch "$state"
    mkdir -p "$logs"
    if soaks_linux && [[ -z "$linux_build" ]]; then
        build_linux
    fi
    if soaks_on wine && [[ -z "$windows_build" ]]; then
        build_windows
    fi
    start_load
    local status=0
    for display in "${displays[@]}"; do
        dir=$linux_build
        [[ $display == wine ]] && dir=$windows_build
        soak_display "$display" "$dir" || { status=1; break; }
    done
    stop_load
    print_summary
    if ((status != 0)) || any_failure; then
        return 1
    fi
}

# ---- The other release, in a root of its own ----------------------------------

root_mounts=()

# Makes the root of RELEASE in the folder DIR, unless it is there: a minimal
# Debian with apt, from this machine's mirrors, where no package starts a
# service.
make_root() {
    local release=$1 dir=$2 sources
    [[ -e "$dir/etc/debian_version" ]] && return 0
    rm -rf "$dir.part"
    mkdir -p "$dir.part"
    mapfile -t sources < <(write_release_sources "$release" "$dir.part")
    ((${#sources[@]} > 0)) || fail "no Debian mirror found in /etc/apt"
    mmdebstrap --variant=apt --quiet "$release" "$dir.part/root" "${sources[@]}"
    printf '#!/bin/sh\nexit 101\n' >"$dir.part/root/usr/sbin/policy-rc.d"
    chmod 0755 "$dir.part/root/usr/sbin/policy-rc.d"
    mv "$dir.part/root" "$dir"
    rm -rf "$dir.part"
}

# Mounts what the displays and Wine need in the root, as mmdebstrap mounts
# them for its hooks: proc, the machine's sysfs, a devpts of the root's own
# (one bound from outside breaks posix_openpt), and fresh tmpfs folders for
# /dev/shm and /tmp, so that nothing a stopped soak left there (an X lock
# file, a server's socket) outlives it.
mount_root() {
    local dir=$1
    mount_in "$dir/proc" -t proc proc
    mount_in "$dir/sys" --rbind /sys
    mount --make-rslave "$dir/sys"
    bind_device_nodes "$dir"
    mount_in "$dir/dev/pts" -t devpts -o noexec,nosuid,gid=5,mode=620,ptmxmode=666 devpts
    mount_in "$dir/dev/shm" -t tmpfs -o mode=1777,nosuid,nodev tmpfs
    mount_in "$dir/tmp" -t tmpfs -o mode=1777,nosuid,nodev tmpfs
    cp -L /etc/resolv.conf "$dir/etc/resolv.conf"
}

# The machine's device nodes bound into the root's /dev where the root has
# none: mmdebstrap makes them only where it may make device nodes.
bind_device_nodes() {
    local dir=$1 node
    for node in console full null random tty urandom zero; do
        if [[ ! -c "$dir/dev/$node" ]]; then
            rm -f "$dir/dev/$node"
            touch "$dir/dev/$node"
            mount_in "$dir/dev/$node" --bind "/dev/$node"
        fi
    done
}

#   mount_in POINT MOUNT-ARGUMENT...
mount_in() {
    local point=$1
    shift
    mkdir -p "$point"
    mount "$@" "$point"
    root_mounts+=("$point")
}

# Undoes the mounts, the last first; one still busy is detached now and
# freed once its last user ends.
unmount_root() {
    local i
    for ((i = ${#root_mounts[@]} - 1; i >= 0; --i)); do
        umount -R "${root_mounts[i]}" 2>/dev/null || umount -R --lazy "${root_mounts[i]}"
    done
    root_mounts=()
}

# The source tree in the root's /src afresh, its build/ kept: the builds and
# the soak's state there.
refresh_root_source() {
    local dir=$1
    mkdir -p "$dir/src"
    find "$dir/src" -mindepth 1 -maxdepth 1 ! -name build -exec rm -rf {} +
    (cd "$root" && copy_source_tree "$dir/src")
}

inner_pid=""

stop_inner_soak() {
    if [[ -n "$inner_pid" ]]; then
        kill -TERM "$inner_pid" 2>/dev/null || true
        wait "$inner_pid" 2>/dev/null || true
        inner_pid=""
    fi
}

# This soak, but for --other-release, inside the root, in a clean environment
# as a new user's shell would have it.
soak_in_other_release() {
    local release dir
    release=$(other_release)
    dir="$work/root-$release"
    mkdir -p "$work"
    echo "== The soak on Debian $release, in $dir"
    make_root "$release" "$dir"
    refresh_root_source "$dir"
    mount_root "$dir"
    local inner=(--count "$count" --displays "$(IFS=,; echo "${displays[*]}")" --cores "$cores")
    ((${#chosen_suites[@]} > 0)) && inner+=(--suites "$(IFS=,; echo "${chosen_suites[*]}")")
    [[ $every_suite == true ]] && inner+=(--every-suite)
    [[ $afresh == true ]] && inner+=(--afresh)
    [[ $keep_going == true ]] && inner+=(--keep-going)
    [[ -n "${CMAKE_BUILD_PARALLEL_LEVEL:-}" ]] && inner+=(--jobs "$CMAKE_BUILD_PARALLEL_LEVEL")
    # In the background, so that this script hears a stop and passes it on.
    chroot "$dir" env -i PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
        HOME=/root LANG=C.UTF-8 bash /src/tools/soak-window-suites.sh "${inner[@]}" &
    inner_pid=$!
    local status=0
    wait "$inner_pid" || status=$?
    inner_pid=""
    return "$status"
}

# A second stop while this runs (as a stop of the soak in a root reaches the
# soak inside twice, from the terminal and from the soak outside) must not cut
# it short and leave the busy loops running.
clean_up() {
    trap '' INT TERM
    stop_inner_soak
    stop_suite
    stop_load
    stop_fixtures
    unmount_root
}

main() {
    read_options "$@"
    trap clean_up EXIT
    trap 'exit 130' INT
    trap 'exit 143' TERM
    if [[ $other_release == true ]]; then
        soak_in_other_release
    else
        soak
    fi
}

main "$@"
