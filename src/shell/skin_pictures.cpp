/*
 * Holds the skin's three looks and the picture the window shows. Image1 starts as a copy of
 * SkinOff. Repaint copies one hotspot's rectangle of the chosen look into Image1 and returns that
 * rectangle, clipped, so the caller can redraw only that part.
 */
#include "shell/skin_pictures.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

TSkinPictures::TSkinPictures(TPicture skinOff, TPicture skinClk, TPicture skinOn)
    : SkinOff(std::move(skinOff)), SkinClk(std::move(skinClk)), SkinOn(std::move(skinOn)), Image1(SkinOff) {
    const auto sameSize = [&](const TPicture& p) { return p.Width == SkinOff.Width && p.Height == SkinOff.Height; };
    // All looks share Image1's size, so Repaint can clip against Image1 and read any look inside
    // those bounds.
    if (!sameSize(SkinClk) || !sameSize(SkinOn)) throw std::runtime_error("Skin pictures differ in size");
}

const TPicture& TSkinPictures::Look(TSkinLook look) const {
    switch (look) {
        case TSkinLook::Clk: return SkinClk;
        case TSkinLook::On: return SkinOn;
        case TSkinLook::Off: break;
    }
    return SkinOff;
}

TRect TSkinPictures::Repaint(const THotspot& hotspot, TSkinLook look) {
    // The result is clipped to Image1 with right and bottom exclusive: Left -5 and Width 20 on a
    // 100-wide picture give Left 0 and Right 15.
    const TRect r{std::max(0, hotspot.Left), std::max(0, hotspot.Top),
                  std::min(Image1.Width, hotspot.Left + hotspot.Width),
                  std::min(Image1.Height, hotspot.Top + hotspot.Height)};
    const TPicture& source = Look(look);
    // A rectangle clipped to zero width copies no rows.
    for (int y = r.Top; y < r.Bottom && r.Left < r.Right; ++y) {
        std::copy(source.Row(y) + r.Left, source.Row(y) + r.Right, Image1.Row(y) + r.Left);
    }
    return r;
}
