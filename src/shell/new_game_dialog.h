#pragma once

#include "shell/new_game_choice.h"
#include "shell/skinned_dialog.h"

// The new-game dialog: who plays the right paddle. do_new shows it with
// FadeInForm, pumps events until it is hidden, then reads Cancelled().
class TForm2 : public TSkinnedDialog {
public:
    // storeController receives the choice when OK is pressed.
    TForm2(SDL_Window* mainWindow, std::function<void(TController)> storeController);

    bool Cancelled() const { return Choice.Cancelled; }
    const TNewGameChoice& GetChoice() const { return Choice; }

private:
    void FormShow() override { Choice.FormShow(); }

    TNewGameChoice Choice;
};
