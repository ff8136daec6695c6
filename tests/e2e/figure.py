"""What the running figure looks like: its lines, and how far it reaches."""

import time

from form_layout import BLACK
from screenshots import Screenshot


def is_segment_drawn_both_ways(points, a, b):
    """Whether points are what one-pixel lines from a to b and from b to a,
    each without its end pixel, cover together: both ends, and at every step
    along the major axis the pixel nearest the ideal line, or the two tied
    at half a pixel from it (where the two directions may round apart), in
    one 8-connected chain."""
    along_x = abs(b[0] - a[0]) >= abs(b[1] - a[1])
    major = (lambda p: p[0]) if along_x else (lambda p: p[1])
    minor = (lambda p: p[1]) if along_x else (lambda p: p[0])
    steps = abs(major(b) - major(a))
    if a not in points or b not in points:
        return False
    slope = (minor(b) - minor(a)) / steps if steps else 0
    direction = 1 if major(b) >= major(a) else -1
    columns = {}
    for p in points:
        columns.setdefault(major(p), []).append(minor(p))
    if set(columns) != {major(a) + i * direction for i in range(steps + 1)}:
        return False  # a gap, or a pixel beyond the ends
    previous = None
    for i in range(steps + 1):
        ideal = minor(a) + slope * i
        column = sorted(columns[major(a) + i * direction])
        if any(abs(m - ideal) > 0.5 + 1e-9 for m in column):
            return False
        if len(column) == 2 and not (abs(column[0] - ideal) > 0.5 - 1e-9 and column[1] - column[0] == 1):
            return False  # two pixels only where they tie
        if len(column) > 2 or (previous is not None and (abs(column[0] - previous[-1]) > 1 and abs(column[-1] - previous[0]) > 1)):
            return False
        previous = column
    return True


def assert_figure_spans(test, size, display=None, reaching=None):
    """That the running figure reaches the right and bottom parts of a window of
    this size (by default its last tenth; reaching gives the x and y to get
    past) and bounces off its edges: a vertex left beyond an edge would have
    its lines run off the window in every frame."""
    width, height = size
    reach_x, reach_y = reaching or (width - width // 10, height - height // 10)
    frames = []
    for _ in range(12):
        frames.append(Screenshot(display).window_points_of(BLACK, size))
        time.sleep(0.2)
    seen = set().union(*frames)
    test.assertTrue(any(x >= reach_x for x, _ in seen), "never past x = %d" % reach_x)
    test.assertTrue(any(y >= reach_y for _, y in seen), "never past y = %d" % reach_y)
    for edge, on_edge in [("right", lambda p: p[0] == width - 1), ("bottom", lambda p: p[1] == height - 1)]:
        touching = sum(1 for frame in frames if any(on_edge(p) for p in frame))
        test.assertLess(touching, 6, "lines run off the %s edge in %d of 12 frames" % (edge, touching))
