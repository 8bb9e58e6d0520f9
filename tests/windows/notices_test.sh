#!/usr/bin/env bash
# The licences that go with the zip's libraries, as a recipient reads them:
# LGPL-3.txt and GPL-3.txt are the whole GNU LGPL and GPL, version 3, as
# Debian has them, with CRLF line ends. THIRD-PARTY-NOTICES.txt names each
# third-party part of Qt that the Qt it ships holds and none that it lacks,
# as that Qt's configuration (its feature macros) and the libraries in the
# folder say; under each part, the whole licence text Qt's attribution file
# names; GCC's Runtime Library Exception, winpthreads' licence and that of
# MinGW-w64's C run time, linked into every program file, as Debian's
# copyright files give them; and the Debian source packages of Qt, GCC's run
# time and MinGW-w64 in the versions this machine has.
#   notices_test.sh ZIP QT   (QT: the Qt for Windows the zip was made with)
set -euo pipefail

zip=$(realpath "$1")
qt=$(realpath "$2")
name=$(basename "$zip" .zip)
fail() {
    echo "notices_test: $*" >&2
    exit 1
}

unpacked=$(mktemp -d)
trap 'rm -rf "$unpacked"' EXIT
unzip -q "$zip" -d "$unpacked"
folder="$unpacked/$name"

echo "-- the GNU licences"
for licence in LGPL-3 GPL-3; do
    file="$folder/$licence.txt"
    [[ -f "$file" ]] || fail "the folder has no $licence.txt"
    cmp -s <(tr -d '\r' <"$file") "/usr/share/common-licenses/$licence" ||
        fail "$licence.txt is not the text of /usr/share/common-licenses/$licence"
    ! grep -q -v $'\r$' "$file" || fail "$licence.txt has lines without CRLF ends"
done

notices_file="$folder/THIRD-PARTY-NOTICES.txt"
[[ -f "$notices_file" ]] || fail "the folder has no THIRD-PARTY-NOTICES.txt"
! grep -q -v $'\r$' "$notices_file" || fail "THIRD-PARTY-NOTICES.txt has lines without CRLF ends"
notices=$(tr -d '\r' <"$notices_file")

