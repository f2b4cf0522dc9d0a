/*
 * Runs a two-player session over ENet on the caller's thread: a host listens and admits one
 * joiner, a joiner connects and is welcomed or refused, and each side keeps its player list with
 * entry 0 as itself and entry 1 as the peer. Poll services the socket and turns connects,
 * disconnects and packets into queued events; DeliverEvents hands them to the On* callbacks only
 * after OpenSession has run the wizard. CloseSession bumps Generation, so any delivery loop whose
 * callback closed the session stops. Discovery queries are caught by Intercept before ENet sees
 * them and answered straight from the socket.
 */
#include "net/dxplay.h"

#include <algorithm>

#include "net/game_message.h"
#include "net/player_name.h"

namespace {

// Connections beyond the two players, so a third joiner can be told no.
constexpr std::size_t PeerSlots = 4;
// A peer that stops answering is dropped after about 2 to 5 seconds.
constexpr enet_uint32 PeerTimeoutMinimumMs = 2000;
constexpr enet_uint32 PeerTimeoutMaximumMs = 5000;
// The largest packet a peer may send: a game message and its type byte.
constexpr std::size_t MaxPacketBytes = MaxGameMessageBytes + 1;
// Received data not yet handed over, per connection: bounded, so a flood
// from a peer cannot grow without end.
constexpr std::size_t MaxWaitingBytes = 1024 * 1024;

// A function-local static in the TDXPlay constructor, so ENet starts once, on first use, and stops
// at program exit; if enet_initialize fails the exception leaves it uninitialised and the next
// construction tries again.
struct TEnetLibrary {
    TEnetLibrary() {
        if (enet_initialize() != 0) throw TSessionError("The network could not be started.");
    }
    ~TEnetLibrary() { enet_deinitialize(); }
};

// The session whose host is being serviced: the intercept callback of ENet
// carries no pointer of ours.
thread_local TDXPlay* ServicingSession = nullptr;

// Shared by every way a join can fail to reach the host: bad connect, disconnect while connecting,
// or the deadline passing.
std::string UnreachableText(const std::string& address, std::uint16_t port) {
    const std::string portText = std::to_string(port);
    return "No answer from " + address + ":" + portText + ". The host must have UDP port " + portText + " open.";
}

}  // namespace

TDXPlay::TDXPlay() { static TEnetLibrary library; }

TDXPlay::~TDXPlay() { CloseSession(); }

// Events gathered while the wizard ran, such as a joiner accepted on the host, stay queued until
// Delivering is set here.
void TDXPlay::OpenSession(IConnectionWizard& wizard) {
    CloseSession();
    if (!wizard.Execute(*this) || !IsOpen()) {
        CloseSession();
        throw TSessionError("Operation aborted");
    }
    Delivering = true;
    const std::uint64_t generation = Generation;
    if (OnAddPlayer) OnAddPlayer(Local);
    // If OnAddPlayer closed or reopened the session, Generation has moved on and the queued events
    // belong to a session that is gone.
    if (Generation == generation) DeliverEvents();
}

// Safe to call with no session: it only clears state and still bumps Generation.
void TDXPlay::CloseSession() {
    if (Host) {
        // Every connection is told at once, whether or not Players still lists it.
        for (TLink& link : Links) enet_peer_disconnect_now(link.Peer, 0);
        enet_host_destroy(Host);
        Host = nullptr;
    }
    Links.clear();
    PlayerList.clear();
    Pending.clear();
    HostRole = false;
    Delivering = false;
    JoinPeer = nullptr;
    // A Failed or Joined state outlives the close, so the wizard can still read the outcome;
    // FailJoin relies on setting Failed after this.
    if (Joining == TJoinState::Connecting) Joining = TJoinState::Idle;
    ++Generation;
}

void TDXPlay::OpenHost(std::uint16_t port) {
    ENetAddress address{};
    address.host = ENET_HOST_ANY;
    address.port = port;
    // One channel, no bandwidth limits; the slots beyond MaxPlayers let extra joiners connect long
    // enough to be refused.
    Host = enet_host_create(&address, PeerSlots, 1, 0, 0);
    if (!Host) {
        throw TSessionError("Cannot open a session on UDP port " + std::to_string(port) +
                            ": the port is in use or not allowed.");
    }
    Host->maximumPacketSize = MaxPacketBytes;
    Host->maximumWaitingData = MaxWaitingBytes;
    // The state messages are short, repetitive text: compressing each datagram
    // keeps a rally's traffic low. Both sides of a session are this program.
    enet_host_compress_with_range_coder(Host);
    // Intercept sees every datagram before ENet parses it, which is how session queries are
    // answered.
    Host->intercept = &TDXPlay::Intercept;
}

