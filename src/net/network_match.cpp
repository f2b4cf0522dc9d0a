/*
 * Runs the network branch of the game: connects the session's callbacks to the match and the
 * messenger, opens a session through the wizard, then waits until a peer is listed before starting
 * the match. A departing peer or lost session ends a match only when a controller is remote. The
 * lambdas keep this object and the messenger, so both must outlive the session's callbacks.
 */
#include "net/network_match.h"

#include "game/game.h"

TNetworkMatch::TNetworkMatch(TGame& game, TDXPlay& session, TGameMessenger& messenger, INetworkUi& ui)
    : Game(game), Session(session), Ui(ui) {
    Session.OnAddPlayer = [this](const TDXPlayPlayer& player) { DXPlay1AddPlayer(player); };
    Session.OnDeletePlayer = [this](const TDXPlayPlayer& player) { DXPlay1DeletePlayer(player); };
    Session.OnSessionLost = [this] { DXPlay1SessionLost(); };
    Session.OnMessage = [&messenger](TPlayerId from, std::span<const std::uint8_t> data) {
        messenger.DXPlay1Message(from, data);
    };
}

bool TNetworkMatch::RunNetworkBranch(IConnectionWizard& wizard) {
    try {
        Session.OpenSession(wizard);
    } catch (const TSessionError& error) {
        Ui.ShowMessage(error.what());
        return false;
    }
    // DirectTick draws this status before the wait starts.
    Game.StatusText = Session.IsHost() ? WaitingText : ConnectingText;
    Game.WaitingForPeer = true;
    Ui.DirectTick();
    do {
        Ui.ProcessMessages();
        Ui.Sleep(WaitSleepMs);
    } while (Session.Players().size() <= 1 && !Game.MatchOver && !Ui.Terminated());

    if (Game.MatchOver || Ui.Terminated()) {
        Game.WaitingForPeer = false;
        // Leaving the wait without a peer closes the session, so the peer is told at once.
        Session.CloseSession();
        return false;
    }
    Game.StartNetworkMatch(Session.IsHost());
    return true;
}

// Also runs for the local player when the session opens, so its own name is shown first.
void TNetworkMatch::DXPlay1AddPlayer(const TDXPlayPlayer& player) { Ui.ShowMessage(player.Name); }

bool TNetworkMatch::NetworkMatchSet() const {
    return Game.Player1->Controller == ctRemote || Game.Player2->Controller == ctRemote;
}

void TNetworkMatch::DXPlay1DeletePlayer(const TDXPlayPlayer&) {
    if (!NetworkMatchSet()) return;
    Game.MatchRunning = false;
    // An earlier end of the match keeps its own status text.
    if (Game.MatchOver) return;
    Game.StatusText = ConnectionLostText;
    Game.MatchOver = true;
}

void TNetworkMatch::DXPlay1SessionLost() {
    if (!NetworkMatchSet()) return;
    Game.StatusText = ConnectionLostText;
    Game.MatchOver = true;
    Game.MatchRunning = false;
}
