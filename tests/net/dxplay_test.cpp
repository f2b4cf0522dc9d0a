/*
 * Tests TDXPlay sessions over the loopback address: joining, the players each side lists, add and
 * delete events, message delivery, leaving, host hand-over, dropping a silent peer, refusals and
 * error texts. The harness helpers create and join sessions, and PollUntil polls the given
 * sessions until a condition holds or the wait ends. TEventLog records each session's events as
 * "add" or "delete" plus a player name, and keeps received messages as sender id and bytes.
 */
#include "net/dxplay.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <optional>
#include <thread>

#include "net/game_message.h"
#include "net/session_wire.h"
#include "session_harness.h"

namespace {

using namespace std::chrono_literals;
using TBytes = std::vector<std::uint8_t>;

std::vector<std::string> Names(const TDXPlay& session) {
    std::vector<std::string> names;
    for (const TDXPlayPlayer& p : session.Players()) names.push_back(p.Name);
    return names;
}

// A host with Ann and a client with Bob, joined.
class JoinedSessionTest : public testing::Test {
protected:
    void SetUp() override {
        HostSession(Host, "Ann");
        ASSERT_EQ(JoinSession(Client, Host, "Bob"), TDXPlay::TJoinState::Joined);
    }

    TDXPlay Host;
    TDXPlay Client;
    // The logs are constructed with the fixture, before SetUp runs, so they capture the events of
    // the join.
    TEventLog HostLog{Host};
    TEventLog ClientLog{Client};
};

TEST_F(JoinedSessionTest, BothSidesListTheirOwnPlayerFirst) {
    EXPECT_EQ(Names(Host), (std::vector<std::string>{"Ann", "Bob"}));
    EXPECT_EQ(Names(Client), (std::vector<std::string>{"Bob", "Ann"}));
    EXPECT_EQ(Host.LocalPlayer().Name, "Ann");
    EXPECT_EQ(Client.LocalPlayer().Name, "Bob");
    // Each side's second entry carries the id the other side uses for its own player.
    EXPECT_EQ(Host.Players()[1].Id, Client.LocalPlayer().Id);
    EXPECT_EQ(Client.Players()[1].Id, Host.LocalPlayer().Id);
    EXPECT_NE(Host.LocalPlayer().Id, Client.LocalPlayer().Id);
    EXPECT_TRUE(Host.IsHost());
    EXPECT_FALSE(Client.IsHost());
    EXPECT_EQ(Client.SessionName(), "Friday");
}

TEST_F(JoinedSessionTest, EachSideAnnouncesItsOwnPlayerAndTheHostTheJoiner) {
    EXPECT_EQ(HostLog.Events, (std::vector<std::string>{"add Ann", "add Bob"}));
    // The client gets no "add" event for the host's player.
    EXPECT_EQ(ClientLog.Events, (std::vector<std::string>{"add Bob"}));
}

TEST_F(JoinedSessionTest, MessagesArriveWholeAndInOrderBothWays) {
    std::vector<TBytes> sent;
    for (int i = 0; i < 200; ++i) {
        // Lengths vary as 1 + (i * 37) % 3000; for i = 81 that is 1 + 2997 = 2998. Each message is
        // filled with the digit i % 10, so both small and near-3000-byte messages are mixed.
        sent.push_back(EncodeGameMessage(gmState, std::string(1 + (i * 37) % 3000, static_cast<char>('0' + i % 10))));
        Host.SendToAll(sent.back());
    }
    // A single message in the other direction checks that the client can send too.
    Client.SendToAll(sent[5]);
    ASSERT_TRUE(PollUntil({&Host, &Client}, [&] { return ClientLog.Messages.size() == sent.size() && !HostLog.Messages.empty(); }));
    for (std::size_t i = 0; i < sent.size(); ++i) {
        // Each message arrives with the sender's player id and its exact bytes, in the order sent.
        EXPECT_EQ(ClientLog.Messages[i].first, Host.LocalPlayer().Id);
        ASSERT_EQ(ClientLog.Messages[i].second, sent[i]) << i;
    }
    EXPECT_EQ(HostLog.Messages[0], (std::pair{Client.LocalPlayer().Id, sent[5]}));
}

TEST_F(JoinedSessionTest, AThirdJoinerIsRefusedAndTheMatchGoesOn) {
    TDXPlay third;
    // A third joiner gets the SessionFull refusal text, and its session does not stay open.
    EXPECT_EQ(JoinSession(third, Host, "Cy"), TDXPlay::TJoinState::Failed);
    EXPECT_EQ(third.JoinError(), RefusalText(TRefusal::SessionFull));
    EXPECT_FALSE(third.IsOpen());

    const TBytes message = EncodeGameMessage(gmState, "1;2;3");
    Host.SendToAll(message);
    ASSERT_TRUE(PollUntil({&Host, &Client}, [&] { return !ClientLog.Messages.empty(); }));
    EXPECT_EQ(ClientLog.Messages[0].second, message);
    EXPECT_EQ(Names(Host), (std::vector<std::string>{"Ann", "Bob"}));
    // The refusal adds no event and disturbs neither the player list nor the delivery of messages.
    EXPECT_EQ(HostLog.Events, (std::vector<std::string>{"add Ann", "add Bob"}));
}

TEST_F(JoinedSessionTest, ClosingTellsThePeerBeforeAnyTimeoutCould) {
    Client.CloseSession();
    EXPECT_TRUE(Client.Players().empty());
    // Closing sends the notice at once; a timeout could not fire before 2 s.
    ASSERT_TRUE(PollUntil({&Host}, [&] { return HostLog.Events.size() == 3; }, 1500ms));
    EXPECT_EQ(HostLog.Events.back(), "delete Bob");
    EXPECT_EQ(Names(Host), std::vector<std::string>{"Ann"});
}

TEST_F(JoinedSessionTest, TheHostLeavingPassesItsRoleToTheClient) {
    Host.CloseSession();
    // When the host leaves, the client gets "delete Ann" and becomes the host itself.
    ASSERT_TRUE(PollUntil({&Client}, [&] { return ClientLog.Events.size() == 2; }, 1500ms));
    EXPECT_EQ(ClientLog.Events.back(), "delete Ann");
    EXPECT_EQ(Names(Client), std::vector<std::string>{"Bob"});
    EXPECT_TRUE(Client.IsHost());
}

TEST_F(JoinedSessionTest, DeletedPlayerIsStillListedWhileItsEventRuns) {
    std::vector<std::string> listedDuringEvent;
    // The handler copies the names while the event runs; Bob is still listed at that point.
    Host.OnDeletePlayer = [&](const TDXPlayPlayer&) { listedDuringEvent = Names(Host); };
    Client.CloseSession();
    ASSERT_TRUE(PollUntil({&Host}, [&] { return !listedDuringEvent.empty(); }, 1500ms));
    EXPECT_EQ(listedDuringEvent, (std::vector<std::string>{"Ann", "Bob"}));
}

TEST_F(JoinedSessionTest, ClearedPlayersKeepTheSessionAndClosingStillReachesThePeer) {
    // ClearPlayers empties the list but keeps the session open, and a later close still reaches
    // the client.
    Host.ClearPlayers();
    EXPECT_TRUE(Host.Players().empty());
    EXPECT_TRUE(Host.IsOpen());

    Host.CloseSession();
    ASSERT_TRUE(PollUntil({&Client}, [&] { return ClientLog.Events.size() == 2; }, 1500ms));
    EXPECT_EQ(ClientLog.Events.back(), "delete Ann");
}

TEST_F(JoinedSessionTest, ACleredHostAdmitsNoNewPlayer) {
    Client.CloseSession();
    ASSERT_TRUE(PollUntil({&Host}, [&] { return Host.Players().size() == 1; }));
    Host.ClearPlayers();
    TDXPlay late;
    // After the list is cleared, a new joiner is refused and the list stays empty.
    EXPECT_EQ(JoinSession(late, Host, "Di"), TDXPlay::TJoinState::Failed);
    EXPECT_TRUE(Host.Players().empty());
}

TEST_F(JoinedSessionTest, AVanishedPeerIsDroppedWithinSixSeconds) {
    // A peer whose process dies says nothing: fork one that joins, then kill it.
    TDXPlay host;
    TEventLog log(host);
    HostSession(host, "Eve");
    const std::uint16_t port = host.Port();
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    // The child polls forever and is ended only by SIGKILL, so it never sends a leave notice.
    if (child == 0) {
        TDXPlay joiner;
        joiner.BeginJoin("127.0.0.1", port, "Fay");
        for (;;) {
            joiner.Poll();
            std::this_thread::sleep_for(1ms);
        }
    }
    const bool joined = PollUntil({&host}, [&] { return host.Players().size() == 2; }, 5000ms);
    // The child is killed and reaped before the assertion, because a failed ASSERT returns early
    // and would leave the child running.
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    ASSERT_TRUE(joined);
    // The host has up to 6000 ms to drop Fay on its own.
    EXPECT_TRUE(PollUntil({&host}, [&] { return log.Events.back() == "delete Fay"; }, 6000ms));
    EXPECT_EQ(Names(host), std::vector<std::string>{"Eve"});
}

// A bare ENet connection to a host, sending whatever packets the test gives.
// It compresses its datagrams as every copy of the game does.
class TRawPeer {
public:
    explicit TRawPeer(TDXPlay& host) : Host(host) {
        // One peer and one channel, using the range-coder compression the host's datagrams also
        // use.
        Client = enet_host_create(nullptr, 1, 1, 0, 0);
        enet_host_compress_with_range_coder(Client);
        ENetAddress address{};
        enet_address_set_host_ip(&address, "127.0.0.1");
        address.port = host.Port();
        Peer = enet_host_connect(Client, &address, 1, 0);
        // Connected is true only if the connect event arrives within the wait in Service.
        Connected = Service([](const ENetEvent& e) { return e.type == ENET_EVENT_TYPE_CONNECT; });
    }
    ~TRawPeer() { enet_host_destroy(Client); }

