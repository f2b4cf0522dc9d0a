"""A player hears the game: the greeting at start-up, the music, the bangs of
the ball and silence once the effects are switched off; a normal exit leaves
no folder behind.

The game plays through SDL's disk audio driver, which writes each output
device to the file SDL_DISKAUDIOFILE names. The effects and the music open
their devices one after the other, the effects first (with the main window,
before its start-up), both by the default name, so both would land in one
file. To hear them apart, that name is a symbolic link to a FIFO: the
effects' open waits there for a reader; meanwhile the link is pointed at a
plain file, which the music's open then gets, and the test reads the
effects' output from the FIFO as it is played."""

import array
import os
import shutil
import signal
import stat
import subprocess
import tempfile
import threading
import time
import unittest

from harness import Game, Screen

RATE = 44100
FRAME_BYTES = 4                   # 16-bit stereo
BYTES_PER_SECOND = RATE * FRAME_BYTES
IN_FLIGHT = 96 * 1024             # mixed but not yet read: device, stdio and pipe buffers
AUDIBLE = 1000                    # a recording or the module at full level peaks far above this
QUIET = 64                        # nothing plays: the output stays at (or next to) zero


def peak(data):
    samples = array.array("h", bytes(data[:len(data) // 2 * 2]))
    return max((abs(s) for s in samples), default=0)


class EffectsTap:
    """Splits the two outputs of the disk driver as described above."""

    def __init__(self):
        self.dir = tempfile.mkdtemp(prefix="zelto-e2e-audio-")
        self.gate = os.path.join(self.dir, "effects.fifo")
        self.link = os.path.join(self.dir, "output")
        self.music_path = os.path.join(self.dir, "music.raw")
        os.mkfifo(self.gate)
        os.symlink(self.gate, self.link)
        self.effects = bytearray()
        self.lock = threading.Lock()
        self.ended = threading.Event()
        self.reader = None

    def env(self):
        return {"SDL_AUDIODRIVER": "disk", "SDL_DISKAUDIOFILE": self.link}

    def open(self, game):
        """Holds until the effects wait at the gate, turns the link, opens the gate."""
        deadline = time.time() + 20
        while not self._waiting_at_gate(game.proc.pid):
            if game.proc.poll() is not None:
                raise RuntimeError("the game ended before opening its effects output")
            if time.time() > deadline:
                raise RuntimeError("the effects output was never opened")
            time.sleep(0.02)
        turned = self.link + ".new"
        os.symlink(self.music_path, turned)
        os.replace(turned, self.link)
        fd = os.open(self.gate, os.O_RDONLY)  # lets the waiting open go on
        self.reader = threading.Thread(target=self._read, args=(fd,), daemon=True)
        self.reader.start()

    def _waiting_at_gate(self, pid):
        try:
            with open("/proc/%d/wchan" % pid) as f:
                if f.read().strip() == "wait_for_partner":  # a FIFO's open, waiting for the other end
                    return True
            # Without the kernel's symbol names: the open's path, read from the process.
            with open("/proc/%d/syscall" % pid) as f:
                fields = f.read().split()
            if len(fields) < 3 or fields[0] != "257":  # openat
                return False
            with open("/proc/%d/mem" % pid, "rb") as mem:
                mem.seek(int(fields[2], 16))
                return mem.read(len(self.link) + 1) == self.link.encode() + b"\0"
        except OSError:
            return False

    def _read(self, fd):
        try:
            while True:
                chunk = os.read(fd, 65536)
                if not chunk:
                    break
                with self.lock:
                    self.effects += chunk
        finally:
            os.close(fd)
            self.ended.set()

    def effects_size(self):
        with self.lock:
            return len(self.effects)

    def effects_slice(self, start, end=None):
        with self.lock:
            return bytes(self.effects[start:end])

    def music_size(self):
        try:
            return os.path.getsize(self.music_path)
        except OSError:
            return 0

    def music_slice(self, start, end):
        with open(self.music_path, "rb") as f:
            f.seek(start)
            return f.read(end - start)

    def cleanup(self):
        shutil.rmtree(self.dir, ignore_errors=True)


def run_folders(game):
    return [e for e in os.listdir(game.tmp) if os.path.isdir(os.path.join(game.tmp, e))]


class HeardGame(unittest.TestCase):
    def setUp(self):
        self.screen = Screen()
        self.tap = EffectsTap()
        self.game = Game(self.screen, env=self.tap.env(), started=self.tap.open)
        self.addCleanup(self.tap.cleanup)
        self.addCleanup(self.screen.close)
        self.addCleanup(self.game.cleanup)
        # Keys go to the window under the pointer when no window manager runs.
        x, y, w, h = self.game.geometry()
        self.screen.run("xdotool", "mousemove", "--sync", str(x + w // 2), str(y + 200))

    def press_key(self, key):
        """A key pressed and released at once: the game sees one press, in one frame
        (a key still down at the next frame would act again there)."""
        self.screen.run("xdotool", "keydown", "--delay", "0", key, "keyup", "--delay", "0", key)

    def wait_until(self, predicate, timeout):
        return self.game.wait_until(predicate, timeout=timeout, interval=0.05)

    def latest_music_is(self, audible):
        size = self.tap.music_size()
        if size < IN_FLIGHT + BYTES_PER_SECOND:
            return False
        level = peak(self.tap.music_slice(size - BYTES_PER_SECOND // 2, size))
        return level > AUDIBLE if audible else level <= QUIET

    def test_welcome_and_music_sound_and_sigterm_leaves_no_folder(self):
        game, tap = self.game, self.tap

        # The greeting sounds within the first second of the effects' output.
        self.assertTrue(self.wait_until(lambda: tap.effects_size() >= 3 * BYTES_PER_SECOND, timeout=20))
        self.assertGreater(peak(tap.effects_slice(0, BYTES_PER_SECOND)), AUDIBLE, '"welcome" is silent')
        # Then the effects rest: no music leaks into their output.
        self.assertLessEqual(peak(tap.effects_slice(2 * BYTES_PER_SECOND, 3 * BYTES_PER_SECOND)), QUIET)

        # The music plays, in a file of its own, and is not silence.
        self.assertTrue(self.wait_until(lambda: self.latest_music_is(True), timeout=20), "the music is silent")

        # S switches it off and on again.
        self.press_key("s")
        self.assertTrue(self.wait_until(lambda: self.latest_music_is(False), timeout=10), "S does not stop the music")
        self.press_key("s")
        self.assertTrue(self.wait_until(lambda: self.latest_music_is(True), timeout=10), "S does not resume the music")

        # The run's folder holds the music library and the module while the game runs.
        folders = run_folders(game)
        self.assertEqual(len(folders), 1)
        self.assertTrue(folders[0].isdigit())
        self.assertEqual(sorted(os.listdir(os.path.join(game.tmp, folders[0]))), ["bassmod.dll", "sound.xm"])

        # A polite end: the program closes normally, with its outputs, and deletes the folder.
        game.proc.send_signal(signal.SIGTERM)
        try:
            game.proc.wait(20)
        except subprocess.TimeoutExpired:
            self.fail("SIGTERM did not end the program")
        self.assertEqual(game.proc.returncode, 0)
        self.assertTrue(tap.ended.wait(5), "the effects output was not closed")
        self.assertEqual(run_folders(game), [])

    # The ball, seen in the playfield -----------------------------------

    def watch_turns(self, after, count, timeout):
        """Times at which the ball was seen turning off the top or bottom edge or a
        paddle; watches until count turns after the given time were seen."""
        turns = []
        last = None
        heading = [0, 0]  # the last seen sign of the motion along x and along y
        deadline = time.time() + timeout
        while time.time() < deadline and len([t for t in turns if t > after]) < count:
            pic = self.game.shot()
            ball = pic.ball_position() if pic.lit(6, 100) else None
            if ball is None:  # play is frozen: a new rally begins afresh
                last, heading = None, [0, 0]
                continue
            if last is not None:
                near = (last[0] < 160 or last[0] > 540, last[1] < 80 or last[1] > 270)
                for axis in (0, 1):
                    sign = (ball[axis] > last[axis]) - (ball[axis] < last[axis])
                    if sign == 0:
                        continue
                    if heading[axis] == -sign and near[axis]:
                        turns.append(time.time())
                    heading[axis] = sign
            last = ball
        return turns

    def test_bounces_sound_until_the_effects_are_switched_off(self):
        game, tap = self.game, self.tap
        # Let the greeting end, then start a match against the computer.
        self.assertTrue(self.wait_until(lambda: tap.effects_size() >= 2 * BYTES_PER_SECOND, timeout=20))
        self.press_key("1")
        self.assertTrue(self.wait_until(lambda: game.shot().lit(6, 100), timeout=15), "the rally did not start")

        # With the effects on, the ball's bounces and hits are heard.
        start = tap.effects_size()
        self.assertTrue(self.wait_until(lambda: peak(tap.effects_slice(start)) > AUDIBLE, timeout=30),
                        "no bounce was heard")

        # M switches them off: the ball goes on turning, in silence.
        self.press_key("m")
        pressed = time.time()
        silent_from = tap.effects_size() + IN_FLIGHT
        turns = self.watch_turns(pressed + 1.0, 3, timeout=60)
        watched = time.time() - pressed
        time.sleep(1.0)  # what was mixed up to the last look reaches the reader
        heard = tap.effects_slice(silent_from)
        self.assertGreaterEqual(len([t for t in turns if t > pressed + 1.0]), 3, "the ball hardly turned")
        self.assertGreater(len(heard), (watched - 1.0) * BYTES_PER_SECOND / 2, "the effects output stalled")
        self.assertLessEqual(peak(heard), QUIET, "a sound with the effects off")

        # M again: they sound once more.
        self.press_key("m")
        start = tap.effects_size()
        self.assertTrue(self.wait_until(lambda: peak(tap.effects_slice(start)) > AUDIBLE, timeout=30),
                        "the effects stay off")


if __name__ == "__main__":
    unittest.main()
