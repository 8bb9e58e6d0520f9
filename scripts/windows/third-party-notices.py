"""Prints, with CRLF line ends, the notices of the Windows program's folder:
where the sources of the program, of Qt and of the MinGW-w64 run time are,
how Qt was built, the third-party parts inside the Qt libraries the folder
holds, with their licences, and the licences of the run-time libraries and
of the C run time's code linked into every program file.

    third-party-notices.py QT VERSION FILE=ORIGIN...

QT is Qt for Windows (scripts/windows-qt.sh), with what it keeps in
QT/attributions (scripts/windows/keep-qt-attributions.py); VERSION the
program's; each FILE a library in the folder (platforms/qwindows.dll) and
ORIGIN the file it was copied from, in QT or in the MinGW-w64 run time.

A part of Qt is in the notices when one of the files its attribution covers
went into one of the folder's Qt libraries: Qt's attribution files name them
(Path, Files, or else the attribution file's whole folder).
"""

import json
import pathlib
import re
import shlex
import subprocess
import sys
import textwrap

# Files of Qt's source that Qt's developers generated from a third-party
# part's files, whose attribution names those instead.
GENERATED_FROM = {
    "src/gui/painting/webgradients.cpp": "util/gradientgen/webgradients.css",
    # Qt 6.8's compute shader for D3D12 mipmaps, compiled from its HLSL.
    "src/gui/rhi/cs_mipmap_p.h": "src/gui/rhi/mipmap.hlsl",
}

WIDTH = 76
RULE = "-" * WIDTH

GCC_RUN_TIME = ("libgcc_s_seh-1.dll", "libstdc++-6.dll")
WINPTHREADS = "libwinpthread-1.dll"


def dpkg_query(fields, package):
    return subprocess.run(["dpkg-query", "-W", f"-f={fields}", package], check=True,
                          capture_output=True, text=True).stdout


def owning_package(path):
    answer = subprocess.run(["dpkg-query", "-S", str(path)], check=True,
                            capture_output=True, text=True).stdout
    return answer.split(":", 1)[0]


def source_package(package):
    """The Debian source package PACKAGE is built from, with its version, and
    the source packages it was built with (Built-Using), as one phrase."""
    name, version, built_using = dpkg_query("${source:Package}\t${source:Version}\t${Built-Using}",
                                            package).split("\t")
    phrase = f"Debian's source package {name}, version {version}"
    for used in filter(None, built_using.split(", ")):
        used_name, used_version = re.fullmatch(r"(\S+) \(= (\S+)\)", used).groups()
        phrase += f", built from the source package {used_name}, version {used_version}"
    return name, version, phrase


def attribution_entries(path):
    # Some of Qt's attribution files break copyright lines inside strings.
    entries = json.loads(path.read_text(encoding="utf-8"), strict=False)
    return entries if isinstance(entries, list) else [entries]


def listed(value):
    """A field of an attribution that Qt writes as one string or, since Qt
    6.5 in some files, as a list of them."""
    return value if isinstance(value, list) else [value]


def covered_paths(entry, folder):
    if "Path" in entry:
        return [folder / path for path in listed(entry["Path"])]
    if "Files" in entry:
        return [folder / name for files in listed(entry["Files"])
                for name in re.split(r"[\s,]+", files.strip()) if name]
    return [folder]


def covers(paths, file):
    return any(file == path or path in file.parents for path in paths)


def built_parts(kept, libraries):
    source = kept / "source"
    files = set()
    for library in libraries:
        for line in (kept / "built-from" / library).read_text().splitlines():
            files.add(pathlib.PurePosixPath(line))
            if line in GENERATED_FROM:
                files.add(pathlib.PurePosixPath(GENERATED_FROM[line]))
    parts = []
    for found in sorted(source.rglob("qt_attribution.json")):
        folder = pathlib.PurePosixPath(found.parent.relative_to(source))
        for entry in attribution_entries(found):
            if any(covers(covered_paths(entry, folder), file) for file in files):
                parts.append((folder, entry))
    return sorted(parts, key=lambda part: (part[1]["Name"].casefold(), part[1]["Id"]))


def text_of(kept, folder, name):
    path = pathlib.Path(kept / "source" / folder / name).resolve()
    return path.read_text(encoding="utf-8").strip("\n")


