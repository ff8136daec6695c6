"""The animation on the real window: lines drawn straight onto the surface,
erased without traces, never over the controls, gone after a repaint."""

import time
import unittest

from build_under_test import WINE
from commands import run
from drawing_requests import record_lines
from figure import is_segment_drawn_both_ways
from form_layout import BLACK, BUTTON1, CONTROLS, EDIT1, WINDOW_ORIGIN, WINDOW_SIZE, geometry, outside_controls
from program import Program, ProgramTest
from screenshots import Screenshot
from waiting import wait_until


def black_points(shot):
    return {p for p in shot.window_points_of(BLACK) if outside_controls(p)}


def components(points):
    """The 8-connected groups of a set of points."""
    left, groups = set(points), []
    while left:
        stack = [left.pop()]
        group = set(stack)
        while stack:
            x, y = stack.pop()
            for dx in (-1, 0, 1):
                for dy in (-1, 0, 1):
                    q = (x + dx, y + dy)
                    if q in left:
                        left.remove(q)
                        group.add(q)
                        stack.append(q)
        groups.append(group)
    return groups


def touches_a_cut(group):
    """Whether a group reaches the window's edge or a control, where the figure is clipped."""
    width, height = WINDOW_SIZE
    for x, y in group:
        if x <= 0 or y <= 0 or x >= width - 1 or y >= height - 1:
            return True
        for cx, cy, cw, ch in CONTROLS:
            if cx - 1 <= x <= cx + cw and cy - 1 <= y <= cy + ch:
                return True
    return False


def segment_touches_a_cut(a, b):
    """Whether the ideal segment from a to b anywhere reaches the window's edge
    or a control: there the figure is clipped, in its middle as at its ends."""
    steps = max(abs(b[0] - a[0]), abs(b[1] - a[1]), 1)
    return touches_a_cut({(round(a[0] + (b[0] - a[0]) * i / steps), round(a[1] + (b[1] - a[1]) * i / steps))
                          for i in range(steps + 1)})


