#!/usr/bin/env bash
# The test command's Windows round: Pixmora built for Windows against Qt for
# Windows (scripts/windows-qt.sh) and tested under Wine on a headless X
# display. The engine, surface and window suites run through CMake's
# cross-compiling emulator, on the Wine desktop that their ctest fixture
# starts (tests/CMakeLists.txt), the window suites on Qt's windows platform; the
# zip and the installer are made twice, in two folders, and must be the
# same; the zip's licences and notices must be those of what it holds; the
# zip's program is started from its unpacked folder, with a bad option too,
# and the installer is run silently into a fresh Wine prefix, the program
# started from its Start-menu entry and the uninstaller run by the quiet
# command its uninstall key gives (tests/windows/notices_test.sh,
# tests/windows/zip_test.sh, tests/windows/installer_test.sh).
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build="${PIXMORA_BUILD_DIR:-"$root/build"}"
# shellcheck source=scripts/lib/windows-build.bash
. "$root/scripts/lib/windows-build.bash"

bash "$root/scripts/install-deps.sh" windows
# Asked for once: the packaging below is given it too.
qt=$(windows_qt)
export PIXMORA_WINDOWS_QT=$qt

tests="$build/windows/tests"
build_windows_tests "$tests" "$qt"

# The window suites mostly wait on Wine and the X server: the zip and the
# installer are made meanwhile, twice, in two folders.
made="$build/windows/made"
rm -rf "$made"
mkdir -p "$made"
package_twice() {
    bash "$root/scripts/package-windows.sh" >"$made/first" 2>"$made/first.log" &&
        PIXMORA_BUILD_DIR="$build/windows/again" bash "$root/scripts/package-windows.sh" \
            >"$made/second" 2>"$made/second.log"
}
package_twice &
packaging=$!

echo "-- the suites under Wine"
echo "The screen reader's check reads AT-SPI, Linux's accessibility bus: it runs on Linux only."
suites_status=0
(cd "$root" && ctest --preset windows-tests --test-dir "$tests") || suites_status=$?
if ((suites_status != 0)); then
    wait "$packaging" || true
    exit "$suites_status"
fi

echo "-- the zip and the installer, made twice"
if ! wait "$packaging"; then
    cat "$made"/*.log >&2
    echo "test-windows: making the zip and the installer failed" >&2
    exit 1
fi
mapfile -t first <"$made/first"
mapfile -t second <"$made/second"
for ((i = 0; i < 2; ++i)); do
    if ! cmp "${first[i]}" "${second[i]}"; then
        echo "test-windows: two builds of one tree gave different ${first[i]##*/}" >&2
        exit 1
    fi
done
echo "the same twice: ${first[*]##*/}"

echo "-- the licences and notices in the zip"
bash "$root/tests/windows/notices_test.sh" "${first[0]}" "$qt"
echo "-- the zip's program"
bash "$root/tests/windows/zip_test.sh" "${first[0]}"
echo "-- the installer"
bash "$root/tests/windows/installer_test.sh" "${first[1]}"