def part_notice(kept, folder, entry):
    lines = [RULE, entry["Name"] + (f", version {entry['Version']}" if "Version" in entry else ""),
             f"Qt's attribution: {entry['Id']}, in {folder}",
             f"Licence: {entry['License']}" + (f" ({entry['LicenseId']})" if "LicenseId" in entry else "")]
    if "Copyright" in entry:
        lines.append("\n".join(line.strip() for line in listed(entry["Copyright"])))
    if "CopyrightFile" in entry:
        lines.append(text_of(kept, folder, entry["CopyrightFile"]))
    licence_files = entry.get("LicenseFiles", []) + (listed(entry["LicenseFile"]) if "LicenseFile" in entry else [])
    for name in licence_files:
        lines += ["", text_of(kept, folder, name)]
    return "\n".join(lines)


def between(text, first, last, what):
    """The lines of TEXT from the one FIRST starts to the first one after it
    that is LAST."""
    lines = text.splitlines()
    start = next((i for i, line in enumerate(lines) if line.startswith(first)), None)
    end = next((i for i in range(start or 0, len(lines)) if lines[i] == last), None)
    if start is None or end is None:
        raise SystemExit(f"third-party-notices: {what} not found")
    return "\n".join(lines[start:end + 1])


def gcc_notice(package):
    copyright_file = pathlib.Path("/usr/share/doc", package, "copyright").read_text(encoding="utf-8")
    return "\n\n".join([
        between(copyright_file, "GCC is Copyright", "version.", f"GCC's copyright in {package}'s copyright file"),
        between(copyright_file, "GCC RUNTIME LIBRARY EXCEPTION", "requirements of the license of GCC.",
                f"the GCC Runtime Library Exception in {package}'s copyright file"),
    ])


def copyright_paragraphs(package, chosen_by, what):
    """The paragraphs of the package's machine-readable copyright file that
    chosen_by picks, and the licences they name by name only."""
    text = pathlib.Path("/usr/share/doc", package, "copyright").read_text(encoding="utf-8")
    paragraphs = re.split(r"\n(?:[ \t]*\n)+", text.strip("\n"))
    chosen = [p for p in paragraphs if chosen_by(p)]
    # A paragraph whose licence line is its last names its licence only, or
    # several ("BSD-2-clause-NetBSD and ISC").
    named = {name for p in chosen if p.splitlines()[-1].startswith("License: ")
             for name in re.split(r"\s+(?:and|or)\s+", p.splitlines()[-1].removeprefix("License: "))}
    licences = [p for p in paragraphs
                if p.startswith("License: ") and p.splitlines()[0].removeprefix("License: ") in named]
    if not chosen or len(licences) != len(named):
        raise SystemExit(f"third-party-notices: {what} not found in {package}'s copyright file")
    return "\n\n".join(chosen + licences)


def winpthreads_notice(package):
    """winpthreads' paragraphs (its tests are no part of the library)."""
    winpthreads = "mingw-w64-libraries/winpthreads/"
    return copyright_paragraphs(
        package, lambda p: p.startswith("Files: " + winpthreads) and winpthreads + "tests_pthread/" not in p,
        "winpthreads' licence")


def crt_notice(package):
    """The paragraphs of MinGW-w64 as a whole and of its C run time, whose
    start-up and support code every program file of MinGW-w64 holds."""
    return copyright_paragraphs(
        package, lambda p: p.startswith("Files: *\n") or p.startswith("Files: mingw-w64-crt/"),
        "the licence of MinGW-w64's C run time")


def configure_command(kept):
    flags = (kept / "configure").read_text().splitlines()
    words = ["cmake -S @SOURCE@ -B @BUILD@ -G Ninja -DCMAKE_TOOLCHAIN_FILE=toolchain.cmake"]
    return " \\\n    ".join(words + [shlex.quote(flag) for flag in flags])


def windows_path(file):
    return file.replace("/", "\\")


def prose(*paragraphs):
    return "\n\n".join(textwrap.fill(paragraph, WIDTH, break_on_hyphens=False) for paragraph in paragraphs)


def section(title, *parts):
    return "\n\n".join([f"{title}\n{'=' * len(title)}", *parts])


