"""Makes a Windows Installer package's summary the same for the same
contents: its times (created, last saved) the given one, and its package
code (the revision number) made from everything else the package holds, so
that a package that differs in anything has a code of its own. wixl writes
the time it runs and a random code.
Usage: stamp_msi.py PACKAGE SECONDS-SINCE-1970"""

import hashlib
import struct
import sys
import uuid

import olefile

SUMMARY = "\x05SummaryInformation"
VT_LPSTR, VT_FILETIME = 30, 64
PID_REVNUMBER, PID_CREATE_DTM, PID_LASTSAVE_DTM = 9, 12, 13
UNIX_EPOCH_IN_FILETIME = 11644473600  # seconds from 1601 to 1970


def properties(stream):
    """Each property of the summary's one section: {id: (type, offset of its value)}."""
    (section_offset,) = struct.unpack_from("<I", stream, 28 + 16)
    _, count = struct.unpack_from("<II", stream, section_offset)
    found = {}
    for index in range(count):
        identifier, offset = struct.unpack_from("<II", stream, section_offset + 8 + 8 * index)
        (kind,) = struct.unpack_from("<I", stream, section_offset + offset)
        found[identifier] = (kind, section_offset + offset + 4)
    return found


def stamped(stream, seconds, code):
    stream = bytearray(stream)
    found = properties(stream)
    filetime = (seconds + UNIX_EPOCH_IN_FILETIME) * 10_000_000
    for identifier in (PID_CREATE_DTM, PID_LASTSAVE_DTM):
        kind, at = found[identifier]
        assert kind == VT_FILETIME, "the summary's times are not times"
        struct.pack_into("<Q", stream, at, filetime)
    kind, at = found[PID_REVNUMBER]
    (length,) = struct.unpack_from("<I", stream, at)
    text = ("{%s}" % str(code).upper()).encode("ascii") + b"\0"
    assert kind == VT_LPSTR and length == len(text), "the package code is no code"
    stream[at + 4:at + 4 + length] = text
    return bytes(stream)


def main(package, seconds):
    with olefile.OleFileIO(package, write_mode=True) as ole:
        ole.write_stream(SUMMARY, stamped(ole.openstream(SUMMARY).read(), seconds, uuid.UUID(int=0)))
    with open(package, "rb") as file:
        digest = hashlib.sha256(file.read()).digest()
    code = uuid.UUID(bytes=digest[:16], version=4)
    with olefile.OleFileIO(package, write_mode=True) as ole:
        ole.write_stream(SUMMARY, stamped(ole.openstream(SUMMARY).read(), seconds, code))


if __name__ == "__main__":
    main(sys.argv[1], int(sys.argv[2]))