    void Send(const TBytes& packet) {
        // The packet is reliable and flushed at once, without waiting for a later service call.
        enet_peer_send(Peer, 0, enet_packet_create(packet.data(), packet.size(), ENET_PACKET_FLAG_RELIABLE));
        enet_host_flush(Client);
    }
    // The next packet the host sends back, if one comes.
    std::optional<TBytes> Receive() {
        TBytes received;
        Service([&](const ENetEvent& e) {
            if (e.type != ENET_EVENT_TYPE_RECEIVE) return false;
            received.assign(e.packet->data, e.packet->data + e.packet->dataLength);
            enet_packet_destroy(e.packet);
            return true;
        });
        // Nothing comes back when no receive event arrived within the wait.
        if (received.empty()) return std::nullopt;
        return received;
    }

    bool Connected = false;

private:
    // The host is polled through PollUntil, so it can answer. The raw client's queue is drained
    // without blocking, up to the first event wanted; events before it are dropped. The wait lasts
    // at most 1500 ms.
    bool Service(const std::function<bool(const ENetEvent&)>& wanted) {
        bool seen = false;
        PollUntil({&Host}, [&] {
            ENetEvent event;
            while (!seen && enet_host_service(Client, &event, 0) > 0) seen = wanted(event);
            return seen;
        }, 1500ms);
        return seen;
    }

