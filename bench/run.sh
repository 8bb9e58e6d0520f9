#!/usr/bin/env bash
# Builds the benchmarks in Release and prints every figure beside its floor,
# measured in the same run, with their ratio and the target.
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

figures="$build/figures.tsv"
log="$build/benchmarks.log"
: >"$figures"
: >"$log"
status=0
for program in bench_engine bench_latency bench_startup; do
    path="$build/bench/$program"
    if [[ ! -x "$path" ]]; then
        echo "-- $program was not built (it needs the main window); skipped"
        continue
    fi
    echo "-- $program"
    if ! "$path" "${mode_flags[@]}" --figures-out="$figures" >>"$log" 2>&1; then
        echo "-- $program failed; its output is in $log"
        status=1
    fi
done

if ((${#mode_flags[@]} > 0)); then
    echo "(smoke run: one iteration each; these figures are not measurements)"
fi
awk -F '\t' '
    BEGIN {
        split("Figure|Measured|Floor|Unit|Ratio|Target|Met", header, "|")
        for (c = 1; c <= 7; ++c) { cell[0, c] = header[c]; width[c] = length(header[c]) }
    }
    {
        ++rows
        for (c = 1; c <= 7; ++c) {
            cell[rows, c] = $c
            if (length($c) > width[c]) width[c] = length($c)
        }
    }
    function line(r,   c, text) {
        text = "|"
        for (c = 1; c <= 7; ++c) {
            text = text sprintf(c == 1 || c >= 6 ? " %-*s |" : " %*s |", width[c], cell[r, c])
        }
        print text
    }
    function rule(   c, text, dashes) {
        text = "|"
        for (c = 1; c <= 7; ++c) {
            dashes = sprintf("%*s", width[c], ""); gsub(/ /, "-", dashes)
            text = text (c == 1 || c >= 6 ? "-" dashes "-|" : "-" dashes ":|")
        }
        print text
    }
    END { line(0); rule(); for (r = 1; r <= rows; ++r) line(r) }
' "$figures"

cpu=$(grep -m1 '^model name' /proc/cpuinfo | cut -d: -f2- | sed 's/^ *//' || true)
echo
echo "Machine: $(nproc) cores, ${cpu:-unknown CPU}; Qt platform: $QT_QPA_PLATFORM"
exit "$status"
