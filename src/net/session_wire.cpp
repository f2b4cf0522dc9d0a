/*
 * Encodes and parses the session's packets with the byte writer and reader. Join, welcome and
 * refuse packets start with a type byte, and game messages are wrapped behind the Game type byte.
 * LAN discovery datagrams start with their own magic text instead. Every parser rejects a wrong
 * type or magic, a field that cannot be read, and any bytes left over. Received names pass through
 * CleanPlayerName before they are returned.
 */
#include "net/session_wire.h"

#include <algorithm>
#include <string_view>

#include "net/byte_io.h"
#include "net/player_name.h"

namespace {

constexpr std::string_view QueryMagic = "ZM6?";
constexpr std::string_view AnswerMagic = "ZM6!";

// False for an empty packet, so the type byte is only read when there is one.
bool StartsWithType(std::span<const std::uint8_t> packet, TPacketType type) {
    return !packet.empty() && packet[0] == static_cast<std::uint8_t>(type);
}

bool StartsWithMagic(std::span<const std::uint8_t> datagram, std::string_view magic) {
    // Compares the bytes of the magic alone, with no terminating zero.
    return datagram.size() >= magic.size() && std::equal(magic.begin(), magic.end(), datagram.begin());
}

std::optional<std::string> ReadName(TByteReader& reader) {
    auto name = reader.ShortText();
    // Only a name that was read is cleaned; a failed read passes through as nothing.
    if (name) *name = CleanPlayerName(*name);
    return name;
}

}  // namespace

std::string RefusalText(TRefusal reason) {
    switch (reason) {
        case TRefusal::WrongGame: return "That host runs a different game.";
        case TRefusal::WrongVersion: return "That host runs another version of the game.";
        case TRefusal::SessionFull: return "The session is full: it already has two players.";
    }
    // Reached for a reason value outside the enum, which gets a general refusal text.
    return "The host refused to let you join.";
}

std::vector<std::uint8_t> EncodeJoin(const TJoinRequest& request) {
    TByteWriter out;
    out.U8(static_cast<std::uint8_t>(TPacketType::Join));
    // Layout: type, game id, protocol version, player name; ParseJoin reads them back in the same
    // order.
    out.ShortText(request.Guid);
    out.U32(request.Version);
    out.ShortText(request.PlayerName);
    return out.Bytes;
}

std::optional<TJoinRequest> ParseJoin(std::span<const std::uint8_t> packet) {
    if (!StartsWithType(packet, TPacketType::Join)) return std::nullopt;
    TByteReader in(packet.subspan(1));
    auto guid = in.ShortText();
    const auto version = in.U32();
    auto name = ReadName(in);
    // The game id is returned as sent, not cleaned, so it can be compared exactly; all three
    // fields must read and nothing may follow them.
    if (!guid || !version || !name || !in.AtEnd()) return std::nullopt;
    return TJoinRequest{std::move(*guid), *version, std::move(*name)};
}

std::vector<std::uint8_t> EncodeWelcome(const TWelcome& welcome) {
    TByteWriter out;
    out.U8(static_cast<std::uint8_t>(TPacketType::Welcome));
    // Layout: type, the joiner's id, the host's id and name, then the session name.
    out.U32(welcome.YourId);
    out.U32(welcome.Host.Id);
    out.ShortText(welcome.Host.Name);
    out.ShortText(welcome.SessionName);
    return out.Bytes;
}

std::optional<TWelcome> ParseWelcome(std::span<const std::uint8_t> packet) {
    if (!StartsWithType(packet, TPacketType::Welcome)) return std::nullopt;
    TByteReader in(packet.subspan(1));
    const auto yourId = in.U32();
    const auto hostId = in.U32();
    auto hostName = ReadName(in);
    auto sessionName = ReadName(in);
    if (!yourId || !hostId || !hostName || !sessionName || !in.AtEnd()) return std::nullopt;
    return TWelcome{*yourId, {*hostId, std::move(*hostName)}, std::move(*sessionName)};
}

std::vector<std::uint8_t> EncodeRefuse(TRefusal reason) {
    // Two bytes: the type, then the reason.
    return {static_cast<std::uint8_t>(TPacketType::Refuse), static_cast<std::uint8_t>(reason)};
}

std::optional<TRefusal> ParseRefuse(std::span<const std::uint8_t> packet) {
    // Exactly two bytes are required, and only the three known reasons are accepted.
    if (packet.size() != 2 || !StartsWithType(packet, TPacketType::Refuse)) return std::nullopt;
    const auto reason = static_cast<TRefusal>(packet[1]);
    if (reason != TRefusal::WrongGame && reason != TRefusal::WrongVersion && reason != TRefusal::SessionFull) {
        return std::nullopt;
    }
    return reason;
}

std::vector<std::uint8_t> EncodeGamePacket(std::span<const std::uint8_t> message) {
    std::vector<std::uint8_t> packet;
    packet.reserve(message.size() + 1);
    // The message follows the type byte unchanged.
    packet.push_back(static_cast<std::uint8_t>(TPacketType::Game));
    packet.insert(packet.end(), message.begin(), message.end());
    return packet;
}

std::vector<std::uint8_t> EncodeQuery() {
    TByteWriter out;
    // There is no type byte here; the magic alone marks a discovery datagram.
    out.Raw(QueryMagic);
    out.ShortText(SessionGuid);
    return out.Bytes;
}

bool IsQuery(std::span<const std::uint8_t> datagram) {
    if (!StartsWithMagic(datagram, QueryMagic)) return false;
    TByteReader in(datagram.subspan(QueryMagic.size()));
    const auto guid = in.ShortText();
    // A query for another game, or one with trailing bytes, does not count as a query.
    return guid && *guid == SessionGuid && in.AtEnd();
}

std::vector<std::uint8_t> EncodeAnswer(const TSessionAnswer& answer) {
    TByteWriter out;
    out.Raw(AnswerMagic);
    out.ShortText(answer.Guid);
    out.U32(answer.Version);
    out.U8(answer.MaxPlayers);
    out.ShortText(answer.SessionName);
    // The count and the names written are both capped at 255, so the count always matches the
    // names ParseAnswer will read.
    out.U8(static_cast<std::uint8_t>(std::min<std::size_t>(answer.PlayerNames.size(), 255)));
    for (std::size_t i = 0; i < answer.PlayerNames.size() && i < 255; ++i) out.ShortText(answer.PlayerNames[i]);
    return out.Bytes;
}

std::optional<TSessionAnswer> ParseAnswer(std::span<const std::uint8_t> datagram) {
    if (!StartsWithMagic(datagram, AnswerMagic)) return std::nullopt;
    TByteReader in(datagram.subspan(AnswerMagic.size()));
    TSessionAnswer answer;
    auto guid = in.ShortText();
    const auto version = in.U32();
    const auto maxPlayers = in.U8();
    auto sessionName = ReadName(in);
    const auto count = in.U8();
    // The fixed fields are checked before the count drives the loop over names.
    if (!guid || !version || !maxPlayers || !sessionName || !count) return std::nullopt;
    answer.Guid = std::move(*guid);
    answer.Version = *version;
    answer.MaxPlayers = *maxPlayers;
    answer.SessionName = std::move(*sessionName);
    // Each of the count names must read, so a short datagram fails; any bytes after the last name
    // refuse the whole answer.
    for (int i = 0; i < *count; ++i) {
        auto name = ReadName(in);
        if (!name) return std::nullopt;
        answer.PlayerNames.push_back(std::move(*name));
    }
    if (!in.AtEnd()) return std::nullopt;
    return answer;
}
