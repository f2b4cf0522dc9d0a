#pragma once

#include "platform/surface.h"
#include "shell/hotspot_tracker.h"
#include "shell/hotspots.h"
#include "shell/region.h"

// The three decoded looks of the skin and the picture the window shows,
// which starts as the normal look and takes hotspot rectangles from the others.
class TSkinPictures {
public:
    TSkinPictures(TPicture skinOff, TPicture skinClk, TPicture skinOn);

    // Copies the hotspot's rectangle of the look into the shown picture and
    // returns that rectangle, clipped to the picture.
    TRect Repaint(const THotspot& hotspot, TSkinLook look);

    const TPicture& Shown() const { return Image1; }

private:
    const TPicture& Look(TSkinLook look) const;

    TPicture SkinOff;
    TPicture SkinClk;
    TPicture SkinOn;
    TPicture Image1;
};
