/*
 * Drives TGameMessenger from both ends of a match over TFakeSession. NetworkSide builds a test
 * game, points the game's Session at the messenger, fills the fake players list with the local
 * player first and starts a network match as host or client. Tests hand the messenger encoded
 * messages as if they came from the peer and then read back what it sent. They cover the host
 * applying the client's paddle, the client applying the host's state and scores, aborts, sender
 * checks, SendStep's send-on-change rule and player names. The separator given to the constructor
 * decides the decimal mark the messenger writes.
 */
#include "net/game_messenger.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "fake_session.h"
#include "net/game_message.h"
#include "test_game.h"

namespace {

// Ids as the fake players lists carry them; StrangerId appears in neither list and serves the
// sender checks.
constexpr TPlayerId HostId = 1;
constexpr TPlayerId ClientId = 2;
constexpr TPlayerId StrangerId = 9;

// One side of a network match with a fake session: the messages it sends are
// kept, and the test hands it what the peer sent.
class NetworkSide {
public:
    // Messenger is declared after T and Session, so both already exist when it is built here. The
    // game's Session and the players list are set before StartNetworkMatch runs.
    NetworkSide(bool host, char separator = '.') : Messenger(T.Game, Session, separator) {
        T.Game.Session = &Messenger;
        Session.Host = host;
        // Each side's list starts with itself: the host sees Ann then Bob, the client sees Bob
        // then Ann, so entry 1 is always the peer.
        Session.List = host ? std::vector<TDXPlayPlayer>{{HostId, "Ann"}, {ClientId, "Bob"}}
                            : std::vector<TDXPlayPlayer>{{ClientId, "Bob"}, {HostId, "Ann"}};
        T.Game.StartNetworkMatch(host);
    }

    // The id of the other side, chosen by whether the fake session is the host.
    TPlayerId PeerId() const { return Session.Host ? ClientId : HostId; }

    // Encodes with the real encoder, so the messenger sees the same bytes a peer would send.
    void Receive(std::uint32_t kind, std::string_view text) { ReceiveFrom(PeerId(), kind, text); }
    void ReceiveFrom(TPlayerId from, std::uint32_t kind, std::string_view text) {
        Messenger.DXPlay1Message(from, EncodeGameMessage(kind, text));
    }
    // Passes the bytes unchanged, for messages built or damaged by hand.
    void ReceiveBytes(const std::vector<std::uint8_t>& data) { Messenger.DXPlay1Message(PeerId(), data); }

    // The sent messages as kind and raw text.
    std::vector<std::pair<std::uint32_t, std::string>> SentMessages() const {
        std::vector<std::pair<std::uint32_t, std::string>> messages;
        for (const auto& bytes : Session.Sent) {
            // Only the low length byte is read here, so the texts in these tests must stay under
            // 256 bytes. The kind comes from byte 0 and the text runs from offset 8 up to the four
            // closing bytes.
            EXPECT_EQ(bytes.size(), 12 + bytes[4]);
            messages.emplace_back(bytes[0], std::string(bytes.begin() + 8, bytes.end() - 4));
        }
        return messages;
    }

