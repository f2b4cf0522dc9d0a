/*
 * Builds the two window outlines by combining rounded boxes and circles into a single distance
 * each.
 */
#include "image_outlines.h"

#include <algorithm>

#include "raster.h"

double SkinOutline(double x, double y) {
    const double fillet = 10;
    double d = BoxDistance(x, y, 22, 56, 793, 506, 26);                        // body
    // SmoothUnion rounds the joins between the body, the tab and the badges with a 10-unit fillet.
    d = SmoothUnion(d, BoxDistance(x, y, 96, 6, 420, 80, 14), fillet);         // title tab
    d = SmoothUnion(d, CircleDistance(x, y, kFamilyBadge.X, kFamilyBadge.Y, kFamilyBadge.Radius), fillet);
    d = SmoothUnion(d, CircleDistance(x, y, kMakerBadge.X, kMakerBadge.Y, kMakerBadge.Radius), fillet);
    return d;
}

double DialogOutline(double x, double y) {
    const double strip = BoxDistance(x, y, 10, 6, 380, 30, 8);
    const double panel = BoxDistance(x, y, 2, 34, 388, 234, 16);
    // A plain minimum, unlike SmoothUnion, adds no fillet where the two shapes meet.
    return std::min(strip, panel);
}
