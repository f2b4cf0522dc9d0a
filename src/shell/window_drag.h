#pragma once

#include <SDL.h>

#include <cstdint>
#include <functional>

// Moves a borderless window with the pointer. Where a window manager runs, a
// left press it may drag is answered through SDL's hit test and the window
// manager moves the window; otherwise (and for other buttons) the window
// follows the pointer's motion events by hand until the button is released.
class TWindowDrag {
public:
    // draggableAt(x, y) tells whether a left press there should move the window.
    TWindowDrag(SDL_Window* window, std::function<bool(int x, int y)> draggableAt);
    ~TWindowDrag();
    TWindowDrag(const TWindowDrag&) = delete;
    TWindowDrag& operator=(const TWindowDrag&) = delete;

    // Starts a move by hand from a press at (x, y) in window pixels.
    void Begin(const SDL_MouseButtonEvent& press);

    // Follows motion and release events of the window; true when it used the event.
    bool HandleEvent(const SDL_Event& event);

    bool Dragging() const { return HeldButton != 0; }

private:
    static SDL_HitTestResult HitTest(SDL_Window* window, const SDL_Point* point, void* data);

    SDL_Window* Window;
    std::function<bool(int, int)> DraggableAt;
    bool ManagerMoves = false;
    std::uint8_t HeldButton = 0;
    int GripX = 0;
    int GripY = 0;
};
