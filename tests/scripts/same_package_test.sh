#!/usr/bin/env bash
# The package check's comparison of its two builds (scripts/same-package.sh),
# given real packages: two builds of one tree in two folders, which must pass,
# and second builds that must not: one with another time stamp, one cut short,
# one missing, and the first build named again, plainly or by another path.
#   same_package_test.sh path/to/same-package.sh
set -euo pipefail

compare=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Builds a small package from one tree into FOLDER, its files and its members
# stamped STAMP (seconds since 1970), as the program's package is stamped with
# its changelog's date.
build_package() {
    local folder=$1 stamp=$2 tree
    tree="$folder/tree"
    mkdir -p "$tree/DEBIAN" "$tree/usr/share/doc/pixmora-check"
    printf '%s\n' "Package: pixmora-check" "Version: 1.0" "Architecture: all" \
        "Maintainer: Pixmora <pixmora@pixmora.invalid>" "Description: a package to compare" \
        >"$tree/DEBIAN/control"
    echo "A line, drawn twice." >"$tree/usr/share/doc/pixmora-check/README"
    find "$tree" -exec touch --no-dereference --date="@$stamp" {} +
    SOURCE_DATE_EPOCH=$stamp dpkg-deb --root-owner-group --build "$tree" "$folder/pixmora-check.deb" \
        >/dev/null
    echo "$folder/pixmora-check.deb"
}

first=$(build_package "$work/first" 1700000000)
again=$(build_package "$work/again" 1700000000)
later=$(build_package "$work/later" 1700000001)
short="$work/short.deb"
head --bytes=-1 "$first" >"$short"

# Three words a case: the answer expected and what the case is, the first
# build, the second.
cases=(
    "same two builds of one tree, in two folders" "$first" "$again"
    "different a second build with another time stamp" "$first" "$later"
    "different a second build cut short" "$first" "$short"
    "different a second build that is missing" "$first" "$work/none.deb"
    "different the first build named twice" "$first" "$first"
    "different the first build again by another path" "$first" "$work/first/../first/pixmora-check.deb"
)
failed=0
for ((i = 0; i < ${#cases[@]}; i += 3)); do
    read -r expected what <<<"${cases[i]}"
    status=0
    bash "$compare" "${cases[i + 1]}" "${cases[i + 2]}" 2>"$work/errors" || status=$?
    if [[ "$expected" == same ]] && ((status != 0)); then
        echo "FAIL: $what: reported as differing (status $status): $(<"$work/errors")"
        failed=1
    elif [[ "$expected" == different ]] && ((status != 1)); then
        echo "FAIL: $what: status $status, not 1 for a difference"
        failed=1
    else
        echo "ok: $what"
    fi
done
exit "$failed"
