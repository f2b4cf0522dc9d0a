// The dialogs' outline mask (391 x 237) and their wooden face (413 x 260). The
// dialogs write their labels and draw their boxes on the face at run time, so
// the face carries no text, only the two recessed plates under the buttons.

#include <cmath>

#include "image_outlines.h"
#include "image_painters.h"
#include "raster.h"
#include "raster_noise.h"

namespace {

constexpr int kMaskWidth = 391;
constexpr int kMaskHeight = 237;
constexpr int kFaceWidth = 413;
constexpr int kFaceHeight = 260;

// The Cancel and OK buttons: left, top, width 65, height 26.
constexpr int kButtonLefts[] = {24, 299};
constexpr int kButtonTop = 185;
constexpr int kButtonWidth = 65;
constexpr int kButtonHeight = 26;

// Honey-coloured boards with wavy grain, light enough for dark red labels.
TColour Wood(double x, double y) {
    const TColour dark{150, 100, 56}, mid{194, 146, 90}, light{220, 178, 122};
    const double boardHeight = 52;
    const int board = static_cast<int>(y / boardHeight);
    const double shift = ValueNoise(board * 5.7, 0.5, 41) * 400;
    const double warp = 10 * FractalNoise((x + shift) / 110, y / 24, 42, 4);
    const double rings = 0.5 + 0.5 * std::sin((y + warp) * 0.9 + board * 1.3);
    const double streaks = FractalNoise((x + shift) / 45, y * 0.9, 43, 3);
    TColour colour = Mix(mid, light, 0.6 * streaks);
    colour = Mix(colour, dark, 0.45 * std::pow(rings, 6));
    colour = Scale(colour, 0.9 + 0.15 * ValueNoise(board * 2.3, 7.5, 44));
    const double seam = std::fmod(y, boardHeight);
    if (seam < 1) colour = Scale(colour, 0.62);
    return colour;
}

}  // namespace

TPicture PaintDialogMask() {
    TPicture mask(kMaskWidth, kMaskHeight, RGB(255, 255, 255));
    for (int y = 0; y < kMaskHeight; ++y) {
        for (int x = 0; x < kMaskWidth; ++x) {
            if (DialogOutline(x + 0.5, y + 0.5) < 0) mask.Row(y)[x] = RGB(0, 0, 0);
        }
    }
    return mask;
}

TPicture PaintDialogFace() {
    TPicture face(kFaceWidth, kFaceHeight);
    const TArea whole{0, 0, kFaceWidth, kFaceHeight};
    FillArea(face, whole, Wood);
    Bevel(face, whole, DialogOutline, 5, 0.5);
    // A groove inset from the panel's edge.
    Bevel(face, whole, [](double x, double y) { return std::abs(DialogOutline(x, y) + 9) - 1.2; }, 1.2, -0.8);
    for (int left : kButtonLefts) {
        auto plate = [left](double x, double y) {
            return BoxDistance(x, y, left, kButtonTop, left + kButtonWidth, kButtonTop + kButtonHeight, 6);
        };
        FillShape(face, whole, plate, [](double x, double y) { return Scale(Wood(x, y), 0.88); });
        Bevel(face, whole, plate, 2.5, -0.55);
    }
    return face;
}
