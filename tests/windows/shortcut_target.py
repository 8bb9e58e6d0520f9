"""Prints the program a Windows shortcut (.lnk) starts, as Explorer reads it:
the local base path of the shortcut's link information (the Shell Link
format, MS-SHLLINK)."""

import struct
import sys

HEADER_SIZE = 0x4C
HAS_LINK_TARGET_ID_LIST = 0x1
HAS_LINK_INFO = 0x2


def target(data):
    if struct.unpack_from("<I", data, 0)[0] != HEADER_SIZE:
        raise SystemExit("not a shortcut")
    flags = struct.unpack_from("<I", data, 20)[0]
    pos = HEADER_SIZE
    if flags & HAS_LINK_TARGET_ID_LIST:
        pos += 2 + struct.unpack_from("<H", data, pos)[0]
    if not flags & HAS_LINK_INFO:
        raise SystemExit("the shortcut names no local path")
    local_base_path = struct.unpack_from("<I", data, pos + 16)[0]
    start = pos + local_base_path
    return data[start : data.index(b"\0", start)].decode("mbcs" if sys.platform == "win32" else "cp1252")


if __name__ == "__main__":
    with open(sys.argv[1], "rb") as shortcut:
        print(target(shortcut.read()))
