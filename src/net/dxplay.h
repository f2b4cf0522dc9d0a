#pragma once

#include <enet/enet.h>

#include <chrono>
#include <cstdint>
#include <deque>
#include <functional>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include "net/session.h"
#include "net/session_wire.h"

// An error whose message the player is shown.
class TSessionError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class TDXPlay;

// Lets the player create or join a session; true when one is open, false
// when the player gave up.
class IConnectionWizard {
public:
    virtual ~IConnectionWizard() = default;
    virtual bool Execute(TDXPlay& session) = 0;
};

// The two-player session service over ENet (UDP): one reliable, ordered
// channel, one packet per message. Everything runs on the caller's thread:
// Poll() services the socket without waiting and delivers the events, so it
// is called from every pass of the event loops.
class TDXPlay : public ISession {
public:
    static constexpr int MaxPlayers = 2;
    static constexpr std::uint16_t DefaultPort = 6584;
    static constexpr int JoinTimeoutMs = 10000;

    TDXPlay();
    ~TDXPlay() override;
    TDXPlay(const TDXPlay&) = delete;
    TDXPlay& operator=(const TDXPlay&) = delete;

    // Closes any open session, runs the wizard and enters the session it
    // opened: OnAddPlayer for the local player, then the events start.
    // Throws TSessionError("Operation aborted") when the wizard is cancelled.
    void OpenSession(IConnectionWizard& wizard);
    // Leaves the session, telling the peer at once, and empties Players.
    void CloseSession();
    bool IsOpen() const { return Host != nullptr; }

    // The wizard's steps. CreateSession listens on port (0: any free port)
    // and throws TSessionError when it cannot.
    void CreateSession(const std::string& sessionName, const std::string& playerName, std::uint16_t port);
    // Starts joining the session at address:port (a host name or IP
    // address); Poll() carries it on until JoinState() is Joined or Failed.
    void BeginJoin(const std::string& address, std::uint16_t port, const std::string& playerName,
                   int timeoutMs = JoinTimeoutMs);
    enum class TJoinState { Idle, Connecting, Joined, Failed };
    TJoinState JoinState() const { return Joining; }
    const std::string& JoinError() const { return JoinFailure; }

    // Services the network without waiting and delivers what arrived.
    void Poll();

    // ISession
    const std::vector<TDXPlayPlayer>& Players() const override { return PlayerList; }
    bool IsHost() const override { return HostRole; }
    void SendToAll(std::span<const std::uint8_t> data) override;
    void ClearPlayers() override { PlayerList.clear(); }

    const TDXPlayPlayer& LocalPlayer() const { return Local; }
    const std::string& SessionName() const { return Name; }
    // The UDP port this side listens on; 0 with no session.
    std::uint16_t Port() const;
    // What the open session has sent and received so far: UDP payload bytes
    // and datagrams.
    struct TTraffic {
        std::uint64_t Sent = 0;
        std::uint64_t Received = 0;
        std::uint64_t DatagramsSent = 0;
        std::uint64_t DatagramsReceived = 0;
    };
    TTraffic Traffic() const;

    std::function<void(const TDXPlayPlayer&)> OnAddPlayer;
    std::function<void(const TDXPlayPlayer&)> OnDeletePlayer;
    std::function<void()> OnSessionLost;
    std::function<void(TPlayerId from, std::span<const std::uint8_t> data)> OnMessage;

private:
    // A connection to another computer; a member once its join was accepted.
    struct TLink {
        explicit TLink(ENetPeer* peer) : Peer(peer) {}
        ENetPeer* Peer;
        TPlayerId Id = 0;
        std::string Name;
        bool Member = false;
    };
    struct TEvent {
        enum { AddPlayer, DeletePlayer, Message, SessionLost } Type;
        TDXPlayPlayer Player;
        std::vector<std::uint8_t> Data;
    };
    using TClock = std::chrono::steady_clock;

    void OpenHost(std::uint16_t port);
    void HandleConnect(ENetPeer* peer);
    void HandleDisconnect(ENetPeer* peer);
    void HandlePacket(ENetPeer* peer, std::span<const std::uint8_t> packet);
    void HandleJoinRequest(TLink& link, std::span<const std::uint8_t> packet);
    void HandleJoinReply(std::span<const std::uint8_t> packet);
    void FailJoin(const std::string& message);
    void CheckJoinDeadline();
    void DeliverEvents();
    bool Admits() const;
    TLink* FindLink(ENetPeer* peer);
    int MemberCount() const;
    void Send(ENetPeer* peer, const std::vector<std::uint8_t>& packet);
    static int Intercept(ENetHost* host, ENetEvent* event);
    void AnswerQuery();

    ENetHost* Host = nullptr;
    TDXPlayPlayer Local;
    std::string Name;
    std::vector<TDXPlayPlayer> PlayerList;
    std::vector<TLink> Links;
    std::deque<TEvent> Pending;
    bool HostRole = false;
    bool Delivering = false;
    bool Polling = false;
    // Bumped by CloseSession, so a handler that closed the session stops the delivery.
    std::uint64_t Generation = 0;
    TPlayerId NextPlayerId = 2;
    // The player that holds the host role, as this side knows it.
    TPlayerId HostPlayerId = 0;

    TJoinState Joining = TJoinState::Idle;
    std::string JoinFailure;
    ENetPeer* JoinPeer = nullptr;
    std::string JoinAddress;
    std::uint16_t JoinPort = 0;
    TClock::time_point JoinDeadline;
};
