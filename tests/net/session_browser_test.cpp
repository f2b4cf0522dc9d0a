/*
 * Checks that the session browser lists the hosts it reaches by querying given addresses and
 * reading their answers. Real hosts are started through the harness and polled alongside the
 * browser, so queries and answers move within one thread. A plain UDP socket plays the host where
 * the exact answer matters. A host appears with its address, port, session name and player names,
 * and leaves the list once it is full or stops answering.
 */
#include "net/session_browser.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>

#include "net/session_wire.h"
#include "session_harness.h"

namespace {

using namespace std::chrono_literals;

// ENet keeps the host in network byte order, hence htonl, but keeps the port in host order, so the
// port is stored as given.
ENetAddress Loopback(std::uint16_t port) {
    ENetAddress address{};
    address.host = htonl(INADDR_LOOPBACK);
    address.port = port;
    return address;
}

// Each round polls the given sessions through the harness, then polls the browser once, and stops
// when done() holds or the limit passes.
bool PollBrowserUntil(TSessionBrowser& browser, std::initializer_list<TDXPlay*> sessions,
                      const std::function<bool()>& done, std::chrono::milliseconds limit = 3000ms) {
    return PollUntil(sessions, [&] {
        browser.Poll();
        return done();
    }, limit);
}

TEST(SessionBrowserTest, FindsAWaitingHostWithItsSessionAndPlayerNames) {
    TDXPlay host;
    HostSession(host, "Ann", "Friday");
    TSessionBrowser browser({Loopback(host.Port())});
    ASSERT_TRUE(PollBrowserUntil(browser, {&host}, [&] { return !browser.Sessions().empty(); }));
    const TFoundSession found = browser.Sessions().at(0);
    // The address comes back as dotted text, not as the ENet address it was queried on.
    EXPECT_EQ(found.Address, "127.0.0.1");
    EXPECT_EQ(found.Port, host.Port());
    EXPECT_EQ(found.SessionName, "Friday");
    EXPECT_EQ(found.PlayerNames, std::vector<std::string>{"Ann"});
}

TEST(SessionBrowserTest, AFullSessionDropsOffTheList) {
    TDXPlay host;
    TDXPlay client;
    HostSession(host, "Ann");
    // The second argument is 300 here and in the stale test; both tests wait for an entry to
    // disappear within the default three-second limit.
    TSessionBrowser browser({Loopback(host.Port())}, 300);
    ASSERT_TRUE(PollBrowserUntil(browser, {&host}, [&] { return browser.Sessions().size() == 1; }));
    ASSERT_EQ(JoinSession(client, host, "Bob"), TDXPlay::TJoinState::Joined);
    // Once Bob has joined, the host no longer admits a player, and the entry must vanish while
    // both sessions keep being polled.
    EXPECT_TRUE(PollBrowserUntil(browser, {&host, &client}, [&] { return browser.Sessions().empty(); }));
}

TEST(SessionBrowserTest, AClosedSessionGoesStale) {
    TDXPlay host;
    HostSession(host, "Ann");
    TSessionBrowser browser({Loopback(host.Port())}, 300);
    ASSERT_TRUE(PollBrowserUntil(browser, {&host}, [&] { return browser.Sessions().size() == 1; }));
    host.CloseSession();
    // No session is polled after closing, so the host sends nothing more and the entry can leave
    // the list only by going stale.
    EXPECT_TRUE(PollBrowserUntil(browser, {}, [&] { return browser.Sessions().empty(); }));
}

// A stand-in host on a plain socket that answers every query with a given datagram.
struct TAnswerCase {
    const char* Name;
    TSessionAnswer Answer;
    // Whether the browser is expected to list the host after receiving this answer.
    bool Listed;
};

class SessionBrowserAnswerTest : public testing::TestWithParam<TAnswerCase> {};

TEST_P(SessionBrowserAnswerTest, ListsOnlySessionsOfThisGameThatAdmitAPlayer) {
    ENetSocket socket = enet_socket_create(ENET_SOCKET_TYPE_DATAGRAM);
    ASSERT_NE(socket, ENET_SOCKET_NULL);
    ENetAddress bound = Loopback(0);
    ASSERT_EQ(enet_socket_bind(socket, &bound), 0);
    // Binding to port 0 lets the system choose a free port, and reading the address back gives the
    // port the browser must query.
    enet_socket_get_address(socket, &bound);
    // Non-blocking, so a receive with nothing waiting returns at once and the loop keeps polling
    // the browser.
    enet_socket_set_option(socket, ENET_SOCKOPT_NONBLOCK, 1);

    TSessionBrowser browser({Loopback(bound.port)});
    std::vector<std::uint8_t> answer = EncodeAnswer(GetParam().Answer);
    int answers = 0;
    PollBrowserUntil(browser, {}, [&] {
        std::uint8_t buffer[512];
        ENetBuffer in{buffer, sizeof buffer};
        ENetAddress from{};
        // Each received datagram is taken as a query and answered once, back to its sender.
        if (enet_socket_receive(socket, &from, &in, 1) > 0) {
            ENetBuffer out{answer.data(), answer.size()};
            enet_socket_send(socket, &from, &out, 1);
            ++answers;
        }
        // Give the answer time to arrive before judging the list.
        return answers > 0 && (!browser.Sessions().empty() || !GetParam().Listed);
    }, 500ms);
    // One more poll lets the browser read an answer sent in the last round, which matters for the
    // unlisted cases that stop right after answering.
    browser.Poll();
    enet_socket_destroy(socket);
    // Exactly one query is expected to reach the socket within the window.
    ASSERT_EQ(answers, 1);
    EXPECT_EQ(browser.Sessions().size(), GetParam().Listed ? 1u : 0u);
}

// Every case offers two places. Only an answer with this game's guid and protocol version and
// fewer players than places is expected in the list. The OtherGame guid only has to differ from
// SessionGuid.
INSTANTIATE_TEST_SUITE_P(
    Cases, SessionBrowserAnswerTest,
    testing::Values(
        TAnswerCase{"Admitting", {SessionGuid, ProtocolVersion, 2, "S", {"Ann"}}, true},
        TAnswerCase{"Full", {SessionGuid, ProtocolVersion, 2, "S", {"Ann", "Bob"}}, false},
        TAnswerCase{"OtherGame", {"{00000000-0000-0000-0000-000000000000}", ProtocolVersion, 2, "S", {"Ann"}}, false},
        TAnswerCase{"OtherVersion", {SessionGuid, ProtocolVersion + 1, 2, "S", {"Ann"}}, false}),
    [](const testing::TestParamInfo<TAnswerCase>& info) { return info.param.Name; });

}  // namespace
