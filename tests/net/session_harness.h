#pragma once

#include <chrono>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "net/dxplay.h"

// Drives sessions of one process on 127.0.0.1: wizards that create or join,
// polling until something happened, and a record of every event.

class TScriptedWizard : public IConnectionWizard {
public:
    explicit TScriptedWizard(std::function<bool(TDXPlay&)> script) : Script(std::move(script)) {}
    bool Execute(TDXPlay& session) override { return Script(session); }

private:
    std::function<bool(TDXPlay&)> Script;
};

// Polls the sessions until done() holds or the limit passes; false then.
bool PollUntil(std::initializer_list<TDXPlay*> sessions, const std::function<bool()>& done,
               std::chrono::milliseconds limit = std::chrono::milliseconds(3000));

// Keeps the events of one session as text: "add Ann", "delete Bob", "lost",
// and the messages with their sender.
struct TEventLog {
    explicit TEventLog(TDXPlay& session);
    std::vector<std::string> Events;
    std::vector<std::pair<TPlayerId, std::vector<std::uint8_t>>> Messages;
};

// Opens a session on a free port with the given player name.
void HostSession(TDXPlay& host, const std::string& playerName, const std::string& sessionName = "Friday");

// Joins the session of host (polled meanwhile) as playerName through the
// wizard; returns the join's end state. The wizard gives up on failure.
TDXPlay::TJoinState JoinSession(TDXPlay& joiner, TDXPlay& host, const std::string& playerName);
