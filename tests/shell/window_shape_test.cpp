/*
 * Checks that a region built from a picture, once applied to an SDL window, becomes the window's
 * bounding shape on the X server. Passing no region restores the full window, and a picture with
 * nothing kept gives an empty shape. Each test gets a fresh hidden 60 by 40 window with a
 * renderer.
 */
#include "shell/window_shape.h"

#include <gtest/gtest.h>

#include "rect_tie.h"

#include "x_server.h"

namespace {

class WindowShapeTest : public testing::Test {
protected:
    void SetUp() override {
        Window = SDL_CreateWindow("shape", 0, 0, 60, 40, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
        ASSERT_NE(Window, nullptr) << SDL_GetError();
        // The renderer comes first, as in the program: it must not replace the window.
        Renderer = SDL_CreateRenderer(Window, -1, 0);
        ASSERT_NE(Renderer, nullptr) << SDL_GetError();
    }
    // Tears down in the reverse order of SetUp, so the renderer goes before the window it draws
    // to.
    void TearDown() override {
        SDL_DestroyRenderer(Renderer);
        SDL_DestroyWindow(Window);
    }

    SDL_Window* Window = nullptr;
    SDL_Renderer* Renderer = nullptr;
};

// A ring: white cut away outside and in a hole in the middle.
TPicture Ring() {
    TPicture picture(60, 40, RGB(255, 255, 255));
    for (int y = 5; y < 35; ++y) {
        for (int x = 10; x < 50; ++x) {
            const bool hole = x >= 20 && x < 40 && y >= 15 && y < 25;
            if (!hole) picture.Row(y)[x] = RGB(0, 0, 0);
        }
    }
    return picture;
}

TEST_F(WindowShapeTest, ServerHoldsTheRegionsOutline) {
    // The ring spans x 10 to 50 and y 5 to 35, which is 40 * 30 = 1200 pixels, less the 20 * 10 =
    // 200 pixel hole, leaving 1000.
    const auto region = BitmapToRegion(Ring(), MaskKeyColor, MaskTolerance);
    ASSERT_TRUE(region.has_value());
    ASSERT_TRUE(ApplyWindowShape(Window, region));
    const std::vector<TRect> shape = ReadWindowShape(Window);
    EXPECT_EQ(Tie(Extents(shape)), (TRectTuple{10, 5, 50, 35}));
    EXPECT_EQ(CoveredArea(shape), 40 * 30 - 20 * 10);
    // The server merges rectangles into bands, so the rectangle lists may differ in count while
    // their areas still agree.
    EXPECT_EQ(CoveredArea(shape), CoveredArea(region->Rects));
}

TEST_F(WindowShapeTest, NoRegionLeavesTheFullRectangle) {
    ASSERT_TRUE(ApplyWindowShape(Window, BitmapToRegion(Ring(), MaskKeyColor, MaskTolerance)));
    // A ring shape is applied first, so the test proves that std::nullopt removes an earlier shape
    // rather than merely keeping the default.
    ASSERT_TRUE(ApplyWindowShape(Window, std::nullopt));
    const std::vector<TRect> shape = ReadWindowShape(Window);
    EXPECT_EQ(Tie(Extents(shape)), (TRectTuple{0, 0, 60, 40}));
    EXPECT_EQ(CoveredArea(shape), 60 * 40);
}

TEST_F(WindowShapeTest, EmptyRegionShowsNothing) {
    // An all-white picture must give an empty region rather than std::nullopt, since nullopt would
    // leave the full 60 * 40 window visible.
    ASSERT_TRUE(ApplyWindowShape(Window, BitmapToRegion(TPicture(60, 40, RGB(255, 255, 255)), MaskKeyColor,
                                                        MaskTolerance)));
    EXPECT_EQ(CoveredArea(ReadWindowShape(Window)), 0);
}

}  // namespace
