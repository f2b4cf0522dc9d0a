/*
 * Turns a picture into a region made of one-pixel-high rectangles that cover every pixel whose
 * colour lies outside a key colour's tolerance range. BitmapToRegion scans row by row and collects
 * runs in a TRectBlock. The block is flushed into the result whenever it reaches RegionMaxBatch
 * rectangles, and again at the end. CombineRegion appends each batch and widens the result's
 * bounding rectangle. Running out of memory yields no region instead of an exception.
 */
#include "shell/region.h"

#include <algorithm>
#include <limits>
#include <new>

namespace {

struct TChannelRange {
    std::uint8_t Low;
    std::uint8_t High;
    bool Contains(std::uint8_t value) const { return value >= Low && value <= High; }
};

// Each channel accepts key to key + tolerance, clipped at 255: key 200 with tolerance 80 gives 200
// to 255.
TChannelRange MakeRange(std::uint32_t key, std::uint32_t tolerance, int shift) {
    const int low = static_cast<int>((key >> shift) & 0xFF);
    const int high = std::min(255, low + static_cast<int>((tolerance >> shift) & 0xFF));
    return {static_cast<std::uint8_t>(low), static_cast<std::uint8_t>(high)};
}

// The minimums start at the largest value and the maximums at 0, so the first appended rectangle
// sets the bound.
constexpr TRect ResetBound{std::numeric_limits<std::int32_t>::max(),
                           std::numeric_limits<std::int32_t>::max(), 0, 0};

// The block the runs are gathered in: its capacity grows in fixed steps.
class TRectBlock {
public:
    TRectBlock() { Rects.reserve(RegionBlockStep); }

    void Append(const TRect& r) {
        // Capacity grows by RegionBlockStep instead of the vector's own growth.
        if (Rects.size() == Rects.capacity()) Rects.reserve(Rects.capacity() + RegionBlockStep);
        Rects.push_back(r);
        Bound.Left = std::min(Bound.Left, r.Left);
        Bound.Top = std::min(Bound.Top, r.Top);
        Bound.Right = std::max(Bound.Right, r.Right);
        Bound.Bottom = std::max(Bound.Bottom, r.Bottom);
    }

    int Count() const { return static_cast<int>(Rects.size()); }

    // Hands the gathered batch to result and starts an empty one.
    void Flush(TRegion& result) {
        if (!Rects.empty()) CombineRegion(result, TRegion{Rects, Bound});
        Rects.clear();
        Bound = ResetBound;
    }

private:
    std::vector<TRect> Rects;
    TRect Bound = ResetBound;
};

}  // namespace

void CombineRegion(TRegion& result, const TRegion& part) {
    if (part.Rects.empty()) return;
    // An empty result takes the part's bound as it is, without mixing in its own.
    if (result.Rects.empty()) {
        result.Bound = part.Bound;
    } else {
        result.Bound.Left = std::min(result.Bound.Left, part.Bound.Left);
        result.Bound.Top = std::min(result.Bound.Top, part.Bound.Top);
        result.Bound.Right = std::max(result.Bound.Right, part.Bound.Right);
        result.Bound.Bottom = std::max(result.Bound.Bottom, part.Bound.Bottom);
    }
    result.Rects.insert(result.Rects.end(), part.Rects.begin(), part.Rects.end());
}

std::optional<TRegion> BitmapToRegion(const TPicture& bitmap, std::uint32_t keyColor,
                                      std::uint32_t tolerance) {
    // Key and tolerance carry red in the low byte; the pixels carry it high.
    const TChannelRange red = MakeRange(keyColor, tolerance, 0);
    const TChannelRange green = MakeRange(keyColor, tolerance, 8);
    const TChannelRange blue = MakeRange(keyColor, tolerance, 16);
    const auto inRange = [&](std::uint32_t pixel) {
        return red.Contains(static_cast<std::uint8_t>(pixel >> 16)) &&
               green.Contains(static_cast<std::uint8_t>(pixel >> 8)) &&
               blue.Contains(static_cast<std::uint8_t>(pixel));
    };

    try {
        TRegion result;
        TRectBlock block;
        const int width = bitmap.Width;
        for (int y = 0; y < bitmap.Height; ++y) {
            const std::uint32_t* row = bitmap.Row(y);
            int x = 0;
            while (x < width) {
                const int x0 = x;
                while (x < width && !inRange(row[x])) ++x;
                if (x > x0) {
                    // Rectangles are half-open in x: a run over pixels 3 to 6 stops with x = 7 and
                    // becomes {3, y, 7, y + 1}.
                    block.Append({x0, y, x, y + 1});
                    if (block.Count() == RegionMaxBatch) block.Flush(result);
                }
                ++x;  // the pixel that ended the run is cut away
            }
        }
        block.Flush(result);
        return result;
    } catch (const std::bad_alloc&) {
        return std::nullopt;
    }
}
