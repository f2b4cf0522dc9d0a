#pragma once

// Painters of every generated picture; each returns the finished picture.

#include "platform/surface.h"

// Playfield sprites. A left paddle is lit on its right, the side facing the field.
TPicture PaintClassicPaddle(bool left);
TPicture PaintClassicBall();
TPicture PaintYellowPaddle(bool left);
TPicture PaintYellowBall();
TPicture PaintBrownPaddle(bool left);
TPicture PaintBrownBall();

// Playfield backgrounds, 700 x 350.
TPicture PaintClassicField();
TPicture PaintTennisCourt();
TPicture PaintBasketballCourt();

// The status-text glyph sheet, 20 x 4 cells of 22 x 22 on the black key colour.
TPicture PaintGlyphSheet();

// The main window's skin in its three looks, and its outline (black is window).
enum class TSkinLook { Normal, Lit, Pressed };
TPicture PaintSkin(TSkinLook look);
TPicture PaintSkinMask();

// The dialogs' outline and their wooden face.
TPicture PaintDialogMask();
TPicture PaintDialogFace();
