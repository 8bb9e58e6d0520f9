#!/usr/bin/env bash
# Renders the worked examples of the user's guide from the engine: rewrites
# the generated parts of docs/guide.md (between its "<!-- generated: NAME
# begin -->" and "end" lines) and the pictures in docs/guide/. The prose
# around them is left as it is. Needs no display.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build="${PIXMORA_BUILD_DIR:-"$root/build"}/release"

bash "$root/scripts/release-build.sh" pixmora_guide_examples
"$build/tools/pixmora_guide_examples" write "$root/docs/guide.md" "$root/docs/guide"
echo "Wrote the examples of $root/docs/guide.md and their pictures in $root/docs/guide/"
