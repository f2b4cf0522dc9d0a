"""A player starts the game, starts a match against the computer and plays."""

import time
import unittest

from harness import Game, Screen


def is_orange(rgb):
    r, g, b = rgb
    return r > 150 and 40 < g < 220 and b < 100


class LocalMatch(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.screen = Screen()
        cls.game = Game(cls.screen)

    @classmethod
    def tearDownClass(cls):
        cls.game.cleanup()
        cls.screen.close()

    def test_a_match_against_the_computer(self):
        game = self.game
        # Before any match the title shows in the bitmap font: 18 characters, from x 165, y 164.
        self.assertTrue(game.wait_until(lambda: game.shot().count_lit(165, 164, 187, 186) > 30))
        pic = game.shot()
        self.assertTrue(any(is_orange(pic.surface_rgb(x, y)) for x in range(165, 187) for y in range(164, 186)))
        self.assertEqual(pic.count_lit(5, 150, 695, 163), 0)

        game.key("1")
        def get_ready_shows():
            pic = game.shot()  # the title also covers x 165..233; "GET READY..." does not
            return pic.count_lit(234, 164, 256, 186) > 30 and pic.count_lit(165, 164, 234, 186) == 0
        self.assertTrue(game.wait_until(get_ready_shows, timeout=3))
        started = time.time()
        pic = game.shot()
        # "GET READY...": glyphs from x 234 to 497; nothing outside that run.
        self.assertGreater(pic.count_lit(234, 164, 498, 186), 300)
        self.assertEqual(pic.count_lit(200, 160, 234, 190), 0)
        self.assertEqual(pic.count_lit(498, 160, 560, 190), 0)

        # About five seconds later the playfield shows.
        self.assertTrue(game.wait_until(lambda: game.shot().lit(6, 100), timeout=8))
        self.assertGreater(time.time() - started, 4.0)
        pic = game.shot()
        self.assertTrue(pic.lit(8, 100) and pic.lit(100, 12) and pic.lit(349, 60), "frame and centre line")
        self.assertFalse(pic.lit(20, 100))
        self.assertIsNotNone(pic.paddle_top(56), "left paddle")
        self.assertIsNotNone(pic.paddle_top(643), "right paddle")
        self.assertIsNotNone(pic.ball_position(), "ball")

        # Holding Up moves the left paddle up.
        before = game.shot().paddle_top(56)
        game.key_down("Up")
        time.sleep(0.4)
        game.key_up("Up")
        after = game.shot().paddle_top(56)
        self.assertLess(after, before - 20)

        # Keypad 2 (keycode 88, whatever Num Lock says) moves it down again.
        game.key_down("88")
        time.sleep(0.3)
        game.key_up("88")
        self.assertGreater(game.shot().paddle_top(56), after + 20)

        # The computer's paddle follows the ball.
        distances = []
        for _ in range(6):
            pic = game.shot()
            ball, top = pic.ball_position(), pic.paddle_top(643)
            if ball and top is not None:
                distances.append(abs((top + 52) - ball[1]))
            time.sleep(0.25)
        self.assertTrue(distances)
        self.assertLess(min(distances), 60)


if __name__ == "__main__":
    unittest.main()
