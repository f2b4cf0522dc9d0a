/*
 * Lays out the options dialog on a 393 x 241 skinned form. Each TOptionsChoice box is paired with
 * a label that toggles or selects it, and Cancel and OK buttons are bound to Escape and Return.
 */
#include "shell/options_dialog.h"

#include <utility>

TForm3::TForm3(SDL_Window* mainWindow, TOptionsPorts ports)
    : TSkinnedDialog(mainWindow, "Options", 393, 241), Choice(std::move(ports)) {
    // The heading toggles Music, just as the Music label does.
    AddLabel({12, 8, 373, 18}, "[ Options ]", true, [this] { Choice.Label2Click(); });
    AddCheckBox({70, 59}, Choice.CheckBox1);
    AddLabel({94, 59, 42, 18}, "Music", false, [this] { Choice.Label2Click(); });
    AddCheckBox({70, 84}, Choice.CheckBox2);
    AddLabel({94, 84, 45, 18}, "Sound", false, [this] { Choice.Label3Click(); });
    AddCheckBox({70, 112}, Choice.CheckBox3);
    AddLabel({94, 112, 52, 18}, "Classic", false, [this] { Choice.Label4Click(); });
    AddCheckBox({158, 112}, Choice.CheckBox5);
    AddLabel({182, 112, 48, 18}, "Tennis", false, [this] { Choice.Label6Click(); });
    AddCheckBox({238, 112}, Choice.CheckBox6);
    AddLabel({262, 112, 77, 18}, "Basketball", false, [this] { Choice.Label7Click(); });
    AddCheckBox({70, 140}, Choice.CheckBox4);
    AddLabel({94, 140, 76, 18}, "Fullscreen", false, [this] { Choice.Label1Click(); });
    AddButton({24, 185, 65, 26}, "Cancel", SDLK_ESCAPE, [this] { Close(); });
    // OK applies every setting before closing; Cancel leaves the program as it was.
    AddButton({299, 185, 65, 26}, "OK", SDLK_RETURN, [this] {
        Choice.SpeedButton1Click();
        Close();
    });
    // Tab follows the box numbers, not the order on screen, so Fullscreen comes before Tennis and
    // Basketball.
    SetTabOrder({&Choice.CheckBox1, &Choice.CheckBox2, &Choice.CheckBox3, &Choice.CheckBox4, &Choice.CheckBox5,
                 &Choice.CheckBox6});
}
