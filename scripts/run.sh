#!/usr/bin/env bash
# Installs what is missing, builds Pixmora (Release, in build/release) and
# starts it. Qt picks the desktop's platform itself: X11 or Wayland.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build="${PIXMORA_BUILD_DIR:-"$root/build"}/release"

bash "$root/scripts/release-build.sh" pixmora
exec "$build/app/pixmora"
