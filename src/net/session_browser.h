#pragma once

#include <enet/enet.h>

#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

// A session found on the local network.
struct TFoundSession {
    std::string Address;  // dotted IPv4 address of the host
    std::uint16_t Port = 0;
    std::string SessionName;
    std::vector<std::string> PlayerNames;

    bool operator==(const TFoundSession&) const = default;
};

// The IPv4 broadcast address of every network interface that has one.
std::vector<ENetAddress> InterfaceBroadcastAddresses(std::uint16_t port);

// Looks for sessions of this game: sends a query to the given addresses
// every QueryIntervalMs and lists the hosts that answer and still admit a
// player; a host that has not answered for StaleAfterMs drops off.
class TSessionBrowser {
public:
    static constexpr int QueryIntervalMs = 2000;
    static constexpr int StaleAfterMs = 5000;

    explicit TSessionBrowser(std::vector<ENetAddress> targets, int staleAfterMs = StaleAfterMs);
    ~TSessionBrowser();
    TSessionBrowser(const TSessionBrowser&) = delete;
    TSessionBrowser& operator=(const TSessionBrowser&) = delete;

    // Sends the query when due and reads the answers; never waits.
    void Poll();
    std::vector<TFoundSession> Sessions() const;

private:
    using TClock = std::chrono::steady_clock;
    struct TEntry {
        TFoundSession Session;
        TClock::time_point LastSeen;
    };
    void SendQuery();
    void ReadAnswers();
    void DropStale();

    ENetSocket Socket;
    std::vector<ENetAddress> Targets;
    std::chrono::milliseconds StaleAfter;
    TClock::time_point NextQuery;
    std::vector<TEntry> Entries;
};
