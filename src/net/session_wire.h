#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "net/session.h"

// The session's own packets. On the session channel every packet starts with
// one type byte; the LAN discovery travels as raw datagrams to the host's
// port with a magic prefix of their own.

inline constexpr const char* SessionGuid = "{8B17B288-0AE8-43B9-AFBD-CB94F5617631}";
inline constexpr std::uint32_t ProtocolVersion = 1;

enum class TPacketType : std::uint8_t { Join = 'J', Welcome = 'W', Refuse = 'R', Game = 'G' };

enum class TRefusal : std::uint8_t { WrongGame = 1, WrongVersion = 2, SessionFull = 3 };

// The text a joiner shows for a refusal.
std::string RefusalText(TRefusal reason);

struct TJoinRequest {
    std::string Guid;
    std::uint32_t Version = 0;
    std::string PlayerName;
};

struct TWelcome {
    TPlayerId YourId = 0;
    TDXPlayPlayer Host;
    std::string SessionName;
};

std::vector<std::uint8_t> EncodeJoin(const TJoinRequest& request);
std::vector<std::uint8_t> EncodeWelcome(const TWelcome& welcome);
std::vector<std::uint8_t> EncodeRefuse(TRefusal reason);
// A game message wrapped for the session channel.
std::vector<std::uint8_t> EncodeGamePacket(std::span<const std::uint8_t> message);

// Each parser takes a whole packet, type byte included, and gives nothing for
// a packet of another type, a short one, or one with bytes left over. Names
// come back cleaned for showing.
std::optional<TJoinRequest> ParseJoin(std::span<const std::uint8_t> packet);
std::optional<TWelcome> ParseWelcome(std::span<const std::uint8_t> packet);
std::optional<TRefusal> ParseRefuse(std::span<const std::uint8_t> packet);

// LAN discovery: a query names the game; a host of that game answers with its
// session's name, its players and how many it admits.
struct TSessionAnswer {
    std::string Guid;
    std::uint32_t Version = 0;
    std::uint8_t MaxPlayers = 0;
    std::string SessionName;
    std::vector<std::string> PlayerNames;
};

std::vector<std::uint8_t> EncodeQuery();
bool IsQuery(std::span<const std::uint8_t> datagram);
std::vector<std::uint8_t> EncodeAnswer(const TSessionAnswer& answer);
std::optional<TSessionAnswer> ParseAnswer(std::span<const std::uint8_t> datagram);
