/*
 * Runs the single-threaded event loop. ProcessMessages hands every pending SDL event to the
 * registered targets, then fires the due timers, then calls every poller. Run repeats that with
 * one idle step per pass until Terminate. Timers keep absolute due times on SDL's millisecond
 * clock, so the loop can work out how long it may block. Handlers may change the targets, timers
 * and pollers while they are being walked, so each walk copies the list or indexes it.
 */
#include "platform/application.h"

#include <algorithm>
#include <climits>

TApplication& TApplication::Instance() {
    static TApplication app;
    return app;
}

void TApplication::AddEventTarget(TEventTarget* target) { Targets.push_back(target); }

void TApplication::RemoveEventTarget(TEventTarget* target) {
    Targets.erase(std::remove(Targets.begin(), Targets.end(), target), Targets.end());
}

// Ids start at 1 and only grow, so an id is never reused. The first run is one interval after
// adding: a timer added at tick 5000 with 200 ms is first due at 5200.
int TApplication::AddTimer(int intervalMs, std::function<void()> handler, bool enabled) {
    const int id = NextTimerId++;
    Timers.push_back({id, intervalMs, std::move(handler), enabled, SDL_GetTicks64() + static_cast<std::uint64_t>(intervalMs)});
    return id;
}

// Re-enabling restarts the interval from now, so a timer that was off for a while does not fire at
// once. Enabling a timer that is already enabled keeps its schedule, and an unknown id changes
// nothing.
void TApplication::SetTimerEnabled(int id, bool enabled) {
    for (TTimer& t : Timers) {
        if (t.Id != id) continue;
        if (enabled && !t.Enabled) t.NextDueMs = SDL_GetTicks64() + static_cast<std::uint64_t>(t.IntervalMs);
        t.Enabled = enabled;
    }
}

bool TApplication::TimerEnabled(int id) const {
    for (const TTimer& t : Timers) {
        if (t.Id == id) return t.Enabled;
    }
    return false;
}

void TApplication::AddPoller(std::function<void()> poller) { Pollers.push_back(std::move(poller)); }

void TApplication::Dispatch(const SDL_Event& event) {
    // A handler may add or remove targets (a dialog shown or hidden): walk a copy.
    const std::vector<TEventTarget*> targets = Targets;
    for (TEventTarget* t : targets) {
        // Skips a target that an earlier handler in this same pass removed.
        if (std::find(Targets.begin(), Targets.end(), t) != Targets.end()) t->HandleEvent(event);
    }
}

void TApplication::RunDueTimers() {
    const std::uint64_t now = SDL_GetTicks64();
    // Handlers may add timers; index, don't iterate.
    for (std::size_t i = 0; i < Timers.size(); ++i) {
        if (!Timers[i].Enabled || now < Timers[i].NextDueMs) continue;
        // The next due time counts from now, not from the old due time, so a late timer fires once
        // instead of catching up.
        Timers[i].NextDueMs = now + static_cast<std::uint64_t>(Timers[i].IntervalMs);
        // The handler is copied before the call, because a handler that adds a timer may grow the
        // vector and move the stored function.
        auto handler = Timers[i].Handler;
        handler();
    }
}

int TApplication::MsUntilNextTimer() const {
    const std::uint64_t now = SDL_GetTicks64();
    std::uint64_t best = UINT64_MAX;
    for (const TTimer& t : Timers) {
        if (t.Enabled) best = std::min(best, t.NextDueMs);
    }
    // With no enabled timer the result is INT_MAX, so the idle step's wait decides alone.
    if (best == UINT64_MAX) return INT_MAX;
    return best <= now ? 0 : static_cast<int>(best - now);
}

void TApplication::ProcessMessages() {
    SDL_Event event;
    while (SDL_PollEvent(&event)) Dispatch(event);
    RunDueTimers();
    // Indexed so that a poller may add pollers during the pass.
    for (std::size_t i = 0; i < Pollers.size(); ++i) Pollers[i]();
}

void TApplication::Run(const std::function<int()>& idle) {
    while (!Terminated) {
        ProcessMessages();
        // Terminate may be called from an event, timer or poller handler; checking here ends the
        // loop before another idle step or wait.
        if (Terminated) break;
        const int idleWait = idle();
        if (Terminated) break;
        // Waits for the nearer of the idle request and the next timer, capped at 10 ms below. For
        // example, idle asks 16 and the timer is due in 30, so the wait is 16, which the cap cuts
        // to 10.
        const int wait = std::min(idleWait, MsUntilNextTimer());
        if (wait > 0) {
            SDL_Event event;
            // Never sleep long: the pollers (the network) want to run often.
            if (SDL_WaitEventTimeout(&event, std::min(wait, 10))) Dispatch(event);
        }
    }
}

bool TApplication::Active() const { return SDL_GetKeyboardFocus() != nullptr; }
