#!/usr/bin/env bash
# Prints the folder of Qt for Windows that Pixmora's Windows build links,
# building it first when the cache lacks it: Qt's base module, cross-built
# with Debian's MinGW-w64 compilers from this release's own qt6-base source
# package, fetched from the Debian mirror this machine's apt uses (without
# touching the machine's apt set-up). Beside Qt, the folder keeps what the
# licence notices of the program's Windows folder need once Qt's source is
# gone (scripts/windows/keep-qt-attributions.py): Qt's attribution files,
# the source files each library was built from, and the build flags. The
# folder lies in the user's cache, named after the source version and a
# digest of the build flags, the toolchain and what is kept, so a change of
# any of them builds anew and nothing else does. Talks on standard error; the
# folder's path is its only output.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
# shellcheck source=scripts/lib/debian-roots.bash
. "$root/scripts/lib/debian-roots.bash"

work="${PIXMORA_BUILD_DIR:-"$root/build"}/windows/qt"
cache="${XDG_CACHE_HOME:-"$HOME/.cache"}/pixmora"
toolchain="$root/scripts/windows/toolchain.cmake"
keeper="$root/scripts/windows/keep-qt-attributions.py"

# The host's moc, rcc and uic build Qt's own code and the program's: the
# source must be the very version of the host's Qt.
version=$(dpkg-query -W -f='${Version}' qt6-base-dev-tools)

# Only what the program and its tests use: Core, Gui, Widgets and Test and the
# windows platform plugin, with Windows' own font engine. The program's look
# is Fusion's, which is part of Widgets, so no style plugin is built.
# Debian's +dfsg source has no Wintab, so tablet events are off, and in Qt
# 6.4 Direct2D too, which needs them there; with Direct2D off, Qt 6.4's
# DirectWrite 3 font database does not link. With OpenGL off, its
# dynamic loading must be off too. Qt's own copies of zlib, PCRE2, HarfBuzz,
# libpng and double-conversion are built in, since the MinGW root has none
# of them.
without_direct2d=()
if dpkg --compare-versions "$version" lt 6.5; then
    without_direct2d=(-DFEATURE_direct2d=OFF -DFEATURE_directwrite3=OFF)
fi
qt_flags=(
    -DCMAKE_BUILD_TYPE=Release
    -DBUILD_SHARED_LIBS=ON
    -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF
    -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake
    -DFEATURE_pkg_config=OFF
    -DFEATURE_dbus=OFF -DFEATURE_openssl=OFF -DFEATURE_icu=OFF
    -DFEATURE_sql=OFF -DFEATURE_network=OFF -DFEATURE_concurrent=OFF -DFEATURE_xml=OFF
    -DFEATURE_printsupport=OFF -DFEATURE_opengl=OFF -DFEATURE_vulkan=OFF
    -DFEATURE_zstd=OFF -DFEATURE_jpeg=OFF -DFEATURE_gif=OFF -DFEATURE_ico=OFF
    -DFEATURE_freetype=OFF -DFEATURE_style_windowsvista=OFF
    -DFEATURE_tabletevent=OFF "${without_direct2d[@]}"
    -DFEATURE_system_zlib=OFF -DFEATURE_system_pcre2=OFF -DFEATURE_system_harfbuzz=OFF
    -DFEATURE_system_png=OFF
    -DFEATURE_system_doubleconversion=OFF
    -DFEATURE_dynamicgl=OFF
    # The same DLLs wherever and whenever Qt is built, so that the program's
    # packages are too: stripped, with no link time stamp, the folders of the
    # build named alike (@SOURCE@ and @BUILD@ stand for them), and without
    # the MIME database, which the program does not use and which Qt packs
    # with the time of the build.
    -DFEATURE_mimetype_database=OFF
    "-DCMAKE_C_FLAGS=-ffile-prefix-map=@SOURCE@=qt6-base -ffile-prefix-map=@BUILD@=build"
    "-DCMAKE_CXX_FLAGS=-ffile-prefix-map=@SOURCE@=qt6-base -ffile-prefix-map=@BUILD@=build"
    "-DCMAKE_SHARED_LINKER_FLAGS=-s -Wl,--no-insert-timestamp"
    "-DCMAKE_MODULE_LINKER_FLAGS=-s -Wl,--no-insert-timestamp"
)
key=$( (printf '%s\n' "${qt_flags[@]}"; cat "$toolchain" "$keeper") | sha256sum | cut -c1-12)
prefix="$cache/qt6-base-windows-x86_64-${version//[:+~]/_}-$key"

if [[ -f "$prefix/.complete" ]]; then
    echo "$prefix"
    exit 0
fi

echo "Qt for Windows: building qt6-base $version into $prefix" >&2
rm -rf "$work"
mkdir -p "$work/apt/sources.list.d" "$work/apt/lists/partial" "$work/apt/cache/archives/partial" "$work/src"

# This machine's Debian sources as source-package sources, in a private apt
# set-up: its own lists and cache, the machine's keyrings.
release=$(this_release)
while read -r written; do
    case "$written" in
        *.list) sed -E 's/^deb(\s)/deb-src\1/' "$written" >"$work/apt/sources.list.d/${written##*/}" ;;
        *.sources) sed -E 's/^Types:.*/Types: deb-src/' "$written" >"$work/apt/sources.list.d/${written##*/}" ;;
    esac
done < <(write_release_sources "$release" "$work/apt")
if [[ -z "$(ls -A "$work/apt/sources.list.d")" ]]; then
    echo "windows-qt: no Debian mirror found in /etc/apt" >&2
    exit 1
fi
apt_private=(
    -o Dir::Etc::sourcelist=/dev/null
    -o Dir::Etc::sourceparts="$work/apt/sources.list.d"
    -o Dir::State::Lists="$work/apt/lists"
    -o Dir::Cache="$work/apt/cache"
    -o APT::Sandbox::User="$(id -un)"
)
if ! apt-get "${apt_private[@]}" -q update >&2 ||
    ! (cd "$work/src" && apt-get "${apt_private[@]}" -q source --download-only "qt6-base=$version" >&2); then
    echo "windows-qt: could not fetch the source of qt6-base $version from the Debian mirror" >&2
    exit 1
fi
(cd "$work/src" && dpkg-source --no-check -x qt6-base_*.dsc qt6-base >&2)

flags=("${qt_flags[@]//@SOURCE@/$work/src/qt6-base}")
flags=("${flags[@]//@BUILD@/$work/build}")
cmake -S "$work/src/qt6-base" -B "$work/build" -G Ninja \
    -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_INSTALL_PREFIX="$prefix" "${flags[@]}" >&2
cmake --build "$work/build" >&2
rm -rf "$prefix"
cmake --install "$work/build" >&2
/usr/bin/python3 "$keeper" "$work/src/qt6-base" "$work/build" "$prefix" "$toolchain" "${qt_flags[@]}" >&2
touch "$prefix/.complete"
rm -rf "$work"
echo "$prefix"
