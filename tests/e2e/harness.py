"""Drives the real game under a private Xvfb as a player would: keys and
pointer through xdotool, pixels read from screenshots of the window."""

import os
import shutil
import signal
import subprocess
import tempfile
import time

GAME = os.environ.get("ZELTO_EXE", "")
VIEW_LEFT, VIEW_TOP = 81, 106       # the view's place in the main window
SURFACE_SHOWN_LEFT, SURFACE_SHOWN_TOP = 5, 6  # surface pixel at the view's corner


def surface_to_window(x, y):
    return x - SURFACE_SHOWN_LEFT + VIEW_LEFT, y - SURFACE_SHOWN_TOP + VIEW_TOP


class Screen:
    """A private X server, optionally with a window manager and a compositor."""

    def __init__(self, window_manager=False, compositor=False, size="1024x768"):
        self.procs = []
        self.logs = []
        self.display = self._start_server(size)
        self.env = dict(os.environ, DISPLAY=self.display)
        self._wait_for_server()
        try:
            if window_manager:
                self._start_window_manager()
            if compositor:
                self._start(["xcompmgr"])
                time.sleep(0.3)
        except Exception:
            self.close()
            raise

    def _start_server(self, size):
        # The server picks a free display number itself, so tests running in
        # parallel never race for the same one. -noreset: by default the server
        # resets when its last client leaves (the readiness probe), and a client
        # connecting during that reset is dropped.
        read_end, write_end = os.pipe()
        self.procs.append(subprocess.Popen(
            ["Xvfb", "-displayfd", str(write_end), "-screen", "0", size + "x24", "-nolisten", "tcp", "-noreset"],
            pass_fds=(write_end,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL))
        os.close(write_end)
        with os.fdopen(read_end) as f:
            number = f.readline().strip()
        if not number:
            raise RuntimeError("Xvfb did not start")
        return ":" + number

    def _start(self, argv, log_name=None):
        """Starts a client of this server; with a log name its output is kept
        in a file, so a failure can say what the client said."""
        output = subprocess.DEVNULL
        if log_name:
            output = tempfile.NamedTemporaryFile(prefix="zelto-e2e-%s-" % log_name, suffix=".log", delete=False)
            self.logs.append(output.name)
        self.procs.append(subprocess.Popen(argv, env=self.env, stdout=output, stderr=subprocess.STDOUT))
        if log_name:
            output.close()

    def _wait_for_server(self):
        for _ in range(100):
            if subprocess.run(["xdpyinfo"], env=self.env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL).returncode == 0:
                return
            time.sleep(0.05)
        raise RuntimeError("Xvfb did not start")

    def _start_window_manager(self, attempts=3):
        # A window mapped before the manager runs gets placed again later, so
        # wait until it owns the screen. A manager that ends while starting on
        # a busy, freshly booted machine is started again; what it said is
        # kept for the error if it never comes up.
        said = []
        for _ in range(attempts):
            self._start(["openbox"], log_name="openbox")
            manager = self.procs[-1]
            deadline = time.time() + 30.0
            while time.time() < deadline and manager.poll() is None:
                out = self.run("xprop", "-root", "_NET_SUPPORTING_WM_CHECK", check=False)
                if "window id" in out:
                    time.sleep(0.3)
                    return
                time.sleep(0.1)
            if manager.poll() is None:
                raise RuntimeError("the window manager did not start")
            with open(self.logs[-1]) as f:
                said.append("status %s: %s" % (manager.returncode, f.read()[-1000:]))
        raise RuntimeError("the window manager ended each time:\n" + "\n".join(said))

    def run(self, *argv, check=True):
        return subprocess.run(list(argv), env=self.env, check=check, capture_output=True, text=True).stdout

    def close(self):
        for p in reversed(self.procs):
            p.terminate()
            try:
                p.wait(5)
            except subprocess.TimeoutExpired:
                p.kill()
                p.wait()
        self.procs = []
        for name in self.logs:
            os.unlink(name)
        self.logs = []


class Game:
    """One running game process on a Screen."""

    def __init__(self, screen, args=(), env=None, title="Zelto for Marvix 6", started=None):
        self.screen = screen
        self.tmp = tempfile.mkdtemp(prefix="zelto-e2e-")
        environment = dict(screen.env, TMPDIR=self.tmp, ZELTO_NO_MESSAGE_BOXES="1")
        environment.setdefault("SDL_AUDIODRIVER", "dummy")
        environment.update(env or {})
        self.log = open(os.path.join(self.tmp, "game.log"), "w")
        self.proc = subprocess.Popen([GAME, *args], env=environment, stdout=self.log, stderr=subprocess.STDOUT)
        if started is not None:
            started(self)  # the process runs; its window may not exist yet
        self.window = self.find_window("^" + title + "$")

    def find_window(self, name_pattern, timeout=15):
        """A visible window of this game whose name matches the pattern."""
        deadline = time.time() + timeout
        while time.time() < deadline:
            out = self.screen.run("xdotool", "search", "--all", "--onlyvisible", "--pid", str(self.proc.pid),
                                  "--name", name_pattern, check=False).split()
            if out:
                return out[0]
            if self.proc.poll() is not None:
                raise RuntimeError("the game has ended with status %s" % self.proc.returncode)
            time.sleep(0.1)
        self.log.flush()
        with open(self.log.name) as f:
            log = f.read()[-2000:]
        raise RuntimeError("no window named %r appeared; the game's output:\n%s" % (name_pattern, log))

    def activate(self, window=None):
        self.screen.run("xdotool", "windowactivate", "--sync", window or self.window, check=False)
        time.sleep(0.2)

    def click(self, window, x, y):
        """A left click at window-relative (x, y)."""
        self.screen.run("xdotool", "mousemove", "--window", window, str(x), str(y))
        time.sleep(0.1)
        self.screen.run("xdotool", "click", "1")

    def type(self, text):
        self.screen.run("xdotool", "type", "--delay", "30", text)

    def geometry(self):
        out = self.screen.run("xdotool", "getwindowgeometry", "--shell", self.window)
        values = dict(line.split("=") for line in out.split())
        return int(values["X"]), int(values["Y"]), int(values["WIDTH"]), int(values["HEIGHT"])

    def shot(self):
        """The window's pixels as a Picture."""
        path = os.path.join(self.tmp, "shot.rgb")
        self.screen.run("import", "-silent", "-window", self.window, "-depth", "8", "rgb:" + path)
        _, _, w, h = self.geometry()
        with open(path, "rb") as f:
            return Picture(w, h, f.read())

    def key(self, *keys):
        self.screen.run("xdotool", "key", *keys)

    def key_down(self, key):
        self.screen.run("xdotool", "keydown", key)

    def key_up(self, key):
        self.screen.run("xdotool", "keyup", key)

    def wait_until(self, predicate, timeout=10.0, interval=0.1):
        deadline = time.time() + timeout
        while time.time() < deadline:
            if predicate():
                return True
            time.sleep(interval)
        return False

    def stop(self):
        if self.proc.poll() is None:
            self.proc.send_signal(signal.SIGTERM)
            try:
                self.proc.wait(10)
            except subprocess.TimeoutExpired:
                self.proc.kill()
                self.proc.wait()
        self.log.close()

    def cleanup(self):
        self.stop()
        shutil.rmtree(self.tmp, ignore_errors=True)


class Picture:
    def __init__(self, width, height, data):
        self.width, self.height, self.data = width, height, data

    def rgb(self, x, y):
        i = (y * self.width + x) * 3
        return tuple(self.data[i:i + 3])

    def surface_rgb(self, x, y):
        return self.rgb(*surface_to_window(x, y))

    def lit(self, x, y):
        return sum(self.surface_rgb(x, y)) > 60

    def count_lit(self, x0, y0, x1, y1):
        """Lit surface pixels in the rectangle, right and bottom exclusive."""
        return sum(self.lit(x, y) for y in range(y0, y1) for x in range(x0, x1))

    def paddle_top(self, column):
        """The top row of the paddle standing in a surface column, or None."""
        for y in range(15, 336):
            if self.lit(column, y) and self.lit(column, y + 20) and self.lit(column, y + 60):
                return y
        return None

    def ball_position(self):
        """The ball: the only lit thing between the paddles away from the centre line."""
        for y in range(15, 336, 2):
            for x in range(70, 630, 2):
                if 336 <= x <= 362:
                    continue
                if self.lit(x, y):
                    return x, y
        return None
