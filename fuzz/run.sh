#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs each of them for a bounded
# time. Fails when a fuzzer finds anything; the input that did it is written
# to fuzz/artifacts/.
#   fuzz/run.sh [--ci] [seconds]
#     --ci      start from a throw-away copy of the committed seed corpus, so
#               the committed corpus never grows; 60 seconds per fuzzer
#     seconds   time per fuzzer (default 60 with --ci, 600 without)
# Without --ci the fuzzers keep what they learn in build/fuzz/corpus/, seeded
# from fuzz/corpus/ and kept from one run to the next.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build="${PIXMORA_BUILD_DIR:-"$root/build"}/fuzz"
fuzzers=(engine_fuzzer number_reader_fuzzer surface_fuzzer)

ci=false
if [[ "${1:-}" == "--ci" ]]; then
    ci=true
    shift
fi
seconds=${1:-$([[ $ci == true ]] && echo 60 || echo 600)}
if ! [[ "$seconds" =~ ^[0-9]+$ ]] || ((seconds == 0)); then
    echo "usage: $0 [--ci] [seconds]" >&2
    exit 2
fi

bash "$root/scripts/install-deps.sh" test

# The preset fuzz (CMakePresets.json): clang, no windows, no tests.
cmake -S "$root" --preset fuzz -B "$build"
cmake --build "$build"

artifacts="$root/fuzz/artifacts"
mkdir -p "$artifacts"
if [[ $ci == true ]]; then
    corpora="$build/ci-corpus"
    rm -rf "$corpora"
else
    corpora="$build/corpus"
fi

# Any sanitizer report ends the run; libFuzzer then keeps the input.
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:strict_string_checks=1"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"

# Each fuzzer is single-threaded: they run side by side, one core each, as
# many at a time as there are cores. Each writes its exit status to a file.
cores=$(nproc)
for name in "${fuzzers[@]}"; do
    while (($(jobs -rp | wc -l) >= cores)); do
        wait -n || true
    done
    corpus="$corpora/$name"
    mkdir -p "$corpus"
    for seed in "$root/fuzz/corpus/$name/"*; do
        [[ -e "$corpus/$(basename "$seed")" ]] || cp "$seed" "$corpus/"
    done
    rm -f "$build/$name.status"
    (
        status=0
        "$build/fuzz/$name" "$corpus" \
            -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len=4096 \
            -print_final_stats=1 -artifact_prefix="$artifacts/$name-" \
            >"$build/$name.log" 2>&1 || status=$?
        echo "$status" >"$build/$name.status"
    ) &
done
wait

failed=()
for name in "${fuzzers[@]}"; do
    log="$build/$name.log"
    if [[ "$(cat "$build/$name.status")" == 0 ]]; then
        inputs=$(grep -o 'stat::number_of_executed_units: [0-9]*' "$log" | grep -o '[0-9]*$' || true)
        echo "$name: no finding in $seconds s ($inputs inputs)"
    else
        failed+=("$name")
        echo "$name: FINDING (log: $log)"
        tail -n 60 "$log"
    fi
done

if [[ $ci == true ]]; then
    rm -rf "$corpora"
fi
if ((${#failed[@]} > 0)); then
    echo "Fuzzers with findings: ${failed[*]}; inputs in $artifacts/" >&2
    exit 1
fi
