// Prints the bounding shape of an X window as the server holds it:
//   rectangles <count>
//   extents <left> <top> <right> <bottom>   (right and bottom exclusive)
//   area <covered pixels>
// or "unshaped" when the window has no bounding shape of its own.
// Usage: shape_probe <window id>   (decimal or 0x hex, as xdotool prints it)
#include <X11/Xlib.h>
#include <X11/extensions/shape.h>

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <window id>\n", argv[0]);
        return 2;
    }
    const Window window = static_cast<Window>(std::strtoul(argv[1], nullptr, 0));
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::fprintf(stderr, "cannot open the display\n");
        return 1;
    }
    int eventBase = 0;
    int errorBase = 0;
    if (!XShapeQueryExtension(display, &eventBase, &errorBase)) {
        std::fprintf(stderr, "no SHAPE extension\n");
        XCloseDisplay(display);
        return 1;
    }
    Bool boundingShaped = False;
    Bool clipShaped = False;
    int xb = 0, yb = 0, xc = 0, yc = 0;
    unsigned int wb = 0, hb = 0, wc = 0, hc = 0;
    if (!XShapeQueryExtents(display, window, &boundingShaped, &xb, &yb, &wb, &hb, &clipShaped, &xc, &yc, &wc, &hc)) {
        std::fprintf(stderr, "cannot query window %s\n", argv[1]);
        XCloseDisplay(display);
        return 1;
    }
    if (!boundingShaped) {
        std::printf("unshaped\n");
        XCloseDisplay(display);
        return 0;
    }
    int count = 0;
    int ordering = 0;
    XRectangle* rects = XShapeGetRectangles(display, window, ShapeBounding, &count, &ordering);
    long long area = 0;
    int left = INT_MAX, top = INT_MAX, right = INT_MIN, bottom = INT_MIN;
    // The server hands the region back as non-overlapping bands, so the
    // areas simply add up.
    for (int i = 0; i < count; ++i) {
        const XRectangle& r = rects[i];
        area += static_cast<long long>(r.width) * r.height;
        left = std::min(left, static_cast<int>(r.x));
        top = std::min(top, static_cast<int>(r.y));
        right = std::max(right, r.x + static_cast<int>(r.width));
        bottom = std::max(bottom, r.y + static_cast<int>(r.height));
    }
    if (count == 0) left = top = right = bottom = 0;
    std::printf("rectangles %d\nextents %d %d %d %d\narea %lld\n", count, left, top, right, bottom, area);
    if (rects != nullptr) XFree(rects);
    XCloseDisplay(display);
    return 0;
}
