/*
 * Drives whole frames through TTestGame::Tick and checks the picture, status text, freeze
 * deadline, hotkeys and network sends. Glyph checks read pixels of t.Display.Last whose values 1
 * to 80 encode a font cell plus one; other checks compare pixels with the StandIn colours. Status
 * text is centred as if each character took 23 pixels, and the first glyph starts 22 pixels after
 * that origin, with later glyphs 22 apart. For 12 characters that gives (700 - 276) / 2 + 22 =
 * 234.
 */
#include <gtest/gtest.h>

#include "test_game.h"

namespace {

// Which stand-in font cell (or 0 for none) covers surface pixel (x, y).
int CellAt(const TPicture& frame, int x, int y) {
    // Pixel values 1 to 80 map to cells 0 to 79, and any other value maps to -1, so 'Z' - 'A' = 25
    // means the pixel holds 26.
    const std::uint32_t p = frame.At(x, y);
    return p >= 1 && p <= 80 ? static_cast<int>(p) - 1 : -1;
}

// With no match, ticks of 100 ms move the deadline along with the clock, always 5000 ahead, so the
// title freeze never lifts.
TEST(FrameTick, BeforeAnyMatchShowsTheTitleAndKeepsTheDeadlineAhead) {
    TTestGame t;
    for (int i = 0; i < 3; ++i) {
        t.Tick(100);
        EXPECT_EQ(t.Game.ResumeTick, t.Clock.Now + 5000);
    }
    // "ZELTO FOR MARVIX 6": 18 characters, x = (700 - 414) / 2 = 143, first glyph at 165.
    EXPECT_EQ(CellAt(t.Display.Last, 165, 164), 'Z' - 'A');
    // The last glyph, '6', lies at 165 + 22 * 17. Digits use cell 31 plus the digit, and y 185 is
    // still inside the glyph.
    EXPECT_EQ(CellAt(t.Display.Last, 165 + 22 * 17, 185), 31 + 6);
    EXPECT_EQ(t.Display.Last.At(50, 150), 0u) << "a frozen tick shows no sprites";
}

TEST(FrameTick, AMatchShowsGetReadyForFiveSecondsThenPlays) {
    TTestGame t;
    // Holding Digit1 for one tick and then releasing it starts a match.
    t.Input.Hold(Key::Digit1);
    t.Tick();
    t.Input.Hold(Key::Digit1, false);
    EXPECT_EQ(t.Game.StatusText, "Get Ready...");
    const std::int64_t deadline = t.Game.ResumeTick;
    EXPECT_EQ(deadline, t.Clock.Now + 5000);
    // "GET READY...": glyphs from x 234 to 497, y 164 to 185.
    const char* text = "GET READY...";
    for (int i = 0; i < 12; ++i) {
        const char ch = text[i];
        // A space maps to cell 26, '.' to cell 41, and letters to cells 0 to 25.
        const int cell = ch == ' ' ? 26 : ch == '.' ? 41 : ch - 'A';
        // Each glyph covers x from 234 + 22 * i to 21 pixels further and y from 164 to 185, and
        // both opposite corners are checked.
        EXPECT_EQ(CellAt(t.Display.Last, 234 + 22 * i, 164), cell) << i;
        EXPECT_EQ(CellAt(t.Display.Last, 234 + 22 * i + 21, 185), cell) << i;
    }
    // Just outside the text on each side there is no glyph. The last glyph ends at 234 + 22 * 11 +
    // 21 = 497.
    EXPECT_EQ(CellAt(t.Display.Last, 233, 170), -1);
    EXPECT_EQ(CellAt(t.Display.Last, 498, 170), -1);

    const double ballX = t.Game.Ball->X;
    // Ticks until one 16 ms step short of the deadline, during which the ball must stay put and
    // the deadline must not move.
    while (t.Clock.Now + 16 < deadline) {
        t.Tick();
        EXPECT_DOUBLE_EQ(t.Game.Ball->X, ballX);
        EXPECT_EQ(t.Game.ResumeTick, deadline) << "the freeze is armed once";
    }
    // Two further ticks carry the clock past the deadline, after which the ball has moved.
    t.Tick();
    t.Tick();
    EXPECT_GT(t.Game.Ball->X, ballX);
    // Once play runs, the sprites show: background at (100, 20) and the paddles at x 55 and 643.
    EXPECT_EQ(t.Display.Last.At(100, 20), StandIn::Background);
    EXPECT_EQ(t.Display.Last.At(55, 150), StandIn::LeftPaddle);
    EXPECT_EQ(t.Display.Last.At(643, 150), StandIn::RightPaddle);
}

TEST(FrameTick, TheBallIsDrawnOverAPaddle) {
    TTestGame t;
    t.StartPlaying();
    t.Game.Ball->X = 55;
    t.Game.Ball->Y = 150;
    t.Game.BallDX = t.Game.BallDY = 0;
    t.Tick();
    // Pixel (60, 155) lies inside both the left paddle and the ball, and must show the ball.
    EXPECT_EQ(t.Display.Last.At(60, 155), StandIn::Ball);
}

TEST(FrameTick, EachHotkeyRunsOncePerPress) {
    TTestGame t;
    t.StartPlaying();
    // Each case pairs a key with the counter it should raise, through a pointer to a member of the
    // sound or the shell recorder. Exactly one of the two pointers is set.
    const struct {
        int key;
        int TRecordingSound::*soundCounter;
        int TRecordingShell::*shellCounter;
    } cases[] = {{Key::M, &TRecordingSound::EffectSwitches, nullptr},
                 {Key::S, &TRecordingSound::MusicToggles, nullptr},
                 {Key::N, nullptr, &TRecordingShell::NewGames}};
    for (const auto& c : cases) {
        // Holds the key for five ticks, releases it, then presses it for one tick. That is two
        // presses, so the count is 2 only if the action fires on the press and not on every held
        // tick.
        t.Input.Hold(c.key);
        for (int i = 0; i < 5; ++i) t.Tick();
        t.Input.Hold(c.key, false);
        t.Tick();
        t.Input.Hold(c.key);
        t.Tick();
        t.Input.Hold(c.key, false);
        const int count = c.soundCounter ? t.Sound.*c.soundCounter : t.Shell.*c.shellCounter;
        EXPECT_EQ(count, 2) << "key " << c.key;
    }
    EXPECT_TRUE(t.Sound.On) << "two presses of M leave the effects as they were";

    // Escape held for ten ticks aborts once, so exactly one "lose" wave is recorded.
    t.Input.Hold(Key::Escape);
    for (int i = 0; i < 10; ++i) t.Tick();
    EXPECT_EQ(t.Sound.Waves, std::vector<std::string>{"lose"});
}

TEST(FrameTick, JoystickButtonsAreHotkeysToo) {
    TTestGame t;
    t.Input.Stick.Present = true;
    // Bit n of Buttons is button n + 1.
    t.Input.Stick.Buttons = 1u << 2;  // button 3: two players
    t.Tick();
    EXPECT_EQ(t.Game.Player2->Controller, ctLocal);
    EXPECT_TRUE(t.Game.MatchRunning);
}

TEST(FrameTick, DoesNothingWithoutADrawingSurface) {
    TTestGame t;
    // Without a ready surface a tick does nothing: nothing is presented and the held Digit1 starts
    // no match.
    t.Display.IsReady = false;
    t.Input.Hold(Key::Digit1);
    t.Tick();
    EXPECT_EQ(t.Display.Presents, 0);
    EXPECT_FALSE(t.Game.MatchRunning);
}

TEST(FrameTick, OnlyLiveNetworkTicksSendTheirState) {
    TTestGame t;
    // Hosting starts in the Get Ready freeze, so the first tick sends nothing. After Unfreeze each
    // tick sends one step, until WaitingForPeer stops the sends.
    t.Game.StartNetworkMatch(true);
    t.Tick();
    EXPECT_EQ(t.Session.Steps, 0);
    t.Unfreeze();
    t.Tick();
    t.Tick();
    EXPECT_EQ(t.Session.Steps, 2);
    t.Game.WaitingForPeer = true;
    t.Tick();
    EXPECT_EQ(t.Session.Steps, 2);
}

struct TPlacementCase {
    int length;
    int firstGlyphX;
};

class StatusPlacement : public ::testing::TestWithParam<TPlacementCase> {};

TEST_P(StatusPlacement, CountsTwentyThreePixelsPerCharacter) {
    TTestGame t;
    // Alternating letters, so the glyph boundaries show in the pixels.
    t.Game.StatusText.clear();
    // Builds "ABAB..." of the given length, so cell 0 is followed by cell 1.
    for (int i = 0; i < GetParam().length; ++i) t.Game.StatusText += i % 2 ? 'B' : 'A';
    t.Tick();
    const int x = GetParam().firstGlyphX;
    // x + 21 is the last column of the first 'A' and x + 22 the first column of the 'B'.
    EXPECT_EQ(CellAt(t.Display.Last, x + 22, 170), 1);
    EXPECT_EQ(CellAt(t.Display.Last, x + 21, 170), 0);
    // When the text starts left of the surface there is no pixel at x - 1 to check.
    if (x >= 1) {
        EXPECT_EQ(CellAt(t.Display.Last, x - 1, 170), -1);
    }
}

// The layout rounds toward zero: 31 characters give (700 - 713) / 2 = -6 and 16, and 33 characters
// give -29 and -7.
INSTANTIATE_TEST_SUITE_P(Lengths, StatusPlacement,
                         ::testing::Values(TPlacementCase{12, 234}, TPlacementCase{4, 326}, TPlacementCase{30, 27},
                                           TPlacementCase{31, 16}, TPlacementCase{33, -7}));

}  // namespace
