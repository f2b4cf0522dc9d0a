"""A player uses the skinned shell: the shaped main window, its hotspots, the
new-game and options dialogs, dragging the window, quitting, and the
full-screen backdrop. Runs under a window manager (openbox) and a compositor
(xcompmgr), as on a desktop.

With ZELTO_E2E_SHOTS naming a folder, the pictures seen on the way (the main
window, both dialogs, the three themes) are also saved there as PNG files."""

import os
import subprocess
import time
import unittest

from harness import VIEW_LEFT, VIEW_TOP, Game, Picture, Screen

WIDTH, HEIGHT = 794, 522
VIEW_WIDTH, VIEW_HEIGHT = 690, 338
# Hotspot rectangles in window pixels: left, top, width, height. A point hits
# one when left < x < left + width and top < y < top + height.
HOTSPOTS = {
    "NEW": (119, 459, 145, 37),
    "ABORT": (276, 459, 145, 37),
    "OPTION": (433, 459, 145, 37),
    "QUIT": (590, 459, 145, 37),
    "WEB": (8, 448, 69, 68),
    "WEB2": (508, 9, 93, 82),
}
# A point of the skin that lies inside the window's outline, away from every
# hotspot and from the playfield view.
SKIN_GRIP = (40, 250)

# Dialog controls in dialog-window pixels (left, top, width, height).
NEW_GAME_COMPUTER_BOX = (108, 77, 13, 13)
NEW_GAME_LOCAL_BOX = (108, 133, 13, 13)
OPTIONS_TENNIS_BOX = (158, 112, 13, 13)
OPTIONS_BASKETBALL_BOX = (238, 112, 13, 13)
DIALOG_OK = (299, 185, 65, 26)

SHAPE_PROBE = os.environ.get("ZELTO_SHAPE_PROBE", "")
SHOTS = os.environ.get("ZELTO_E2E_SHOTS", "")


def centre(rect):
    left, top, width, height = rect
    return left + width // 2, top + height // 2


def in_view(x, y):
    return VIEW_LEFT <= x < VIEW_LEFT + VIEW_WIDTH and VIEW_TOP <= y < VIEW_TOP + VIEW_HEIGHT


def in_rect(rect, x, y):
    left, top, width, height = rect
    return left <= x < left + width and top <= y < top + height


def is_orange(rgb):
    r, g, b = rgb
    return r > 150 and 40 < g < 220 and b < 100


def playfield_samples(pic):
    """Surface pixels on a coarse grid inside the frame, clear of the edges."""
    return [pic.surface_rgb(x, y) for y in range(20, 335, 15) for x in range(20, 685, 15)]


def share(pixels, predicate):
    return sum(1 for p in pixels if predicate(p)) / len(pixels)


class Pointer:
    """The mouse, as a player moves it over the screen."""

    def __init__(self, screen):
        self.screen = screen

    def move(self, x, y):
        self.screen.run("xdotool", "mousemove", "--sync", str(x), str(y))

    def press(self):
        self.screen.run("xdotool", "mousedown", "1")

    def release(self):
        self.screen.run("xdotool", "mouseup", "1")

    def click(self):
        self.screen.run("xdotool", "click", "1")


def window_origin(screen, window):
    out = screen.run("xdotool", "getwindowgeometry", "--shell", window)
    values = dict(line.split("=") for line in out.split())
    return int(values["X"]), int(values["Y"])


def window_shot(screen, window, path):
    """A window's pixels as a Picture (the Game's own shot covers the main window only)."""
    screen.run("import", "-silent", "-window", window, "-depth", "8", "rgb:" + path)
    out = screen.run("xdotool", "getwindowgeometry", "--shell", window)
    values = dict(line.split("=") for line in out.split())
    with open(path, "rb") as f:
        return Picture(int(values["WIDTH"]), int(values["HEIGHT"]), f.read())


def root_shot(screen, path):
    screen.run("import", "-silent", "-window", "root", "-depth", "8", "rgb:" + path)
    out = screen.run("xdpyinfo")
    size = next(line.split()[1] for line in out.splitlines() if "dimensions:" in line)
    w, h = (int(v) for v in size.split("x"))
    with open(path, "rb") as f:
        return Picture(w, h, f.read())


def save_shot(screen, window, name):
    if SHOTS:
        os.makedirs(SHOTS, exist_ok=True)
        screen.run("import", "-silent", "-window", window, os.path.join(SHOTS, name + ".png"))


