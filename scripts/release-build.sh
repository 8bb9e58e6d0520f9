#!/usr/bin/env bash
# Installs what building the program needs, then builds the given targets as a
# Release (the preset release, CMakePresets.json) in build/release (under PIXMORA_BUILD_DIR when that is set, as in
# the other scripts). scripts/run.sh and tools/render-docs.sh build through
# it, so the two always configure that folder alike.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build="${PIXMORA_BUILD_DIR:-"$root/build"}/release"

bash "$root/scripts/install-deps.sh" run

cmake -S "$root" --preset release -B "$build"
cmake --build "$build" --target "$@"
