#!/usr/bin/env bash
# Whether two builds gave the very same package:
#   same-package.sh FIRST SECOND
# Succeeds only when the two are byte for byte the same. They must be two
# files: one build named twice says nothing of whether a build is reproducible.
# On a difference it says where the two packages' listings part, when
# dpkg-deb reads them both.
set -euo pipefail

if (($# != 2)); then
    echo "usage: $0 FIRST SECOND" >&2
    exit 2
fi
first=$1 second=$2

fail() {
    echo "same-package: $*" >&2
    exit 1
}

for package in "$first" "$second"; do
    [[ -f "$package" ]] || fail "$package: no such package"
done
[[ ! "$first" -ef "$second" ]] || fail "$first and $second are one file, not two builds"
if ! cmp -- "$first" "$second" >&2; then
    diff <(dpkg-deb --contents "$first" 2>/dev/null) <(dpkg-deb --contents "$second" 2>/dev/null) >&2 ||
        true
    fail "$first and $second differ"
fi
