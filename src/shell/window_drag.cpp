/*
 * Moves a window either through the window manager's hit test, when one runs, or by hand from
 * motion events after Begin records the grip point. HandleEvent acts only between Begin and the
 * release of the same button, and each motion puts the grip point back under the pointer.
 */
#include "shell/window_drag.h"

#include <utility>

#include "shell/desktop.h"

TWindowDrag::TWindowDrag(SDL_Window* window, std::function<bool(int x, int y)> draggableAt)
    : Window(window), DraggableAt(std::move(draggableAt)), ManagerMoves(WindowManagerRunning(window)) {
    if (ManagerMoves) SDL_SetWindowHitTest(Window, &TWindowDrag::HitTest, this);
}

TWindowDrag::~TWindowDrag() {
    if (ManagerMoves) SDL_SetWindowHitTest(Window, nullptr, nullptr);
}

SDL_HitTestResult TWindowDrag::HitTest(SDL_Window*, const SDL_Point* point, void* data) {
    auto* self = static_cast<TWindowDrag*>(data);
    return self->DraggableAt(point->x, point->y) ? SDL_HITTEST_DRAGGABLE : SDL_HITTEST_NORMAL;
}

void TWindowDrag::Begin(const SDL_MouseButtonEvent& press) {
    HeldButton = press.button;
    GripX = press.x;
    GripY = press.y;
}

bool TWindowDrag::HandleEvent(const SDL_Event& event) {
    if (HeldButton == 0) return false;
    const Uint32 id = SDL_GetWindowID(Window);
    if (event.type == SDL_MOUSEBUTTONUP && event.button.windowID == id && event.button.button == HeldButton) {
        HeldButton = 0;
        return true;
    }
    if (event.type != SDL_MOUSEMOTION || event.motion.windowID != id) return false;
    int left = 0;
    int top = 0;
    SDL_GetWindowPosition(Window, &left, &top);
    // The window shifts by the pointer's offset from the grip: gripped at (10, 5), a motion to
    // (14, 3) moves it by (4, -2).
    SDL_SetWindowPosition(Window, left + event.motion.x - GripX, top + event.motion.y - GripY);
    // Motion already queued was measured against the old position; the next
    // fresh event tells where the pointer is now.
    SDL_PumpEvents();
    SDL_FlushEvent(SDL_MOUSEMOTION);
    return true;
}
