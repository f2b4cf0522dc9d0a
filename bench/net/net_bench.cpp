// Network figures: applying a state message, the one-way delay of a state
// message over loopback, and the traffic of a rally.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <thread>
#include <vector>

#include "fake_session.h"
#include "net/game_message.h"
#include "net/game_messenger.h"
#include "net/network_match.h"
#include "session_harness.h"
#include "test_game.h"

namespace {

using TClock = std::chrono::steady_clock;

void BM_DXPlay1MessageState(benchmark::State& state) {
    TTestGame t;
    TFakeSession session;
    session.List = {{2, "Bob"}, {1, "Ann"}};
    TGameMessenger messenger(t.Game, session, '.');
    t.Game.Session = &messenger;
    t.Game.StartNetworkMatch(false);
    // Encoded once, outside the loop, so each iteration measures only the messenger decoding and
    // applying it on the client side.
    const std::vector<std::uint8_t> message = EncodeGameMessage(gmState, "111.2;345.333333333333;169.666666666667");
    for (auto _ : state) {
        // The same bytes arrive each time as coming from player 1, Ann.
        messenger.DXPlay1Message(1, message);
        // Keeps the applied ball position observable so the work is not dropped.
        benchmark::DoNotOptimize(t.Game.Ball->X);
    }
}
BENCHMARK(BM_DXPlay1MessageState)->Repetitions(9)->ReportAggregatesOnly(true);

// Host and client in one process over 127.0.0.1, with the real messenger on
// each side, joined and playing.
struct TLoopbackMatch {
    // The client joins only after the host session exists, and the receive handlers are installed
    // after the join.
    TLoopbackMatch() {
        HostSession(HostSessionObject, "Ann");
        JoinSession(ClientSessionObject, HostSessionObject, "Bob");
        ClientSessionObject.OnMessage = [this](TPlayerId from, std::span<const std::uint8_t> data) {
            ClientMessenger.DXPlay1Message(from, data);
            // Counts every message the client handles; the delay benchmark waits for this to
            // change.
            ++ClientApplied;
        };
        HostSessionObject.OnMessage = [this](TPlayerId from, std::span<const std::uint8_t> data) {
            HostMessenger.DXPlay1Message(from, data);
        };
        Host.Game.Session = &HostMessenger;
        Client.Game.Session = &ClientMessenger;
        Host.Game.StartNetworkMatch(true);
        Client.Game.StartNetworkMatch(false);
    }

    TTestGame Host;
    TTestGame Client;
    TDXPlay HostSessionObject;
    TDXPlay ClientSessionObject;
    // Members are initialised in declaration order, so the messengers must stay declared after the
    // games and sessions they bind to.
    TGameMessenger HostMessenger{Host.Game, HostSessionObject, '.'};
    TGameMessenger ClientMessenger{Client.Game, ClientSessionObject, '.'};
    int ClientApplied = 0;
};

// Takes a copy so sorting leaves the caller's order alone; the index truncates. For 10000 samples,
// 0.5 gives index 4999 and 0.99 gives 9899.
double Percentile(std::vector<double> values, double fraction) {
    std::sort(values.begin(), values.end());
    return values[static_cast<std::size_t>(fraction * static_cast<double>(values.size() - 1))];
}

// From the host's send step to the client having applied the message.
void BM_StateMessageOneWayDelay(benchmark::State& state) {
    TLoopbackMatch match;
    std::vector<double> delaysUs;
    for (auto _ : state) {
        delaysUs.clear();
        for (int i = 0; i < 10000; ++i) {
            // X cycles through 100..599, so consecutive messages differ.
            match.Host.Game.Ball->X = 100 + i % 500;
            // Snapshot before sending, so the wait below ends on this message's arrival.
            const int applied = match.ClientApplied;
            const auto start = TClock::now();
            match.HostMessenger.SendStep();
            while (match.ClientApplied == applied) match.ClientSessionObject.Poll();
            delaysUs.push_back(std::chrono::duration<double, std::micro>(TClock::now() - start).count());
            // Runs after the sample is recorded, so the host's turn is outside the timed span.
            match.HostSessionObject.Poll();
        }
    }
    // delaysUs is cleared each iteration, so the counters describe the last iteration's samples.
    state.counters["median_us"] = Percentile(delaysUs, 0.5);
    state.counters["p99_us"] = Percentile(delaysUs, 0.99);
}
BENCHMARK(BM_StateMessageOneWayDelay)->Iterations(1)->Unit(benchmark::kMillisecond);

// Three seconds of a rally at 60 frames a second: the host sends its paddle
// and the ball every frame, the client its moving paddle every frame.
void BM_RallyTraffic(benchmark::State& state) {
    TLoopbackMatch match;
    const auto before = match.HostSessionObject.Traffic();
    const auto clientBefore = match.ClientSessionObject.Traffic();
    // 180 frames is three seconds at 60 frames a second.
    constexpr int Frames = 180;
    const auto start = TClock::now();
    for (auto _ : state) {
        for (int frame = 0; frame < Frames; ++frame) {
            match.Host.Game.Player1->Y = 100 + frame % 200;
            match.Host.Game.Ball->X = 100 + frame * 2.5;
            match.Host.Game.Ball->Y = 50 + frame * 1.25;
            match.Client.Game.Player2->Y = 120 + frame % 150;
            match.HostMessenger.SendStep();
            match.ClientMessenger.SendStep();
            // Deadlines count from one fixed start, so a late frame does not push later ones back.
            // Frame 0 ends at 16.667 ms and frame 179 at 3.000060 s.
            const auto frameEnd = start + std::chrono::microseconds(16667 * (frame + 1));
            while (TClock::now() < frameEnd) {
                match.HostSessionObject.Poll();
                match.ClientSessionObject.Poll();
                // Sleeping 1 ms keeps the loop from spinning between polls.
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
        }
    }
    const double seconds = std::chrono::duration<double>(TClock::now() - start).count();
    // On the wire each datagram also carries 28 bytes of IPv4 and UDP headers.
    const auto wireBytesPerSecond = [&](const TDXPlay::TTraffic& from, const TDXPlay::TTraffic& to) {
        const auto datagrams = static_cast<double>(to.DatagramsSent - from.DatagramsSent);
        // For example, 180 datagrams carrying 3600 bytes in 3 s give (3600 + 28 * 180) / 3 = 2880
        // bytes a second.
        return (static_cast<double>(to.Sent - from.Sent) + 28 * datagrams) / seconds;
    };
    state.counters["host_to_client_Bps"] = wireBytesPerSecond(before, match.HostSessionObject.Traffic());
    state.counters["client_to_host_Bps"] = wireBytesPerSecond(clientBefore, match.ClientSessionObject.Traffic());
}
BENCHMARK(BM_RallyTraffic)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

// Supplies main, which runs every benchmark registered in the program.
BENCHMARK_MAIN();
