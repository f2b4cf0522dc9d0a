// The main window's skin, 794 x 522, in its normal, lit and pressed looks, and
// the mask that gives the window its outline.
//
// The looks differ only in the faces of the six hotspots. Each face keeps to
// whole 8 x 8 blocks inside its hotspot rectangle, so the three JPEG pictures
// decode to exactly the same pixels everywhere outside the faces.

#include <algorithm>
#include <cmath>
#include <string_view>

#include "glyphs.h"
#include "image_outlines.h"
#include "image_painters.h"
#include "raster.h"
#include "raster_noise.h"

namespace {

constexpr int kWidth = 794;
constexpr int kHeight = 522;
const TArea kWhole{0, 0, kWidth, kHeight};

// Where the playfield is shown; it stays black in the skin.
const TArea kView{81, 106, 81 + 690, 106 + 338};

struct TButton {
    int Left;
    std::string_view Label;
};
constexpr TButton kButtons[] = {{119, "NEW GAME"}, {276, "ABORT"}, {433, "OPTIONS"}, {590, "QUIT"}};
constexpr int kButtonTop = 459;
constexpr int kButtonWidth = 145;
constexpr int kButtonHeight = 37;

// A button's face: inset 8 pixels at the sides and 5 at top and bottom, which
// keeps every face on whole blocks of its hotspot.
constexpr double kFaceInsetX = 8;
constexpr double kFaceTop = 464;
constexpr double kFaceBottom = 491;

// The badges' faces stay inside these radii for the same reason.
constexpr double kFamilyFaceRadius = 32;
constexpr double kMakerFaceRadius = 25.5;

const TColour kOutside{22, 24, 34};
const TColour kBodyTop{74, 82, 110};
const TColour kBodyBottom{34, 38, 56};
const TColour kAccent{236, 128, 34};
const TColour kRecess{16, 18, 26};
const TColour kTitleTop{255, 214, 90};
const TColour kTitleBottom{246, 116, 18};
const TColour kSubtitle{204, 210, 228};

struct TLookColours {
    TColour FaceTop, FaceBottom, Ink;
    double BevelStrength;
    double InkShift;  // the pressed look moves its ink down and right by a pixel
};

TLookColours ColoursOf(TSkinLook look) {
    switch (look) {
        case TSkinLook::Lit: return {{255, 196, 88}, {234, 114, 22}, {70, 24, 4}, 0.6, 0};
        case TSkinLook::Pressed: return {{112, 48, 14}, {178, 86, 26}, {255, 228, 184}, -0.6, 1};
        case TSkinLook::Normal: break;
    }
    return {{92, 102, 138}, {46, 52, 78}, {255, 172, 52}, 0.5, 0};
}

TArea AreaAround(double left, double top, double right, double bottom) {
    return {static_cast<int>(std::floor(left)) - 1, static_cast<int>(std::floor(top)) - 1,
            static_cast<int>(std::ceil(right)) + 1, static_cast<int>(std::ceil(bottom)) + 1};
}

void DrawCentredText(TPicture& picture, std::string_view text, double cx, double cy, const TTextStyle& style,
                     const TShader& ink) {
    const double width = TextWidth(text, style);
    const double left = cx - width / 2, top = cy - style.CapHeight / 2;
    FillShape(picture, AreaAround(left, top, left + width, top + style.CapHeight), TextShape(text, left, top, style), ink);
}

// ---- The parts every look shares --------------------------------------------

void PaintBody(TPicture& picture) {
    FillShape(picture, kWhole, SkinOutline, [](double x, double y) {
        const double streaks = FractalNoise(x / 160, y * 0.7, 31, 3);
        return Scale(Mix(kBodyTop, kBodyBottom, y / kHeight), 0.93 + 0.12 * streaks);
    });
    Bevel(picture, kWhole, SkinOutline, 6, 0.55);
    // A thin orange inlay following the outline.
    FillShape(picture, kWhole, [](double x, double y) { return std::abs(SkinOutline(x, y) + 10) - 0.7; },
              Mix(kAccent, kBodyTop, 0.25));
}

void PaintViewBezel(TPicture& picture) {
    auto bezel = [](double x, double y) { return BoxDistance(x, y, 71, 96, 781, 454, 12); };
    FillShape(picture, kWhole, bezel, kRecess);
    Bevel(picture, kWhole, bezel, 5, -0.6);
    auto lip = [](double x, double y) { return std::abs(BoxDistance(x, y, 77, 102, 775, 448, 6)) - 0.6; };
    FillShape(picture, kWhole, lip, Mix(kAccent, kRecess, 0.45));
    FillRect(picture, kView, RGB(0, 0, 0));
}

// A speaker grille down the wide left side of the frame.
void PaintGrille(TPicture& picture) {
    for (int row = 0; row < 33; ++row) {
        for (int column = 0; column < 3; ++column) {
            const double cx = 38.5 + 9 * column, cy = 130.5 + 9 * row;
            auto hole = [cx, cy](double x, double y) { return CircleDistance(x, y, cx, cy, 2.6); };
            const TArea area = AreaAround(cx - 3, cy - 3, cx + 3, cy + 3);
            FillShape(picture, area, hole, kRecess);
            Bevel(picture, area, hole, 1.6, -0.7);
        }
    }
}

void PaintTitle(TPicture& picture) {
    const TTextStyle title{28, 6.5, 4};
    const TTextStyle subtitle{11, 2.4, 1.6};
    const std::string_view name = "ZELTO", family = "FOR MARVIX 6";
    const double gap = 14;
    const double total = TextWidth(name, title) + gap + TextWidth(family, subtitle);
    const double left = 258 - total / 2, top = 20;
    const TArea area{96, 6, 420, 56};
    FillShape(picture, area, TextShape(name, left + 2, top + 2, title), {14, 14, 22});
    FillShape(picture, area, TextShape(name, left, top, title),
              [top, &title](double, double y) { return Mix(kTitleTop, kTitleBottom, (y - top) / title.CapHeight); });
    const double subtitleLeft = left + TextWidth(name, title) + gap;
    FillShape(picture, area, TextShape(family, subtitleLeft, top + title.CapHeight - subtitle.CapHeight, subtitle), kSubtitle);
}

// The metal rims of both badges; their faces depend on the look.
void PaintBadgeRims(TPicture& picture) {
    for (const TBadge& badge : {kFamilyBadge, kMakerBadge}) {
        auto rim = [badge](double x, double y) { return CircleDistance(x, y, badge.X, badge.Y, badge.Radius - 3); };
        const TArea area = AreaAround(badge.X - badge.Radius, badge.Y - badge.Radius, badge.X + badge.Radius,
                                      badge.Y + badge.Radius);
        FillShape(picture, area, rim, [badge](double x, double y) {
            return Mix({150, 156, 172}, {62, 66, 80}, Clamp01(((x - badge.X) + (y - badge.Y)) / (2 * badge.Radius) + 0.5));
        });
        Bevel(picture, area, rim, 3, 0.5);
    }
}

// The recessed plates the buttons sit in, filling their hotspot rectangles.
void PaintButtonPlates(TPicture& picture) {
    for (const TButton& button : kButtons) {
        const double left = button.Left, right = button.Left + kButtonWidth;
        const double top = kButtonTop, bottom = kButtonTop + kButtonHeight;
        auto plate = [=](double x, double y) { return BoxDistance(x, y, left, top, right, bottom, 9); };
        const TArea area = AreaAround(left, top, right, bottom);
        FillShape(picture, area, plate, kRecess);
        Bevel(picture, area, plate, 3, -0.5);
    }
}

// ---- The parts that change with the look -----------------------------------

void PaintButtonFace(TPicture& picture, const TButton& button, const TLookColours& colours) {
    const double left = button.Left + kFaceInsetX, right = button.Left + kButtonWidth - kFaceInsetX;
    auto face = [=](double x, double y) { return BoxDistance(x, y, left, kFaceTop, right, kFaceBottom, 6); };
    const TArea area{button.Left, kButtonTop, button.Left + kButtonWidth, kButtonTop + kButtonHeight};
    FillShape(picture, area, face, [&](double, double y) {
        return Mix(colours.FaceTop, colours.FaceBottom, (y - kFaceTop) / (kFaceBottom - kFaceTop));
    });
    Bevel(picture, area, face, 3, colours.BevelStrength);
    const TTextStyle label{13, 2.7, 1.6};
    DrawCentredText(picture, button.Label, (left + right) / 2 + colours.InkShift,
                    (kFaceTop + kFaceBottom) / 2 + colours.InkShift, label,
                    [&](double, double) { return colours.Ink; });
}

TArea BadgeFaceArea(const TBadge& badge, double radius) {
    return AreaAround(badge.X - radius, badge.Y - radius, badge.X + radius, badge.Y + radius);
}

void PaintBadgeFace(TPicture& picture, const TBadge& badge, double radius, const TLookColours& colours) {
    auto face = [badge, radius](double x, double y) { return CircleDistance(x, y, badge.X, badge.Y, radius); };
    const TArea area = BadgeFaceArea(badge, radius);
    FillShape(picture, area, face, [&](double x, double y) {
        const double fromLight = std::hypot(x - (badge.X - radius / 3), y - (badge.Y - radius / 3)) / (1.5 * radius);
        return Mix(colours.FaceTop, colours.FaceBottom, Clamp01(fromLight));
    });
    Bevel(picture, area, face, 3, colours.BevelStrength);
}

// The product family's badge: "M6".
void PaintFamilyBadge(TPicture& picture, const TLookColours& colours) {
    PaintBadgeFace(picture, kFamilyBadge, kFamilyFaceRadius, colours);
    DrawCentredText(picture, "M6", kFamilyBadge.X + colours.InkShift, kFamilyBadge.Y + colours.InkShift,
                    {24, 5.4, 3}, [&](double, double) { return colours.Ink; });
}

// The maker's badge: two paddles and a ball.
void PaintMakerBadge(TPicture& picture, const TLookColours& colours) {
    PaintBadgeFace(picture, kMakerBadge, kMakerFaceRadius, colours);
    const double cx = kMakerBadge.X + colours.InkShift, cy = kMakerBadge.Y + colours.InkShift;
    auto emblem = [cx, cy](double x, double y) {
        const double paddles = std::min(BoxDistance(x, y, cx - 17, cy - 15, cx - 11, cy + 7, 2),
                                        BoxDistance(x, y, cx + 11, cy - 7, cx + 17, cy + 15, 2));
        return std::min(paddles, CircleDistance(x, y, cx - 1, cy - 4, 4.5));
    };
    FillShape(picture, BadgeFaceArea(kMakerBadge, kMakerFaceRadius), emblem, colours.Ink);
}

}  // namespace

TPicture PaintSkin(TSkinLook look) {
    TPicture picture(kWidth, kHeight, ToPixel(kOutside));
    PaintBody(picture);
    PaintViewBezel(picture);
    PaintGrille(picture);
    PaintTitle(picture);
    PaintBadgeRims(picture);
    PaintButtonPlates(picture);
    const TLookColours colours = ColoursOf(look);
    for (const TButton& button : kButtons) PaintButtonFace(picture, button, colours);
    PaintFamilyBadge(picture, colours);
    PaintMakerBadge(picture, colours);
    return picture;
}

TPicture PaintSkinMask() {
    TPicture mask(kWidth, kHeight, RGB(255, 255, 255));
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            if (SkinOutline(x + 0.5, y + 0.5) < 0) mask.Row(y)[x] = RGB(0, 0, 0);
        }
    }
    return mask;
}
