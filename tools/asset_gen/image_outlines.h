#pragma once

// The outlines of the shaped windows as signed distances (negative inside).
// The masks are cut from them, and the faces painted on them, so the painted
// frame always lines up with the window's shape.

// The main window, 794 x 522: a rounded body with a title tab standing out at
// the top left, the family badge at the top right and the maker's badge at
// the bottom left.
double SkinOutline(double x, double y);

// The dialogs, 391 x 237: a title strip floating above a rounded panel.
double DialogOutline(double x, double y);

// The badges, shared by the outline and the skin's artwork.
struct TBadge {
    double X, Y, Radius;
};
inline constexpr TBadge kFamilyBadge{554.5, 50, 41};
inline constexpr TBadge kMakerBadge{42.5, 482, 34};
