#!/usr/bin/env bash
# Installs what building the program needs, then builds the given targets as a
# Release in build/release. scripts/run.sh and tools/render-docs.sh build
# through it, so the two always configure that folder alike.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build="$root/build/release"

bash "$root/scripts/install-deps.sh" run

cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DPIXMORA_BUILD_TESTS=OFF
cmake --build "$build" --target "$@"
