#pragma once

#include <utility>

// Runs an action when the scope ends, also when it ends by an exception.
template <typename TAction>
class TScopeExit {
public:
    explicit TScopeExit(TAction action) : Action(std::move(action)) {}
    ~TScopeExit() { Action(); }
    TScopeExit(const TScopeExit&) = delete;
    TScopeExit& operator=(const TScopeExit&) = delete;

private:
    TAction Action;
};
