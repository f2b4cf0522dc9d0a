// libFuzzer target for everything that reads bytes a peer sent: the game
// messages on a host and on a client, and the session's handshake and
// discovery packets.

#include <cstddef>
#include <cstdint>
#include <span>

#include "fake_session.h"
#include "net/game_messenger.h"
#include "net/session_wire.h"
#include "test_game.h"

namespace {

constexpr TPlayerId HostId = 1;
constexpr TPlayerId ClientId = 2;

struct TSide {
    explicit TSide(bool host) : Messenger(T.Game, Session, '.'), Host(host) { T.Game.Session = &Messenger; }

    // Every input starts from a freshly started match with both players listed.
    void Reset() {
        Session.Host = Host;
        Session.List = Host ? std::vector<TDXPlayPlayer>{{HostId, "Ann"}, {ClientId, "Bob"}}
                            : std::vector<TDXPlayPlayer>{{ClientId, "Bob"}, {HostId, "Ann"}};
        Session.Sent.clear();
        T.Sound.Waves.clear();
        T.Game.StartNetworkMatch(Host);
    }

    TTestGame T;
    TFakeSession Session;
    TGameMessenger Messenger;
    bool Host;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static TSide host(true);
    static TSide client(false);
    const std::span<const std::uint8_t> bytes(data, size);

    host.Reset();
    host.Messenger.DXPlay1Message(ClientId, bytes);
    client.Reset();
    client.Messenger.DXPlay1Message(HostId, bytes);

    (void)ParseJoin(bytes);
    (void)ParseWelcome(bytes);
    (void)ParseRefuse(bytes);
    (void)ParseAnswer(bytes);
    (void)IsQuery(bytes);
    return 0;
}