class Animation(ProgramTest):
    def set_count(self, n):
        self.program.spin(n - 2)

    def run_for(self, seconds):
        self.program.start_stop()
        time.sleep(seconds)
        self.program.start_stop()
        time.sleep(0.1)

    def test_lines_appear_while_running_and_freeze_when_stopped(self):
        self.assertEqual(black_points(Screenshot()), set())
        self.program.start_stop()
        self.assertTrue(wait_until(lambda: black_points(Screenshot()), timeout=2))
        moving = [black_points(Screenshot()) for _ in range(3)]
        self.assertNotEqual(moving[0], moving[2])
        self.program.start_stop()
        time.sleep(0.1)
        first = Screenshot().window_region((0, 0) + WINDOW_SIZE)
        time.sleep(0.5)
        self.assertEqual(Screenshot().window_region((0, 0) + WINDOW_SIZE), first)

    def test_ten_vertices_leave_one_figure_and_nothing_apart(self):
        self.set_count(10)
        self.run_for(3)
        points = black_points(Screenshot())
        groups = sorted(components(points), key=len, reverse=True)
        # A closed outline is one connected figure; the clip at the window's
        # edge and at the controls may cut it, but nothing else stands apart.
        strays = [g for g in groups[1:] if not touches_a_cut(g)]
        self.assertEqual(strays, [], "%d pixels apart from the outline" % sum(map(len, strays)))
        self.assertGreater(len(groups[0]), 100)

    @unittest.skipIf(WINE, "Wine hands the window an image of what it drew")
    def test_each_tick_draws_a_closed_outline_of_exactly_the_count_and_erases_the_last(self):
        # Read from the requests that reach the X server: the lines of the
        # black pass, in order, go round from vertex 0 and back to it, as
        # many as the count; the pass before each in the background colour
        # retraces the outline the tick before drew.
        black = 0
        for count, steps in [(2, 0), (3, 1), (10, 7)]:
            with self.subTest(count=count):
                self.program.spin(steps)
                self.program.start_stop()
                time.sleep(0.1)
                passes = record_lines(0.2)
                self.program.start_stop()
                drawn = [(i, lines) for i, (colour, lines) in enumerate(passes) if colour == black]
                self.assertGreater(len(drawn), 10)
                for i, lines in drawn:
                    self.assertEqual(len(lines), count)
                    ends = [(x2, y2) for _, _, x2, y2 in lines]
                    starts = [(x1, y1) for x1, y1, _, _ in lines]
                    self.assertEqual(starts, ends[-1:] + ends[:-1], "not one closed outline: %s" % lines)
                for (before, drew), (after, _) in zip(drawn, drawn[1:]):
                    colour, erased = passes[after - 1]
                    self.assertNotEqual(colour, black)
                    self.assertEqual(erased, drew)

    def test_two_vertices_draw_one_segment_pixel_for_pixel(self):
        # Two vertices: the edge 0->1 and the closing edge 1->0, the same
        # segment both ways, so both vertices' pixels are drawn. Its ends are
        # its outermost pixels along the major axis; between them the window
        # must hold the two one-pixel lines and nothing more (no stray pixel,
        # no width, no smoothing). A frame whose segment the window's edge or a
        # control cuts, at an end or in its middle, shows no whole segment: the
        # next frames are looked at.
        # Every whole segment is held to the check, so looking at more frames
        # only makes a clipped run less likely to end the search early.
        unclipped, cut = 0, []
        for attempt in range(40):
            self.run_for(0.1 if attempt == 0 else 0.3)
            points = black_points(Screenshot())
            self.assertTrue(points)
            xs, ys = [p[0] for p in points], [p[1] for p in points]
            axis = 0 if max(xs) - min(xs) >= max(ys) - min(ys) else 1
            a, b = min(points, key=lambda p: p[axis]), max(points, key=lambda p: p[axis])
            if segment_touches_a_cut(a, b):
                cut.append((a, b, len(points)))
                continue
            self.assertTrue(is_segment_drawn_both_ways(points, a, b), "frame %d: %d pixels from %s to %s" % (attempt, len(points), a, b))
            unclipped += 1
            if unclipped == 3:
                return
        self.fail("only %d of 40 frames showed the whole segment; the others' ends: %s" % (unclipped, cut))

    def test_a_start_and_a_stop_10_ms_apart_leave_a_drawn_figure(self):
        # The first tick comes an interval (5 ms) after the click that starts
        # the timer, so a stop 10 ms later comes after it.
        self.set_count(10)
        x, y, w, h = BUTTON1
        run("xdotool", "mousemove", str(WINDOW_ORIGIN[0] + x + w // 2), str(WINDOW_ORIGIN[1] + y + h // 2))
        for attempt in range(4):
            self.program.repaint()
            self.assertTrue(wait_until(lambda: not black_points(Screenshot()), timeout=2))
            run("xdotool", "click", "--delay", "1", "1", "sleep", "0.01", "click", "--delay", "1", "1")
            time.sleep(0.3)
            self.assertTrue(black_points(Screenshot()), "start %d drew nothing" % attempt)
            self.assertTrue(self.program.field_is_enabled(), "start %d: the second click did not stop it" % attempt)

    def one_tick_figure(self, program):
        """The figure of exactly one tick: the seeded positions. A start and a
        stop read together, the first tick owed to the start coming between."""
        x, y, w, h = BUTTON1
        run("xdotool", "mousemove", str(WINDOW_ORIGIN[0] + x + w // 2), str(WINDOW_ORIGIN[1] + y + h // 2))
        time.sleep(0.1)
        with program.paused():
            run("xdotool", "click", "--delay", "1", "1", "sleep", "0.01", "click", "--delay", "1", "1")
            time.sleep(0.2)
        self.assertTrue(wait_until(program.field_is_enabled, timeout=3), "the second click did not stop it")
        time.sleep(0.2)
        return black_points(Screenshot())

    def test_two_starts_of_the_program_draw_two_different_figures(self):
        # Each run seeds its figure anew (the clock, the process, the
        # system's entropy): the first tick of two runs stands apart.
        self.set_count(10)
        first = self.one_tick_figure(self.program)
        self.program.close()
        second_run = Program()
        self.addCleanup(second_run.close)
        second_run.spin(8)
        second = self.one_tick_figure(second_run)
        self.assertTrue(first and second, "a run drew nothing")
        self.assertNotEqual(first, second)

    def test_a_start_and_a_stop_read_late_together_still_leave_a_drawn_figure(self):
        # A program that reads its input late (a slow board, an emulator, a
        # loaded machine) finds both clicks in its queue at once: its first
        # tick is still owed to the start, an interval after the click, and
        # comes before the stop. Made to happen: the program is stopped while
        # the clicks are made.
        self.set_count(10)
        x, y, w, h = BUTTON1
        run("xdotool", "mousemove", str(WINDOW_ORIGIN[0] + x + w // 2), str(WINDOW_ORIGIN[1] + y + h // 2))
        time.sleep(0.1)
        for attempt in range(3):
            self.program.repaint()
            self.assertTrue(wait_until(lambda: not black_points(Screenshot()), timeout=2))
            with self.program.paused():
                run("xdotool", "click", "--delay", "1", "1", "sleep", "0.01", "click", "--delay", "1", "1")
                time.sleep(0.2)
            self.assertTrue(wait_until(self.program.field_is_enabled, timeout=3),
                            "start %d: the second click did not stop it" % attempt)
            time.sleep(0.2)
            self.assertTrue(black_points(Screenshot()), "start %d drew nothing" % attempt)

    def test_edges_that_a_growing_count_leaves_behind_stay_until_a_repaint(self):
        # From 3 to 10 while running: each closing edge the count outgrows is
        # never erased, so it stands while the figure moves on.
        # Pixels that three frames 0.1 s apart share are those edges; the
        # moving figure's own crossings rarely fall on one pixel three times.
        # (Where the moving figure crosses such an edge, its erase takes that
        # pixel away too: the edges wear away as it sweeps over them, so they
        # are looked at at once.)
        self.set_count(3)
        self.program.start_stop()
        time.sleep(0.3)
        self.program.spin(7)
        standing = black_points(Screenshot())
        for _ in range(2):
            time.sleep(0.1)
            standing &= black_points(Screenshot())
        self.program.start_stop()
        self.assertGreater(len(standing), 60, "only %d pixels of the outgrown edges stood" % len(standing))

    def test_controls_never_change_under_the_lines(self):
        self.set_count(10)
        self.program.start_stop()
        # The pointer off the controls, and time for a hovered control's
        # highlight to fade (Windows' controls have one), before looking.
        self.program.point_at_window()
        time.sleep(0.8)
        first = [Screenshot().window_region(rect) for rect in CONTROLS]
        for _ in range(15):
            time.sleep(0.2)
            self.assertEqual([Screenshot().window_region(rect) for rect in CONTROLS], first)

    def test_a_remap_clears_the_figure_and_a_running_tick_draws_it_again(self):
        self.set_count(5)
        self.run_for(0.5)
        self.assertTrue(black_points(Screenshot()))
        self.program.repaint()
        self.assertTrue(wait_until(lambda: not black_points(Screenshot()), timeout=2))
        time.sleep(0.3)
        self.assertEqual(black_points(Screenshot()), set())
        self.program.start_stop()
        self.assertTrue(wait_until(lambda: black_points(Screenshot()), timeout=2))


class CountErrors(ProgramTest):
    def test_text_that_is_no_count_gives_one_box_and_the_field_can_be_mended(self):
        for text in ["abc", "11"]:
            with self.subTest(text=text):
                self.program.replace_count(text)
                self.program.start_stop()
                boxes = wait_until(self.program.error_boxes, timeout=3)
                self.assertEqual(len(boxes), 1)
                time.sleep(0.5)  # a timer still running would stack more boxes by now
                self.assertEqual(len(self.program.error_boxes()), 1)

                self.program.dismiss_box(boxes[0])
                self.assertTrue(wait_until(lambda: not self.program.error_boxes(), timeout=3))
                time.sleep(0.3)
                self.assertEqual(self.program.error_boxes(), [])

        # Stopped again: the field takes typing, and "Старт" animates the mended count.
        self.program.replace_count("4")
        self.assertEqual(self.program.count_text(), "4")
        self.program.start_stop()
        self.assertTrue(wait_until(lambda: black_points(Screenshot()), timeout=2))
        self.assertEqual(self.program.error_boxes(), [])

    def test_box_stands_centred_over_the_main_window_and_transient_for_it(self):
        self.program.replace_count("abc")
        self.program.start_stop()
        box = wait_until(self.program.error_boxes, timeout=3)[0]
        if not WINE:  # on Windows the system places its message box
            x, y, w, h = geometry(box)
            centre = (WINDOW_ORIGIN[0] + WINDOW_SIZE[0] // 2, WINDOW_ORIGIN[1] + WINDOW_SIZE[1] // 2)
            self.assertLessEqual(abs(x + w // 2 - centre[0]), 1)
            self.assertLessEqual(abs(y + h // 2 - centre[1]), 1)
        transient = run("xprop", "-id", box, "WM_TRANSIENT_FOR").split()[-1]
        self.assertEqual(int(transient, 16), int(self.program.window, 0))

    def test_box_blocks_the_main_window_until_dismissed(self):
        self.program.replace_count("")
        self.program.start_stop()
        boxes = wait_until(self.program.error_boxes, timeout=3)
        self.assertEqual(len(boxes), 1)
        before = Screenshot().window_region(EDIT1)
        self.program.click_control(BUTTON1)   # swallowed while the box is up
        self.program.spin(+1)
        self.assertEqual(len(self.program.error_boxes()), 1)
        self.assertEqual(Screenshot().window_region(EDIT1), before)


if __name__ == "__main__":
    unittest.main()