void TDXPlay::CreateSession(const std::string& sessionName, const std::string& playerName, std::uint16_t port) {
    CloseSession();
    Joining = TJoinState::Idle;
    OpenHost(port);
    // The host is always player 1, so the first joiner admitted gets 2 from NextPlayerId.
    Local = {1, CleanPlayerName(playerName)};
    Name = CleanPlayerName(sessionName);
    PlayerList = {Local};
    HostRole = true;
    HostPlayerId = Local.Id;
    NextPlayerId = Local.Id + 1;
}

// Never throws: every failure ends in FailJoin, so the caller only watches JoinState.
void TDXPlay::BeginJoin(const std::string& address, std::uint16_t port, const std::string& playerName,
                        int timeoutMs) {
    CloseSession();
    // Id 0 until the host's welcome assigns the real one.
    Local = {0, CleanPlayerName(playerName)};
    JoinAddress = address;
    JoinPort = port;
    ENetAddress target{};
    if (address.empty() || enet_address_set_host(&target, address.c_str()) != 0) {
        FailJoin("Cannot find the host \"" + address + "\".");
        return;
    }
    target.port = port;
    try {
        // Port 0 lets the system pick any free local port for the outgoing side.
        OpenHost(0);
    } catch (const TSessionError& error) {
        FailJoin(error.what());
        return;
    }
    JoinPeer = enet_host_connect(Host, &target, 1, 0);
    if (!JoinPeer) {
        FailJoin(UnreachableText(address, port));
        return;
    }
    const auto timeout = static_cast<enet_uint32>(timeoutMs);
    // The ENet timeout and JoinDeadline both use timeoutMs: whichever fires first ends the attempt
    // as unreachable. HandleConnect later replaces this with the shorter in-session timeouts.
    enet_peer_timeout(JoinPeer, 0, timeout, timeout);
    // Listed as a link at once, so HandlePacket finds it when the reply arrives.
    Links.emplace_back(JoinPeer);
    Joining = TJoinState::Connecting;
    JoinDeadline = TClock::now() + std::chrono::milliseconds(timeoutMs);
}

// CloseSession comes first because it would turn Connecting back into Idle; the Failed state and
// message set afterwards are what the wizard reads.
void TDXPlay::FailJoin(const std::string& message) {
    CloseSession();
    Joining = TJoinState::Failed;
    JoinFailure = message;
}

void TDXPlay::CheckJoinDeadline() {
    if (Joining == TJoinState::Connecting && TClock::now() >= JoinDeadline) {
        FailJoin(UnreachableText(JoinAddress, JoinPort));
    }
}

// Reads the bound port from the socket, so it gives the real port when the session was opened on
// port 0.
std::uint16_t TDXPlay::Port() const {
    ENetAddress address{};
    if (!Host || enet_socket_get_address(Host->socket, &address) != 0) return 0;
    return address.port;
}

TDXPlay::TTraffic TDXPlay::Traffic() const {
    if (!Host) return {};
    return {Host->totalSentData, Host->totalReceivedData, Host->totalSentPackets, Host->totalReceivedPackets};
}

void TDXPlay::Poll() {
    // Guards against re-entry from a callback that polls again; the inner call returns at once and
    // the outer loop goes on.
    if (Polling) return;
    Polling = true;
    // Lets the static Intercept find this session; cleared after the loop so queries outside Poll
    // are consumed but not answered.
    ServicingSession = this;
    ENetEvent event;
    int result = 0;
    // Host is tested on each pass because a handler can close the session mid-loop, for example a
    // failed join destroying the host.
    while (Host && (result = enet_host_service(Host, &event, 0)) > 0) {
        switch (event.type) {
            case ENET_EVENT_TYPE_CONNECT:
                HandleConnect(event.peer);
                break;
            case ENET_EVENT_TYPE_DISCONNECT:
                HandleDisconnect(event.peer);
                break;
            case ENET_EVENT_TYPE_RECEIVE:
                // HandlePacket copies any payload it keeps, so destroying the packet right after
                // is fine.
                HandlePacket(event.peer, {event.packet->data, event.packet->dataLength});
                enet_packet_destroy(event.packet);
                break;
            case ENET_EVENT_TYPE_NONE:
                break;
        }
    }
    // A negative result is a socket failure, reported as the whole session lost.
    if (Host && result < 0) Pending.push_back({TEvent::SessionLost, {}, {}});
    ServicingSession = nullptr;
    CheckJoinDeadline();
    Polling = false;
    // Delivery comes after servicing, so callbacks never run while ENet is mid-service.
    if (Delivering) DeliverEvents();
}

