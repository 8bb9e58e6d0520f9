#!/usr/bin/env bash
# Checks that every C++ source file is laid out as .clang-format says; fails
# on the first that is not, showing where.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
# shellcheck source=scripts/lib/source-folders.bash
source "$root/scripts/lib/source-folders.bash"

bash "$root/scripts/install-deps.sh" test

cd "$root"
find "${source_folders[@]}" \( -name '*.cpp' -o -name '*.h' \) -print0 |
    xargs -0 clang-format --dry-run --Werror
