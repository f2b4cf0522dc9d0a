/*
 * Checks TSkinPictures, which holds an off, a lit and a pressed picture of one size and repaints a
 * hotspot's rectangle of the shown picture from one of them. Each look is filled with its own
 * colour, so any pixel that is not OffColour marks a change, and ChangedPixels counts those and
 * checks they lie in the rectangle Repaint returned.
 */
#include "shell/skin_pictures.h"

#include <gtest/gtest.h>

#include "rect_tie.h"

namespace {

constexpr std::uint32_t OffColour = RGB(10, 20, 30);
constexpr std::uint32_t ClkColour = RGB(200, 180, 40);
constexpr std::uint32_t OnColour = RGB(250, 0, 0);

TSkinPictures PlainSkin() {
    return TSkinPictures(TPicture(794, 522, OffColour), TPicture(794, 522, ClkColour), TPicture(794, 522, OnColour));
}

// Pixels of the shown picture that are not OffColour, and whether all lie in r.
struct TChange {
    int Count = 0;
    bool AllInside = true;
};

TChange ChangedPixels(const TPicture& shown, const TRect& r) {
    TChange change;
    for (int y = 0; y < shown.Height; ++y) {
        for (int x = 0; x < shown.Width; ++x) {
            if (shown.At(x, y) == OffColour) continue;
            ++change.Count;
            // Right and bottom are exclusive, matching the rectangle Repaint returns.
            change.AllInside &= r.Left <= x && x < r.Right && r.Top <= y && y < r.Bottom;
        }
    }
    return change;
}

TEST(SkinPictures, RepaintCopiesExactlyTheHotspotRectangle) {
    TSkinPictures skin = PlainSkin();
    for (const THotspot& h : SkinHotspots()) {
        SCOPED_TRACE(h.Name);
        // Repaint returns the rectangle it copied: left, top, left + width, top + height of the
        // hotspot.
        const TRect r = skin.Repaint(h, TSkinLook::Clk);
        EXPECT_EQ(Tie(r), (TRectTuple{h.Left, h.Top, h.Left + h.Width, h.Top + h.Height}));
        const TChange change = ChangedPixels(skin.Shown(), r);
        EXPECT_EQ(change.Count, h.Width * h.Height);  // first row and column included
        EXPECT_TRUE(change.AllInside);
        EXPECT_EQ(skin.Shown().At(h.Left, h.Top), ClkColour);
        // Repainting Off restores the rectangle, so the next hotspot starts from an unchanged
        // picture.
        skin.Repaint(h, TSkinLook::Off);
        EXPECT_EQ(ChangedPixels(skin.Shown(), r).Count, 0);
    }
}

TEST(SkinPictures, PressedLookComesFromTheOnPicture) {
    TSkinPictures skin = PlainSkin();
    const THotspot quit = SkinHotspots()[3];
    skin.Repaint(quit, TSkinLook::On);
    EXPECT_EQ(skin.Shown().At(quit.Left + 1, quit.Top + 1), OnColour);
}

TEST(SkinPictures, LooksOfDifferentSizesAreRefused) {
    // Heights 522 and 521 differ, so the constructor throws runtime_error.
    EXPECT_THROW(TSkinPictures(TPicture(794, 522), TPicture(794, 521), TPicture(794, 522)), std::runtime_error);
}

}  // namespace
