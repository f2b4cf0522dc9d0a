/*
 * Lays out the new-game dialog on a 395 x 242 skinned form and wires its labels, boxes and buttons
 * to TNewGameChoice.
 */
#include "shell/new_game_dialog.h"

#include <utility>

TForm2::TForm2(SDL_Window* mainWindow, std::function<void(TController)> storeController)
    : TSkinnedDialog(mainWindow, "Play with....", 395, 242), Choice(std::move(storeController)) {
    // Clicking the heading acts like clicking the Computer label.
    AddLabel({12, 8, 373, 18}, "[ New Game ]", true, [this] { Choice.Label2Click(); });
    AddCheckBox({108, 77}, Choice.CheckBox1);
    AddLabel({132, 75, 71, 18}, "Computer", false, [this] { Choice.Label2Click(); });
    AddCheckBox({108, 104}, Choice.CheckBox2);
    AddLabel({132, 102, 163, 18}, "Human (over Network)", false, [this] { Choice.Label4Click(); });
    AddCheckBox({108, 133}, Choice.CheckBox3);
    AddLabel({132, 131, 100, 18}, "Human (local)", false, [this] { Choice.Label3Click(); });
    AddButton({24, 185, 65, 26}, "Cancel", SDLK_ESCAPE, [this] { Close(); });
    // OK stores the choice before closing; Cancel only closes, so Cancelled stays as FormShow set
    // it.
    AddButton({299, 185, 65, 26}, "OK", SDLK_RETURN, [this] {
        Choice.SpeedButton1Click();
        Close();
    });
    // Tab moves only among the three boxes.
    SetTabOrder({&Choice.CheckBox1, &Choice.CheckBox2, &Choice.CheckBox3});
}
