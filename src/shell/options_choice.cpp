/*
 * Loads the options dialog's boxes from the running program and, when OK is pressed, applies them
 * through TOptionsPorts. The three theme boxes act as one exclusive choice.
 */
#include "shell/options_choice.h"

#include <utility>

#include "assets/themes.h"
#include "shell/display_mode.h"
#include "shell/scope_exit.h"

TOptionsChoice::TOptionsChoice(TOptionsPorts ports) : Ports(std::move(ports)) {
    for (TCheckBox* box : {&CheckBox3, &CheckBox5, &CheckBox6}) {
        box->OnClick = [this](TCheckBox& sender) { CheckBox3Click(sender); };
    }
}

void TOptionsChoice::FormShow() {
    CheckBox2.SetChecked(Ports.EffectsOn());
    // Music shows as on only when the music library is ready and the music is playing.
    CheckBox1.SetChecked(Ports.MusicReady() && Ports.MusicActive());
    CheckBox4.SetChecked(FullScreenMode);
    // Remembered so that OK restarts the program only when Fullscreen has changed.
    FullScreenAtOpen = CheckBox4.Checked();
}

void TOptionsChoice::CheckBox3Click(TCheckBox& sender) {
    // Setting the boxes below raises this handler again; the flag turns it away.
    if (ThemeClickBusy) return;
    ThemeClickBusy = true;
    const TScopeExit done([this] { ThemeClickBusy = false; });
    CheckBox3.SetChecked(false);
    CheckBox6.SetChecked(false);
    CheckBox5.SetChecked(false);
    sender.SetChecked(true);
}

void TOptionsChoice::ThemeLabelClick(TCheckBox& box) {
    // Toggling already raises CheckBox3Click through OnClick; either way, the clicked theme box
    // ends up as the only one checked.
    box.Toggle();
    CheckBox3Click(box);
}

void TOptionsChoice::SpeedButton1Click() {
    if (CheckBox3.Checked()) {
        Ports.use_classic(ThemeClassic);
    } else if (CheckBox5.Checked()) {
        Ports.use_classic(ThemeTennis);
    } else if (CheckBox6.Checked()) {
        Ports.use_classic(ThemeBasketball);
    }

    Ports.SetEffects(CheckBox2.Checked());

    Ports.ApplyMusic(CheckBox1.Checked());

    if (CheckBox4.Checked() != FullScreenAtOpen) Ports.Restart(CheckBox4.Checked());
}