echo "-- Qt's third-party parts"
# Qt's features as the Qt for Windows was configured with them: 1 on, -1 off.
declare -A feature=()
while read -r macro value; do
    feature[${macro#QT_FEATURE_}]=$value
done < <(find "$qt/include" -name 'qt*-config*.h' -exec sed -n 's/^#define \(QT_FEATURE_\w*\) \(-\?1\)$/\1 \2/p' {} +)
# A condition holds when each of its words does: LIBRARY.dll when the folder
# holds that Qt library, FEATURE when that feature is on, !FEATURE when it is
# off, A|B when one of the two features is on. A feature of a module Qt was
# built without is off, and so is "never".
holds() {
    local word alternative any
    for word in "$@"; do
        if [[ "$word" == *.dll ]]; then
            [[ -f "$folder/$word" ]] || return 1
        elif [[ "$word" == !* ]]; then
            [[ "${feature[${word#!}]:--1}" == -1 ]] || return 1
        else
            any=false
            for alternative in ${word//|/ }; do
                [[ "${feature[$alternative]:--1}" == 1 ]] && any=true
            done
            [[ $any == true ]] || return 1
        fi
    done
}
# The parts of the base module of Qt 6.4 (Debian 12) and Qt 6.8 (Debian 13)
# that have an attribution file, by their ids (the Vulkan registry's, which
# only headers use, left out: notices that named it would name a part this
# check does not know, and fail), and what decides whether the
# folder's Qt libraries hold it: the library whose code it is part of and the
# features that build it in; "never" for a part of Qt's build system or
# tests, of Qt Test or of another platform's code, none of which is in the
# folder. A part the Qt built has no attribution of is not asked for: some
# ids differ between the two versions only in case.
parts=(
    "zlib Qt6Core.dll !system_zlib"
    "pcre2 Qt6Core.dll regularexpression !system_pcre2"
    "pcre2-sljit Qt6Core.dll regularexpression !system_pcre2"
    "doubleconversion Qt6Core.dll doubleconversion !system_doubleconversion"
    "blake2 Qt6Core.dll !system_libb2"
    "tinycbor Qt6Core.dll cborstreamreader|cborstreamwriter"
    "easing Qt6Core.dll easingcurve"
    "md4 Qt6Core.dll" "md5 Qt6Core.dll" "sha1 Qt6Core.dll" "sha3_endian Qt6Core.dll"
    "sha3_keccak Qt6Core.dll" "rfc6234 Qt6Core.dll" "siphash Qt6Core.dll"
    "unicode-character-database Qt6Core.dll" "unicode-cldr Qt6Core.dll"
    "harfbuzz-ng Qt6Gui.dll harfbuzz !system_harfbuzz"
    "libpng Qt6Gui.dll png !system_png"
    "libjpeg Qt6Gui.dll jpeg !system_jpeg"
    "freetype Qt6Gui.dll freetype !system_freetype" "freetype-zlib Qt6Gui.dll freetype !system_freetype"
    "freetype-bdf Qt6Gui.dll freetype !system_freetype" "freetype-pcf Qt6Gui.dll freetype !system_freetype"
    "md4c Qt6Gui.dll textmarkdownreader !system_textmarkdownreader"
    "icc-sRGB-color-profile Qt6Gui.dll pdf" "icc-srgb-color-profile Qt6Gui.dll pdf"
    "aglfn Qt6Gui.dll" "grayraster Qt6Gui.dll" "smooth-scaling-algorithm Qt6Gui.dll"
    "xserverhelper Qt6Gui.dll" "webgradients Qt6Gui.dll"
    "opengl-headers Qt6Gui.dll opengl" "opengl-es2-headers Qt6Gui.dll opengles2"
    "VulkanMemoryAllocator Qt6Gui.dll vulkan"
    "vulkanmemoryallocator Qt6Gui.dll vulkan"
    "d3d12memoryallocator Qt6Gui.dll" "rhi-miniengine-d3d12-mipmap Qt6Gui.dll"
    "tika-mimetypes Qt6Core.dll mimetype_database"
    "libdbus-1-headers Qt6DBus.dll dbus"
    "psl Qt6Network.dll publicsuffix_qt" "libpsl Qt6Network.dll publicsuffix_qt"
    "psl-data Qt6Network.dll publicsuffix_qt"
    "xcb-xinput xcb"
    "qeventdispatcher_cf never" "cocoa-platform-plugin never" "android-native-style never"
    "android-gradle-wrapper never" "vera_font never" "dejayvu never" "forkfd never" "pixman never"
    "valgrind never" "cycle never" "linuxperf never" "catch2 never" "kwin never" "extra-cmake-modules never"
)
named=$(sed -n "s/^Qt's attribution: \([^,]*\), in .*/\1/p" <<<"$notices")
attributed=$(/usr/bin/python3 - "$qt/attributions/source" <<'EOF'
import json, pathlib, sys
for found in pathlib.Path(sys.argv[1]).rglob("qt_attribution.json"):
    entries = json.loads(found.read_text(encoding="utf-8"), strict=False)
    for entry in entries if isinstance(entries, list) else [entries]:
        print(entry["Id"])
EOF
)
declare -A known=()
for part in "${parts[@]}"; do
    read -r id condition <<<"$part"
    known[$id]=1
    grep -qxF "$id" <<<"$attributed" || continue
    read -ra words <<<"$condition"
    if holds "${words[@]}"; then
        grep -qxF "$id" <<<"$named" ||
            fail "THIRD-PARTY-NOTICES.txt lacks $id, which the folder's Qt holds ($condition)"
    else
        ! grep -qxF "$id" <<<"$named" ||
            fail "THIRD-PARTY-NOTICES.txt names $id, which the folder's Qt lacks (it takes $condition)"
    fi
done
while read -r id; do
    [[ -n "${known[$id]:-}" ]] ||
        fail "THIRD-PARTY-NOTICES.txt names $id, a part of Qt this check does not know: add it to its parts"
done <<<"$named"

# Each named part's own notice, up to the next one, holds the whole of each
# licence text its attribution file names.
part_notice() {
    awk -v id="$1" -v rule="$(printf -- '-%.0s' {1..76})" \
        '$0 == rule { inside = 0 } index($0, "Qt'"'"'s attribution: " id ", in ") == 1 { inside = 1 } inside' <<<"$notices"
}
mapfile -t ids <<<"$named"
while IFS=$'\t' read -r id file; do
    text=$(tr -d '\r' <"$qt/attributions/source/$file")
    text=${text#"${text%%[!$'\n']*}"}
    [[ "$(part_notice "$id")" == *"$text"* ]] ||
        fail "the notice of $id does not hold the whole of $file, its licence text"
done < <(/usr/bin/python3 - "$qt/attributions/source" "${ids[@]}" <<'EOF'
import json, os, pathlib, sys
source, wanted = pathlib.Path(sys.argv[1]), set(sys.argv[2:])
for found in sorted(source.rglob("qt_attribution.json")):
    entries = json.loads(found.read_text(encoding="utf-8"), strict=False)
    for entry in entries if isinstance(entries, list) else [entries]:
        if entry["Id"] in wanted:
            single = entry.get("LicenseFile", [])
            for name in entry.get("LicenseFiles", []) + (single if isinstance(single, list) else [single]):
                print(entry["Id"], os.path.relpath(os.path.normpath(found.parent / name), source), sep="\t")
EOF
)

echo "-- the run-time libraries' licences"
gcc_copyright=/usr/share/doc/gcc-mingw-w64-x86-64-posix-runtime/copyright
exception=$(sed -n '/^GCC RUNTIME LIBRARY EXCEPTION$/,/^requirements of the license of GCC\.$/p' "$gcc_copyright")
[[ -n "$exception" && "$notices" == *"$exception"* ]] ||
    fail "THIRD-PARTY-NOTICES.txt lacks the whole GCC Runtime Library Exception of $gcc_copyright"
mingw_copyright=/usr/share/doc/mingw-w64-x86-64-dev/copyright
for paragraph in '^Files: mingw-w64-libraries/winpthreads/\*$' '^License: expat$'; do
    text=$(awk -v RS= -v first="$paragraph" '{ split($0, lines, "\n") } lines[1] ~ first' "$mingw_copyright")
    [[ -n "$text" && "$notices" == *"$text"* ]] ||
        fail "THIRD-PARTY-NOTICES.txt lacks winpthreads' licence from $mingw_copyright: ${text%%$'\n'*}"
done
# MinGW-w64's own licence and its C run time's, whose start-up code every
# program file holds.
for paragraph in '^Files: \*$' '^Files: mingw-w64-crt/gdtoa/\*$'; do
    text=$(awk -v RS= -v first="$paragraph" '{ split($0, lines, "\n") } lines[1] ~ first' "$mingw_copyright")
    [[ -n "$text" && "$notices" == *"$text"* ]] ||
        fail "THIRD-PARTY-NOTICES.txt lacks the C run time's licence from $mingw_copyright: ${text%%$'\n'*}"
done

echo "-- the sources"
for package in qt6-base-dev-tools gcc-mingw-w64-x86-64-posix-runtime mingw-w64-x86-64-dev; do
    source=$(dpkg-query -W -f='${source:Package}, version ${source:Version}' "$package")
    [[ "$notices" == *"Debian's source package $source"* ]] ||
        fail "THIRD-PARTY-NOTICES.txt does not name Debian's source package $source"
done
echo "notices_test: the folder holds the GNU licences; its notices name the ${#ids[@]} parts of Qt it" \
    "holds and none it lacks, with their licences, the run time's licences and the sources"
