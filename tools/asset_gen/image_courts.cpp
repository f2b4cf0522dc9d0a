// The three playfield backgrounds, 700 x 350, seen from above with the net or
// centre line across the middle.

#include <algorithm>
#include <cmath>
#include <vector>

#include "image_painters.h"
#include "raster.h"
#include "raster_noise.h"

namespace {

constexpr int kWidth = 700;
constexpr int kHeight = 350;
const TArea kWhole{0, 0, kWidth, kHeight};

struct TLine {
    double X1, Y1, X2, Y2;
};

// Straight court lines of one width, as one shape.
TDistance Lines(std::vector<TLine> lines, double width) {
    return [lines = std::move(lines), width](double x, double y) {
        double nearest = 1e9;
        for (const TLine& l : lines) nearest = std::min(nearest, SegmentDistance(x, y, l.X1, l.Y1, l.X2, l.Y2));
        return nearest - width / 2;
    };
}

double Ring(double x, double y, double cx, double cy, double radius, double width) {
    return std::abs(CircleDistance(x, y, cx, cy, radius)) - width / 2;
}

// Darkens the picture gently towards its corners.
void Vignette(TPicture& picture, double strength) {
    for (int y = 0; y < picture.Height; ++y) {
        for (int x = 0; x < picture.Width; ++x) {
            const double dx = (x + 0.5) / picture.Width - 0.5, dy = (y + 0.5) / picture.Height - 0.5;
            const double shade = 1 - strength * SmoothStep(0.2, 0.75, std::hypot(dx, dy * 0.8));
            std::uint32_t& pixel = picture.Row(y)[x];
            pixel = ToPixel(Scale(ToColour(pixel), shade));
        }
    }
}

}  // namespace

// ---- Tennis: a clay court, doubles lines, the net across the middle --------

TPicture PaintTennisCourt() {
    TPicture picture(kWidth, kHeight);
    const TColour clay{196, 98, 50}, clayDark{164, 74, 36}, clayLight{216, 122, 70};
    FillArea(picture, kWhole, [&](double x, double y) {
        const double patches = FractalNoise(x / 40, y / 40, 11, 4);
        const double grain = ValueNoise(x * 0.9, y * 0.9, 12);
        TColour colour = Mix(clayDark, clayLight, patches);
        colour = Mix(colour, clay, 0.35);
        return Scale(colour, 0.94 + 0.1 * grain);
    });

    // A court of 23.77 x 10.97 m at 26.9 pixels a metre, centred.
    const double left = 30, right = 670, top = 27.5, bottom = 322.5;
    const double singlesTop = 64.5, singlesBottom = 285.5, middle = 175, net = 350;
    const double serviceLeft = 178, serviceRight = 522;
    const TColour chalk{242, 238, 228};
    auto courtLines = Lines(
        {
            {left, top, right, top}, {left, bottom, right, bottom},                                  // doubles sidelines
            {left, singlesTop, right, singlesTop}, {left, singlesBottom, right, singlesBottom},      // singles sidelines
            {left, top, left, bottom}, {right, top, right, bottom},                                  // baselines
            {serviceLeft, singlesTop, serviceLeft, singlesBottom},                                   // service lines
            {serviceRight, singlesTop, serviceRight, singlesBottom},
            {serviceLeft, middle, serviceRight, middle},                                             // centre service line
            {left, middle, left + 9, middle}, {right - 9, middle, right, middle},                    // centre marks
        },
        3.2);
    // Chalk lines lie on the clay: a little of its grain shows through.
    FillShape(picture, kWhole, courtLines, [&](double x, double y) {
        return Mix(chalk, clayLight, 0.18 * FractalNoise(x / 3, y / 3, 13, 2));
    });

    // The net: its shadow, the mesh band, the white tape and two posts.
    const TColour shadow{128, 58, 28}, mesh{58, 62, 66}, tape{250, 250, 246}, post{36, 84, 52};
    FillShape(picture, kWhole, [&](double x, double y) { return BoxDistance(x, y, net - 1, 9, net + 6, 341, 2); }, shadow);
    FillShape(picture, kWhole, [&](double x, double y) { return BoxDistance(x, y, net - 3, 8, net + 3, 342, 1); }, mesh);
    FillShape(picture, kWhole, Lines({{net, 9, net, 341}}, 2.0), tape);
    for (double postY : {8.0, 342.0}) {
        FillShape(picture, kWhole, [&](double x, double y) { return CircleDistance(x, y, net, postY, 4.5); },
                  [&](double x, double y) { return Mix(Scale(post, 1.5), post, Clamp01((x - net + y - postY + 4) / 8)); });
    }
    Vignette(picture, 0.22);
    return picture;
}

// ---- Basketball: a dark wooden floor, white lines, brown keys --------------

