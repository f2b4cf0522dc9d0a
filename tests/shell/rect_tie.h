#pragma once

#include <tuple>
#include <vector>

#include "platform/sprite.h"

// Rectangles as comparable, printable tuples (left, top, right, bottom).
using TRectTuple = std::tuple<int, int, int, int>;

inline TRectTuple Tie(const TRect& r) { return {r.Left, r.Top, r.Right, r.Bottom}; }

inline std::vector<TRectTuple> Tie(const std::vector<TRect>& rects) {
    std::vector<TRectTuple> tuples;
    for (const TRect& r : rects) tuples.push_back(Tie(r));
    return tuples;
}
