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

cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DPIXMORA_BUILD_BENCHMARKS=ON -DPIXMORA_BUILD_TESTS=OFF \
    -DPIXMORA_WARNINGS_AS_ERRORS=ON >/dev/null
cmake --build "$build"

# The window benchmarks need no display.
export QT_QPA_PLATFORM=offscreen

log="$build/benchmarks.log"
: >"$log"
tables=()
status=0
# Every program leaves its counters for those after it: the window's worst
# Draw is set beside bench_engine's time for the same line.
counters_in=()
for program in bench_engine bench_latency bench_startup; do
    path="$build/bench/$program"
    if [[ ! -x "$path" ]]; then
        echo "-- $program was not built (it needs the main window); skipped"
        continue
    fi
    echo "-- $program"
    table="$build/$program-figures.md"
    counters="$build/$program-counters.tsv"
    rm -f "$table" "$counters"
    if ! "$path" "${mode_flags[@]}" --figures-out="$table" --counters-out="$counters" \
        "${counters_in[@]}" >>"$log" 2>&1; then
        echo "-- $program failed; its output is in $log"
        status=1
    fi
    if [[ -f "$table" ]]; then
        tables+=("$table")
    fi
    if [[ -f "$counters" ]]; then
        counters_in+=(--counters-in="$counters")
    fi
done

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
