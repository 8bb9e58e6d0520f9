#!/usr/bin/env bash
# Renders the README's pictures into docs/: the main window after a thick line
# has been drawn, and the open "Modify Data" dialog. Needs no display: the
# windows are drawn on Qt's offscreen platform.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build="$root/build/release"

bash "$root/scripts/install-deps.sh" run

cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DPIXMORA_BUILD_TESTS=OFF
cmake --build "$build" --target pixmora_render_docs
mkdir -p "$root/docs"
QT_QPA_PLATFORM=offscreen "$build/app/pixmora_render_docs" "$root/docs"
echo "Wrote $root/docs/frm-line-draw.png and $root/docs/frm-input.png"
