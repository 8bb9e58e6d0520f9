#!/usr/bin/env bash
# Builds the Debian package (scripts/package.sh) and checks it and the files
# installed beside the program with Debian's own validators; fails on any
# finding. Last, it installs the package with apt into a throw-away minimal
# root of this machine's own Debian release, from this machine's mirrors
# (never into this machine), and starts the program there.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
# shellcheck source=scripts/lib/debian-roots.bash
source "$root/scripts/lib/debian-roots.bash"
program_errors_allowed=(
    # Qt's offscreen platform says so for every window of fixed size.
    "This plugin does not support propagateSizeHints()"
)

fail() {
    echo "check-package: $*" >&2
    exit 1
}

# Inside the throw-away root, run by mmdebstrap once the package is installed:
# the program prints its version and its whole help, and stays up on the
# offscreen platform until timeout ends it, with no complaint (a missing
# library or plugin).
check_in_root() {
    local chroot_dir=$1 version=$2
    local clean_env=(env -i PATH=/usr/bin:/bin HOME=/root LANG=C.UTF-8 XDG_RUNTIME_DIR=/run/pixmora)
    mkdir -m 700 "$chroot_dir/run/pixmora"

    local output
    output=$(chroot "$chroot_dir" "${clean_env[@]}" pixmora --version 2>"$chroot_dir/run/errors")
    [[ "$output" == "Pixmora $version" ]] || fail "pixmora --version printed '$output'"
    [[ ! -s "$chroot_dir/run/errors" ]] || fail "pixmora --version complained: $(<"$chroot_dir/run/errors")"
    # --help-all lists Qt's options too, with no display.
    output=$(chroot "$chroot_dir" "${clean_env[@]}" pixmora --help-all 2>"$chroot_dir/run/errors") ||
        fail "pixmora --help-all failed: $(<"$chroot_dir/run/errors")"
    grep -q -e '--platform <' <<<"$output" || fail "pixmora --help-all printed '$output'"
    [[ ! -s "$chroot_dir/run/errors" ]] || fail "pixmora --help-all complained: $(<"$chroot_dir/run/errors")"

    local status=0
    chroot "$chroot_dir" "${clean_env[@]}" timeout 5 pixmora -platform offscreen \
        >/dev/null 2>"$chroot_dir/run/errors" || status=$?
    ((status == 124)) || fail "pixmora ended by itself with status $status: $(<"$chroot_dir/run/errors")"
    local complaints
    complaints=$(grep -v -x -F "${program_errors_allowed[@]/#/-e}" "$chroot_dir/run/errors" || true)
    [[ -z "$complaints" ]] || fail "pixmora complained on the offscreen platform: $complaints"
    echo "In a fresh root: pixmora --version says 'Pixmora $version', --help-all lists Qt's options" \
        "and the window stays up."
}

if [[ "${1:-}" == --in-root ]]; then
    check_in_root "$2" "$3"
    exit 0
fi

deb=$(bash "$root/scripts/package.sh")
build=$(dirname "$deb")
version=$(dpkg-deb --field "$deb" Version)
app_id=$(sed -n 's:.*<id>\(.*\)</id>.*:\1:p' "$build/desktop/"*.metainfo.xml)
work="$build/checks"
rm -rf "$work"
mkdir -p "$work"

echo "-- What is installed"
tree="$work/installed"
DESTDIR="$tree" cmake --install "$build" >/dev/null
# The icon: its SVG, and its PNG pictures at the sizes desktops ask for; the
# user's guide, as Markdown and as a web page registered with doc-base, and
# every picture of it.
expected_files=$(sort <<EOF
/usr/bin/pixmora
/usr/share/applications/$app_id.desktop
/usr/share/doc/pixmora/changelog.gz
/usr/share/doc/pixmora/copyright
/usr/share/doc/pixmora/guide.html
/usr/share/doc/pixmora/guide.md
/usr/share/doc-base/pixmora.pixmora-guide
$(cd "$root/docs/guide" && for picture in *.png; do echo "/usr/share/doc/pixmora/guide/$picture"; done)
/usr/share/icons/hicolor/scalable/apps/$app_id.svg
$(for size in 16 22 24 32 48 64 128 256; do echo "/usr/share/icons/hicolor/${size}x$size/apps/$app_id.png"; done)
/usr/share/man/man1/pixmora.1.gz
/usr/share/metainfo/$app_id.metainfo.xml
EOF
)
installed_files=$(cd "$tree" && find . -type f | sed 's:^\.::' | sort)
[[ "$installed_files" == "$expected_files" ]] ||
    fail "cmake --install installs:"$'\n'"$installed_files"
packed_files=$(dpkg-deb --contents "$deb" | awk '$1 !~ /^d/ {print $6}' | sed 's:^\.::' | sort)
[[ "$packed_files" == "$expected_files" ]] || fail "the package holds:"$'\n'"$packed_files"
if readelf --dynamic "$tree/usr/bin/pixmora" | grep -E 'RPATH|RUNPATH'; then
    fail "the installed program keeps a run path"
fi
for compressed in "$tree/usr/share/man/man1/pixmora.1.gz" "$tree/usr/share/doc/pixmora/changelog.gz"; do
    gzip -dc "$compressed" | gzip -9n | cmp --quiet - "$compressed" ||
        fail "$compressed is not compressed with gzip -9n"
