"""What a program asks the X server to draw, read back through the server's
RECORD extension: the lines of every PolySegment request, each with the
foreground colour its graphics context had then. Under Wine the program
draws into a surface of its own and hands the window an image, so this
reads only programs that draw on the window with X itself."""

import struct
import threading
import time

import Xlib.display
from Xlib.ext import record

CHANGE_GC, POLY_SEGMENT = 56, 66
GC_FOREGROUND = 0x4


def _requests(raw):
    """The requests in a block of recorded client data (the client's byte order, little-endian here)."""
    while len(raw) >= 4:
        length = struct.unpack("<H", raw[2:4])[0] * 4
        if length == 0:
            return
        yield raw[:length]
        raw = raw[length:]


def record_lines(seconds):
    """Every client's PolySegment requests for that long, in order, as
    (foreground pixel, [(x1, y1, x2, y2), ...]): one item a request."""
    control, data = Xlib.display.Display(), Xlib.display.Display()
    context = control.record_create_context(0, [record.AllClients], [{
        "core_requests": (CHANGE_GC, POLY_SEGMENT), "core_replies": (0, 0), "ext_requests": (0, 0, 0, 0),
        "ext_replies": (0, 0, 0, 0), "delivered_events": (0, 0), "device_events": (0, 0), "errors": (0, 0),
        "client_started": False, "client_died": False}])
    control.sync()
    requests = []

    def take(reply):
        if reply.category == record.FromClient:
            requests.extend(_requests(bytes(reply.data)))

    reader = threading.Thread(target=lambda: data.record_enable_context(context, take))
    reader.start()
    time.sleep(seconds)
    control.record_disable_context(context)
    control.flush()
    reader.join(5)
    control.record_free_context(context)
    control.close()
    data.close()

    foreground, lines = {}, []
    for request in requests:
        if request[0] == CHANGE_GC:
            gc = struct.unpack("<I", request[4:8])[0]
            mask = struct.unpack("<I", request[8:12])[0]
            if mask & GC_FOREGROUND:  # the lowest bit set of the mask is the first value
                foreground[gc] = struct.unpack("<I", request[12:16])[0] if not mask & 0x3 else None
        elif request[0] == POLY_SEGMENT:
            gc = struct.unpack("<I", request[8:12])[0]
            count = (len(request) - 12) // 8
            values = struct.unpack("<%dh" % (4 * count), request[12:12 + 8 * count])
            lines.append((foreground.get(gc), [values[i:i + 4] for i in range(0, len(values), 4)]))
    return lines
