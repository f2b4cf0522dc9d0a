/*
 * Tests scoring, match end, winner messages, aborts and match start. ScorePoint takes the scorer's
 * Score member, raises it, shows the score, re-serves the ball and arms a freeze. A match ends at
 * 15 or more points with a lead of two. EndMatch names the winner from the controllers and session
 * names: reason 1 gives the left side the win, 2 the right. Starting a match resets state left
 * over from an earlier match.
 */
#include <gtest/gtest.h>

#include "test_game.h"

namespace {

struct TEndCase {
    int left, right;  // before the point
    bool leftScores;
    bool ends;
};

class MatchEnd : public ::testing::TestWithParam<TEndCase> {};

TEST_P(MatchEnd, NeedsFifteenPointsAndALeadOfTwo) {
    const TEndCase c = GetParam();
    TTestGame t;
    t.StartPlaying();
    auto& g = t.Game;
    g.Player1->Score = c.left;
    g.Player2->Score = c.right;
    // The Score member itself is passed, so ScorePoint raises that player's score in place.
    g.ScorePoint(c.leftScores ? g.Player1->Score : g.Player2->Score);
    EXPECT_EQ(g.MatchRunning, !c.ends);
    EXPECT_EQ(g.MatchOver, c.ends);
    if (!c.ends) {
        // The status is both scores joined by two spaces, and the bool adds 0 or 1 to each side.
        EXPECT_EQ(g.StatusText, std::to_string(c.left + c.leftScores) + "  " + std::to_string(c.right + !c.leftScores));
    } else {
        // A finished match resets both scores to 0.
        EXPECT_EQ(g.Player1->Score, 0);
        EXPECT_EQ(g.Player2->Score, 0);
    }
}

// 14:14 plus a point gives 15:14, which has no two-point lead, so play goes on.
INSTANTIATE_TEST_SUITE_P(Scores, MatchEnd,
                         ::testing::Values(TEndCase{14, 13, true, true},    // 15:13
                                           TEndCase{14, 14, true, false},   // 15:14 goes on
                                           TEndCase{15, 14, true, true},    // 16:14
                                           TEndCase{20, 19, true, true},    // 21:19
                                           TEndCase{19, 20, false, true},   // 19:21
                                           TEndCase{14, 14, false, false},  // 14:15
                                           TEndCase{2, 2, true, false}));

// The serve keeps only the sign of BallDX (-4 becomes -1), sets BallDY to 1 and speed to 2,
// centres the ball at (350, 175) and leaves a round pending.
TEST(MatchFlow, APointResetsTheServeAndFreezesWithTheScore) {
    TTestGame t;
    t.StartPlaying();
    auto& g = t.Game;
    g.Player1->Score = 2;
    g.Player2->Score = 2;
    g.BallDX = -4;
    g.BallDY = 3;
    g.BallSpeed = 3;
    g.ScorePoint(g.Player1->Score);
    EXPECT_EQ(g.StatusText, "3  2");
    EXPECT_DOUBLE_EQ(g.BallDX, -1);
    EXPECT_DOUBLE_EQ(g.BallDY, 1);
    EXPECT_EQ(g.BallSpeed, 2);
    EXPECT_TRUE(g.RoundPending);
    EXPECT_DOUBLE_EQ(g.Ball->X, 350);
    EXPECT_DOUBLE_EQ(g.Ball->Y, 175);
}

TEST(MatchFlow, APointWithNoMatchRunningIsIgnored) {
    TTestGame t;
    t.Game.ScorePoint(t.Game.Player1->Score);
    EXPECT_EQ(t.Game.Player1->Score, 0);
    EXPECT_FALSE(t.Game.RoundPending);
}

// The host must send 15:13 to the session even though that point ends the match.
TEST(MatchFlow, TheHostSendsEveryScoreBeforeTheEndTest) {
    TTestGame t;
    auto& g = t.Game;
    g.StartNetworkMatch(true);
    g.Player1->Score = 14;
    g.Player2->Score = 13;
    g.ScorePoint(g.Player1->Score);
    ASSERT_EQ(t.Session.Scores.size(), 1u);
    EXPECT_EQ(t.Session.Scores[0], std::make_pair(15, 13));
    EXPECT_TRUE(g.MatchOver);
}

struct TWinnerCase {
    TController left, right;
    int reason;
    const char* name;
    const char* sound;
};

class Winner : public ::testing::TestWithParam<TWinnerCase> {};

TEST_P(Winner, NamesTheWinnerAndPlaysTheRightSound) {
    const TWinnerCase c = GetParam();
    TTestGame t;
    // The local side is named by Local, and the remote side by the other entry, so a remote player
    // here is Bob.
    t.Session.Local = "Ann";
    t.Session.Entry0 = "Ann";
    t.Session.Entry1 = "Bob";
    auto& g = t.Game;
    g.Player1->Controller = c.left;
    g.Player2->Controller = c.right;
    // Reason 1 is given 15:10 and reason 2 is given 8:15.
    g.Player1->Score = c.reason == 1 ? 15 : 8;
    g.Player2->Score = c.reason == 1 ? 10 : 15;
    g.MatchRunning = true;
    g.EndMatch(c.reason);
    const std::string scores = c.reason == 1 ? " won with 15 to 10" : " won with 8 to 15";
    EXPECT_EQ(g.StatusText, std::string(c.name) + scores);
    EXPECT_EQ(t.Sound.Waves, std::vector<std::string>{c.sound});
    EXPECT_FALSE(g.MatchRunning);
    EXPECT_TRUE(g.MatchOver);
    EXPECT_TRUE(g.RoundPending);
}

// "lose" plays only when the computer or the remote player beats the local one, and two local
// players always hear "won".
INSTANTIATE_TEST_SUITE_P(Kinds, Winner,
                         ::testing::Values(TWinnerCase{ctLocal, ctComputer, 1, "You", "won"},
                                           TWinnerCase{ctLocal, ctComputer, 2, "Computer", "lose"},
                                           TWinnerCase{ctLocal, ctLocal, 1, "Player 1", "won"},
                                           TWinnerCase{ctLocal, ctLocal, 2, "Player 2", "won"},
                                           TWinnerCase{ctLocal, ctRemote, 1, "Ann", "won"},
                                           TWinnerCase{ctLocal, ctRemote, 2, "Bob", "lose"},
                                           TWinnerCase{ctRemote, ctLocal, 1, "Bob", "lose"},
                                           TWinnerCase{ctRemote, ctLocal, 2, "Ann", "won"}));

TEST(MatchFlow, AbortShowsItsTextAndAlwaysPlaysLose) {
    TTestGame t;
    t.StartPlaying();
    t.Game.Player1->Score = 9;
    // A local abort touches the session in neither way.
    t.Game.do_abort();
    EXPECT_EQ(t.Game.StatusText, "Aborted by User");
    EXPECT_EQ(t.Sound.Waves, std::vector<std::string>{"lose"});
    EXPECT_FALSE(t.Game.MatchRunning);
    EXPECT_EQ(t.Session.Aborts + t.Session.Clears, 0);
}

// A client's abort reports an abort to the session, while a host's abort clears the session.
TEST(MatchFlow, AbortByRoleTellsTheSession) {
    TTestGame client;
    client.Game.StartNetworkMatch(false);
    client.Game.do_abort();
    EXPECT_EQ(client.Session.Aborts, 1);
    EXPECT_EQ(client.Session.Clears, 0);

    TTestGame host;
    host.Game.StartNetworkMatch(true);
    host.Game.do_abort();
    EXPECT_EQ(host.Session.Aborts, 0);
    EXPECT_EQ(host.Session.Clears, 1);
}

TEST(MatchFlow, StartingAMatchSetsControllersCaptionAndServe) {
    struct {
        bool network, flag;
        TController left, right;
        const char* caption;
    } cases[] = {{false, false, ctLocal, ctComputer, "Zelto for Marvix 6"},
                 {false, true, ctLocal, ctLocal, "Zelto for Marvix 6"},
                 {true, true, ctLocal, ctRemote, "Zelto for Marvix 6 HOST"},
                 {true, false, ctRemote, ctLocal, "Zelto for Marvix 6 CLIENT"}};
    for (const auto& c : cases) {
        TTestGame t;
        auto& g = t.Game;
        // Stale score, direction, waiting and match-over state is planted so the start must reset
        // all but BallDX.
        g.Player1->Score = 4;
        g.BallDX = -3;
        g.WaitingForPeer = true;
        g.MatchOver = true;
        c.network ? g.StartNetworkMatch(c.flag) : g.StartLocalMatch(c.flag);
        EXPECT_EQ(g.Player1->Controller, c.left);
        EXPECT_EQ(g.Player2->Controller, c.right);
        EXPECT_EQ(t.Shell.Caption, c.caption);
        EXPECT_EQ(g.StatusText, "Get Ready...");
        EXPECT_EQ(g.Player1->Score, 0);
        // A start places the ball at (345, 169), unlike the (350, 175) used after a point.
        EXPECT_DOUBLE_EQ(g.Ball->X, 345);
        EXPECT_DOUBLE_EQ(g.Ball->Y, 169);
        EXPECT_DOUBLE_EQ(g.BallDX, -3) << "the serve keeps the last rally's direction";
        EXPECT_TRUE(g.RoundPending && g.MatchRunning && !g.MatchOver && !g.WaitingForPeer);
        // Each start requests focus from the shell exactly once.
        EXPECT_EQ(t.Shell.Focused, 1);
    }
}

}  // namespace
