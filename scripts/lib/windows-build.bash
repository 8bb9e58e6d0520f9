# shellcheck shell=bash
# Sourced by the Windows scripts: configuring a build of Pixmora for Windows
# against Qt for Windows (scripts/windows-qt.sh) by a preset of
# CMakePresets.json, the folders of the DLLs such a build loads, and the build
# whose suites run under Wine.

# The folder of Qt for Windows: PIXMORA_WINDOWS_QT, where the caller has it
# already (the test command asks for it once for all its Windows scripts), or
# else scripts/windows-qt.sh's, which builds it first when the cache lacks it.
windows_qt() {
    if [[ -n "${PIXMORA_WINDOWS_QT:-}" ]]; then
        echo "$PIXMORA_WINDOWS_QT"
    else
        bash "$(dirname "${BASH_SOURCE[0]}")/../windows-qt.sh"
    fi
}

# The folders of the DLLs that a program built against Qt for Windows in QT
# loads, besides Windows' own: Qt's, and the MinGW run time's, one a line.
windows_library_folders() {
    local qt=$1 library
    echo "$qt/bin"
    for library in libstdc++-6.dll libwinpthread-1.dll; do
        dirname "$(realpath "$(x86_64-w64-mingw32-g++-posix -print-file-name="$library")")"
    done
}

# Configures the build folder DIR for Windows against QT by the preset
# PRESET, with the further CMake arguments given. A folder configured against
# another Qt is made afresh: CMake would keep finding the Qt it first found.
configure_for_windows() {
    local dir=$1 qt=$2 preset=$3 root
    shift 3
    root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
    if [[ "$(cat "$dir/windows-qt" 2>/dev/null)" != "$qt" ]]; then
        rm -rf "$dir"
        mkdir -p "$dir"
        echo "$qt" >"$dir/windows-qt"
    fi
    PIXMORA_WINDOWS_QT=$qt cmake -S "$root" --preset "$preset" -B "$dir" "$@"
}

# Configures and builds in DIR the Windows build whose suites the test
# command runs under Wine (scripts/test-windows.sh, and the window suites'
# soak, tools/soak-window-suites.sh), against QT: the preset windows-tests,
# whose tests ctest starts through scripts/windows/wine-run.sh on the Wine
# desktop of their ctest fixture.
build_windows_tests() {
    local dir=$1 qt=$2
    configure_for_windows "$dir" "$qt" windows-tests
    cmake --build "$dir"
}
