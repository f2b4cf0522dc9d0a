#pragma once

#include <functional>
#include <memory>

#include "net/connection_wizard.h"
#include "net/dxplay.h"
#include "net/game_messenger.h"
#include "net/network_match.h"
#include "platform/application.h"

class TGame;

// Network play as the main window uses it: the session DXPlay1, the game
// messages, the connection wizard and the match glue. The session is polled
// on every pass of the event loops, so its events arrive between frames.
// Create one when the game starts; it lives until the program ends.
class TNetworkPlay : private INetworkUi {
public:
    // directTick runs one frame tick with LagCount 0.
    TNetworkPlay(TApplication& application, TGame& game, std::function<void()> directTick);
    ~TNetworkPlay() override;
    TNetworkPlay(const TNetworkPlay&) = delete;
    TNetworkPlay& operator=(const TNetworkPlay&) = delete;

    // The network branch of the new-game command; true when a match started.
    bool RunNetworkBranch();

    // What the game rules talk to: set TGame::Session to it.
    ISessionPort& SessionPort() { return Messenger; }
    TDXPlay& Session() { return *DXPlay1; }

private:
    void ShowMessage(const std::string& text) override;
    void DirectTick() override { Tick(); }
    void ProcessMessages() override { Application.ProcessMessages(); }
    bool Terminated() const override { return Application.IsTerminated(); }
    void Sleep(int ms) override;

    TApplication& Application;
    std::function<void()> Tick;
    // Shared with the poller, which has no way to be removed and so must not
    // outlive the session.
    std::shared_ptr<TDXPlay> DXPlay1;
    TGameMessenger Messenger;
    TConnectionWizard Wizard;
    TNetworkMatch Match;
};
