/*
 * In full-screen mode, covers the main window's display with a black borderless backdrop window
 * and places the main window on it. The backdrop is switched to 800 x 600 when the display offers
 * that mode. The main window is raised again whenever the backdrop is clicked or gains focus.
 * Outside full-screen mode the constructor does nothing and registers no event handler.
 */
#include "shell/backdrop.h"

#include <stdexcept>

#include "shell/display_mode.h"

namespace {
constexpr int ModeWidth = 800;
constexpr int ModeHeight = 600;
}  // namespace

bool DisplayOffersFullScreenMode(int displayIndex) {
    const int count = SDL_GetNumDisplayModes(displayIndex);
    // Only width and height are compared, so 800 x 600 at any refresh rate or pixel format counts;
    // an error count below zero skips the loop and gives false.
    for (int i = 0; i < count; ++i) {
        SDL_DisplayMode mode;
        if (SDL_GetDisplayMode(displayIndex, i, &mode) == 0 && mode.w == ModeWidth && mode.h == ModeHeight) {
            return true;
        }
    }
    return false;
}

SDL_Point FullScreenMainPosition(bool modeSwitched, int screenWidth, int screenHeight, int width, int height) {
    if (modeSwitched) return {FullScreenMainLeft, FullScreenMainTop};
    // Without a mode switch the window is centred: 800 x 600 on a 1920 x 1080 screen goes to (560,
    // 240), relative to the display's own origin.
    return {(screenWidth - width) / 2, (screenHeight - height) / 2};
}

TForm4::TForm4(SDL_Window* mainWindow) : MainWindow(mainWindow) {
    if (!FullScreenMode) return;
    const int display = SDL_GetWindowDisplayIndex(MainWindow);
    const bool switchMode = DisplayOffersFullScreenMode(display);
    SDL_Rect screen{0, 0, ModeWidth, ModeHeight};
    // Without a switch the backdrop covers the display's current bounds, whose origin need not be
    // (0, 0) when there are several displays.
    if (!switchMode) SDL_GetDisplayBounds(display, &screen);

    // A full-screen window that loses the focus to the main window must keep
    // its display mode, not give it up.
    SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
    Backdrop.reset(SDL_CreateWindow("", screen.x, screen.y, screen.w, screen.h,
                                    SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN | SDL_WINDOW_BORDERLESS |
                                        SDL_WINDOW_SKIP_TASKBAR));
    if (!Backdrop) throw std::runtime_error(SDL_GetError());
    Renderer.reset(SDL_CreateRenderer(Backdrop.get(), -1, 0));
    if (!Renderer) throw std::runtime_error(SDL_GetError());
    if (switchMode) {
        SDL_DisplayMode mode{SDL_PIXELFORMAT_RGB565, ModeWidth, ModeHeight, 0, nullptr};
        SDL_SetWindowDisplayMode(Backdrop.get(), &mode);
        SDL_SetWindowFullscreen(Backdrop.get(), SDL_WINDOW_FULLSCREEN);
    }
    SDL_ShowWindow(Backdrop.get());
    // The black draw colour set here is also what HandleEvent clears to on expose.
    SDL_SetRenderDrawColor(Renderer.get(), 0, 0, 0, 255);
    SDL_RenderClear(Renderer.get());
    SDL_RenderPresent(Renderer.get());

    int width = 0;
    int height = 0;
    SDL_GetWindowSize(MainWindow, &width, &height);
    const SDL_Point place = FullScreenMainPosition(switchMode, screen.w, screen.h, width, height);
    // The screen origin is added because FullScreenMainPosition works relative to it.
    SDL_SetWindowPosition(MainWindow, screen.x + place.x, screen.y + place.y);
    // Registered only once the backdrop exists, since HandleEvent reads its window ID.
    TApplication::Instance().AddEventTarget(this);
    FormActivate();
}

TForm4::~TForm4() { TApplication::Instance().RemoveEventTarget(this); }

void TForm4::FormActivate() { SDL_RaiseWindow(MainWindow); }

void TForm4::HandleEvent(const SDL_Event& event) {
    const Uint32 id = SDL_GetWindowID(Backdrop.get());
    const bool clicked = event.type == SDL_MOUSEBUTTONDOWN && event.button.windowID == id;
    const bool activated = event.type == SDL_WINDOWEVENT && event.window.windowID == id &&
                           event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED;
    if (clicked || activated) FormActivate();
    // An exposed backdrop is repainted black.
    if (event.type == SDL_WINDOWEVENT && event.window.windowID == id && event.window.event == SDL_WINDOWEVENT_EXPOSED) {
        SDL_RenderClear(Renderer.get());
        SDL_RenderPresent(Renderer.get());
    }
}
