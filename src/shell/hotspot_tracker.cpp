/*
 * Tracks which skin hotspot the pointer lights and runs a hotspot's command on a left press,
 * repainting through IHotspotView. Hover holds a 1-based hotspot number or NoHotspot. Mouse moves,
 * the leave poll and presses all read and update it.
 */
#include "shell/hotspot_tracker.h"

#include <SDL_mouse.h>

#include <utility>

THotspotTracker::THotspotTracker(IHotspotView& view, std::function<void(const std::string&)> command)
    : View(view), Command(std::move(command)) {}

void THotspotTracker::Image1MouseMove(int x, int y) {
    const int hit = HotspotAt(Hotspots, x, y);
    if (hit != NoHotspot) {
        if (hit == Hover) return;
        // When the pointer moves straight from one hotspot to another, the old one is turned off
        // before the new one is lit.
        if (Hover != NoHotspot) View.RepaintHotspot(Hotspots[Hover - 1], TSkinLook::Off);
        View.RepaintHotspot(Hotspots[hit - 1], TSkinLook::Clk);
        View.SetHandCursor(true);
        Hover = hit;
        return;
    }
    if (Hover != NoHotspot) {
        View.RepaintHotspot(Hotspots[Hover - 1], TSkinLook::Off);
        Hover = NoHotspot;
    }
    View.SetHandCursor(false);
}

void THotspotTracker::Timer1Timer(int pointerX, int pointerY, const TRect& window) {
    if (Hover == NoHotspot) return;
    if (window.Left <= pointerX && pointerX <= window.Right && window.Top <= pointerY &&
        pointerY <= window.Bottom) {
        return;
    }
    // Replays the position as a move in window pixels; when HotspotAt finds nothing there, the
    // move releases the lit hotspot.
    Image1MouseMove(pointerX - window.Left, pointerY - window.Top);
}

TPressResult THotspotTracker::Image1MouseDown(std::uint8_t button) {
    if (button != SDL_BUTTON_LEFT) return TPressResult::Ignored;
    if (Hover == NoHotspot) return TPressResult::Drag;
    // The command may pump events and move Hover: restore what was taken now.
    const THotspot taken = Hotspots[Hover - 1];
    View.RepaintHotspot(taken, TSkinLook::On);
    Command(taken.Name);
    View.RepaintHotspot(taken, TSkinLook::Off);
    Hover = NoHotspot;
    return TPressResult::Command;
}
