/*
 * Loads the two embedded mask bitmaps and checks the region BitmapToRegion traces from them with
 * the mask key colour and tolerance: picture size, bounding box and rectangle count. The skin
 * mask's bound is the same one the skinned window tests expect of the main window's shape, and the
 * options mask's bound matches the dialogs' shapes there.
 */
#include <gtest/gtest.h>

#include "rect_tie.h"

#include "shell/region.h"
#include "shell/resource_bitmap.h"

namespace {

struct TMaskCase {
    const char* Name;
    int Width;
    int Height;
    std::size_t Rects;
    TRectTuple Bound;
};

class MaskRegionTest : public testing::TestWithParam<TMaskCase> {};

TEST_P(MaskRegionTest, OutlineOfTheEmbeddedMask) {
    const TMaskCase& c = GetParam();
    const TPicture mask = LoadResourceBitmap(c.Name, false);
    ASSERT_EQ(mask.Width, c.Width);
    ASSERT_EQ(mask.Height, c.Height);
    const auto region = BitmapToRegion(mask, MaskKeyColor, MaskTolerance);
    ASSERT_TRUE(region.has_value());
    // Bound uses right and bottom one past the last kept pixel, as in the region tests.
    EXPECT_EQ(Tie(region->Bound), c.Bound);
    EXPECT_EQ(region->Rects.size(), c.Rects);
    // Both outlines fit in one batch.
    EXPECT_LT(region->Rects.size(), static_cast<std::size_t>(RegionMaxBatch));
}

INSTANTIATE_TEST_SUITE_P(Masks, MaskRegionTest,
                         testing::Values(TMaskCase{"skin_mask", 794, 522, 557, {9, 6, 793, 516}},
                                         TMaskCase{"opt_mask", 391, 237, 224, {2, 6, 388, 234}}),
                         [](const testing::TestParamInfo<TMaskCase>& info) { return std::string(info.param.Name); });

}  // namespace
