/*
 * Sits between the match and the session: the sending side turns paddle and ball positions, scores
 * and an abort into game messages, and the receiving side decodes messages from the peer and
 * writes them into the game. Which role applies comes from the controllers marked remote and from
 * Session.IsHost().
 */
#include "net/game_messenger.h"

#include "game/game.h"
#include "net/game_message.h"
#include "net/number_text.h"

TGameMessenger::TGameMessenger(TGame& game, ISession& session, char decimalSeparator)
    : Game(game), Session(session), Separator(decimalSeparator) {}

void TGameMessenger::SendGameMessage(std::uint32_t kind, const std::string& text) {
    Session.SendToAll(EncodeGameMessage(kind, text));
}

void TGameMessenger::SendStep() {
    // With Player2 remote this side sends Player1's paddle and the ball as "y;x;y", only when the
    // text changed; the number format uses Separator.
    if (Game.Player2->Controller == ctRemote) {
        const std::string text = FloatToText(Game.Player1->Y, Separator) + ";" +
                                 FloatToText(Game.Ball->X, Separator) + ";" +
                                 FloatToText(Game.Ball->Y, Separator);
        if (text != LastSentState) SendGameMessage(gmState, text);
        LastSentState = text;
    } else {
        // Cleared so the first step after the role returns always sends.
        LastSentState.clear();
    }
    // With Player1 remote, only Player2's paddle goes out, and only when it moved since the last
    // step.
    if (Game.Player1->Controller == ctRemote && Game.Player2->Y != LastSentPaddleY) {
        SendGameMessage(gmState, FloatToText(Game.Player2->Y, Separator));
    }
    LastSentPaddleY = Game.Player2->Y;
}

void TGameMessenger::SendScore(int leftScore, int rightScore) {
    SendGameMessage(gmScore, IntToText(leftScore) + ";" + IntToText(rightScore));
}

void TGameMessenger::SendAbort() { SendGameMessage(gmAbort, "1"); }

void TGameMessenger::ClearPlayers() { Session.ClearPlayers(); }

std::string TGameMessenger::LocalPlayerName() const { return PlayerName(0); }

std::string TGameMessenger::PlayerName(int index) const {
    const auto& players = Session.Players();
    // An index outside the list, including any index once the list is cleared, gives an empty
    // name.
    if (index < 0 || static_cast<std::size_t>(index) >= players.size()) return {};
    return players[static_cast<std::size_t>(index)].Name;
}

bool TGameMessenger::FromPeer(TPlayerId from) const {
    const auto& players = Session.Players();
    // Entry 1 is the peer on both sides, so a message from any other id, or with no peer listed,
    // is ignored.
    return players.size() >= 2 && players[1].Id == from;
}

void TGameMessenger::DXPlay1Message(TPlayerId from, std::span<const std::uint8_t> data) {
    if (!FromPeer(from)) return;
    const auto message = DecodeGameMessage(data);
    if (!message) return;
    if (Session.IsHost()) {
        ApplyOnHost(message->Kind, message->Text);
    } else {
        ApplyOnClient(message->Kind, message->Text);
    }
}

void TGameMessenger::ApplyOnHost(std::uint32_t kind, const std::string& text) {
    if (kind == gmAbort) {
        Game.do_abort();
    } else if (kind == gmState) {
        if (const auto y = ParseNumber(text)) Game.Player2->Y = *y;
    }
}

void TGameMessenger::ApplyOnClient(std::uint32_t kind, const std::string& text) {
    if (kind == gmScore) {
        // Fields are numbered from 1: "3;5" gives 3 for the left and 5 for the right.
        const auto left = ParseInteger(GetField(text, 1, ';'));
        if (!left) return;
        // The host sends after every point, so one point catches up.
        if (Game.Player1->Score < *left) Game.ScorePoint(Game.Player1->Score);
        const auto right = ParseInteger(GetField(text, 2, ';'));
        if (right && Game.Player2->Score < *right) Game.ScorePoint(Game.Player2->Score);
    } else if (kind == gmState) {
        double* const targets[] = {&Game.Player1->Y, &Game.Ball->X, &Game.Ball->Y};
        // Fields are applied in order and a bad one stops the rest: "10;x;5" sets the paddle but
        // leaves the ball.
        for (int field = 1; field <= 3; ++field) {
            const auto value = ParseNumber(GetField(text, field, ';'));
            if (!value) return;
            *targets[field - 1] = *value;
        }
    }
}