    TTestGame T;
    TFakeSession Session;
    TGameMessenger Messenger;
};

using Sent = std::vector<std::pair<std::uint32_t, std::string>>;

struct TClientStateCase {
    const char* Name;
    const char* Text;
    std::optional<double> Paddle, BallX, BallY;  // nothing: left as it was
};

class ClientStateTest : public testing::TestWithParam<TClientStateCase> {};

// Known values are set first, so any field the message fails to apply can be seen still unchanged.
TEST_P(ClientStateTest, AppliesFieldsUntilTheFirstThatFails) {
    NetworkSide client(false);
    TGame& game = client.T.Game;
    game.Player1->Y = 10;
    game.Ball->X = 20;
    game.Ball->Y = 30;
    client.Receive(gmState, GetParam().Text);
    EXPECT_DOUBLE_EQ(game.Player1->Y, GetParam().Paddle.value_or(10));
    EXPECT_DOUBLE_EQ(game.Ball->X, GetParam().BallX.value_or(20));
    EXPECT_DOUBLE_EQ(game.Ball->Y, GetParam().BallY.value_or(30));
}

// Fields go in the order paddle, ball x, ball y, and the first one that fails stops the rest even
// if later ones parse: "111.2;;169" sets the paddle to 111.2 and leaves the ball at 20, 30. Commas
// count as points, blanks around fields are allowed, 1e999 fails, and a fourth field is ignored.
INSTANTIATE_TEST_SUITE_P(
    Cases, ClientStateTest,
    testing::Values(TClientStateCase{"ThreeFields", "111.2;345;169", 111.2, 345, 169},
                    TClientStateCase{"CommaSeparator", "111,2;345,5;169", 111.2, 345.5, 169},
                    TClientStateCase{"TwoFields", "111.2;345", 111.2, 345, std::nullopt},
                    TClientStateCase{"FirstFails", "x;345;169", std::nullopt, std::nullopt, std::nullopt},
                    TClientStateCase{"SecondFails", "111.2;;169", 111.2, std::nullopt, std::nullopt},
                    TClientStateCase{"ThirdFails", "1;2;3e", 1, 2, std::nullopt},
                    TClientStateCase{"SpacesAroundFields", " 1 ; 2 ;\t3 ", 1, 2, 3},
                    TClientStateCase{"Scientific", "5E-5;1.5E2;-4", 5e-5, 150, -4},
                    TClientStateCase{"Overflow", "1e999;2;3", std::nullopt, std::nullopt, std::nullopt},
                    TClientStateCase{"ExtraFieldIgnored", "1;2;3;4", 1, 2, 3}),
    [](const testing::TestParamInfo<TClientStateCase>& info) { return info.param.Name; });

struct TMalformedCase {
    const char* Name;
    std::vector<std::uint8_t> Data;
    std::optional<double> Paddle;  // what Player2.Y ends as on the host
};

// Overwrites only the low length byte, so the stated length can run past the bytes actually
// present.
std::vector<std::uint8_t> WithLength(std::vector<std::uint8_t> message, std::uint8_t length) {
    message[4] = length;
    return message;
}

class HostReceiveTest : public testing::TestWithParam<TMalformedCase> {};

// On the host, Player2 is the client's paddle; a dropped message leaves it at 50.
TEST_P(HostReceiveTest, UsesOnlyTheReceivedBytes) {
    NetworkSide host(true);
    host.T.Game.Player2->Y = 50;
    host.ReceiveBytes(GetParam().Data);
    EXPECT_DOUBLE_EQ(host.T.Game.Player2->Y, GetParam().Paddle.value_or(50));
}

// The host reads a single number. "12;3" is not a number and is dropped whole. A zero byte cuts
// "12\0 3" to 12, and a stated length of 200 over two bytes still gives 77. Score and unknown
// kinds from the client change nothing.
INSTANTIATE_TEST_SUITE_P(
    Cases, HostReceiveTest,
    testing::Values(TMalformedCase{"PaddleMessage", EncodeGameMessage(gmState, "123.5"), 123.5},
                    TMalformedCase{"CommaPaddle", EncodeGameMessage(gmState, "123,5"), 123.5},
                    TMalformedCase{"TooShort", {0, 0, 0, 0, 3, 0, 0}, std::nullopt},
                    TMalformedCase{"LengthZero", EncodeGameMessage(gmState, ""), std::nullopt},
                    TMalformedCase{"LengthBeyondData", WithLength(EncodeGameMessage(gmState, "77"), 200), 77},
                    TMalformedCase{"ZeroByteInside", EncodeGameMessage(gmState, std::string("12\0" "3", 4)), 12},
                    TMalformedCase{"NotANumber", EncodeGameMessage(gmState, "12;3"), std::nullopt},
                    TMalformedCase{"ScoreKindIgnored", EncodeGameMessage(gmScore, "99"), std::nullopt},
                    TMalformedCase{"UnknownKindIgnored", EncodeGameMessage(5, "99"), std::nullopt}),
    [](const testing::TestParamInfo<TMalformedCase>& info) { return info.param.Name; });

// A client abort ends the host's match with the abort text and clears the players list, and no
// reply is sent.
TEST(HostReceiveTest, ClientAbortEndsTheMatchAndAnswersNothing) {
    NetworkSide host(true);
    host.Receive(gmAbort, "anything");
    EXPECT_EQ(host.T.Game.StatusText, "Aborted by User");
    EXPECT_TRUE(host.T.Game.MatchOver);
    EXPECT_FALSE(host.T.Game.MatchRunning);
    EXPECT_TRUE(host.Session.List.empty());
    EXPECT_TRUE(host.Session.Sent.empty());
}

// Once the host's own do_abort has emptied the players list, no sender matches entry 1, so both
// the later state message and the later abort are dropped.
TEST(HostReceiveTest, DropsTheClientOnceItsAbortEmptiedThePlayers) {
    NetworkSide host(true);
    host.T.Game.do_abort();
    host.T.Game.Player2->Y = 50;
    host.Receive(gmState, "200");
    host.Receive(gmAbort, "1");
    EXPECT_DOUBLE_EQ(host.T.Game.Player2->Y, 50);
    EXPECT_EQ(host.T.Sound.Waves.size(), 1u) << "a second abort would end the match again";
}

// Only the sender in entry 1 is accepted, so both the stranger and the host's own id are ignored.
TEST(HostReceiveTest, DropsMessagesFromAPlayerNotInEntryOne) {
    NetworkSide host(true);
    host.T.Game.Player2->Y = 50;
    host.ReceiveFrom(StrangerId, gmState, "200");
    host.ReceiveFrom(HostId, gmState, "201");
    host.ReceiveFrom(StrangerId, gmAbort, "1");
    EXPECT_DOUBLE_EQ(host.T.Game.Player2->Y, 50);
    EXPECT_TRUE(host.T.Game.MatchRunning);
}

// The client accepts only its entry 1, the host; a stranger's state and score leave the paddle and
// the score alone.
TEST(ClientReceiveTest, DropsMessagesFromAnyoneButTheHost) {
    NetworkSide client(false);
    client.T.Game.Player1->Y = 10;
    client.ReceiveFrom(StrangerId, gmState, "99;1;1");
    client.ReceiveFrom(StrangerId, gmScore, "1;0");
    EXPECT_DOUBLE_EQ(client.T.Game.Player1->Y, 10);
    EXPECT_EQ(client.T.Game.Player1->Score, 0);
}

// On the client, abort and kind 3 change nothing, and the match keeps running.
TEST(ClientReceiveTest, IgnoresAbortAndUnknownKinds) {
    NetworkSide client(false);
    client.Receive(gmAbort, "1");
    client.Receive(3, "1;1");
    EXPECT_TRUE(client.T.Game.MatchRunning);
    EXPECT_EQ(client.T.Game.Player1->Score, 0);
}

struct TScoreCase {
    const char* Name;
    int Left, Right;  // the client's score before
    const char* Text;
    int NewLeft, NewRight;
};

class ClientScoreTest : public testing::TestWithParam<TScoreCase> {};

// Each score rises by at most one point, and only when the host's value is ahead of it: 0:0 with
// "9;9" becomes 1:1.
TEST_P(ClientScoreTest, CatchesUpOnePointPerSide) {
    NetworkSide client(false);
    TGame& game = client.T.Game;
    game.Player1->Score = GetParam().Left;
    game.Player2->Score = GetParam().Right;
    client.Receive(gmScore, GetParam().Text);
    EXPECT_EQ(game.Player1->Score, GetParam().NewLeft);
    EXPECT_EQ(game.Player2->Score, GetParam().NewRight);
}

// The two fields are applied in order and the first bad one stops the rest, so "1;x" still raises
// the left score while "x;4" raises neither. 2147483648 is beyond int32 and fails. A host value
// that is not ahead, as 2 against 4, leaves the score as it was.
INSTANTIATE_TEST_SUITE_P(Cases, ClientScoreTest,
                         testing::Values(TScoreCase{"LeftAhead", 3, 3, "5;3", 4, 3},
                                         TScoreCase{"RightPoint", 3, 3, "3;4", 3, 4},
                                         TScoreCase{"BothBehind", 0, 0, "9;9", 1, 1},
                                         TScoreCase{"FirstFieldBad", 0, 0, "x;4", 0, 0},
                                         TScoreCase{"SecondFieldBad", 0, 0, "1;x", 1, 0},
                                         TScoreCase{"OneField", 0, 0, "1", 1, 0},
                                         TScoreCase{"NotAhead", 4, 4, "4;2", 4, 4},
                                         TScoreCase{"TooLarge", 0, 0, "2147483648;1", 0, 0}),
                         [](const testing::TestParamInfo<TScoreCase>& info) { return info.param.Name; });

// A point on the client starts its own pause: the round is pending, the status shows the two
// scores separated by two spaces, and the ball is placed at 350, 175.
TEST(ClientScoreTest, PointStartsTheClientsOwnPause) {
    NetworkSide client(false);
    TGame& game = client.T.Game;
    game.Player1->Score = 3;
    game.Player2->Score = 3;
    game.RoundPending = false;
    client.Receive(gmScore, "5;3");
    EXPECT_TRUE(game.RoundPending);
    EXPECT_EQ(game.StatusText, "4  3");
    EXPECT_DOUBLE_EQ(game.Ball->X, 350);
    EXPECT_DOUBLE_EQ(game.Ball->Y, 175);
}

// Going from 14 to 15 ends the client's match, and the winner is named from the host's entry in
// the players list.
TEST(ClientScoreTest, DecidingPointEndsTheMatchWithTheHostsName) {
    NetworkSide client(false);
    client.T.Game.Player1->Score = 14;
    client.T.Game.Player2->Score = 13;
    client.Receive(gmScore, "15;13");
    EXPECT_TRUE(client.T.Game.MatchOver);
    EXPECT_EQ(client.T.Game.StatusText, "Ann won with 15 to 13");
}

// The host's state text is "paddle;x;y" and goes out only when it differs from LastSentState. The
// second call repeats the same text and sends nothing; the third carries the new ball x.
TEST(SendStepTest, HostSendsItsPaddleAndTheBallWhenTheTextChanges) {
    NetworkSide host(true);
    TGame& game = host.T.Game;
    game.Player1->Y = 111.2;
    game.Ball->X = 345;
    game.Ball->Y = 169;
    host.Messenger.SendStep();
    host.Messenger.SendStep();
    game.Ball->X = 346.5;
    host.Messenger.SendStep();
    EXPECT_EQ(host.SentMessages(), (Sent{{gmState, "111.2;345;169"}, {gmState, "111.2;346.5;169"}}));
    EXPECT_EQ(host.Messenger.LastSentState, "111.2;346.5;169");
}

// With ',' as the separator, the decimal marks become commas while ';' still separates the fields.
TEST(SendStepTest, HostWritesTheUsersDecimalSeparator) {
    NetworkSide host(true, ',');
    host.T.Game.Player1->Y = 111.2;
    host.T.Game.Ball->X = 345;
    host.T.Game.Ball->Y = 169.5;
    host.Messenger.SendStep();
    EXPECT_EQ(host.SentMessages(), (Sent{{gmState, "111,2;345;169,5"}}));
}

// The client sends only its own paddle, Player2.Y, and compares the number with LastSentPaddleY
// rather than comparing text. LastSentState ends empty even though it held other text before.
TEST(SendStepTest, ClientSendsItsPaddleOnlyWhenItMoved) {
    NetworkSide client(false);
    TGame& game = client.T.Game;
    client.Messenger.LastSentState = "left over";
    game.Player2->Y = 120;
    client.Messenger.SendStep();
    client.Messenger.SendStep();
    game.Player2->Y = 118.5;
    client.Messenger.SendStep();
    EXPECT_EQ(client.SentMessages(), (Sent{{gmState, "120"}, {gmState, "118.5"}}));
    EXPECT_EQ(client.Messenger.LastSentState, "");
    EXPECT_DOUBLE_EQ(client.Messenger.LastSentPaddleY, 118.5);
}

// The host still records Player2.Y in LastSentPaddleY, but only its state message goes out.
TEST(SendStepTest, HostTracksItsRightPaddleWithoutSendingIt) {
    NetworkSide host(true);
    host.T.Game.Player2->Y = 77;
    host.Messenger.SendStep();
    EXPECT_EQ(host.SentMessages().size(), 1u);
    EXPECT_DOUBLE_EQ(host.Messenger.LastSentPaddleY, 77);
}

// A host writing commas and a client using '.' still agree, because the receiver reads commas as
// points. 1/3 survives within 1e-15 after the 15-digit text, and 0.00005 passes through its E
// form.
TEST(SendStepTest, WhatTheHostSendsLandsOnTheClient) {
    NetworkSide host(true, ',');
    NetworkSide client(false);
    host.T.Game.Player1->Y = 1.0 / 3;
    host.T.Game.Ball->X = 345.25;
    host.T.Game.Ball->Y = 0.00005;
    host.Messenger.SendStep();
    ASSERT_EQ(host.Session.Sent.size(), 1u);
    client.ReceiveBytes(host.Session.Sent[0]);
    EXPECT_NEAR(client.T.Game.Player1->Y, 1.0 / 3, 1e-15);
    EXPECT_DOUBLE_EQ(client.T.Game.Ball->X, 345.25);
    EXPECT_DOUBLE_EQ(client.T.Game.Ball->Y, 0.00005);
}

// Each ScorePoint on the host sends "left;right" with the scores as they stand after that point.
TEST(ScoreMessageTest, HostSendsBothScoresAfterEveryPoint) {
    NetworkSide host(true);
    TGame& game = host.T.Game;
    game.ScorePoint(game.Player1->Score);
    game.ScorePoint(game.Player2->Score);
    EXPECT_EQ(host.SentMessages(), (Sent{{gmScore, "1;0"}, {gmScore, "1;1"}}));
}

// The winning point's message, "15;0", is sent, and the match is over afterwards.
TEST(ScoreMessageTest, MatchPointIsSentBeforeTheMatchEnds) {
    NetworkSide host(true);
    TGame& game = host.T.Game;
    game.Player1->Score = 14;
    game.ScorePoint(game.Player1->Score);
    EXPECT_EQ(host.SentMessages(), (Sent{{gmScore, "15;0"}}));
    EXPECT_TRUE(game.MatchOver);
}

// Each do_abort on the client sends one abort with the text "1", and unlike on the host the
// client's players list stays.
TEST(AbortMessageTest, ClientSendsOneAbortPerCommandAndKeepsItsPlayers) {
    NetworkSide client(false);
    client.T.Game.do_abort();
    client.T.Game.do_abort();
    EXPECT_EQ(client.SentMessages(), (Sent{{gmAbort, "1"}, {gmAbort, "1"}}));
    EXPECT_EQ(client.Session.List.size(), 2u);
}

// PlayerName indexes the players list with 0 as the local player, and it gives an empty name for
// -1, for an index past the end, and after the host's abort has cleared the list.
TEST(PlayerNameTest, NamesComeFromThePlayersListAndAreEmptyBeyondIt) {
    NetworkSide host(true);
    EXPECT_EQ(host.Messenger.LocalPlayerName(), "Ann");
    EXPECT_EQ(host.Messenger.PlayerName(1), "Bob");
    EXPECT_EQ(host.Messenger.PlayerName(2), "");
    EXPECT_EQ(host.Messenger.PlayerName(-1), "");
    host.T.Game.do_abort();
    EXPECT_EQ(host.Messenger.PlayerName(0), "");
}

}  // namespace
