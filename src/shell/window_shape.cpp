/*
 * Sets the X11 bounding shape of an SDL window through the SHAPE extension: with no region it
 * clears the mask, otherwise it replaces the shape with the region's rectangles.
 */
#include "shell/window_shape.h"

#include <X11/extensions/shape.h>

#include <vector>

#include "shell/x11_handles.h"

bool ApplyWindowShape(SDL_Window* window, const std::optional<TRegion>& region) {
    const auto x11 = X11WindowOf(window);
    if (!x11) return false;
    int eventBase = 0;
    int errorBase = 0;
    if (!XShapeQueryExtension(x11->XDisplay, &eventBase, &errorBase)) return false;

    if (!region) {
        XShapeCombineMask(x11->XDisplay, x11->XWindow, ShapeBounding, 0, 0, None, ShapeSet);
    } else {
        std::vector<XRectangle> rects;
        rects.reserve(region->Rects.size());
        for (const TRect& r : region->Rects) {
            // Right and bottom are exclusive, so a rect from Left 2 to Right 5 is 3 wide; the
            // casts fit XRectangle's short fields.
            rects.push_back({static_cast<short>(r.Left), static_cast<short>(r.Top),
                             static_cast<unsigned short>(r.Right - r.Left),
                             static_cast<unsigned short>(r.Bottom - r.Top)});
        }
        // Scan order: rows top to bottom, runs left to right, so YXSorted holds.
        XShapeCombineRectangles(x11->XDisplay, x11->XWindow, ShapeBounding, 0, 0, rects.data(),
                                static_cast<int>(rects.size()), ShapeSet, YXSorted);
    }
    // Sends the buffered shape request to the X server now rather than at the next event poll.
    XFlush(x11->XDisplay);
    return true;
}
