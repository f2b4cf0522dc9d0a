/*
 * Converts between packed pixels and floating-point colours, and paints signed-distance shapes
 * into a picture. Each painter clips its area to the picture and visits pixel centres. FillShape
 * blends the shader's colour by coverage, Bevel lightens or darkens an inner band from the
 * distance gradient, and FillArea and FillRect overwrite outright.
 */
#include "raster.h"

#include <algorithm>
#include <cmath>

// Red comes from bits 16 to 23, green from 8 to 15 and blue from 0 to 7; higher bits are dropped.
TColour ToColour(std::uint32_t pixel) {
    return {static_cast<double>((pixel >> 16) & 0xFF), static_cast<double>((pixel >> 8) & 0xFF),
            static_cast<double>(pixel & 0xFF)};
}

std::uint32_t ToPixel(TColour colour) {
    // Clamping before rounding keeps results such as 300 or -4 from wrapping in the uint8_t cast.
    auto channel = [](double v) { return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0, 255.0))); };
    return RGB(channel(colour.R), channel(colour.G), channel(colour.B));
}

TColour Mix(TColour a, TColour b, double t) {
    // Nothing clamps t, so t outside 0 to 1 extrapolates past a or b.
    return {a.R + (b.R - a.R) * t, a.G + (b.G - a.G) * t, a.B + (b.B - a.B) * t};
}

TColour Scale(TColour colour, double factor) { return {colour.R * factor, colour.G * factor, colour.B * factor}; }

double Clamp01(double value) { return std::clamp(value, 0.0, 1.0); }

double SmoothStep(double edge0, double edge1, double value) {
    // edge0 must differ from edge1; the cubic has zero slope at both ends, and halfway gives 0.5.
    const double t = Clamp01((value - edge0) / (edge1 - edge0));
    return t * t * (3 - 2 * t);
}

double BoxDistance(double x, double y, double left, double top, double right, double bottom, double radius) {
    const double cx = (left + right) / 2, cy = (top + bottom) / 2;
    // The box is shrunk by radius on each side, measured as a sharp box and then grown by radius,
    // which rounds its corners; a 10-wide box with radius 2 centred at 0 gives qx = 4 at x = 7.
    const double qx = std::abs(x - cx) - ((right - left) / 2 - radius);
    const double qy = std::abs(y - cy) - ((bottom - top) / 2 - radius);
    const double outside = std::hypot(std::max(qx, 0.0), std::max(qy, 0.0));
    return outside + std::min(std::max(qx, qy), 0.0) - radius;
}

double CircleDistance(double x, double y, double cx, double cy, double radius) {
    return std::hypot(x - cx, y - cy) - radius;
}

double SegmentDistance(double x, double y, double ax, double ay, double bx, double by) {
    const double dx = bx - ax, dy = by - ay;
    const double lengthSquared = dx * dx + dy * dy;
    // t is the projection onto the segment, clamped to its ends; a zero-length segment measures to
    // point a.
    const double t = lengthSquared > 0 ? Clamp01(((x - ax) * dx + (y - ay) * dy) / lengthSquared) : 0.0;
    return std::hypot(x - (ax + t * dx), y - (ay + t * dy));
}

double SmoothUnion(double a, double b, double k) {
    // Within k of each other the result dips up to k/4 below the smaller (at a = b) to round the
    // seam; when they differ by k or more it is exactly the smaller one.
    const double h = Clamp01(0.5 + 0.5 * (b - a) / k);
    return b + (a - b) * h - k * h * (1 - h);
}

namespace {

TArea Clip(const TPicture& picture, TArea area) {
    return {std::max(area.Left, 0), std::max(area.Top, 0), std::min(area.Right, picture.Width),
            std::min(area.Bottom, picture.Height)};
}

}  // namespace

void FillShape(TPicture& picture, TArea area, const TDistance& shape, const TShader& shader) {
    const TArea clipped = Clip(picture, area);
    for (int y = clipped.Top; y < clipped.Bottom; ++y) {
        for (int x = clipped.Left; x < clipped.Right; ++x) {
            const double px = x + 0.5, py = y + 0.5;
            // Coverage is 1 at distance -0.5 or less, 0.5 on the edge and 0 at +0.5 or beyond,
            // giving a one-pixel anti-aliased ramp.
            const double coverage = Clamp01(0.5 - shape(px, py));
            if (coverage <= 0) continue;
            std::uint32_t& pixel = picture.Row(y)[x];
            pixel = ToPixel(Mix(ToColour(pixel), shader(px, py), coverage));
        }
    }
}

void FillShape(TPicture& picture, TArea area, const TDistance& shape, TColour colour) {
    FillShape(picture, area, shape, [colour](double, double) { return colour; });
}

void Bevel(TPicture& picture, TArea area, const TDistance& shape, double width, double strength) {
    const TColour white{255, 255, 255}, dark{12, 10, 16};
    const double step = 0.5;
    const TArea clipped = Clip(picture, area);
    for (int y = clipped.Top; y < clipped.Bottom; ++y) {
        for (int x = clipped.Left; x < clipped.Right; ++x) {
            const double px = x + 0.5, py = y + 0.5;
            const double d = shape(px, py);
            if (d >= 0 || d <= -width) continue;
            // The outward normal is the distance's gradient; the light comes from (-1, -1).
            const double gx = (shape(px + step, py) - shape(px - step, py)) / (2 * step);
            const double gy = (shape(px, py + step) - shape(px, py - step)) / (2 * step);
            // On a box's top edge the outward normal is (0, -1), so facing is strength / √2 at the
            // edge, falling linearly to 0 at depth width.
            const double facing = -(gx + gy) / std::sqrt(2.0) * strength * (1 + d / width);
            std::uint32_t& pixel = picture.Row(y)[x];
            const TColour colour = ToColour(pixel);
            pixel = ToPixel(facing > 0 ? Mix(colour, white, Clamp01(facing)) : Mix(colour, dark, Clamp01(-facing)));
        }
    }
}

void FillArea(TPicture& picture, TArea area, const TShader& shader) {
    const TArea clipped = Clip(picture, area);
    for (int y = clipped.Top; y < clipped.Bottom; ++y) {
        for (int x = clipped.Left; x < clipped.Right; ++x) picture.Row(y)[x] = ToPixel(shader(x + 0.5, y + 0.5));
    }
}

void FillRect(TPicture& picture, TArea area, std::uint32_t pixel) {
    const TArea clipped = Clip(picture, area);
    for (int y = clipped.Top; y < clipped.Bottom; ++y) {
        std::fill(picture.Row(y) + clipped.Left, picture.Row(y) + clipped.Right, pixel);
    }
}
