/*
 * Fades dialogs and the main window in and out by stepping window opacity, and does so only when
 * LayeredWindows is set. Dialog fades follow the clock-driven counter of RunFadeSteps. The main
 * window's fades take 26 fixed steps 4 % apart and pass each percentage to a music callback. A
 * fade-in first shows the window at 0 %, so it is mapped and painted before any of it can be seen.
 */
#include "shell/fades.h"

#include "platform/application.h"
#include "shell/fade_steps.h"
#include "shell/window_alpha.h"

namespace {

constexpr int MainFadeSteps = 25;  // n = 25 down to 0: 26 settings 4 % apart

std::uint32_t MillisecondClock() { return SDL_GetTicks(); }

// Shown at 0 %, and the pending events run once so the window is mapped and
// painted while it is still invisible.
void ShowInvisible(TFadeForm& form) {
    SetWindowAlpha(form.Window(), 0);
    form.Show();
    TApplication::Instance().ProcessMessages();
}

}  // namespace

void FadeInForm(TFadeForm& form) {
    if (!LayeredWindows) {
        form.Show();
        return;
    }
    ShowInvisible(form);
    RunFadeSteps(MillisecondClock, [&](int p) { SetWindowAlpha(form.Window(), p); });
    // The counter's last step stays below 100, so clearing the alpha is what leaves the form fully
    // opaque.
    ClearWindowAlpha(form.Window());
}

void FadeOutForm(TFadeForm& form) {
    if (!LayeredWindows || !form.Visible()) return;
    RunFadeSteps(MillisecondClock, [&](int p) { SetWindowAlpha(form.Window(), 100 - p); });
}

void FadeInMainWindow(TFadeForm& mainWindow, const std::function<void(int percent)>& musicStep) {
    if (!LayeredWindows) return;
    ShowInvisible(mainWindow);
    for (int n = MainFadeSteps; n >= 0; --n) {
        const int percent = 100 - 4 * n;
        SetWindowAlpha(mainWindow.Window(), percent);
        musicStep(percent);
    }
    ClearWindowAlpha(mainWindow.Window());
}

void FadeOutMainWindow(TFadeForm& mainWindow, const std::function<void(int percent)>& musicStep) {
    if (!LayeredWindows) return;
    for (int n = MainFadeSteps; n >= 0; --n) {
        const int percent = 4 * n;
        SetWindowAlpha(mainWindow.Window(), percent);
        musicStep(percent);
    }
}
