/*
 * Keeps the three controller boxes of the new-game dialog mutually exclusive and stores the
 * checked one when OK is pressed.
 */
#include "shell/new_game_choice.h"

#include <utility>

#include "shell/scope_exit.h"

TNewGameChoice::TNewGameChoice(std::function<void(TController)> storeController)
    : StoreController(std::move(storeController)) {
    for (TCheckBox* box : {&CheckBox1, &CheckBox2, &CheckBox3}) {
        box->OnClick = [this](TCheckBox& sender) { CheckBox1Click(sender); };
    }
}

void TNewGameChoice::CheckBox1Click(TCheckBox& sender) {
    // Setting the boxes below raises this handler again; the tags turn it away.
    if (sender.Tag == 1) return;
    TCheckBox* const boxes[] = {&CheckBox1, &CheckBox2, &CheckBox3};
    const auto setTags = [&](int tag) {
        for (TCheckBox* box : boxes) box->Tag = tag;
    };
    setTags(1);
    // The tags are cleared on every exit, even when a SetChecked handler throws, so the next click
    // is handled.
    const TScopeExit clearTags([&] { setTags(0); });
    // Clearing every box first and checking the sender last leaves exactly one box checked, even
    // when the sender was already checked.
    for (TCheckBox* box : boxes) box->SetChecked(false);
    sender.SetChecked(true);
}

void TNewGameChoice::SpeedButton1Click() {
    if (CheckBox1.Checked()) StoreController(ctComputer);
    if (CheckBox2.Checked()) StoreController(ctRemote);
    if (CheckBox3.Checked()) StoreController(ctLocal);
    Cancelled = false;
}
