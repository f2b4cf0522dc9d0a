/*
 * Pins the six skin hotspots returned by SkinHotspots and the hit test HotspotAt. The table test
 * fixes each rectangle and name in table order. The edge test probes points near every hotspot's
 * border, showing that HotspotAt answers the hotspot's index from 1 and treats the first row and
 * column and the far edges as outside. The last test checks points between buttons and over the
 * playfield.
 */
#include "shell/hotspots.h"

#include <gtest/gtest.h>

namespace {

TEST(SkinHotspots, TableOfTheSkin) {
    const THotspotTable table = SkinHotspots();
    // Left, top, width, height and name, in the order that gives the hotspot indices 1 to 6.
    const THotspot expected[] = {{119, 459, 145, 37, "NEW"},  {276, 459, 145, 37, "ABORT"},
                                 {433, 459, 145, 37, "OPTION"}, {590, 459, 145, 37, "QUIT"},
                                 {8, 448, 69, 68, "WEB"},      {508, 9, 93, 82, "WEB2"}};
    for (int i = 0; i < HotspotCount; ++i) {
        SCOPED_TRACE(expected[i].Name);
        EXPECT_EQ(table[i].Left, expected[i].Left);
        EXPECT_EQ(table[i].Top, expected[i].Top);
        EXPECT_EQ(table[i].Width, expected[i].Width);
        EXPECT_EQ(table[i].Height, expected[i].Height);
        EXPECT_EQ(table[i].Name, expected[i].Name);
    }
}

// Points relative to a hotspot's corner, and whether they light it.
struct TEdgeCase {
    const char* Name;
    int Dx;  // offset from Left; Width stands for the right edge
    int Dy;
    // When set, Dx counts from Left + Width instead of Left; FromBottom does the same for Dy with
    // Top + Height.
    bool FromRight;
    bool FromBottom;
    bool Inside;
};

class HotspotEdgeTest : public testing::TestWithParam<TEdgeCase> {};

TEST_P(HotspotEdgeTest, EachHotspot) {
    const TEdgeCase& c = GetParam();
    const THotspotTable table = SkinHotspots();
    for (int k = 1; k <= HotspotCount; ++k) {
        const THotspot& h = table[k - 1];
        // For NEW at (119, 459, 145, 37), LastColumnAndRow probes (263, 495) and must hit, while
        // RightEdge probes (264, 495) and must miss.
        const int x = (c.FromRight ? h.Left + h.Width : h.Left) + c.Dx;
        const int y = (c.FromBottom ? h.Top + h.Height : h.Top) + c.Dy;
        EXPECT_EQ(HotspotAt(table, x, y), c.Inside ? k : NoHotspot) << h.Name << " at " << x << "," << y;
    }
}

// Together the cases show a hotspot lights only from Left + 1 to Left + Width - 1 across and from
// Top + 1 to Top + Height - 1 down.
INSTANTIATE_TEST_SUITE_P(
    Edges, HotspotEdgeTest,
    testing::Values(TEdgeCase{"FirstColumn", 0, 1, false, false, false},
                    TEdgeCase{"FirstRow", 1, 0, false, false, false},
                    TEdgeCase{"SecondColumnAndRow", 1, 1, false, false, true},
                    TEdgeCase{"LastColumnAndRow", -1, -1, true, true, true},
                    TEdgeCase{"RightEdge", 0, -1, true, true, false},
                    TEdgeCase{"BottomEdge", -1, 0, true, true, false}),
    [](const testing::TestParamInfo<TEdgeCase>& info) { return std::string(info.param.Name); });

TEST(HotspotAt, GapsBetweenButtonsLightNothing) {
    const THotspotTable table = SkinHotspots();
    EXPECT_EQ(HotspotAt(table, 270, 470), NoHotspot);  // between NEW and ABORT
    EXPECT_EQ(HotspotAt(table, 400, 200), NoHotspot);  // over the playfield view
}

}  // namespace
