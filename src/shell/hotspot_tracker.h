#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "shell/hotspots.h"
#include "shell/region.h"

// The three looks of the skin; a hotspot shows the rectangle of one of them.
enum class TSkinLook { Off, Clk, On };

// What hover tracking and pressing change on screen.
class IHotspotView {
public:
    virtual ~IHotspotView() = default;
    // Copies the hotspot's rectangle of the look into the picture shown.
    virtual void RepaintHotspot(const THotspot& hotspot, TSkinLook look) = 0;
    virtual void SetHandCursor(bool hand) = 0;
};

enum class TPressResult { Ignored, Drag, Command };

// Which hotspot is lit, and the press that runs its command.
class THotspotTracker {
public:
    THotspotTracker(IHotspotView& view, std::function<void(const std::string&)> command);

    void SetHotspots(const THotspotTable& hotspots) { Hotspots = hotspots; }
    const THotspotTable& GetHotspots() const { return Hotspots; }
    int HoverIndex() const { return Hover; }

    // The pointer moved to (x, y) in window pixels.
    void Image1MouseMove(int x, int y);

    // The leave poll: releases a lit hotspot once the pointer (screen
    // position) is off the window's bounding rectangle, edges included.
    void Timer1Timer(int pointerX, int pointerY, const TRect& window);

    // A mouse button went down. A left press on the lit hotspot shows it
    // pressed, runs its command, then restores that rectangle; a left press
    // with nothing lit asks the caller to move the window.
    TPressResult Image1MouseDown(std::uint8_t button);

private:
    IHotspotView& View;
    std::function<void(const std::string&)> Command;
    THotspotTable Hotspots{};
    int Hover = NoHotspot;
};
