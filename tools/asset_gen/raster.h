#pragma once

// A small drawing toolkit for the generated artwork: shapes are signed
// distance functions (negative inside, in pixels), painted anti-aliased with
// a colour that may vary over the picture.

#include <cstdint>
#include <functional>

#include "platform/surface.h"

struct TColour {
    double R = 0, G = 0, B = 0;  // 0 to 255
};

TColour ToColour(std::uint32_t pixel);
std::uint32_t ToPixel(TColour colour);  // rounded and clamped to 0..255
TColour Mix(TColour a, TColour b, double t);  // t = 0 gives a, t = 1 gives b
TColour Scale(TColour colour, double factor);

using TDistance = std::function<double(double x, double y)>;
using TShader = std::function<TColour(double x, double y)>;

// Pixels [Left, Right) x [Top, Bottom).
struct TArea {
    int Left = 0, Top = 0, Right = 0, Bottom = 0;
};

double Clamp01(double value);
double SmoothStep(double edge0, double edge1, double value);

// Distances from (x, y) to basic shapes.
double BoxDistance(double x, double y, double left, double top, double right, double bottom, double radius);
double CircleDistance(double x, double y, double cx, double cy, double radius);
double SegmentDistance(double x, double y, double ax, double ay, double bx, double by);

// A union of two shapes with a rounded fillet of size k where they meet.
double SmoothUnion(double a, double b, double k);

// Paints the shape over the picture within area; pixel centres are at
// (x + 0.5, y + 0.5), and edge pixels blend with what lies below by coverage.
void FillShape(TPicture& picture, TArea area, const TDistance& shape, const TShader& shader);
void FillShape(TPicture& picture, TArea area, const TDistance& shape, TColour colour);

// Shades the band of the given width just inside the shape's edge as if the
// shape were raised (strength > 0) or sunken (strength < 0), lit from the top left.
void Bevel(TPicture& picture, TArea area, const TDistance& shape, double width, double strength);

// Fills every pixel of the area with the shader's colour, no edges.
void FillArea(TPicture& picture, TArea area, const TShader& shader);
void FillRect(TPicture& picture, TArea area, std::uint32_t pixel);
