#pragma once

#include <SDL.h>

#include "platform/application.h"
#include "shell/sdl_handles.h"

// The black backdrop behind the main window in full-screen display. It takes
// the 800 x 600 display mode where the display offers it and covers the
// screen; otherwise it covers the desktop as it is and the main window is
// centred on it. Clicking it brings the main window to the front.
class TForm4 : public TEventTarget {
public:
    // Does nothing unless FullScreenMode is set.
    explicit TForm4(SDL_Window* mainWindow);
    ~TForm4() override;
    TForm4(const TForm4&) = delete;
    TForm4& operator=(const TForm4&) = delete;

    SDL_Window* Window() const { return Backdrop.get(); }
    void HandleEvent(const SDL_Event& event) override;

private:
    void FormActivate();

    SDL_Window* MainWindow;
    TWindowHandle Backdrop;
    TRendererHandle Renderer;
};

// Whether the display offers the full-screen mode of 800 x 600.
bool DisplayOffersFullScreenMode(int displayIndex);

// Where the main window (width x height) goes on a backdrop of the screen's
// size: its fixed place on the 800 x 600 mode, else centred.
SDL_Point FullScreenMainPosition(bool modeSwitched, int screenWidth, int screenHeight, int width, int height);
