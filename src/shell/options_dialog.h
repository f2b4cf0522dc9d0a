#pragma once

#include "shell/options_choice.h"
#include "shell/skinned_dialog.h"

// The options dialog: music, sound effects, theme and full-screen display.
// Shown modelessly by do_option with FadeInForm.
class TForm3 : public TSkinnedDialog {
public:
    TForm3(SDL_Window* mainWindow, TOptionsPorts ports);

    const TOptionsChoice& GetChoice() const { return Choice; }

private:
    void FormShow() override { Choice.FormShow(); }

    TOptionsChoice Choice;
};
