#pragma once

#include <SDL.h>
#include <gtest/gtest.h>

#include <vector>

#include "shell/region.h"

// Gives the tests an X display with SDL's video up: the one in DISPLAY when
// it answers, else an Xvfb of our own for the length of the run.
class TXServerEnvironment : public testing::Environment {
public:
    void SetUp() override;
    void TearDown() override;

private:
    int XvfbPid = 0;
};

// The window's bounding shape as the X server holds it (merged into bands).
std::vector<TRect> ReadWindowShape(SDL_Window* window);

// The pixels a set of non-overlapping rectangles covers, and their extents.
long long CoveredArea(const std::vector<TRect>& rects);
TRect Extents(const std::vector<TRect>& rects);
