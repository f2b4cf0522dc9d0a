#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "game/ports.h"
#include "net/session.h"

class TGame;

// Keeps the two sides of a network match in step: sends the positions, the
// score and the client's abort, and applies what the peer sends. It is the
// session port the match rules talk to.
class TGameMessenger : public ISessionPort {
public:
    TGameMessenger(TGame& game, ISession& session, char decimalSeparator);

    // One TGameMessage to every other player of the open session.
    void SendGameMessage(std::uint32_t kind, const std::string& text);

    // The session's OnMessage: applies a message from the peer to the game.
    // Only the player in entry 1 of Players is heard; on the host that entry
    // is gone once an abort has emptied the list.
    void DXPlay1Message(TPlayerId from, std::span<const std::uint8_t> data);

    // ISessionPort
    std::string LocalPlayerName() const override;
    std::string PlayerName(int index) const override;
    void ClearPlayers() override;
    void SendScore(int leftScore, int rightScore) override;
    void SendAbort() override;
    void SendStep() override;

    // Last state text the host sent, and the last paddle position the send
    // step saw; both last across matches.
    std::string LastSentState;
    double LastSentPaddleY = -1.0;

private:
    bool FromPeer(TPlayerId from) const;
    void ApplyOnHost(std::uint32_t kind, const std::string& text);
    void ApplyOnClient(std::uint32_t kind, const std::string& text);

    TGame& Game;
    ISession& Session;
    char Separator;
};
