#pragma once

#include <vector>

#include "net/session.h"

// A session with a players list the test sets, keeping what is sent.
class TFakeSession : public ISession {
public:
    const std::vector<TDXPlayPlayer>& Players() const override { return List; }
    bool IsHost() const override { return Host; }
    void SendToAll(std::span<const std::uint8_t> data) override { Sent.emplace_back(data.begin(), data.end()); }
    void ClearPlayers() override { List.clear(); }

    std::vector<TDXPlayPlayer> List;
    bool Host = false;
    std::vector<std::vector<std::uint8_t>> Sent;
};
