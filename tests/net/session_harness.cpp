/*
 * Test helpers that drive TDXPlay sessions in one thread: a polling loop with a time limit, an
 * event recorder hooked onto a session's callbacks, and scripted wizards that create a session or
 * join one on 127.0.0.1. Joining polls both sides inside the wizard, so the handshake can finish
 * before OpenSession returns.
 */
#include "session_harness.h"

#include <thread>

bool PollUntil(std::initializer_list<TDXPlay*> sessions, const std::function<bool()>& done,
               std::chrono::milliseconds limit) {
    const auto end = std::chrono::steady_clock::now() + limit;
    // done() is checked before any polling, so a condition that already holds returns true without
    // touching the sessions; the 1 ms sleep keeps the loop from spinning.
    while (!done()) {
        if (std::chrono::steady_clock::now() > end) return false;
        for (TDXPlay* session : sessions) session->Poll();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

// Each handler captures this, so the log must stay alive and at the same address while the session
// can still raise events.
TEventLog::TEventLog(TDXPlay& session) {
    session.OnAddPlayer = [this](const TDXPlayPlayer& p) { Events.push_back("add " + p.Name); };
    session.OnDeletePlayer = [this](const TDXPlayPlayer& p) { Events.push_back("delete " + p.Name); };
    session.OnSessionLost = [this] { Events.push_back("lost"); };
    session.OnMessage = [this](TPlayerId from, std::span<const std::uint8_t> data) {
        Messages.emplace_back(from, std::vector<std::uint8_t>(data.begin(), data.end()));
    };
}

void HostSession(TDXPlay& host, const std::string& playerName, const std::string& sessionName) {
    TScriptedWizard wizard([&](TDXPlay& s) {
        s.CreateSession(sessionName, playerName, 0);
        return true;
    });
    host.OpenSession(wizard);
}

TDXPlay::TJoinState JoinSession(TDXPlay& joiner, TDXPlay& host, const std::string& playerName) {
    TScriptedWizard wizard([&](TDXPlay& s) {
        s.BeginJoin("127.0.0.1", host.Port(), playerName);
        // Both sides are polled because the host must answer before the joiner can leave
        // Connecting; after the default 3000 ms the wait ends either way.
        PollUntil({&s, &host}, [&] { return s.JoinState() != TDXPlay::TJoinState::Connecting; });
        return s.JoinState() == TDXPlay::TJoinState::Joined;
    });
    // A failed join may surface as TSessionError from OpenSession; it is swallowed so the caller
    // reads the end state instead.
    try {
        joiner.OpenSession(wizard);
    } catch (const TSessionError&) {
    }
    return joiner.JoinState();
}
