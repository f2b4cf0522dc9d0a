/*
 * Runs TNetworkMatch end to end over two real TDXPlay sessions inside one process. Each
 * TNetworkSide wires together a game, a session, a messenger, a fake UI and a match. TFakeUi
 * records message boxes, tick texts and sleeps, and runs a test script on each pass of the wait
 * loop. Because RunNetworkBranch blocks in that loop, PlayHostAndClient starts the client's branch
 * from inside the host's first pass, so the client joins while the host is waiting. Later tests
 * move messages with PollUntil and check scores, aborts, lost peers and the wait's other exits.
 */
#include "net/network_match.h"

#include <gtest/gtest.h>

#include <functional>

#include "session_harness.h"
#include "test_game.h"

namespace {

// The user interface of one side: boxes and ticks are recorded, and every
// pass of the wait runs the test's script.
class TFakeUi : public INetworkUi {
public:
    explicit TFakeUi(TGame& game) : Game(game) {}
    void ShowMessage(const std::string& text) override { Boxes.push_back(text); }
    // Records the status at each tick, with a marker added while the game waits for its peer.
    void DirectTick() override { TickTexts.push_back(Game.StatusText + (Game.WaitingForPeer ? " (waiting)" : "")); }
    // The pass is counted before the script runs, so the script sees 1 on the first pass.
    void ProcessMessages() override {
        ++Passes;
        if (OnPass) OnPass();
    }
    bool Terminated() const override { return Quit; }
    void Sleep(int ms) override { Sleeps.push_back(ms); }

    TGame& Game;
    std::function<void()> OnPass;
    std::vector<std::string> Boxes;
    std::vector<std::string> TickTexts;
    std::vector<int> Sleeps;
    int Passes = 0;
    bool Quit = false;
};

// One computer: the game, its session, its messenger and the network match.
struct TNetworkSide {
    TNetworkSide() {
        T.Game.Session = &Messenger;
        // The new-game dialog chose the network opponent.
        T.Game.Player2->Controller = ctRemote;
        // MatchOver starts false, because the wait also ends once the match is over.
        T.Game.MatchOver = false;
    }
    TTestGame T;
    TDXPlay Session;
    // Messenger and Match are declared after the members they use, so they are built from a game
    // and session that already exist.
    TGameMessenger Messenger{T.Game, Session, '.'};
    TFakeUi Ui{T.Game};
    TNetworkMatch Match{T.Game, Session, Messenger, Ui};
};

TScriptedWizard CreatingWizard(const std::string& player) {
    return TScriptedWizard([player](TDXPlay& s) {
        // Port 0 is passed here; the joiner reads the port actually in use through host.Port().
        s.CreateSession("Friday", player, 0);
        return true;
    });
}

TScriptedWizard JoiningWizard(TDXPlay& host, const std::string& player) {
    return TScriptedWizard([&host, player](TDXPlay& s) {
        s.BeginJoin("127.0.0.1", host.Port(), player);
        // Both sessions are polled, since the host must answer before the join can leave
        // Connecting. The wizard reports success only when the state is Joined.
        PollUntil({&s, &host}, [&] { return s.JoinState() != TDXPlay::TJoinState::Connecting; });
        return s.JoinState() == TDXPlay::TJoinState::Joined;
    });
}

class NetworkMatchTest : public testing::Test {
protected:
    // The host waits; on its first pass of the wait the client runs its own
    // branch and joins.
    void PlayHostAndClient() {
        TScriptedWizard hostWizard = CreatingWizard("Ann");
        TScriptedWizard clientWizard = JoiningWizard(Host.Session, "Bob");
        // The client's branch starts only on pass 1, so it runs once; after that, host passes just
        // poll the host session.
        Host.Ui.OnPass = [&] {
            Host.Session.Poll();
            if (Host.Ui.Passes == 1) ClientStarted = Client.Match.RunNetworkBranch(clientWizard);
        };
        Client.Ui.OnPass = [&] { Client.Session.Poll(); };
        // Returns only when the host's wait ends, and by then the client branch has already run
        // inside that wait.
        HostStarted = Host.Match.RunNetworkBranch(hostWizard);
    }

