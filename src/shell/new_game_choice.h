#pragma once

#include <functional>

#include "game/game.h"
#include "shell/check_box.h"

// What the new-game dialog decides: who plays the right paddle. The three
// boxes act as one exclusive choice; OK stores it, anything else cancels.
class TNewGameChoice {
public:
    // storeController writes the right paddle's controller when OK is pressed.
    explicit TNewGameChoice(std::function<void(TController)> storeController);
    TNewGameChoice(const TNewGameChoice&) = delete;
    TNewGameChoice& operator=(const TNewGameChoice&) = delete;

    TCheckBox CheckBox1{true};  // Computer
    TCheckBox CheckBox2;        // Human (over Network)
    TCheckBox CheckBox3;        // Human (local)
    bool Cancelled = true;

    void FormShow() { Cancelled = true; }
    void CheckBox1Click(TCheckBox& sender);
    void Label2Click() { CheckBox1Click(CheckBox1); }  // "Computer" and the heading
    void Label4Click() { CheckBox1Click(CheckBox2); }  // "Human (over Network)"
    void Label3Click() { CheckBox1Click(CheckBox3); }  // "Human (local)"
    // OK: stores the choice and clears Cancelled; the dialog then closes.
    void SpeedButton1Click();

private:
    std::function<void(TController)> StoreController;
};
