#!/usr/bin/env bash
# Builds the benchmarks in Release and prints, for each program, the table of
# its figures beside their floors, measured in the same run, with their ratio
# and the target.
#   bash bench/run.sh           the full set (about a minute after the build)
#   bash bench/run.sh --smoke   one iteration of each benchmark, to show that
#                               they build and run; the figures mean nothing
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build="${PIXMORA_BUILD_DIR:-"$root/build"}/bench"

mode_flags=()
case "${1:-}" in
    "") ;;
    --smoke) mode_flags=(--smoke) ;;
    *) echo "usage: $0 [--smoke]" >&2; exit 2 ;;
esac

bash "$root/scripts/install-deps.sh" test

# The preset bench (CMakePresets.json): Release, no tests.
cmake -S "$root" --preset bench -B "$build" >/dev/null
cmake --build "$build"

# The window benchmarks need no display.
export QT_QPA_PLATFORM=offscreen

log="$build/benchmarks.log"
: >"$log"
tables=()
status=0

# Runs one benchmark program with the arguments given, its output into the
# log; a table it writes is shown at the end, when `table` is set.
run_program() {
    local program=$1 table=$2
    shift 2
    local path="$build/bench/$program"
    if [[ ! -x "$path" ]]; then
        echo "-- $program was not built (it needs the main window); skipped"
        return 1
    fi
    echo "-- $program $*"
    if [[ -n "$table" ]]; then
        rm -f "$table"
        set -- --figures-out="$table" "$@"
    fi
    if ! "$path" "${mode_flags[@]}" "$@" >>"$log" 2>&1; then
        echo "-- $program failed; its output is in $log"
        status=1
    fi
    if [[ -n "$table" && -f "$table" ]]; then
        tables+=("$table")
    fi
}

run_program bench_engine "$build/bench_engine-figures.md" || true
# The window's worst Draw is set beside bench_engine's own time for the same
# line, taken again right before the window's figures, so that the machine's
# drift between the two programs stays small.
worst_lines="$build/bench_engine-worst-lines.tsv"
rm -f "$worst_lines"
run_program bench_engine "" --counters-out="$worst_lines" \
    --benchmark_filter='^engine \(-32768,0\)-\(32767,32767\) A1 w15 P[12]/' || true
latency_counters=()
if [[ -f "$worst_lines" ]]; then
    latency_counters=(--counters-in="$worst_lines")
fi
run_program bench_latency "$build/bench_latency-figures.md" "${latency_counters[@]}" || true
run_program bench_startup "$build/bench_startup-figures.md" || true

if ((${#mode_flags[@]} > 0)); then
    echo "(smoke run: one iteration each; these figures are not measurements)"
fi
for table in "${tables[@]}"; do
    echo
    cat "$table"
done

cpu=$(grep -m1 '^model name' /proc/cpuinfo | cut -d: -f2- | sed 's/^ *//' || true)
echo
echo "Machine: $(nproc) cores, ${cpu:-unknown CPU}; Qt platform: $QT_QPA_PLATFORM"
exit "$status"