void TDXPlay::HandleConnect(ENetPeer* peer) {
    // About 2 to 5 seconds, replacing the longer join timeout once connected.
    enet_peer_timeout(peer, 0, PeerTimeoutMinimumMs, PeerTimeoutMaximumMs);
    // The connection we started is answered with our join request; any other is an incoming
    // joiner, kept as a non-member until its request is accepted.
    if (peer == JoinPeer) {
        Send(peer, EncodeJoin({SessionGuid, ProtocolVersion, Local.Name}));
    } else {
        Links.emplace_back(peer);
    }
}

void TDXPlay::HandleDisconnect(ENetPeer* peer) {
    // A disconnect before the welcome means the join failed, not that a player left.
    if (peer == JoinPeer && Joining == TJoinState::Connecting) {
        FailJoin(UnreachableText(JoinAddress, JoinPort));
        return;
    }
    const auto link = std::find_if(Links.begin(), Links.end(), [peer](const TLink& l) { return l.Peer == peer; });
    if (link == Links.end()) return;
    // Only admitted members were ever players; a refused or half-joined link leaves without an
    // event.
    if (link->Member) Pending.push_back({TEvent::DeletePlayer, {link->Id, link->Name}, {}});
    Links.erase(link);
}

void TDXPlay::HandlePacket(ENetPeer* peer, std::span<const std::uint8_t> packet) {
    TLink* link = FindLink(peer);
    // Drops packets from unknown peers, empty ones, and any longer than a game message plus its
    // type byte.
    if (!link || packet.empty() || packet.size() > MaxPacketBytes) return;
    // While joining, every packet from the host is taken as the welcome or refusal, whatever its
    // first byte.
    if (peer == JoinPeer && Joining == TJoinState::Connecting) {
        HandleJoinReply(packet);
    } else if (packet[0] == static_cast<std::uint8_t>(TPacketType::Join) && !link->Member) {
        HandleJoinRequest(*link, packet);
    } else if (packet[0] == static_cast<std::uint8_t>(TPacketType::Game) && link->Member) {
        // The payload after the type byte is copied into the event, because the packet is
        // destroyed before delivery.
        Pending.push_back({TEvent::Message, {link->Id, link->Name}, {packet.begin() + 1, packet.end()}});
    }
}

void TDXPlay::HandleJoinRequest(TLink& link, std::span<const std::uint8_t> packet) {
    const auto request = ParseJoin(packet);
    std::optional<TRefusal> refusal;
    // Checked in order: a packet that fails to parse or has another game's GUID is WrongGame
    // before version and room are looked at.
    if (!request || request->Guid != SessionGuid) {
        refusal = TRefusal::WrongGame;
    } else if (request->Version != ProtocolVersion) {
        refusal = TRefusal::WrongVersion;
    } else if (!Admits()) {
        refusal = TRefusal::SessionFull;
    }
    if (refusal) {
        Send(link.Peer, EncodeRefuse(*refusal));
        // A later disconnect lets the reliable refusal go out before the connection closes.
        enet_peer_disconnect_later(link.Peer, 0);
        return;
    }
    link.Member = true;
    // E.g. the host is 1, so the first joiner admitted gets 2 and NextPlayerId becomes 3.
    link.Id = NextPlayerId++;
    link.Name = request->PlayerName;
    Send(link.Peer, EncodeWelcome({link.Id, Local, Name}));
    // The joiner goes into PlayerList only when this event is delivered, at entry 1 after the
    // host.
    Pending.push_back({TEvent::AddPlayer, {link.Id, link.Name}, {}});
}

void TDXPlay::HandleJoinReply(std::span<const std::uint8_t> packet) {
    if (const auto welcome = ParseWelcome(packet)) {
        // The link always exists: HandlePacket only calls this after finding the join peer's link.
        TLink& link = *FindLink(JoinPeer);
        link.Member = true;
        link.Id = welcome->Host.Id;
        link.Name = welcome->Host.Name;
        Local.Id = welcome->YourId;
        Name = welcome->SessionName;
        // Entry 0 is this side and entry 1 the host, the same shape the host gets after delivering
        // AddPlayer.
        PlayerList = {Local, welcome->Host};
        HostRole = false;
        HostPlayerId = welcome->Host.Id;
        // E.g. local 2 and host 1 give 3, so an id taken over with the host role never repeats an
        // existing one.
        NextPlayerId = std::max(Local.Id, HostPlayerId) + 1;
        Joining = TJoinState::Joined;
    } else if (const auto refusal = ParseRefuse(packet)) {
        FailJoin(RefusalText(*refusal));
    } else {
        // Anything that is neither a welcome nor a refusal is treated as another game answering.
        FailJoin(RefusalText(TRefusal::WrongGame));
    }
}

