#!/usr/bin/env bash
# Installs what is missing, builds Pixmora (Release, in build/release) and
# starts it. Qt picks the desktop's platform itself: X11 or Wayland.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build="$root/build/release"

bash "$root/scripts/install-deps.sh" run

cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DPIXMORA_BUILD_TESTS=OFF
cmake --build "$build" --target pixmora
exec "$build/app/pixmora"