done
release_date=$(sed -n 's:.*<release version="[^"]*" date="\([^"]*\)".*:\1:p' \
    "$tree/usr/share/metainfo/$app_id.metainfo.xml")
changelog_version=$(dpkg-parsechangelog --file "$root/desktop/changelog" --show-field Version)
changelog_date=$(date --utc --date="$(dpkg-parsechangelog --file "$root/desktop/changelog" \
    --show-field Date)" +%F)
[[ "$changelog_version" == "$version" && "$changelog_date" == "$release_date" ]] ||
    fail "the changelog's top entry ($changelog_version, $changelog_date) is not the release" \
        "($version, $release_date)"
echo "$(wc -l <<<"$installed_files") files, in the package as installed; no run path."

echo "-- Reproducible"
# A second build of the same tree, copied to another folder as another machine
# would have it, gives the very same package.
copy="$work/source-copy"
copy_source_tree "$copy"
again=$(env -u PIXMORA_BUILD_DIR bash "$copy/scripts/package.sh" 2>"$work/second-build.log") ||
    fail "the second build failed: $(<"$work/second-build.log")"
bash "$root/scripts/same-package.sh" "$deb" "$again" ||
    fail "a second build of the same tree gave another package"
rm -rf "$copy"
echo "A second build in another folder gives the same package."

echo "-- desktop-file-validate"
findings=$(desktop-file-validate "$tree/usr/share/applications/$app_id.desktop" 2>&1) ||
    fail "desktop-file-validate failed: $findings"
[[ -z "$findings" ]] || fail "desktop-file-validate: $findings"
echo "No finding."

# What AppStream may say, each with its reason, as "tag subject":
# - it knows no .invalid top-level domain, and says the id might not be a
#   reversed domain name: it is one, of a domain reserved so that it can never
#   exist, since the project has no domain of its own;
# - AppStream before 1.0 (Debian 12) does not know the developer element, which
#   1.0 wants in place of the developer_name it deprecates; it leaves it out.
appstream_allowed=("cid-maybe-not-rdns $app_id")
if dpkg --compare-versions "$(appstreamcli --version | awk '{print $NF}')" lt 1.0; then
    appstream_allowed+=("unknown-tag developer")
fi
# The findings of a report that are not allowed: its lines "X: TAG SUBJECT",
# where X is E, W, I or P, with the tag and subject taken by the given awk.
unexpected_findings() {
    awk "$1" | grep -v -x -F "${appstream_allowed[@]/#/-e}" || true
}

echo "-- appstreamcli validate --pedantic --no-net"
findings=$(appstreamcli validate --pedantic --no-net \
    "$tree/usr/share/metainfo/$app_id.metainfo.xml" 2>&1) ||
    fail "appstreamcli validate failed: $findings"
echo "$findings"
unexpected=$(unexpected_findings '$1 ~ /^[EWIP]:$/ {print $3 " " $4}' <<<"$findings")
[[ -z "$unexpected" ]] || fail "appstreamcli validate found: $unexpected"

echo "-- appstreamcli compose"
# It colours its report whatever it is told. Each finding is a line "X: asv-TAG"
# with the subject at the end of the line after it.
findings=$(appstreamcli compose --no-net --print-report=full --origin=pixmora \
    --result-root="$work/catalog" "$tree" 2>&1 | sed 's/\x1b\[[0-9;]*m//g'; exit "${PIPESTATUS[0]}") ||
    fail "appstreamcli compose failed: $findings"
echo "$findings"
unexpected=$(unexpected_findings '$1 ~ /^[EWIP]:$/ {tag = substr($2, 5); getline; print tag " " $NF}' \
    <<<"$findings")
[[ -z "$unexpected" ]] || fail "appstreamcli compose found: $unexpected"
catalog=$(gzip -dc "$work/catalog/usr/share/swcatalog/xml/pixmora.xml.gz")
grep -q -F "<launchable type=\"desktop-id\">$app_id.desktop</launchable>" <<<"$catalog" ||
    fail "the catalog has no launchable"
grep -q -F "<icon type=\"cached\" width=\"64\" height=\"64\">$app_id.png</icon>" <<<"$catalog" ||
    fail "the catalog has no icon"

echo "-- lintian"
# Every tag counts, down to the pedantic and experimental ones.
findings=$(lintian --display-info --pedantic --display-experimental "$deb" 2>"$work/lintian-errors") ||
    fail "lintian failed: $findings $(<"$work/lintian-errors")"
[[ -z "$findings" ]] || fail "lintian: $findings"
echo "No tag."

echo "-- In a throw-away root, installed with apt"
# This machine's own release, from the mirrors this machine's apt uses.
release=$(this_release)
mapfile -t sources < <(write_release_sources "$release" "$work")
((${#sources[@]} > 0)) || fail "no Debian mirror found in /etc/apt"
mmdebstrap --variant=apt --quiet \
    --hook-dir=/usr/share/mmdebstrap/hooks/file-mirror-automount --include="$deb" \
    --customize-hook="bash '$root/scripts/check-package.sh' --in-root \"\$1\" '$version'" \
    "$release" /dev/null "${sources[@]}"

echo "$(basename "$deb"): $(stat --format=%s "$deb") bytes;" \
    "Depends: $(dpkg-deb --field "$deb" Depends); Recommends: $(dpkg-deb --field "$deb" Recommends)"
