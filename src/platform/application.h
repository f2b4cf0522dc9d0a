#pragma once

#include <SDL.h>

#include <cstdint>
#include <functional>
#include <vector>

// Something that takes SDL events: a window of the program, or a service.
// Each target looks at every event and picks those meant for it (its window id).
class TEventTarget {
public:
    virtual ~TEventTarget() = default;
    virtual void HandleEvent(const SDL_Event& event) = 0;
};

// The application object: the event loop, its timers and pollers, all on the
// one user-interface thread. Nested loops (a dialog waiting for its answer, the
// network wait) call ProcessMessages themselves; only the main loop runs the
// idle work (the frame tick).
class TApplication {
public:
    static TApplication& Instance();

    void AddEventTarget(TEventTarget* target);
    void RemoveEventTarget(TEventTarget* target);

    // A timer calls its handler on the UI thread every interval while enabled.
    int AddTimer(int intervalMs, std::function<void()> handler, bool enabled = true);
    void SetTimerEnabled(int id, bool enabled);
    bool TimerEnabled(int id) const;

    // Pollers run on every pass of any loop (the network service's receive).
    void AddPoller(std::function<void()> poller);

    // Handles all pending events, then the due timers and the pollers.
    void ProcessMessages();

    // The main loop: messages, then one idle step whenever nothing is pending,
    // until Terminate(). idle() returns the time in ms it may wait for events
    // before it wants to run again.
    void Run(const std::function<int()>& idle);

    void Terminate() { Terminated = true; }
    bool IsTerminated() const { return Terminated; }

    // True while one of the program's windows has the keyboard focus.
    bool Active() const;

private:
    struct TTimer {
        int Id;
        int IntervalMs;
        std::function<void()> Handler;
        bool Enabled;
        std::uint64_t NextDueMs;
    };
    void Dispatch(const SDL_Event& event);
    void RunDueTimers();
    int MsUntilNextTimer() const;

    std::vector<TEventTarget*> Targets;
    std::vector<TTimer> Timers;
    std::vector<std::function<void()>> Pollers;
    int NextTimerId = 1;
    bool Terminated = false;
};
