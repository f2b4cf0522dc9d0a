/*
 * Tests BitmapToRegion, which turns a picture into rectangles of the pixels that fall outside a
 * key colour range, and CombineRegion. Pixel cases pin the colour range channel by channel,
 * pattern cases the scan order and bounding box, and batch cases run counts around 2000 and 4000;
 * the last test appends regions to one another. Rectangles are left, top, right, bottom, with
 * right and bottom one past the last pixel.
 */
#include "shell/region.h"

#include <gtest/gtest.h>

#include "rect_tie.h"

#include <string>
#include <vector>

namespace {

constexpr std::uint32_t Black = RGB(0, 0, 0);
constexpr std::uint32_t White = RGB(255, 255, 255);

// Rows of '#' (black, part of the shape) and '.' (white, cut away).
TPicture PictureOf(const std::vector<std::string>& rows) {
    // Width comes from the first row, so every row must be as long; no rows give a 0 by 0 picture.
    TPicture picture(rows.empty() ? 0 : static_cast<int>(rows[0].size()), static_cast<int>(rows.size()));
    for (int y = 0; y < picture.Height; ++y) {
        for (int x = 0; x < picture.Width; ++x) picture.Row(y)[x] = rows[y][x] == '#' ? Black : White;
    }
    return picture;
}

std::optional<TRegion> MaskRegion(const TPicture& picture) {
    // The mask's own key and tolerance, under which white is cut away and black kept.
    return BitmapToRegion(picture, MaskKeyColor, MaskTolerance);
}

struct TColourCase {
    const char* Name;
    std::uint32_t Key;        // red in the low byte
    std::uint32_t Tolerance;  // red in the low byte
    std::uint32_t Pixel;      // 0x00RRGGBB
    bool CutAway;
};

class ColourRangeTest : public testing::TestWithParam<TColourCase> {};

TEST_P(ColourRangeTest, OnePixelIsKeptOrCut) {
    const TColourCase& c = GetParam();
    // A 1 by 1 picture of the one pixel; a kept pixel gives the single rectangle (0, 0, 1, 1).
    TPicture picture(1, 1, c.Pixel);
    const auto region = BitmapToRegion(picture, c.Key, c.Tolerance);
    ASSERT_TRUE(region.has_value());
    if (c.CutAway) {
        EXPECT_TRUE(region->Rects.empty());
    } else {
        EXPECT_EQ(Tie(region->Rects), (std::vector<TRectTuple>{{0, 0, 1, 1}}));
    }
}

// In CapAt255 a red key of 250 with tolerance 16 would reach 266, so the range stops at 255: 250
// and 255 are cut and 249 stays. The 100 cases show the range starts at the key and runs upward,
// with 116 cut, 117 kept and nothing below the key cut.
INSTANTIATE_TEST_SUITE_P(
    Cases, ColourRangeTest,
    testing::Values(
        TColourCase{"WhiteIsCut", MaskKeyColor, MaskTolerance, RGB(255, 255, 255), true},
        // With a white key the tolerance has no room above: only pure white goes.
        TColourCase{"NearWhiteRedStays", MaskKeyColor, MaskTolerance, RGB(254, 255, 255), false},
        TColourCase{"NearWhiteBlueStays", MaskKeyColor, MaskTolerance, RGB(255, 255, 240), false},
        TColourCase{"CapAt255Top", ColorRef(250, 0, 0), ColorRef(16, 0, 0), RGB(255, 0, 0), true},
        TColourCase{"CapAt255Bottom", ColorRef(250, 0, 0), ColorRef(16, 0, 0), RGB(250, 0, 0), true},
        TColourCase{"CapAt255Below", ColorRef(250, 0, 0), ColorRef(16, 0, 0), RGB(249, 0, 0), false},
        TColourCase{"BelowKeyStays", ColorRef(100, 100, 100), MaskTolerance, RGB(99, 100, 100), false},
        TColourCase{"TopOfRangeIsCut", ColorRef(100, 100, 100), MaskTolerance, RGB(116, 116, 116), true},
        TColourCase{"AboveRangeStays", ColorRef(100, 100, 100), MaskTolerance, RGB(100, 117, 100), false},
        // Channels keep their places: a key of pure blue must not match pure red.
        TColourCase{"KeyBlueCutsBlue", ColorRef(0, 0, 255), 0, RGB(0, 0, 255), true},
        TColourCase{"KeyBlueKeepsRed", ColorRef(0, 0, 255), 0, RGB(255, 0, 0), false}),
    [](const testing::TestParamInfo<TColourCase>& info) { return std::string(info.param.Name); });

struct TPatternCase {
    const char* Name;
    std::vector<std::string> Rows;
    std::vector<TRectTuple> Rects;
    TRectTuple Bound;
};

class RunPatternTest : public testing::TestWithParam<TPatternCase> {};

TEST_P(RunPatternTest, RunsInScanOrder) {
    const TPatternCase& c = GetParam();
    // Rectangles come out row by row, left to right, one per run of kept pixels; runs on different
    // rows are never merged, as NoWhite shows with three rectangles.
    const auto region = MaskRegion(PictureOf(c.Rows));
    ASSERT_TRUE(region.has_value());
    EXPECT_EQ(Tie(region->Rects), c.Rects);
    EXPECT_EQ(Tie(region->Bound), c.Bound);
}

// AllWhite and the zero-size pictures give no rectangles and an all-zero bound; HoleInTheMiddle
// shows the bound fits the kept pixels, not the picture.
INSTANTIATE_TEST_SUITE_P(
    Cases, RunPatternTest,
    testing::Values(
        TPatternCase{"AllWhite", {"...", "..."}, {}, {0, 0, 0, 0}},
        TPatternCase{"NoWhite", {"####", "####", "####"},
                     {{0, 0, 4, 1}, {0, 1, 4, 2}, {0, 2, 4, 3}}, {0, 0, 4, 3}},
        TPatternCase{"RunsToTheRightEdge", {"#.##", ".#.#"},
                     {{0, 0, 1, 1}, {2, 0, 4, 1}, {1, 1, 2, 2}, {3, 1, 4, 2}}, {0, 0, 4, 2}},
        TPatternCase{"HoleInTheMiddle", {"...", ".#.", "..."}, {{1, 1, 2, 2}}, {1, 1, 2, 2}},
        TPatternCase{"ZeroHeight", {}, {}, {0, 0, 0, 0}},
        TPatternCase{"ZeroWidth", {"", ""}, {}, {0, 0, 0, 0}}),
    [](const testing::TestParamInfo<TPatternCase>& info) { return std::string(info.param.Name); });

// Rows of 20 one-pixel runs each, the last row holding what is left over.
TPicture PictureWithRuns(int runs) {
    constexpr int RunsPerRow = 20;
    // Rounds up, so 1999 runs need 100 rows and 2001 need 101.
    const int rows = (runs + RunsPerRow - 1) / RunsPerRow;
    TPicture picture(RunsPerRow * 2, rows, White);
    // Run k sits at even column 2 * (k % 20) of row k / 20, with a white pixel after it so no two
    // runs touch.
    for (int k = 0; k < runs; ++k) picture.Row(k / RunsPerRow)[2 * (k % RunsPerRow)] = Black;
    return picture;
}

class BatchBoundaryTest : public testing::TestWithParam<int> {};

TEST_P(BatchBoundaryTest, EveryRunOnceInScanOrder) {
    const int runs = GetParam();
    const auto region = MaskRegion(PictureWithRuns(runs));
    ASSERT_TRUE(region.has_value());
    ASSERT_EQ(static_cast<int>(region->Rects.size()), runs);
    for (int k = 0; k < runs; ++k) {
        const int x = 2 * (k % 20);
        const int y = k / 20;
        ASSERT_EQ(Tie(region->Rects[k]), (TRectTuple{x, y, x + 1, y + 1})) << "run " << k;
    }
    const int rows = (runs + 19) / 20;
    // Bound right is the last black column plus one: 39 once a row is full, otherwise 2 * runs -
    // 1, which is 1 for a single run.
    const int right = runs >= 20 ? 39 : 2 * runs - 1;
    EXPECT_EQ(Tie(region->Bound), (TRectTuple{0, 0, right, rows}));
}

// Counts just below, at and just above 2000 and 4000, plus one well beyond, each of which must
// come out once per run and in scan order.
INSTANTIATE_TEST_SUITE_P(Runs, BatchBoundaryTest, testing::Values(1, 1999, 2000, 2001, 4000, 4001, 5555));

TEST(CombineRegion, WidensTheBoxAndKeepsOrder) {
    TRegion result;
    CombineRegion(result, TRegion{{TRect{5, 5, 6, 6}}, TRect{5, 5, 6, 6}});
    // An empty region adds no rectangles and leaves the bound as it was.
    CombineRegion(result, TRegion{});
    CombineRegion(result, TRegion{{TRect{1, 9, 3, 10}}, TRect{1, 9, 3, 10}});
    EXPECT_EQ(Tie(result.Rects), (std::vector<TRectTuple>{{5, 5, 6, 6}, {1, 9, 3, 10}}));
    // The bound is the union: left 1 and bottom 10 from the second region, top 5 and right 6 from
    // the first; the empty starting result does not pull it to 0, 0.
    EXPECT_EQ(Tie(result.Bound), (TRectTuple{1, 5, 6, 10}));
}

}  // namespace