TPicture PaintBasketballCourt() {
    TPicture picture(kWidth, kHeight);
    // Planks run the length of the court; each has its own tone and grain.
    const TColour woodDark{44, 30, 22}, woodLight{76, 54, 38};
    FillArea(picture, kWhole, [&](double x, double y) {
        const double plankHeight = 14;
        const int plank = static_cast<int>(y / plankHeight);
        const double offset = ValueNoise(plank * 7.3, 0.5, 21) * 300;
        const double tone = ValueNoise(plank * 3.1, std::floor((x + offset) / 160), 22);
        const double grain = FractalNoise((x + offset) / 60, y / 2.2, 23, 3);
        TColour colour = Mix(woodDark, woodLight, 0.25 + 0.45 * tone + 0.3 * grain);
        const double seam = std::min(std::fmod(y, plankHeight), plankHeight - std::fmod(y, plankHeight));
        const double joint = std::abs(std::fmod(x + offset, 160.0) - 80);
        if (seam < 0.8 || joint > 79.3) colour = Scale(colour, 0.7);
        return colour;
    });

    // A court of 28 x 15 m at 22 pixels a metre, centred.
    const double left = 42, right = 658, top = 10, bottom = 340, middle = 175, centre = 350;
    const double keyDepth = 128, keyHalfWidth = 54, circleRadius = 40;
    const double basketFromLine = 35, threeRadius = 148, cornerInset = 20;
    const TColour keyPaint{122, 66, 34}, chalk{236, 232, 224}, rim{232, 108, 36}, board{206, 206, 210};

    for (int side = 0; side < 2; ++side) {
        const double line = side == 0 ? left : right;
        const double inward = side == 0 ? 1 : -1;
        const double keyEnd = line + inward * keyDepth;
        const double keyLeft = std::min(line, keyEnd), keyRight = std::max(line, keyEnd);
        FillShape(picture, kWhole,
                  [&](double x, double y) { return BoxDistance(x, y, keyLeft, middle - keyHalfWidth, keyRight, middle + keyHalfWidth, 0); },
                  [&](double x, double y) { return Scale(keyPaint, 0.92 + 0.12 * FractalNoise(x / 20, y / 3, 24, 2)); });
    }

    const TDistance boundary = Lines({{left, top, right, top}, {left, bottom, right, bottom}, {left, top, left, bottom},
                                      {right, top, right, bottom}, {centre, top, centre, bottom}},
                                     3.0);
    auto courtLines = [&](double x, double y) {
        double d = boundary(x, y);
        d = std::min(d, Ring(x, y, centre, middle, circleRadius, 3.0));
        for (int side = 0; side < 2; ++side) {
            const double line = side == 0 ? left : right;
            const double inward = side == 0 ? 1 : -1;
            const double keyEnd = line + inward * keyDepth;
            const double basket = line + inward * basketFromLine;
            const double keyTop = middle - keyHalfWidth, keyBottom = middle + keyHalfWidth;
            d = std::min(d, SegmentDistance(x, y, line, keyTop, keyEnd, keyTop) - 1.5);
            d = std::min(d, SegmentDistance(x, y, line, keyBottom, keyEnd, keyBottom) - 1.5);
            d = std::min(d, SegmentDistance(x, y, keyEnd, keyTop, keyEnd, keyBottom) - 1.5);
            d = std::min(d, Ring(x, y, keyEnd, middle, circleRadius, 3.0));
            // The three-point line: an arc round the basket, straight where it nears the sidelines.
            const double cornerY = threeRadius * std::sqrt(1 - std::pow((middle - top - cornerInset) / threeRadius, 2));
            const double arc = std::max({Ring(x, y, basket, middle, threeRadius, 3.0),
                                         std::abs(y - middle) - (middle - top - cornerInset), inward * (basket - x)});
            d = std::min(d, arc);
            for (double cornerLine : {top + cornerInset, bottom - cornerInset}) {
                d = std::min(d, SegmentDistance(x, y, line, cornerLine, basket + inward * cornerY, cornerLine) - 1.5);
            }
        }
        return d;
    };
    FillShape(picture, kWhole, courtLines, chalk);

    // Backboards and rims.
    for (int side = 0; side < 2; ++side) {
        const double line = side == 0 ? left : right;
        const double inward = side == 0 ? 1 : -1;
        const double boardX = line + inward * 26, basket = line + inward * basketFromLine;
        FillShape(picture, kWhole, Lines({{boardX, middle - 20, boardX, middle + 20}}, 3.0), board);
        FillShape(picture, kWhole, [&](double x, double y) { return Ring(x, y, basket, middle, 5.5, 2.0); }, rim);
    }
    Vignette(picture, 0.3);
    return picture;
}

// Black with a light grey frame (13 pixels left and right, 14 at top and
// bottom) and a light grey centre line over columns 343 to 355.
TPicture PaintClassicField() {
    const std::uint32_t lightGrey = RGB(192, 192, 192);
    TPicture picture(kWidth, kHeight, RGB(0, 0, 0));
    FillRect(picture, {0, 0, 13, kHeight}, lightGrey);
    FillRect(picture, {kWidth - 13, 0, kWidth, kHeight}, lightGrey);
    FillRect(picture, {0, 0, kWidth, 14}, lightGrey);
    FillRect(picture, {0, kHeight - 14, kWidth, kHeight}, lightGrey);
    FillRect(picture, {343, 0, 356, kHeight}, lightGrey);
    return picture;
}
