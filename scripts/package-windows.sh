#!/usr/bin/env bash
# Builds Pixmora for 64-bit Windows in build/windows/ and packs it twice: a
# portable zip, one folder that runs where it is unpacked, and an installer
# made with NSIS. Qt for Windows comes from scripts/windows-qt.sh, cross-built
# from Debian's own source (or from PIXMORA_WINDOWS_QT, where the caller has
# it already). Prints the paths of the zip and the installer as
# its last two lines; the build talks on standard error. Both are the same
# for the same tree: every time stamp in them is that of the changelog's top
# entry, as in the Debian package.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build="${PIXMORA_BUILD_DIR:-"$root/build"}/windows"
# shellcheck source=scripts/lib/windows-build.bash
. "$root/scripts/lib/windows-build.bash"

bash "$root/scripts/install-deps.sh" windows >&2
qt=$(windows_qt)

SOURCE_DATE_EPOCH=$(dpkg-parsechangelog --file "$root/desktop/changelog" --show-field Timestamp)
export SOURCE_DATE_EPOCH

program_build="$build/program"
configure_for_windows "$program_build" "$qt" windows >&2
# Only the program: what the install needs is built with it.
cmake --build "$program_build" --target pixmora >&2
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$program_build/CMakeCache.txt")
name="pixmora-$version-windows-x86_64"

# The program's folder: what the install rules install, the platform plugin,
# and every library of Qt and of the MinGW run time that the program and the
# plugin load, and no other.
stage="$build/stage"
folder="$stage/$name"
rm -rf "$stage"
cmake --install "$program_build" --prefix "$folder" >&2
mkdir -p "$folder/platforms"
cp "$qt/plugins/platforms/qwindows.dll" "$folder/platforms/"

mapfile -t library_folders < <(windows_library_folders "$qt")
# The DLLs a program file imports that Qt or MinGW provide; Windows' own are
# found on no library folder and stay out.
imported_libraries() {
    x86_64-w64-mingw32-objdump -p "$1" | sed -n 's/^\s*DLL Name: //p'
}
find_library() {
    local folder
    for folder in "${library_folders[@]}"; do
        if [[ -f "$folder/$1" ]]; then
            echo "$folder/$1"
            return 0
        fi
    done
    return 1
}
pending=("$folder/pixmora.exe" "$folder/platforms/qwindows.dll")
# Where each library came from, for its licence notices.
origins=("platforms/qwindows.dll=$qt/plugins/platforms/qwindows.dll")
while ((${#pending[@]} > 0)); do
    file=${pending[0]}
    pending=("${pending[@]:1}")
    while read -r library; do
        [[ -e "$folder/$library" ]] && continue
        if found=$(find_library "$library"); then
            cp "$found" "$folder/$library"
            origins+=("$library=$found")
            pending+=("$folder/$library")
        fi
    done < <(imported_libraries "$file")
done
# The MinGW libraries come unstripped.
x86_64-w64-mingw32-strip --strip-unneeded "$folder"/lib*.dll

# What the licences of those libraries ask to go with them: the LGPL of Qt's
# libraries and the GPL it adds to, which GCC's run time is under too, as
# Debian has them, and the notices of the libraries and of the third-party
# parts inside Qt's, with where all their sources are. CRLF line ends, as the
# folder's other texts have.
for licence in LGPL-3 GPL-3; do
    sed 's/$/\r/' "/usr/share/common-licenses/$licence" >"$folder/$licence.txt"
done
/usr/bin/python3 "$root/scripts/windows/third-party-notices.py" "$qt" "$version" "${origins[@]}" \
    >"$folder/THIRD-PARTY-NOTICES.txt"

# Every file and folder with the changelog's time.
find "$folder" -exec touch --no-dereference --date="@$SOURCE_DATE_EPOCH" {} +

# The zip: files in a fixed order, no extra attributes, times in UTC.
zip_file="$build/$name.zip"
rm -f "$zip_file"
(cd "$stage" && find "$name" -print | LC_ALL=C sort | TZ=UTC zip -X -q -D -@ "$zip_file")

# The installer: the folder's files, one by one, so that the uninstaller
# removes exactly those, and its folders, deepest first.
installer="$build/$name-setup.exe"
nsis="$build/installer"
rm -rf "$nsis"
mkdir -p "$nsis"
cp "$program_build/desktop/windows/installer.nsi" "$nsis/"
in_folder() { (cd "$folder" && find "$@" | LC_ALL=C sort); }
windows_path() { local path=${1#.}; echo "${path//\//\\}"; }
while read -r dir; do
    printf 'SetOutPath "$INSTDIR%s"\n' "$(windows_path "$dir")"
    while read -r file; do
        printf 'File "%s"\n' "$folder/${file#./}"
    done < <(in_folder "$dir" -maxdepth 1 -type f)
done < <(in_folder . -type d) >"$nsis/installed-files.nsh"
{
    while read -r file; do
        printf 'Delete "$INSTDIR%s"\n' "$(windows_path "$file")"
    done < <(in_folder . -type f)
    while read -r dir; do
        printf 'RMDir "$INSTDIR%s"\n' "$(windows_path "$dir")"
    done < <(in_folder . -mindepth 1 -type d | LC_ALL=C sort -r)
} >"$nsis/removed-files.nsh"
installed_kib=$(du -sk --apparent-size "$folder" | cut -f1)
(cd "$nsis" && makensis -V2 -DPROGRAM_FOLDER="$folder" -DOUTPUT_FILE="$installer" \
    -DINSTALLED_KIB="$installed_kib" installer.nsi) >&2

echo "$zip_file"
echo "$installer"