def fully_opaque(screen, window):
    """True when the window carries no opacity below full (a fade has ended)."""
    out = screen.run("xprop", "-id", window, "_NET_WM_WINDOW_OPACITY", check=False)
    return "not found" in out or "4294967295" in out


def run_folders(game):
    return [e for e in os.listdir(game.tmp) if os.path.isdir(os.path.join(game.tmp, e))]


def status_run_lit(pic, first_x, length):
    """Lit pixels of a status text run in the bitmap font (22-pixel glyphs on a 23-pixel pitch)."""
    return pic.count_lit(first_x, 164, first_x + 23 * length - 1, 186)


class SkinnedShell(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.screen = Screen(window_manager=True, compositor=True)
        cls.game = Game(cls.screen)
        cls.pointer = Pointer(cls.screen)
        cls.scratch = os.path.join(cls.game.tmp, "probe.rgb")

    @classmethod
    def tearDownClass(cls):
        cls.game.cleanup()
        cls.screen.close()

    # Helpers -------------------------------------------------------------

    def to_screen(self, window, x, y):
        left, top = window_origin(self.screen, window)
        return left + x, top + y

    def point_at(self, x, y, window=None):
        self.pointer.move(*self.to_screen(window or self.game.window, x, y))

    def hover_and_click(self, hotspot):
        x, y = centre(HOTSPOTS[hotspot])
        # Two motions, so that the window sees the pointer move over the hotspot.
        self.point_at(x - 3, y)
        self.point_at(x, y)
        self.assertTrue(self.game.wait_until(lambda: self.lit(hotspot), timeout=5), hotspot + " does not light")
        self.pointer.click()

    def lit(self, hotspot):
        """The hotspot shows its lit look: its pixels differ from the normal skin's."""
        pic = self.game.shot()
        return self.differing(self.normal, pic, HOTSPOTS[hotspot]) > 200

    @staticmethod
    def differing(a, b, rect):
        left, top, width, height = rect
        return sum(1 for y in range(top, top + height) for x in range(left, left + width) if a.rgb(x, y) != b.rgb(x, y))

    def open_dialog(self, hotspot, title):
        self.hover_and_click(hotspot)
        dialog = self.game.find_window(title)
        self.assertTrue(self.game.wait_until(lambda: fully_opaque(self.screen, dialog), timeout=10),
                        "the dialog's fade-in did not end")
        return dialog

    def click_in(self, window, rect):
        self.point_at(*centre(rect), window=window)
        self.pointer.click()

    def wait_closed(self, window):
        def gone():
            out = self.screen.run("xdotool", "search", "--all", "--onlyvisible", "--pid", str(self.game.proc.pid),
                                  "--name", ".", check=False).split()
            return window not in out
        self.assertTrue(self.game.wait_until(gone, timeout=10), "the dialog did not close")

    def wait_for_playfield(self):
        """Through "GET READY..." to the live playfield (the frame's left edge lights)."""
        def get_ready():
            pic = self.game.shot()
            return status_run_lit(pic, 234, 12) > 300
        self.assertTrue(self.game.wait_until(get_ready, timeout=10), '"GET READY..." did not show')
        self.assertTrue(self.game.wait_until(lambda: self.game.shot().lit(6, 100), timeout=10),
                        "the rally did not start")

    def hold(self, key, seconds):
        self.game.key_down(key)
        time.sleep(seconds)
        self.game.key_up(key)

    # The player's session -----------------------------------------------

    def test_a_session_through_the_shell(self):
        game, screen = self.game, self.screen

        # The window wears its outline: the server holds the mask's shape.
        self.assertTrue(SHAPE_PROBE, "ZELTO_SHAPE_PROBE is not set")
        out = subprocess.run([SHAPE_PROBE, game.window], env=screen.env, capture_output=True, text=True, check=True).stdout
        facts = dict(line.split(" ", 1) for line in out.strip().splitlines())
        self.assertIn("extents", facts, out)
        self.assertEqual(facts["extents"], "9 6 793 516")
        area = int(facts["area"])
        self.assertLess(area, 0.95 * WIDTH * HEIGHT)
        self.assertGreater(area, 0.85 * WIDTH * HEIGHT)

        # The title screen, with the pointer resting on the skin.
        self.point_at(*SKIN_GRIP)
        self.assertTrue(game.wait_until(lambda: game.shot().count_lit(165, 164, 187, 186) > 30, timeout=10))
        time.sleep(0.3)
        self.normal = game.shot()
        save_shot(screen, game.window, "main-window")

        # Hovering NEW lights its rectangle and changes nothing else.
        x, y = centre(HOTSPOTS["NEW"])
        self.point_at(x - 3, y)
        self.point_at(x, y)
        self.assertTrue(game.wait_until(lambda: self.lit("NEW"), timeout=5), "NEW does not light")
        hovered = game.shot()
        outside = [(px, py) for py in range(HEIGHT) for px in range(WIDTH)
                   if not in_rect(HOTSPOTS["NEW"], px, py) and not in_view(px, py)
                   and self.normal.rgb(px, py) != hovered.rgb(px, py)]
        self.assertEqual(outside[:10], [], "pixels outside NEW changed")
        save_shot(screen, game.window, "main-window-new-lit")

        # Leaving it restores the normal look.
        self.point_at(*SKIN_GRIP)
        self.assertTrue(game.wait_until(lambda: self.differing(self.normal, game.shot(), HOTSPOTS["NEW"]) == 0,
                                        timeout=5), "NEW stays lit")

        # NEW opens the new-game dialog; Human (local) and OK start a match of two players.
        self.pointer.move(0, 0)
        dialog = self.open_dialog("NEW", "^Play with")
        save_shot(screen, dialog, "new-game-dialog")
        before = window_shot(screen, dialog, self.scratch)
        self.click_in(dialog, NEW_GAME_LOCAL_BOX)
        self.assertTrue(game.wait_until(
            lambda: self.differing(before, window_shot(screen, dialog, self.scratch), NEW_GAME_LOCAL_BOX) > 5,
            timeout=5), "the Human (local) box did not change")
        after = window_shot(screen, dialog, self.scratch)
        self.assertGreater(self.differing(before, after, NEW_GAME_COMPUTER_BOX), 5, "Computer stays checked")
        self.click_in(dialog, DIALOG_OK)
        self.wait_closed(dialog)
        self.wait_for_playfield()
        pic = game.shot()
        save_shot(screen, game.window, "theme-classic")
        self.assertLess(share(playfield_samples(pic), is_orange), 0.05, "the classic court is black")

        # Q and A move the left paddle; nobody moves the right one.
        top = pic.paddle_top(56)
        right = pic.paddle_top(643)
        self.assertIsNotNone(top, "left paddle")
        self.assertIsNotNone(right, "right paddle")
        self.hold("q", 0.4)
        raised = game.shot().paddle_top(56)
        self.assertLess(raised, top - 20, "Q does not raise the left paddle")
        self.hold("a", 0.4)
        self.assertGreater(game.shot().paddle_top(56), raised + 20, "A does not lower the left paddle")
        time.sleep(0.5)
        self.assertEqual(game.shot().paddle_top(643), right, "the right paddle moved by itself")

        # ABORT ends the match with the message in the middle of the view.
        self.hover_and_click("ABORT")
        self.assertTrue(game.wait_until(lambda: status_run_lit(game.shot(), 199, 15) > 300, timeout=5),
                        '"ABORTED BY USER" did not show')
        pic = game.shot()
        self.assertEqual(pic.count_lit(150, 160, 199, 190), 0)
        self.assertEqual(pic.count_lit(199 + 23 * 15, 160, 600, 190), 0)
        self.assertGreater(pic.count_lit(199, 164, 199 + 23, 186), 30, "the first glyph")
        self.assertGreater(pic.count_lit(199 + 23 * 14, 164, 199 + 23 * 15, 186), 30, "the last glyph")

        # OPTIONS, Tennis, OK: the clay court shows when the next rally starts.
        self.pointer.move(0, 0)
        dialog = self.open_dialog("OPTION", "^Options$")
        save_shot(screen, dialog, "options-dialog")
        self.click_in(dialog, OPTIONS_TENNIS_BOX)
        time.sleep(0.3)
        self.click_in(dialog, DIALOG_OK)
        self.wait_closed(dialog)
        self.assertGreater(status_run_lit(game.shot(), 199, 15), 300, "the frozen view changed")
        self.pointer.move(0, 0)
        dialog = self.open_dialog("NEW", "^Play with")
        self.click_in(dialog, DIALOG_OK)  # Human (local) is still chosen
        self.wait_closed(dialog)
        self.wait_for_playfield()
        pic = game.shot()
        save_shot(screen, game.window, "theme-tennis")
        self.assertGreater(share(playfield_samples(pic), is_orange), 0.6, "no clay court")

        # Basketball during the rally: the court changes at once.
        self.pointer.move(0, 0)
        dialog = self.open_dialog("OPTION", "^Options$")
        self.click_in(dialog, OPTIONS_BASKETBALL_BOX)
        time.sleep(0.3)
        self.click_in(dialog, DIALOG_OK)
        self.wait_closed(dialog)
        self.assertTrue(game.wait_until(lambda: share(playfield_samples(game.shot()), is_orange) < 0.3, timeout=5),
                        "the clay court stays")
        pic = game.shot()
        save_shot(screen, game.window, "theme-basketball")
        self.assertGreater(share(playfield_samples(pic), lambda p: sum(p) > 60), 0.6, "the basketball court is dark")

        # Dragging the skin moves the window with the pointer.
        start = window_origin(screen, game.window)
        self.point_at(*SKIN_GRIP)
        grip = self.to_screen(game.window, *SKIN_GRIP)
        self.pointer.press()
        for step in range(1, 11):
            self.pointer.move(grip[0] + 6 * step, grip[1] + 4 * step)
            time.sleep(0.03)
        self.pointer.release()
        self.assertTrue(game.wait_until(lambda: window_origin(screen, game.window) != start, timeout=5),
                        "the window did not move")
        moved = window_origin(screen, game.window)
        self.assertAlmostEqual(moved[0] - start[0], 60, delta=3)
        self.assertAlmostEqual(moved[1] - start[1], 40, delta=3)

        # QUIT ends the program and leaves no folder behind.
        self.assertEqual(len(run_folders(game)), 1, "the run's folder")
        self.hover_and_click("QUIT")
        try:
            game.proc.wait(20)
        except subprocess.TimeoutExpired:
            self.fail("the program did not end")
        self.assertEqual(game.proc.returncode, 0)
        self.assertEqual(run_folders(game), [])


class FullScreenBackdrop(unittest.TestCase):
    def test_the_black_backdrop_covers_the_screen_behind_the_main_window(self):
        # Xvfb offers no 800 x 600 mode beside its own 1024 x 768, so the desktop
        # mode stays, the backdrop covers the whole screen and the main window
        # stands centred on it.
        # The compositor paints the bare root grey, so black there is the backdrop.
        screen = Screen(window_manager=True, compositor=True)
        self.addCleanup(screen.close)
        for argument, full_screen in (("fullScreen", True), ("FULLSCREEN", True), ("windowed", False)):
            with self.subTest(argument=argument):
                game = Game(screen, [argument])
                try:
                    self.check_backdrop(screen, game, full_screen)
                finally:
                    game.cleanup()

    def check_backdrop(self, screen, game, full_screen):
        self.assertTrue(game.wait_until(lambda: game.shot().count_lit(165, 164, 187, 186) > 30))
        centred = ((1024 - WIDTH) // 2, (768 - HEIGHT) // 2)
        self.assertTrue(game.wait_until(lambda: game.geometry()[:2] == centred, timeout=10),
                        "the main window is at %s, not centred" % (game.geometry()[:2],))
        left, top, w, h = game.geometry()
        path = os.path.join(game.tmp, "root.rgb")
        far = [(x, y) for x in range(1, 1024, 15) for y in range(1, 768, 15)
               if not (left - 8 <= x < left + w + 8 and top - 8 <= y < top + h + 8)]

        def black_share(pic):
            return sum(1 for x, y in far if pic.rgb(x, y) == (0, 0, 0)) / len(far)

        if full_screen:
            self.assertTrue(game.wait_until(lambda: black_share(root_shot(screen, path)) == 1.0, timeout=10),
                            "no black backdrop")
            # The main window stays in front of it.
            pic = root_shot(screen, path)
            skin = sum(1 for x in range(left + 100, left + 700, 10) if pic.rgb(x, top + 480) != (0, 0, 0))
            self.assertGreater(skin, 30, "the main window is hidden")
        else:
            time.sleep(1.0)  # the backdrop, were there one, would show by now
            self.assertLess(black_share(root_shot(screen, path)), 0.1)


if __name__ == "__main__":
    unittest.main()
