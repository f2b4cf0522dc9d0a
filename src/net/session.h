#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

// A player of a network session, known by an id the session hands out.
using TPlayerId = std::uint32_t;

struct TDXPlayPlayer {
    TPlayerId Id = 0;
    std::string Name;  // at most 255 bytes of UTF-8
};

// What the game's messages and the match need of the open session.
class ISession {
public:
    virtual ~ISession() = default;
    // Entry 0 is the local player, entry 1 the peer; empty with no session.
    virtual const std::vector<TDXPlayPlayer>& Players() const = 0;
    virtual bool IsHost() const = 0;
    // One message, whole, reliable and in order, to every other player; does
    // nothing when no session is open.
    virtual void SendToAll(std::span<const std::uint8_t> data) = 0;
    // The host's abort: forget the players without leaving the session.
    virtual void ClearPlayers() = 0;
};