    TNetworkSide Host;
    TNetworkSide Client;
    bool HostStarted = false;
    bool ClientStarted = false;
};

// The host ticks once, shows its own name and then the peer's name in boxes, and its first sleep
// is 10.
TEST_F(NetworkMatchTest, HostWaitsWithItsTextAndStartsWhenTheClientEnters) {
    PlayHostAndClient();
    ASSERT_TRUE(HostStarted);
    EXPECT_EQ(Host.Ui.TickTexts, std::vector<std::string>{"Waiting for Player to join... (waiting)"});
    EXPECT_EQ(Host.Ui.Boxes, (std::vector<std::string>{"Ann", "Bob"}));
    EXPECT_EQ(Host.Ui.Sleeps.front(), 10);
    TGame& game = Host.T.Game;
    EXPECT_EQ(game.Player1->Controller, ctLocal);
    EXPECT_EQ(game.Player2->Controller, ctRemote);
    EXPECT_EQ(Host.T.Shell.Caption, "Zelto for Marvix 6 HOST");
    EXPECT_TRUE(game.MatchRunning);
    EXPECT_FALSE(game.WaitingForPeer);
}

// The client's join completed inside its wizard, so one pass starts its match, and it shows only
// its own name.
TEST_F(NetworkMatchTest, ClientConnectsAndStartsAfterOnePass) {
    PlayHostAndClient();
    ASSERT_TRUE(ClientStarted);
    EXPECT_EQ(Client.Ui.TickTexts, std::vector<std::string>{"Connecting... (waiting)"});
    EXPECT_EQ(Client.Ui.Boxes, std::vector<std::string>{"Bob"});
    EXPECT_EQ(Client.Ui.Passes, 1);
    TGame& game = Client.T.Game;
    EXPECT_EQ(game.Player1->Controller, ctRemote);
    EXPECT_EQ(game.Player2->Controller, ctLocal);
    EXPECT_EQ(Client.T.Shell.Caption, "Zelto for Marvix 6 CLIENT");
    EXPECT_TRUE(game.MatchRunning);
}

// The point goes out through the host's messenger; polling both sessions carries it across until
// the client's left score reaches 1.
TEST_F(NetworkMatchTest, AHostPointReachesTheClient) {
    PlayHostAndClient();
    ASSERT_TRUE(HostStarted && ClientStarted);
    Host.T.Game.ScorePoint(Host.T.Game.Player1->Score);
    ASSERT_TRUE(PollUntil({&Host.Session, &Client.Session}, [&] { return Client.T.Game.Player1->Score == 1; }));
    EXPECT_EQ(Client.T.Game.StatusText, "1  0");
}

// The abort empties the host's players list, yet the host's session stays open.
TEST_F(NetworkMatchTest, TheClientsAbortEndsTheHostsMatch) {
    PlayHostAndClient();
    ASSERT_TRUE(HostStarted && ClientStarted);
    Client.T.Game.do_abort();
    ASSERT_TRUE(PollUntil({&Host.Session, &Client.Session}, [&] { return Host.T.Game.MatchOver; }));
    EXPECT_EQ(Host.T.Game.StatusText, "Aborted by User");
    EXPECT_TRUE(Host.Session.Players().empty());
    EXPECT_TRUE(Host.Session.IsOpen());
}

// Closing the client's session mid-match ends the host's match with the lost-connection text.
TEST_F(NetworkMatchTest, APeerLeavingMidMatchShowsConnectionLost) {
    PlayHostAndClient();
    ASSERT_TRUE(HostStarted && ClientStarted);
    Client.Session.CloseSession();
    ASSERT_TRUE(PollUntil({&Host.Session}, [&] { return Host.T.Game.MatchOver; }));
    EXPECT_EQ(Host.T.Game.StatusText, "Connection Lost");
    EXPECT_FALSE(Host.T.Game.MatchRunning);
}

// A peer leaving after EndMatch removes that player but keeps the result text.
TEST_F(NetworkMatchTest, APeerLeavingAfterTheMatchKeepsTheResult) {
    PlayHostAndClient();
    ASSERT_TRUE(HostStarted && ClientStarted);
    Host.T.Game.EndMatch(1);
    const std::string result = Host.T.Game.StatusText;
    Client.Session.CloseSession();
    ASSERT_TRUE(PollUntil({&Host.Session}, [&] { return Host.Session.Players().size() == 1; }));
    EXPECT_EQ(Host.T.Game.StatusText, result);
}

// Once a local match has started, the peer leaving does not disturb it.
TEST_F(NetworkMatchTest, APeerLeavingDuringALaterLocalMatchLeavesItRunning) {
    PlayHostAndClient();
    ASSERT_TRUE(HostStarted && ClientStarted);
    Host.T.Game.StartLocalMatch(false);
    Client.Session.CloseSession();
    ASSERT_TRUE(PollUntil({&Host.Session}, [&] { return Host.Session.Players().size() == 1; }));
    EXPECT_TRUE(Host.T.Game.MatchRunning);
    EXPECT_FALSE(Host.T.Game.MatchOver);
    EXPECT_EQ(Host.T.Game.StatusText, "Get Ready...");
}

// A wizard returning false shows one box and leaves the status, the ticks and the waiting flag as
// they were.
TEST(NetworkBranchTest, CancelShowsOperationAbortedAndChangesNothing) {
    TNetworkSide side;
    side.T.Game.StatusText = "Title";
    TScriptedWizard cancel([](TDXPlay&) { return false; });
    EXPECT_FALSE(side.Match.RunNetworkBranch(cancel));
    EXPECT_EQ(side.Ui.Boxes, std::vector<std::string>{"Operation aborted"});
    EXPECT_EQ(side.T.Game.StatusText, "Title");
    EXPECT_TRUE(side.Ui.TickTexts.empty());
    EXPECT_FALSE(side.T.Game.WaitingForPeer);
}

// The wait also ends when the match is over or the program ends; then no
// match starts and the session is left.
struct TWaitEndCase {
    const char* Name;
    std::function<void(TNetworkSide&)> During;
    const char* StatusText;
};

class WaitEndTest : public testing::TestWithParam<TWaitEndCase> {};

// On pass 3 each case ends the wait from inside it. The branch then returns false and the session
// is closed. The status shows what ended the wait, or still shows the waiting text when the
// program quits.
TEST_P(WaitEndTest, StartsNoMatchAndLeavesTheSession) {
    TNetworkSide host;
    TScriptedWizard wizard = CreatingWizard("Ann");
    host.Ui.OnPass = [&] {
        if (host.Ui.Passes == 3) GetParam().During(host);
    };
    EXPECT_FALSE(host.Match.RunNetworkBranch(wizard));
    EXPECT_EQ(host.Ui.Passes, 3);
    EXPECT_FALSE(host.T.Game.MatchRunning);
    EXPECT_FALSE(host.T.Game.WaitingForPeer);
    EXPECT_EQ(host.T.Game.StatusText, GetParam().StatusText);
    EXPECT_FALSE(host.Session.IsOpen());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, WaitEndTest,
    testing::Values(TWaitEndCase{"Abort", [](TNetworkSide& s) { s.T.Game.do_abort(); }, "Aborted by User"},
                    TWaitEndCase{"SessionLost", [](TNetworkSide& s) { s.Match.DXPlay1SessionLost(); },
                                 "Connection Lost"},
                    TWaitEndCase{"ProgramEnding", [](TNetworkSide& s) { s.Ui.Quit = true; },
                                 "Waiting for Player to join..."}),
    [](const testing::TestParamInfo<TWaitEndCase>& info) { return info.param.Name; });

}  // namespace
