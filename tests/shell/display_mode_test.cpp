/*
 * Tests two display-mode helpers. FullScreenSwitch turns on full screen only when the first
 * command-line argument is FULLSCREEN in any letter case. FullScreenMainPosition places the main
 * window within a full-screen mode.
 */
#include "shell/display_mode.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shell/backdrop.h"

namespace {

struct TSwitchCase {
    std::vector<std::string> Arguments;
    bool FullScreen;
};

class FullScreenSwitchTest : public testing::TestWithParam<TSwitchCase> {};

TEST_P(FullScreenSwitchTest, FirstArgumentInAnyCase) {
    EXPECT_EQ(FullScreenSwitch(GetParam().Arguments), GetParam().FullScreen);
}

// Later arguments are ignored, and neither FULLSCREEN2 nor an empty argument matches.
INSTANTIATE_TEST_SUITE_P(Arguments, FullScreenSwitchTest,
                         testing::Values(TSwitchCase{{"FULLSCREEN"}, true}, TSwitchCase{{"fullscreen"}, true},
                                         TSwitchCase{{"FullScreen", "x"}, true}, TSwitchCase{{}, false},
                                         TSwitchCase{{"x", "FULLSCREEN"}, false},
                                         TSwitchCase{{"FULLSCREEN2"}, false}, TSwitchCase{{""}, false}));

TEST(FullScreenMainPosition, FixedOnTheModeElseCentred) {
    // With the first flag set, the 800x600 mode gives the fixed (-30, 70) rather than the centred
    // (3, 39).
    const SDL_Point onMode = FullScreenMainPosition(true, 800, 600, 794, 522);
    EXPECT_EQ(onMode.x, -30);
    EXPECT_EQ(onMode.y, 70);
    // Centring: (1024 - 794) / 2 = 115 and (768 - 522) / 2 = 123.
    const SDL_Point centred = FullScreenMainPosition(false, 1024, 768, 794, 522);
    EXPECT_EQ(centred.x, 115);
    EXPECT_EQ(centred.y, 123);
}

}  // namespace
