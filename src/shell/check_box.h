#pragma once

#include <functional>

// A two-state box that behaves like a toolkit check box: a user's click
// toggles it and then raises its click event, and setting its state from code
// raises the click event too whenever the state changes.
class TCheckBox {
public:
    explicit TCheckBox(bool checked = false) : State(checked) {}

    bool Checked() const { return State; }
    void SetChecked(bool checked);
    void Toggle() { SetChecked(!State); }

    std::function<void(TCheckBox& sender)> OnClick;
    int Tag = 0;

private:
    bool State;
};
