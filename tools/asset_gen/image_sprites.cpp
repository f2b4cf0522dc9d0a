// Paddles and balls of the three themes. They are drawn as full rectangles over
// the field, so the round balls carry their court's floor colour in the corners.

#include <algorithm>
#include <cmath>

#include "image_painters.h"
#include "raster.h"

namespace {

constexpr int kPaddleHeight = 104;
constexpr int kBallWidth = 13;
constexpr int kBallHeight = 12;

struct TShades {
    TColour Shadow, Base, Highlight;
};

// A bar shaded like a rounded rod: a soft highlight towards the field, darker
// flanks, and bevelled ends.
TPicture PaintPaddle(int width, const TShades& shades, bool left) {
    TPicture picture(width, kPaddleHeight);
    const double highlightAt = left ? 0.62 : 0.38;
    FillArea(picture, {0, 0, width, kPaddleHeight}, [&](double x, double y) {
        const double across = x / width;
        const double shine = std::exp(-std::pow((across - highlightAt) / 0.2, 2));
        const double flank = SmoothStep(0.3, 0.0, std::min(across, 1 - across));
        const double end = SmoothStep(4.0, 0.0, std::min(y, kPaddleHeight - y));
        TColour colour = Mix(shades.Base, shades.Highlight, shine);
        colour = Mix(colour, shades.Shadow, std::max(flank * 0.8, end * 0.7));
        return colour;
    });
    return picture;
}

// Diffuse light from the top left plus a small specular spot.
TColour LitSphere(const TShades& shades, double nx, double ny) {
    const double nz = std::sqrt(std::max(0.0, 1 - nx * nx - ny * ny));
    const double lx = -0.5, ly = -0.6, lz = 0.62;
    const double diffuse = Clamp01(nx * lx + ny * ly + nz * lz);
    const double specular = std::pow(diffuse, 12);
    return Mix(Mix(shades.Shadow, shades.Base, diffuse), shades.Highlight, specular);
}

TPicture PaintRoundBall(TColour floor, const TShades& shades, const TDistance& seams, TColour seamColour) {
    TPicture picture(kBallWidth, kBallHeight, ToPixel(floor));
    const double cx = kBallWidth / 2.0, cy = kBallHeight / 2.0, radius = 5.9;
    const TArea all{0, 0, kBallWidth, kBallHeight};
    auto ball = [=](double x, double y) { return CircleDistance(x, y, cx, cy, radius); };
    FillShape(picture, all, ball, [&](double x, double y) { return LitSphere(shades, (x - cx) / radius, (y - cy) / radius); });
    auto seamsOnBall = [&](double x, double y) { return std::max(seams(x, y), ball(x, y) + 0.8); };
    FillShape(picture, all, seamsOnBall, seamColour);
    return picture;
}

const TShades kGrey{{120, 120, 124}, {196, 196, 198}, {246, 246, 246}};
const TShades kYellow{{168, 118, 14}, {236, 204, 48}, {255, 250, 170}};
const TShades kBrown{{86, 48, 22}, {150, 92, 48}, {214, 156, 98}};
const TShades kBasketball{{120, 50, 14}, {206, 102, 36}, {250, 180, 120}};

// Floor colours the round balls sit on: the clay court and the dark wooden floor.
const TColour kClayFloor{196, 98, 50};
const TColour kWoodFloor{58, 40, 30};

}  // namespace

TPicture PaintClassicPaddle(bool left) { return PaintPaddle(13, kGrey, left); }
TPicture PaintYellowPaddle(bool left) { return PaintPaddle(14, kYellow, left); }
TPicture PaintBrownPaddle(bool left) { return PaintPaddle(13, kBrown, left); }

// The classic ball stays square: grey, lighter towards the middle.
TPicture PaintClassicBall() {
    TPicture picture(kBallWidth, kBallHeight);
    FillArea(picture, {0, 0, kBallWidth, kBallHeight}, [](double x, double y) {
        const double distance = std::hypot((x - kBallWidth / 2.0) / 6.5, (y - kBallHeight / 2.0) / 6.0);
        return Mix(kGrey.Highlight, kGrey.Shadow, SmoothStep(0.1, 1.25, distance));
    });
    return picture;
}

// A tennis ball: two light seams curving in from the sides.
TPicture PaintYellowBall() {
    auto seams = [](double x, double y) {
        const double curve = std::min(std::abs(CircleDistance(x, y, -3.0, 6.0, 7.2)),
                                      std::abs(CircleDistance(x, y, 16.0, 6.0, 7.2)));
        return curve - 0.55;
    };
    return PaintRoundBall(kClayFloor, kYellow, seams, {252, 248, 222});
}

// The brown ball is a basketball: dark seams across and down, and two side curves.
TPicture PaintBrownBall() {
    auto seams = [](double x, double y) {
        const double straight = std::min(std::abs(x - 6.5), std::abs(y - 6.0));
        const double curve = std::min(std::abs(CircleDistance(x, y, -4.5, 6.0, 8.0)),
                                      std::abs(CircleDistance(x, y, 17.5, 6.0, 8.0)));
        return std::min(straight, curve) - 0.4;
    };
    return PaintRoundBall(kWoodFloor, kBasketball, seams, {54, 26, 12});
}
