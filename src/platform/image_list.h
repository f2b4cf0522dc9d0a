#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/surface.h"

// One named picture of the image catalogue, optionally cut into cells.
struct TPictureItem {
    std::string Name;
    TPicture Picture;
    int PatternWidth = 0;   // 0 x 0: the whole picture is one cell
    int PatternHeight = 0;
    bool Transparent = false;
    std::uint32_t TransparentColor = 0;

    int Width() const { return PatternWidth > 0 ? PatternWidth : Picture.Width; }
    int Height() const { return PatternHeight > 0 ? PatternHeight : Picture.Height; }
    int PatternCount() const;

    // Copies cell `pattern` with its top-left corner at (x, y), clipped to the surface.
    void Draw(TSurface& surface, int x, int y, int pattern) const;
};

// The ordered, named picture list. Lookup ignores case; a missing name throws
// std::runtime_error("Image '<name>' not found").
class TImageList {
public:
    TPictureItem& Add(TPictureItem item);
    const TPictureItem& Find(std::string_view name) const;
    int IndexOf(std::string_view name) const;  // -1 when absent
    int Count() const { return static_cast<int>(Items.size()); }
    const TPictureItem& operator[](int index) const { return *Items[static_cast<std::size_t>(index)]; }

private:
    // Items stay at fixed addresses so sprites can hold on to them.
    std::vector<std::unique_ptr<TPictureItem>> Items;
};
