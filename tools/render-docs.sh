#!/usr/bin/env bash
# Renders the README's pictures into docs/: the main window after a thick line
# has been drawn, and the open "Modify Data" dialog. Needs no display: the
# windows are drawn on Qt's offscreen platform.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build="${PIXMORA_BUILD_DIR:-"$root/build"}/release"

bash "$root/scripts/release-build.sh" pixmora_render_docs
mkdir -p "$root/docs"
QT_QPA_PLATFORM=offscreen "$build/tools/pixmora_render_docs" "$root/docs"
echo "Wrote $root/docs/frm-line-draw.png and $root/docs/frm-input.png"