void TDXPlay::DeliverEvents() {
    const std::uint64_t generation = Generation;
    // Each event is popped before its callback runs, so a nested delivery from inside a callback
    // never hands the same event over twice.
    while (!Pending.empty() && Generation == generation) {
        const TEvent event = std::move(Pending.front());
        Pending.pop_front();
        switch (event.Type) {
            case TEvent::AddPlayer:
                // A host whose abort emptied the list has no entry 0 to add after.
                if (PlayerList.empty()) break;
                PlayerList.push_back(event.Player);
                if (OnAddPlayer) OnAddPlayer(event.Player);
                break;
            case TEvent::DeletePlayer: {
                const auto listed = [&] {
                    return std::find_if(PlayerList.begin(), PlayerList.end(),
                                        [&](const TDXPlayPlayer& p) { return p.Id == event.Player.Id; });
                };
                if (listed() != PlayerList.end()) {
                    // The callback runs while the player is still listed; the list is searched
                    // again afterwards because the callback may have changed it.
                    if (OnDeletePlayer) OnDeletePlayer(event.Player);
                    if (Generation != generation) break;
                    if (listed() != PlayerList.end()) PlayerList.erase(listed());
                }
                // With two players, the one left behind takes over the host role.
                if (event.Player.Id == HostPlayerId) {
                    HostRole = true;
                    HostPlayerId = Local.Id;
                }
                break;
            }
            case TEvent::Message:
                if (OnMessage) OnMessage(event.Player.Id, event.Data);
                break;
            case TEvent::SessionLost:
                if (OnSessionLost) OnSessionLost();
                // The callback runs before the close, which bumps Generation and empties Pending,
                // so nothing after a lost session is delivered.
                CloseSession();
                break;
        }
    }
}

bool TDXPlay::Admits() const {
    // Room is counted as members plus this side: with no member 0+1<2 admits, with one 2<2
    // refuses. An emptied list, as after an abort, admits no one.
    return HostRole && !PlayerList.empty() && MemberCount() + 1 < MaxPlayers;
}

TDXPlay::TLink* TDXPlay::FindLink(ENetPeer* peer) {
    const auto link = std::find_if(Links.begin(), Links.end(), [peer](const TLink& l) { return l.Peer == peer; });
    return link == Links.end() ? nullptr : &*link;
}

int TDXPlay::MemberCount() const {
    return static_cast<int>(std::count_if(Links.begin(), Links.end(), [](const TLink& l) { return l.Member; }));
}

void TDXPlay::Send(ENetPeer* peer, const std::vector<std::uint8_t>& packet) {
    // Every packet is reliable on the single channel 0, so messages arrive in order.
    enet_peer_send(peer, 0, enet_packet_create(packet.data(), packet.size(), ENET_PACKET_FLAG_RELIABLE));
}

void TDXPlay::SendToAll(std::span<const std::uint8_t> data) {
    if (!Host) return;
    const std::vector<std::uint8_t> packet = EncodeGamePacket(data);
    for (const TLink& link : Links) {
        if (link.Member) Send(link.Peer, packet);
    }
    // Flushed now rather than on the next Poll, so state goes out without waiting for a service
    // pass.
    enet_host_flush(Host);
}

int TDXPlay::Intercept(ENetHost* host, ENetEvent*) {
    // Returning 0 hands the datagram on to ENet; 1 consumes it.
    if (!IsQuery({host->receivedData, host->receivedDataLength})) return 0;
    if (ServicingSession && ServicingSession->Host == host) ServicingSession->AnswerQuery();
    // A query is consumed even when not answered, so ENet never sees it.
    return 1;
}

void TDXPlay::AnswerQuery() {
    // A full or joining side stays silent, so browsers list only sessions that can still be
    // joined.
    if (!Admits()) return;
    TSessionAnswer answer{SessionGuid, ProtocolVersion, MaxPlayers, Name, {}};
    for (const TDXPlayPlayer& player : PlayerList) answer.PlayerNames.push_back(player.Name);
    const std::vector<std::uint8_t> datagram = EncodeAnswer(answer);
    ENetBuffer buffer{};
    buffer.data = const_cast<std::uint8_t*>(datagram.data());
    buffer.dataLength = datagram.size();
    // Sent to the address the query came from, outside ENet's connection handling.
    enet_socket_send(Host->socket, &Host->receivedAddress, &buffer, 1);
}
