#pragma once

#include <SDL.h>

#include <functional>

// A window that fades: the main window and the two dialogs.
class TFadeForm {
public:
    virtual ~TFadeForm() = default;
    virtual SDL_Window* Window() const = 0;
    // Shows the window and paints it.
    virtual void Show() = 0;
    virtual bool Visible() const = 0;
};

// Shows the form and fades it in by the clock-driven rule; it ends fully
// opaque. Without layered windows it is only shown.
void FadeInForm(TFadeForm& form);

// Fades a visible form out; the caller then hides it.
void FadeOutForm(TFadeForm& form);

// The main window's fixed fades: 26 steps without pause, 0 to 100 % in and
// 100 to 0 % out; each step hands its percentage to musicStep, which keeps the
// music volume in step with the picture.
void FadeInMainWindow(TFadeForm& mainWindow, const std::function<void(int percent)>& musicStep);
void FadeOutMainWindow(TFadeForm& mainWindow, const std::function<void(int percent)>& musicStep);
