"""Prints what a Windows shortcut (.lnk) holds, as Explorer reads it (the
Shell Link format, MS-SHLLINK):
  shortcut_target.py LNK              the program it starts: the local base
                                      path of its link information
  shortcut_target.py LNK working-dir  the folder the program starts in
  shortcut_target.py LNK description  the description Explorer shows for it
A field the shortcut does not hold prints as an empty line."""

import struct
import sys

HEADER_SIZE = 0x4C
HAS_LINK_TARGET_ID_LIST = 0x1
HAS_LINK_INFO = 0x2
HAS_NAME = 0x4
HAS_RELATIVE_PATH = 0x8
HAS_WORKING_DIR = 0x10
IS_UNICODE = 0x80


def header_flags(data):
    if struct.unpack_from("<I", data, 0)[0] != HEADER_SIZE:
        raise SystemExit("not a shortcut")
    return struct.unpack_from("<I", data, 20)[0]


def link_info_start(data, flags):
    pos = HEADER_SIZE
    if flags & HAS_LINK_TARGET_ID_LIST:
        pos += 2 + struct.unpack_from("<H", data, pos)[0]
    return pos


def target(data):
    flags = header_flags(data)
    if not flags & HAS_LINK_INFO:
        raise SystemExit("the shortcut names no local path")
    pos = link_info_start(data, flags)
    local_base_path = struct.unpack_from("<I", data, pos + 16)[0]
    start = pos + local_base_path
    return data[start : data.index(b"\0", start)].decode("mbcs" if sys.platform == "win32" else "cp1252")


def string_data(data):
    """The shortcut's strings after its link information, by their flag."""
    flags = header_flags(data)
    pos = link_info_start(data, flags)
    if flags & HAS_LINK_INFO:
        pos += struct.unpack_from("<I", data, pos)[0]
    unit = 2 if flags & IS_UNICODE else 1
    strings = {}
    for flag in (HAS_NAME, HAS_RELATIVE_PATH, HAS_WORKING_DIR):
        if flags & flag:
            count = struct.unpack_from("<H", data, pos)[0]
            raw = data[pos + 2 : pos + 2 + count * unit]
            # Some writers count the terminating null too.
            strings[flag] = raw.decode("utf-16-le" if unit == 2 else "cp1252").rstrip("\0")
            pos += 2 + count * unit
    return strings


if __name__ == "__main__":
    with open(sys.argv[1], "rb") as shortcut:
        data = shortcut.read()
    field = sys.argv[2] if len(sys.argv) > 2 else "target"
    if field == "target":
        print(target(data))
    elif field == "working-dir":
        print(string_data(data).get(HAS_WORKING_DIR, ""))
    elif field == "description":
        print(string_data(data).get(HAS_NAME, ""))
    else:
        raise SystemExit(f"no such field: {field}")
