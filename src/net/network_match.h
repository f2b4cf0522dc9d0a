#pragma once

#include <string>

#include "net/dxplay.h"
#include "net/game_messenger.h"

class TGame;

// What a network match needs of the user interface.
class INetworkUi {
public:
    virtual ~INetworkUi() = default;
    // A modal box with an OK button; the text is shown as it is.
    virtual void ShowMessage(const std::string& text) = 0;
    // One frame tick run directly, with LagCount 0, so a text shows at once.
    virtual void DirectTick() = 0;
    // One pass of a nested loop: pending events, due timers, pollers.
    virtual void ProcessMessages() = 0;
    virtual bool Terminated() const = 0;
    virtual void Sleep(int ms) = 0;
};

// Opens the session from the new-game command, waits for the peer, starts
// the match as host or client, and hands the session's events to the match:
// players coming and going, a lost session, and the game messages.
class TNetworkMatch {
public:
    static constexpr const char* WaitingText = "Waiting for Player to join...";
    static constexpr const char* ConnectingText = "Connecting...";
    static constexpr const char* ConnectionLostText = "Connection Lost";
    static constexpr int WaitSleepMs = 10;

    TNetworkMatch(TGame& game, TDXPlay& session, TGameMessenger& messenger, INetworkUi& ui);

    // The network branch of the new-game command. True when a match started;
    // false when the session could not be opened (the error was shown), or
    // the wait ended without a peer (match over or program ending): then no
    // match starts and the session is closed, so nobody joins a match that
    // will not be played.
    bool RunNetworkBranch(IConnectionWizard& wizard);

    void DXPlay1AddPlayer(const TDXPlayPlayer& player);
    void DXPlay1DeletePlayer(const TDXPlayPlayer& player);
    void DXPlay1SessionLost();

private:
    // The session's events concern the game only while a network match is
    // set up; a later local match goes on when the old peer leaves.
    bool NetworkMatchSet() const;

    TGame& Game;
    TDXPlay& Session;
    INetworkUi& Ui;
};
