#!/usr/bin/env bash
# Builds Pixmora's Debian package in build/package: CPack packs what the
# install rules install, built with Debian's compiler and linker flags. Prints
# the path of the .deb as its only output; the build talks on standard error.
# The package is for the Debian release it is built on: it names the packages
# it depends on and recommends as that release does.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build="${PIXMORA_BUILD_DIR:-"$root/build"}/package"
# shellcheck source=scripts/lib/debian-release.bash
source "$root/scripts/lib/debian-release.bash"

bash "$root/scripts/install-deps.sh" package >&2

# Reproducible: every time stamp in the package is that of the changelog's
# top entry, so two builds of one tree give the same .deb.
SOURCE_DATE_EPOCH=$(dpkg-parsechangelog --file "$root/desktop/changelog" --show-field Timestamp)
export SOURCE_DATE_EPOCH

# Debian's flags with every hardening feature, immediate binding included.
# CMake reads no CPPFLAGS: the preprocessor's (_FORTIFY_SOURCE) go with the
# compiler's. Build type None adds no flags of its own, as in Debian's builds.
# From the source root: the flags map its path away from the debug information.
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
eval "$(cd "$root" && dpkg-buildflags --export=sh)"

cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=None -DCMAKE_INSTALL_PREFIX=/usr \
    -DPIXMORA_BUILD_TESTS=OFF -DCMAKE_CXX_FLAGS="$CXXFLAGS $CPPFLAGS" \
    -DPIXMORA_SVG_ICON_ENGINE_PACKAGE="$(svg_icon_engine_package)" \
    -DCMAKE_EXE_LINKER_FLAGS="$LDFLAGS" >&2
# Only the program, as scripts/run.sh builds it: what the install needs is
# built with it.
cmake --build "$build" --target pixmora >&2
rm -f "$build"/pixmora_*.deb
(cd "$build" && cpack --config CPackConfig.cmake) >&2
ls "$build"/pixmora_*.deb
