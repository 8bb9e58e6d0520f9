#!/usr/bin/env bash
# Installs the Debian packages Pixmora needs that this machine lacks.
#   install-deps.sh run      what building and starting the program needs
#   install-deps.sh package  that, and what building the Debian package needs
#   install-deps.sh test     that, and what the checks, tests, fuzzers and benchmarks need
#   install-deps.sh windows  what building the Windows program, its zip and its
#                            installer needs, and testing them under Wine
# Works on Debian 12 and 13; uses sudo when not run as root.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
# shellcheck source=scripts/lib/debian-release.bash
source "$root/scripts/lib/debian-release.bash"

profile=${1:-test}

# Each profile is defined once; one that holds another names it first.
run_packages=(
    cmake ninja-build g++ pkg-config
    qt6-base-dev qt6-wayland
    # The icon's PNG pictures are rendered from its SVG file at build time,
    # and the user's guide's web page from its Markdown, tables included.
    librsvg2-bin cmark-gfm
    # Run from the build tree, the window icon is an SVG file: without the SVG
    # icon engine the window has none.
    "$(svg_icon_engine_package)"
)
# Building the Debian package (dpkg-buildflags, dpkg-shlibdeps; CPack finds
# the programs among the installed files with file).
package_packages=("${run_packages[@]}" dpkg-dev file)
# The test command builds and checks the package too.
test_packages=(
    "${package_packages[@]}"
    libgtest-dev libgmock-dev googletest libbenchmark-dev
    clang libclang-rt-dev
    clang-format clang-tidy
    xvfb xauth weston
    # The recall of a minimised dialog runs on desktops that minimise: a
    # headless GNOME Shell, worked through its script with gdbus and drawn
    # with Mesa's software renderer, and openbox on Xvfb, worked with xdotool.
    gnome-shell libglib2.0-bin libegl-mesa0 libgl1-mesa-dri openbox xdotool
    # A stand-in for an X window manager that minimises a window alone
    # (tests/support/standins/stand_in_window_manager.py).
    python3-xlib
    # What a screen reader gets, read over the accessibility bus of a private
    # session bus (tests/ui/screen_reader_test.sh).
    python3-pyatspi at-spi2-core dbus-daemon
    # The icon theme every desktop has, in whose folders an installed program
    # finds its window icon: the start-up benchmark starts the program beside
    # it, as installed.
    hicolor-icon-theme
    # Checking the package and the files installed beside the program, in a
    # throw-away Debian root: AppStream's compose reads the SVG icon through
    # gdk-pixbuf's SVG loader; mmdebstrap mounts the package into its root
    # with mount.
    desktop-file-utils appstream appstream-compose librsvg2-common lintian mmdebstrap mount
    # The man page's own check reads it as man does (tests/desktop/); the
    # user's guide's web page is read with Python's HTML parser (tests/docs/).
    man-db python3
)

# Qt for Windows is built from Debian's qt6-base source (dpkg-source) with
# the MinGW-w64 compilers and this release's own Qt tools (moc, rcc, uic);
# Qt 6.4's header generator is a Perl script. The icon is made from its SVG
# file (rsvg-convert, icotool), the user's guide's web page from its
# Markdown (cmark-gfm), the installer with NSIS. The tests, built
# against GoogleTest's sources, run under Wine on a headless X display with a
# window manager; the window checks find the window and press keys with
# xdotool, tell an open menu by its window's attributes with xwininfo and
# read the screen with xwd and netpbm.
windows_packages=(
    cmake ninja-build dpkg-dev perl qt6-base-dev qt6-base-dev-tools
    g++-mingw-w64-x86-64-posix
    librsvg2-bin icoutils cmark-gfm nsis zip
    wine wine64 fonts-wine xvfb xauth openbox xdotool x11-apps x11-utils netpbm unzip python3 googletest
)

case "$profile" in
    run) wanted=("${run_packages[@]}") ;;
    package) wanted=("${package_packages[@]}") ;;
    test) wanted=("${test_packages[@]}") ;;
    windows) wanted=("${windows_packages[@]}") ;;
    *) echo "usage: $0 [run|package|test|windows]" >&2; exit 2 ;;
esac

# One query for the whole profile: with nothing missing, as on every run but
# the first, that is all this costs.
declare -A installed=()
while read -r package status; do
    [[ "$status" == "install ok installed" ]] && installed[$package]=1
done < <(dpkg-query -W -f='${Package} ${Status}\n' "${wanted[@]}" 2>/dev/null || true)
missing=()
for package in "${wanted[@]}"; do
    [[ -n "${installed[$package]:-}" ]] || missing+=("$package")
done

if ((${#missing[@]} == 0)); then
    exit 0
fi

echo "Installing: ${missing[*]}"
as_root=()
if [[ $(id -u) -ne 0 ]]; then
    as_root=(sudo)
fi
export DEBIAN_FRONTEND=noninteractive
"${as_root[@]}" apt-get update -q
"${as_root[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