def notices(qt, version, libraries):
    kept = qt / "attributions"
    qt_files = [file for file, origin in libraries if origin.is_relative_to(qt)]
    run_time = [(file, owning_package(origin)) for file, origin in libraries if not origin.is_relative_to(qt)]
    unknown = [file for file, _ in run_time if file not in GCC_RUN_TIME + (WINPTHREADS,)]
    if unknown:
        raise SystemExit(f"third-party-notices: no licence known for {', '.join(unknown)}")
    # windows-qt.sh builds the very version of the build machine's Qt tools.
    _, qt_version, qt_source = source_package("qt6-base-dev-tools")
    gcc = [(file, package) for file, package in run_time if file in GCC_RUN_TIME]
    winpthreads = [(file, package) for file, package in run_time if file == WINPTHREADS]
    parts = built_parts(kept, [pathlib.PurePosixPath(file).name for file in qt_files])
    sections = [
        prose(f"Pixmora {version} for Windows: the other software in this folder",
              f"Pixmora itself is under the MIT licence (LICENSE.txt). Beside it, this folder holds the "
              f"libraries of the Qt toolkit ({', '.join(map(windows_path, qt_files))}) and the run-time "
              f"libraries of the MinGW-w64 compilers ({', '.join(file for file, _ in run_time)}). This "
              "file says where the sources of all of them are, how Qt was built, which third-party parts "
              "Qt's libraries hold, and the licences of those and of the run-time libraries."),
        section("Where the sources are", prose(
            f"Pixmora: the source of this version, {version}, is its MIT-licensed source tree, from "
            "which this folder was built.",
            f"Qt: {qt_source} (apt-get source qt6-base={qt_version}; every version stays on "
            "https://snapshot.debian.org/package/qt6-base/).",
            *(f"{file}: {source_package(package)[2]} (the package {package})." for file, package in run_time))),
        section("Qt", prose(
            "Qt is Copyright (C) The Qt Company Ltd. and other contributors. Its libraries here are under "
            "the GNU Lesser General Public License version 3 (LGPL-3.txt), which adds its permissions to "
            "the GNU General Public License version 3 (GPL-3.txt).",
            "Pixmora loads them as DLLs: libraries built from Qt's source above, changed or not, with "
            "the same compilers and options, can take the place of the ones here. They were built with "
            f"Debian's MinGW-w64 compilers ({source_package('g++-mingw-w64-x86-64-posix')[2]}) and, as "
            "host tools, Debian's Qt tools of the same version (the package qt6-base-dev-tools), with "
            "this CMake toolchain file, toolchain.cmake:"),
            (kept / "toolchain.cmake").read_text().strip("\n"),
            prose("configured with this command, where @SOURCE@ and @BUILD@ stand for the folders of "
                  "Qt's source and of the build:"),
            configure_command(kept)),
        section("The third-party parts of Qt's libraries",
                prose("As Qt's source describes them in its attribution files (qt_attribution.json):"),
                *(part_notice(kept, folder, entry) for folder, entry in parts)),
    ]
    if gcc:
        sections.append(section("GCC's run-time libraries", prose(
            f"{' and '.join(file for file, _ in gcc)} are GCC's run-time libraries (libgcc, libstdc++), "
            "under the GNU General Public License version 3 or later (GPL-3.txt) with the GCC Runtime "
            f"Library Exception, version 3.1. From Debian's copyright file of the package {gcc[0][1]}:"),
            gcc_notice(gcc[0][1])))
    for file, package in winpthreads:
        sections.append(section("winpthreads", prose(
            f"{file} is MinGW-w64's POSIX threads library, winpthreads. From Debian's copyright file of "
            f"the package {package}:"),
            winpthreads_notice(package)))
    # The C run time comes with the compilers' headers and libraries, not
    # as a DLL of the folder.
    crt_package = owning_package(pathlib.Path("/usr/x86_64-w64-mingw32/lib/crt2.o"))
    sections.append(section("MinGW-w64's C run time", prose(
        "pixmora.exe and each DLL here hold start-up and support code of MinGW-w64's C run time "
        "(mingw-w64-crt), linked in when they were built. From Debian's copyright file of the package "
        f"{crt_package}:"),
        crt_notice(crt_package)))
    return "\n\n\n".join(sections) + "\n"


def main():
    qt = pathlib.Path(sys.argv[1]).resolve()
    version = sys.argv[2]
    libraries = sorted((file, pathlib.Path(origin).resolve())
                       for file, origin in (arg.split("=", 1) for arg in sys.argv[3:]))
    text = notices(qt, version, libraries)
    sys.stdout.buffer.write("\r\n".join(text.split("\n")).encode("utf-8"))


if __name__ == "__main__":
    main()
