#pragma once

#include <SDL.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/application.h"
#include "shell/check_box.h"
#include "shell/fades.h"
#include "shell/sdl_handles.h"
#include "shell/window_drag.h"

// The face the two dialogs share: a borderless window in the outline of
// "opt_mask", faced by the wood of "opt_off", with transparent labels, check
// boxes and flat buttons drawn on it. A press on the bare face with any
// button drags the dialog. Shown centred over the main window; closing fades
// it out and hides it.
//
// From the keyboard: Tab and Shift+Tab move the focus through the check boxes
// in their tab order (the first has it when the dialog first shows), Space clicks
// the focused box, and each button can answer a key of its own.
class TSkinnedDialog : public TEventTarget, public TFadeForm {
public:
    // Throws std::runtime_error when the window or a picture cannot be had.
    TSkinnedDialog(SDL_Window* mainWindow, const char* title, int width, int height);
    ~TSkinnedDialog() override;
    TSkinnedDialog(const TSkinnedDialog&) = delete;
    TSkinnedDialog& operator=(const TSkinnedDialog&) = delete;

    SDL_Window* Window() const override { return DialogWindow.get(); }
    void Show() override;
    bool Visible() const override;

    // Fades the dialog out and hides it.
    void Close();

    void HandleEvent(const SDL_Event& event) override;

protected:
    void AddLabel(SDL_Rect rect, const std::string& text, bool centred, std::function<void()> onClick);
    void AddCheckBox(SDL_Point at, TCheckBox& box);
    // shortcut: the key that presses the button (Enter also answers to the
    // keypad's Enter), or SDLK_UNKNOWN for none.
    void AddButton(SDL_Rect rect, const std::string& text, SDL_Keycode shortcut, std::function<void()> onClick);
    // The check boxes, already added, in the order Tab visits them.
    void SetTabOrder(const std::vector<const TCheckBox*>& boxes);

    // Runs each time the dialog is shown, before it is painted.
    virtual void FormShow() {}

    // Draws the face and every control; runs after each change.
    void Paint();

private:
    enum class TKind { Label, CheckBox, Button };
    struct TControl {
        TKind Kind;
        SDL_Rect Rect;
        TTextureHandle Text;
        bool Centred = false;
        TCheckBox* Box = nullptr;
        SDL_Keycode Shortcut = SDLK_UNKNOWN;
        std::function<void()> OnClick;
    };

    TTextureHandle RenderText(TTF_Font* font, const std::string& text);
    int ControlAt(int x, int y) const;  // index into Controls, or -1
    void DrawText(const TControl& control);
    void DrawCheckBox(const TControl& control);
    void DrawFocus(const SDL_Rect& box);
    void DrawButton(int index);
    void MouseDown(const SDL_MouseButtonEvent& press);
    void MouseUp(const SDL_MouseButtonEvent& release);
    void MouseMove(int x, int y);
    void KeyDown(const SDL_KeyboardEvent& key);
    void MoveFocus(int step);
    const TControl* FocusedControl() const;  // or nullptr without tab stops

    SDL_Window* MainWindow;
    TWindowHandle DialogWindow;
    TRendererHandle Renderer;
    TTextureHandle Face;
    TFontHandle LabelFont;
    TFontHandle ButtonFont;
    TCursorHandle HandCursor;
    TCursorHandle ArrowCursor;
    std::unique_ptr<TWindowDrag> Drag;
    std::vector<TControl> Controls;
    std::vector<int> TabStops;  // indices into Controls
    int Focused = -1;           // index into TabStops
    int Pressed = -1;
    int Hovered = -1;
};
