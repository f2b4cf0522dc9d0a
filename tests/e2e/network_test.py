"""Two players on one machine play over 127.0.0.1, each through the game's own
new-game dialog and connection wizard, driven from the keyboard and mouse."""

import os
import random
import signal
import time
import unittest

from harness import Game, Screen

WIZARD = "Network Game$"
NEW_GAME = "^Play with"


def glyph_lit(pic, x, count, index):
    """Lit pixels of the status text's glyph `index` for a text of `count` characters."""
    first = (700 - 23 * count) // 2 + 22
    left = first + 22 * index
    return pic.count_lit(left, 164, left + 22, 186)


def shows_text(pic, count, blanks):
    """A status text of `count` characters whose blank cells are at `blanks`."""
    if not (5 <= (700 - 23 * count) // 2 + 22):
        return False
    for i in range(count):
        lit = glyph_lit(pic, 0, count, i)
        if (i in blanks) != (lit == 0):
            return False
    return True


class NetworkMatch(unittest.TestCase):
    def setUp(self):
        # Each player has a display of their own, as on two computers: a game
        # runs its frames only while one of its windows has the focus.
        # Cleanups run even when a later step of the set-up fails.
        self.screens = []
        for _ in range(2):
            screen = Screen(window_manager=True)
            self.addCleanup(screen.close)
            self.screens.append(screen)
        self.port = str(random.randint(20000, 40000))
        self.games = []

    def tearDown(self):
        for g in self.games:
            g.cleanup()

    def start(self):
        game = Game(self.screens[len(self.games)])
        self.games.append(game)
        return game

    def choose_network(self, game):
        game.activate()
        game.key("n")
        dialog = game.find_window(NEW_GAME)
        time.sleep(0.5)  # let the dialog take its place before typing
        game.activate(dialog)
        game.key("Tab", "space", "Return")  # the second box, "Human (over Network)", then OK
        wizard = game.find_window(WIZARD)
        time.sleep(0.3)
        game.activate(wizard)
        return wizard

    def open_host(self, game):
        # Focus starts on the new/join choice; then come the port, the
        # session name and the player name.
        self.choose_network(game)
        game.key("Tab", "End", "BackSpace", "BackSpace", "BackSpace", "BackSpace", "BackSpace")
        game.type(self.port)
        game.key("Tab")
        game.type("Match")
        game.key("Tab")
        game.type("Hosty")
        game.key("Return")

    def join(self, game):
        self.choose_network(game)
        game.key("Right", "Tab", "Tab", "Tab")
        game.type("127.0.0.1:" + self.port)
        game.key("Tab")
        game.type("Clienta")
        game.key("Return")

    def test_host_and_client_play_and_the_client_aborts(self):
        host = self.start()
        self.open_host(host)
        # "Waiting for Player to join...": 29 characters.
        self.assertTrue(host.wait_until(lambda: shows_text(host.shot(), 29, {7, 11, 18, 21})), "host waits")

        client = self.start()
        self.join(client)
        for g in (host, client):
            self.assertTrue(g.wait_until(lambda g=g: shows_text(g.shot(), 12, {3}), timeout=15), "GET READY...")

        # The client's player parks the right paddle at the top; the host owns
        # the ball, which soon passes below it: the point shows on both sides
        # (a four-character text "a  b").
        self.assertTrue(client.wait_until(lambda: client.shot().lit(8, 100), timeout=10), "the rally starts")
        client.activate()
        client.key_down("Up")
        time.sleep(2)
        client.key_up("Up")
        for g in (client, host):
            self.assertTrue(g.wait_until(lambda g=g: shows_text(g.shot(), 4, {1, 2}), timeout=60), "score shows")

        # The client aborts: the host's match ends with "ABORTED BY USER".
        client.activate()
        client.key("Escape")
        self.assertTrue(host.wait_until(lambda: shows_text(host.shot(), 15, {7, 10}), timeout=10))

    def test_a_vanished_client_ends_the_hosts_match(self):
        host = self.start()
        self.open_host(host)
        self.assertTrue(host.wait_until(lambda: shows_text(host.shot(), 29, {7, 11, 18, 21})))
        client = self.start()
        self.join(client)
        self.assertTrue(host.wait_until(lambda: shows_text(host.shot(), 12, {3}), timeout=15))
        client.proc.send_signal(signal.SIGKILL)
        # "Connection Lost": 15 characters with one blank, at 10.
        self.assertTrue(host.wait_until(lambda: shows_text(host.shot(), 15, {10}), timeout=10))


if __name__ == "__main__":
    unittest.main()
