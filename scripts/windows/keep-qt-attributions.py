"""Keeps beside a Qt for Windows build what its licence notices need, once
the source and build trees are gone: Qt's attribution files
(qt_attribution.json, each naming a third-party part of Qt's source, its
licence and the files that hold its licence text) with the files they name,
the list of the source files each library was built from, as Ninja's record
of the build gives it, and how Qt was configured.

    keep-qt-attributions.py SOURCE BUILD PREFIX TOOLCHAIN FLAG...

writes into PREFIX/attributions/:
    source/      the attribution files and the files they name, at their
                 paths in SOURCE
    built-from/  for each library installed in PREFIX (bin/*.dll,
                 plugins/*/*.dll), a file of that name listing, one a line,
                 the files of SOURCE that went into it: those its compiler
                 read, and those a build step made one of them from (the
                 files rcc packs as resources, for one)
    configure    the FLAGs, one a line
    toolchain.cmake  a copy of TOOLCHAIN
"""

import json
import pathlib
import shutil
import subprocess
import sys


def attribution_entries(path):
    # Some of Qt's attribution files break copyright lines inside strings.
    entries = json.loads(path.read_text(encoding="utf-8"), strict=False)
    return entries if isinstance(entries, list) else [entries]


def named_files(entry):
    names = list(entry.get("LicenseFiles", []))
    names += [entry[key] for key in ("LicenseFile", "CopyrightFile") if key in entry]
    return names


def keep_attribution_files(source, kept):
    for found in sorted(source.rglob("qt_attribution.json")):
        paths = [found]
        for entry in attribution_entries(found):
            paths += [(found.parent / name).resolve() for name in named_files(entry)]
        for path in filter(pathlib.Path.is_file, paths):
            copy = kept / path.relative_to(source)
            copy.parent.mkdir(parents=True, exist_ok=True)
            shutil.copyfile(path, copy)


def ninja_tool(build, tool, targets):
    return subprocess.run(["ninja", "-C", str(build), "-t", tool, *targets], check=True,
                          capture_output=True, text=True).stdout


def producing_steps(build, targets):
    """For each target a build step makes: the step's rule and the inputs it
    reads (explicit and implicit; order-only ones only order the build)."""
    steps = {}
    target = None
    for line in (ninja_tool(build, "query", targets) if targets else "").splitlines():
        if not line.startswith(" "):
            target = line.rstrip(":")
        elif line.startswith("  input: "):
            steps[target] = (line.split(": ", 1)[1], [])
        elif line.startswith("  outputs:"):
            target = None
        elif target in steps and not line.strip().startswith("||"):
            steps[target][1].append(line.strip().removeprefix("| "))
    return steps


def linked_objects(build, library):
    """The object files linked into LIBRARY, with those of the static
    libraries it links: Qt's bundled third-party code is built as such."""
    objects = []
    pending = [library]
    while pending:
        inputs = [path for _, paths in producing_steps(build, pending).values() for path in paths]
        objects += [path for path in inputs if path.endswith(".obj")]
        archives = [path for path in inputs if path.endswith(".a")]
        pending = [path for path, (rule, _) in producing_steps(build, archives).items() if "STATIC_LIBRARY" in rule]
    return objects


def compiler_inputs(build, objects):
    """Every file the compiler read for the OBJECTS: sources and headers."""
    read = set()
    for line in ninja_tool(build, "deps", objects).splitlines():
        if line.startswith("    "):
            read.add(line.strip())
    return read


def built_from(build, source, library):
    def in_tree(path, tree):
        return (build / path).resolve().is_relative_to(tree)

    files = compiler_inputs(build, linked_objects(build, library))
    # A file the build made, such as rcc's C++ of a resource, stands for the
    # files it was made from.
    pending = {path for path in files if in_tree(path, build)}
    while pending:
        made_from = set()
        for _, inputs in producing_steps(build, sorted(pending)).values():
            made_from.update(inputs)
        pending = {path for path in made_from - files if in_tree(path, build)}
        files |= made_from
    return sorted({str((build / path).resolve().relative_to(source)) for path in files
                   if in_tree(path, source)})


def main():
    source, build, prefix, toolchain = (pathlib.Path(arg).resolve() for arg in sys.argv[1:5])
    flags = sys.argv[5:]
    kept = prefix / "attributions"
    keep_attribution_files(source, kept / "source")
    (kept / "built-from").mkdir(parents=True)
    for library in sorted([*prefix.glob("bin/*.dll"), *prefix.glob("plugins/*/*.dll")]):
        files = built_from(build, source, str(library.relative_to(prefix)))
        (kept / "built-from" / library.name).write_text("".join(f"{path}\n" for path in files))
    (kept / "configure").write_text("".join(f"{flag}\n" for flag in flags))
    shutil.copyfile(toolchain, kept / "toolchain.cmake")


main()
