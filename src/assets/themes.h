#pragma once

class TGame;

enum TTheme { ThemeClassic = 0, ThemeTennis = 1, ThemeBasketball = 2 };

// Points the four sprites at the theme's pictures. Sizes and positions stay:
// the hit rectangles keep the sizes of the classic pictures.
void use_classic(TGame& game, int theme);
