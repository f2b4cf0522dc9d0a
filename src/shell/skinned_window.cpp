/*
 * Gives the main window its skin. loadskin decodes three looks into TSkinPictures, gives the
 * hotspot table to the tracker, sizes and shapes the window by the mask, and only then creates the
 * drag and starts the timer. The tracker calls back through RepaintHotspot and SetHandCursor.
 * RepaintHotspot copies a look into the shown picture and asks the main window through RepaintArea
 * to redraw just that part. While a hotspot is lit, Timer1 passes the pointer's screen position
 * and the window's rectangle to the tracker.
 */
#include "shell/skinned_window.h"

#include <string>
#include <utility>

#include "shell/desktop.h"
#include "shell/region.h"
#include "shell/resource_bitmap.h"
#include "shell/window_shape.h"

namespace {
constexpr int LeavePollMs = 100;
}

TSkinnedWindow::TSkinnedWindow(SDL_Window* window, TSkinCommands commands,
                               std::function<void(const SDL_Rect& area)> repaintArea)
    : Window(window),
      Commands(std::move(commands)),
      RepaintArea(std::move(repaintArea)),
      Tracker(*this, [this](const std::string& name) { HotspotCommand(name, Commands); }),
      HandCursor(SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND)),
      ArrowCursor(SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_ARROW)) {
    // loadskin turns this timer on once the hotspots exist.
    Timer1 = TApplication::Instance().AddTimer(LeavePollMs, [this] { Timer1Timer(); }, false);
    TApplication::Instance().AddEventTarget(this);
}

TSkinnedWindow::~TSkinnedWindow() {
    // The timer is turned off first, so its callback cannot reach a half-destroyed window.
    TApplication::Instance().SetTimerEnabled(Timer1, false);
    TApplication::Instance().RemoveEventTarget(this);
    SDL_FreeCursor(HandCursor);
    SDL_FreeCursor(ArrowCursor);
}

void TSkinnedWindow::loadskin() {
    TPicture skinOff = LoadResourceBitmap("skin_off", true);
    TPicture skinClk = LoadResourceBitmap("skin_clk", true);
    TPicture skinOn = LoadResourceBitmap("skin_on", true);
    // Construction throws if the three looks differ in size, and then Pictures stays empty.
    Pictures.emplace(std::move(skinOff), std::move(skinClk), std::move(skinOn));
    Tracker.SetHotspots(SkinHotspots());

    const TPicture mask = LoadResourceBitmap("skin_mask", false);
    SDL_SetWindowSize(Window, mask.Width, mask.Height);
    // The shape goes on the borderless window, never before the border is gone.
    SDL_SetWindowBordered(Window, SDL_FALSE);
    ApplyWindowShape(Window, BitmapToRegion(mask, MaskKeyColor, MaskTolerance));

    const TPicture& shown = Pictures->Shown();
    // The whole skin is redrawn once, since the window's size and shape have just changed.
    if (RepaintArea) RepaintArea(SDL_Rect{0, 0, shown.Width, shown.Height});

    // A left press outside every lit hotspot moves the window. The press is
    // judged before the motion events queued with it reach the tracker, so
    // the hotspot under the press stands for the one about to be lit.
    Drag = std::make_unique<TWindowDrag>(Window, [this](int x, int y) {
        return HotspotAt(Tracker.GetHotspots(), x, y) == NoHotspot;
    });
    TApplication::Instance().SetTimerEnabled(Timer1, true);
}

void TSkinnedWindow::RepaintHotspot(const THotspot& hotspot, TSkinLook look) {
    const TRect r = Pictures->Repaint(hotspot, look);
    // A hotspot clipped away entirely leaves nothing to redraw.
    if (r.Right <= r.Left || r.Bottom <= r.Top) return;
    if (RepaintArea) RepaintArea(SDL_Rect{r.Left, r.Top, r.Right - r.Left, r.Bottom - r.Top});
}

void TSkinnedWindow::SetHandCursor(bool hand) { SDL_SetCursor(hand ? HandCursor : ArrowCursor); }

void TSkinnedWindow::Timer1Timer() {
    // The pointer is polled only while a hotspot is lit.
    if (Tracker.HoverIndex() == NoHotspot) return;
    int px = 0;
    int py = 0;
    // When the desktop's own query fails, SDL's global mouse state gives the position instead.
    if (!PointerScreenPosition(Window, px, py)) SDL_GetGlobalMouseState(&px, &py);
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    SDL_GetWindowPosition(Window, &left, &top);
    SDL_GetWindowSize(Window, &width, &height);
    // The window's screen rectangle, right and bottom exclusive: left 10 and width 300 give Right
    // 310.
    Tracker.Timer1Timer(px, py, TRect{left, top, left + width, top + height});
}

void TSkinnedWindow::Image1MouseDown(const SDL_MouseButtonEvent& press) {
    // A press moves the window only when the tracker judges it a drag.
    if (Tracker.Image1MouseDown(press.button) == TPressResult::Drag) Drag->Begin(press);
}

void TSkinnedWindow::HandleEvent(const SDL_Event& event) {
    if (!Drag) return;  // made last by loadskin: the skin is complete
    // While the window is being dragged, the drag takes the event and the tracker does not see it.
    if (Drag->HandleEvent(event)) return;
    const Uint32 id = SDL_GetWindowID(Window);
    switch (event.type) {
        case SDL_MOUSEMOTION:
            if (event.motion.windowID == id) Tracker.Image1MouseMove(event.motion.x, event.motion.y);
            break;
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.windowID == id) Image1MouseDown(event.button);
            break;
        default:
            break;
    }
}