    TDXPlay& Host;
    ENetHost* Client;
    ENetPeer* Peer;
};

struct TJoinRefusalCase {
    const char* Name;
    std::string Guid;
    std::uint32_t Version;
    TRefusal Refusal;
};

class JoinRefusalTest : public testing::TestWithParam<TJoinRefusalCase> {};

TEST_P(JoinRefusalTest, AStrangerIsToldWhyAndNeverHeard) {
    TDXPlay host;
    TEventLog log(host);
    HostSession(host, "Ann");
    TRawPeer stranger(host);
    ASSERT_TRUE(stranger.Connected);
    // A game message sent before joining must not reach the host's message log.
    stranger.Send(EncodeGamePacket(EncodeGameMessage(gmAbort, "1")));
    stranger.Send(EncodeJoin({GetParam().Guid, GetParam().Version, "Mallory"}));
    const auto reply = stranger.Receive();
    ASSERT_TRUE(reply.has_value());
    // The reply is a refusal whose reason matches the case.
    EXPECT_EQ(ParseRefuse(*reply), GetParam().Refusal);
    EXPECT_TRUE(log.Messages.empty());
    EXPECT_EQ(Names(host), std::vector<std::string>{"Ann"});
}

INSTANTIATE_TEST_SUITE_P(
    Cases, JoinRefusalTest,
    testing::Values(TJoinRefusalCase{"OtherGame", "{00000000-0000-0000-0000-000000000000}", ProtocolVersion,
                                     TRefusal::WrongGame},
                    TJoinRefusalCase{"OtherVersion", SessionGuid, ProtocolVersion + 1, TRefusal::WrongVersion}),
    [](const testing::TestParamInfo<TJoinRefusalCase>& info) { return info.param.Name; });

TEST(SessionTest, CancelledWizardFailsWithOperationAbortedAndLeavesTheOldSession) {
    TDXPlay host;
    TDXPlay client;
    TEventLog hostLog(host);
    HostSession(host, "Ann");
    ASSERT_EQ(JoinSession(client, host, "Bob"), TDXPlay::TJoinState::Joined);

    // A wizard returning false counts as cancelled. OpenSession then throws "Operation aborted",
    // closes the client's session, and the host sees Bob deleted.
    TScriptedWizard cancel([](TDXPlay&) { return false; });
    try {
        client.OpenSession(cancel);
        FAIL() << "no error raised";
    } catch (const TSessionError& error) {
        EXPECT_STREQ(error.what(), "Operation aborted");
    }
    EXPECT_FALSE(client.IsOpen());
    EXPECT_TRUE(PollUntil({&host}, [&] { return hostLog.Events.back() == "delete Bob"; }, 1500ms));
}

TEST(SessionTest, ABusyPortIsReportedWithItsNumber) {
    TDXPlay first;
    HostSession(first, "Ann");
    TDXPlay second;
    try {
        // Creating on the port the first session holds fails, with that port number in the error
        // text.
        second.CreateSession("Other", "Bob", first.Port());
        FAIL() << "no error raised";
    } catch (const TSessionError& error) {
        EXPECT_NE(std::string(error.what()).find(std::to_string(first.Port())), std::string::npos);
    }
    EXPECT_FALSE(second.IsOpen());
}

TEST(SessionTest, JoiningNobodyGivesUpNamingTheAddressAndPort) {
    // A port nobody listens on: take one from a session and close it again.
    TDXPlay probe;
    HostSession(probe, "x");
    const std::uint16_t port = probe.Port();
    // Closing the probe leaves a port that nobody listens on.
    probe.CloseSession();

    TDXPlay joiner;
    joiner.BeginJoin("127.0.0.1", port, "Bob", 300);
    ASSERT_TRUE(PollUntil({&joiner}, [&] { return joiner.JoinState() != TDXPlay::TJoinState::Connecting; }));
    EXPECT_EQ(joiner.JoinState(), TDXPlay::TJoinState::Failed);
    const std::string portText = std::to_string(port);
    // The join error names both address:port and the UDP port.
    EXPECT_NE(joiner.JoinError().find("127.0.0.1:" + portText), std::string::npos) << joiner.JoinError();
    EXPECT_NE(joiner.JoinError().find("UDP port " + portText), std::string::npos) << joiner.JoinError();
    EXPECT_FALSE(joiner.IsOpen());
}

TEST(SessionTest, SendingWithoutASessionDoesNothing) {
    TDXPlay idle;
    // Sending on a session that was never opened leaves it closed, with no players and port 0.
    idle.SendToAll(EncodeGameMessage(gmAbort, "1"));
    EXPECT_FALSE(idle.IsOpen());
    EXPECT_TRUE(idle.Players().empty());
    EXPECT_EQ(idle.Port(), 0);
}

}  // namespace
