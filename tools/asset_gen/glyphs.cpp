/*
 * Keeps a fixed table of stroked glyphs and turns text into a distance function for the raster
 * painters. TStroke builds each glyph as polylines in a 12-unit-high box, from straight pieces and
 * arcs, and FindGlyph builds the table once, on its first call. TextWidth and TextShape both use
 * GlyphScale and GlyphInkWidth, so text laid out by its measured width is drawn with exactly that
 * advance. The shape is the distance to the nearest scaled centre-line segment minus half the
 * stroke width, which gives every stroke round ends.
 */
#include "glyphs.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <numbers>
#include <stdexcept>
#include <string>

namespace {

struct TPoint {
    double X = 0, Y = 0;
};

// Stroke centre lines live in a box 12 units high, y downwards; each glyph
// gives the width of its box.
struct TGlyph {
    // Advance box width in glyph units, before scaling; the ink is one stroke width wider.
    double Width = 0;
    // Each inner vector is one polyline whose consecutive points are joined, so a single point
    // draws nothing.
    std::vector<std::vector<TPoint>> Strokes;
};

// Builds one stroke: straight pieces and elliptic arcs. Angles are in degrees,
// 0 pointing right and 90 pointing down; an arc runs from one angle to the other
// in whichever direction their order gives.
class TStroke {
public:
    TStroke& To(double x, double y) {
        Points.push_back({x, y});
        return *this;
    }

    // Places about one point every 10 degrees, with at least 2 steps and both ends included: from
    // -90 to 90 gives 18 steps and 19 points.
    TStroke& Arc(double cx, double cy, double rx, double ry, double from, double to) {
        const int steps = std::max(2, static_cast<int>(std::ceil(std::abs(to - from) / 10)));
        for (int i = 0; i <= steps; ++i) {
            const double angle = (from + (to - from) * i / steps) * std::numbers::pi / 180;
            To(cx + rx * std::cos(angle), cy + ry * std::sin(angle));
        }
        return *this;
    }

    // Lets a stroke stand wherever a glyph's brace list expects a point vector, by returning its
    // points.
    operator std::vector<TPoint>() const { return Points; }

private:
    std::vector<TPoint> Points;
};

TStroke Line(std::initializer_list<TPoint> points) {
    TStroke stroke;
    for (TPoint p : points) stroke.To(p.X, p.Y);
    return stroke;
}

// The points at 0 and 360 degrees coincide, so the outline closes.
TStroke Ellipse(double cx, double cy, double rx, double ry) { return TStroke().Arc(cx, cy, rx, ry, 0, 360); }

// Draws the stem from the bottom up, runs across the top, then a half circle of radius bottom/2
// comes back to the stem; for width 8 and bottom 6.5 the arc is centred at (4.75, 3.25).
TStroke UpperBowl(double width, double bottom) {
    const double r = bottom / 2;
    return TStroke().To(0, 12).To(0, 0).To(width - r, 0).Arc(width - r, r, r, r, -90, 90).To(0, bottom);
}

// The S curve shared by the letter and the dollar sign.
TStroke SCurve() { return TStroke().Arc(4, 3.1, 3.8, 3.1, -20, -270).Arc(4, 9.1, 4, 2.9, -90, 160); }

std::map<char, TGlyph> BuildGlyphs() {
    std::map<char, TGlyph> glyphs;
    auto add = [&glyphs](char c, double width, std::vector<std::vector<TPoint>> strokes) {
        glyphs[c] = TGlyph{width, std::move(strokes)};
    };
    add(' ', 5, {});
    add('A', 9, {Line({{0, 12}, {4.5, 0}, {9, 12}}), Line({{2, 7.8}, {7, 7.8}})});
    add('B', 8,
        {TStroke().To(0, 12).To(0, 0).To(4.5, 0).Arc(4.5, 3, 3, 3, -90, 90).To(0, 6),
         TStroke().To(0, 6).To(5, 6).Arc(5, 9, 3, 3, -90, 90).To(0, 12)});
    add('C', 8.5, {TStroke().Arc(4.5, 6, 4.5, 6, -50, -310)});
    add('D', 8.5, {TStroke().To(0, 0).To(0, 12).To(3, 12).Arc(3, 6, 5.5, 6, 90, -90).To(0, 0)});
    add('E', 7, {Line({{7, 0}, {0, 0}, {0, 12}, {7, 12}}), Line({{0, 6}, {5.5, 6}})});
    add('F', 7, {Line({{7, 0}, {0, 0}, {0, 12}}), Line({{0, 6}, {5.5, 6}})});
    add('G', 9, {TStroke().Arc(4.5, 6, 4.5, 6, -50, -360).To(5.2, 6)});
    add('H', 8, {Line({{0, 0}, {0, 12}}), Line({{8, 0}, {8, 12}}), Line({{0, 6}, {8, 6}})});
    add('I', 4, {Line({{2, 0}, {2, 12}}), Line({{0, 0}, {4, 0}}), Line({{0, 12}, {4, 12}})});
    add('J', 7, {TStroke().To(3, 0).To(7, 0).To(7, 8.5).Arc(3.5, 8.5, 3.5, 3.5, 0, 160)});
    add('K', 8, {Line({{0, 0}, {0, 12}}), Line({{8, 0}, {0, 7.5}}), Line({{3, 4.8}, {8, 12}})});
    add('L', 7, {Line({{0, 0}, {0, 12}, {7, 12}})});
    add('M', 10, {Line({{0, 12}, {0, 0}, {5, 8}, {10, 0}, {10, 12}})});
    add('N', 8.5, {Line({{0, 12}, {0, 0}, {8.5, 12}, {8.5, 0}})});
    add('O', 9, {Ellipse(4.5, 6, 4.5, 6)});
    add('P', 8, {UpperBowl(8, 6.5)});
    add('Q', 9, {Ellipse(4.5, 6, 4.5, 6), Line({{5.5, 8.5}, {9.3, 12.6}})});
    add('R', 8, {UpperBowl(8, 6.5), Line({{4, 6.5}, {8, 12}})});
    add('S', 8, {SCurve()});
    add('T', 8, {Line({{0, 0}, {8, 0}}), Line({{4, 0}, {4, 12}})});
    add('U', 8, {TStroke().To(0, 0).To(0, 8).Arc(4, 8, 4, 4, 180, 0).To(8, 0)});
    add('V', 9, {Line({{0, 0}, {4.5, 12}, {9, 0}})});
    add('W', 11, {Line({{0, 0}, {2.75, 12}, {5.5, 3.5}, {8.25, 12}, {11, 0}})});
    add('X', 8.5, {Line({{0, 0}, {8.5, 12}}), Line({{8.5, 0}, {0, 12}})});
    add('Y', 9, {Line({{0, 0}, {4.5, 6.5}, {9, 0}}), Line({{4.5, 6.5}, {4.5, 12}})});
    add('Z', 8, {Line({{0, 0}, {8, 0}, {0, 12}, {8, 12}})});
    add('0', 8, {Ellipse(4, 6, 4, 6)});
    add('1', 6.5, {Line({{0.5, 2.5}, {3.5, 0}, {3.5, 12}}), Line({{0.5, 12}, {6.5, 12}})});
    add('2', 8.2, {TStroke().Arc(4, 3.8, 4, 3.8, -165, 20).To(0, 12).To(8.2, 12)});
    add('3', 8, {TStroke().Arc(4, 3.1, 3.7, 3.1, -160, 90).Arc(4, 9.1, 4, 2.9, -90, 160)});
    add('4', 8.5, {Line({{6, 12}, {6, 0}, {0, 8.3}, {8.5, 8.3}})});
    add('5', 8, {TStroke().To(7.5, 0).To(1, 0).To(0.6, 5.6).Arc(4, 8.2, 4, 3.8, -135, 155)});
    add('6', 8, {TStroke().Arc(4.5, 6, 4.5, 6, -60, -180).To(0, 8.2), Ellipse(4, 8.2, 4, 3.8)});
    add('7', 8, {Line({{0, 0}, {8, 0}, {3, 12}})});
    add('8', 8, {Ellipse(4, 3, 3.5, 3), Ellipse(4, 9, 4, 3)});
    add('9', 8, {Ellipse(4, 3.8, 4, 3.8), TStroke().To(8, 3.8).To(8, 6).Arc(3.5, 6, 4.5, 6, 0, 120)});
    // The bar runs 1.5 units past the box at the top and bottom, so this glyph's ink goes beyond
    // the cap height.
    add('$', 8, {SCurve(), Line({{4, -1.5}, {4, 13.5}})});
    return glyphs;
}

struct TSegment {
    TPoint A, B;
};

const TGlyph& FindGlyph(char c) {
    // Built on the first lookup and shared by every later call.
    static const std::map<char, TGlyph> glyphs = BuildGlyphs();
    const auto found = glyphs.find(c);
    if (found == glyphs.end()) throw std::runtime_error(std::string("no glyph for '") + c + "'");
    return found->second;
}

// Centre lines span 12 units and half a stroke sticks out at each end, so 12 units map onto
// CapHeight minus one stroke width; the default style gives (12 - 2) / 12, about 0.833.
double GlyphScale(const TTextStyle& style) { return (style.CapHeight - style.StrokeWidth) / 12; }

double GlyphInkWidth(const TGlyph& glyph, const TTextStyle& style) {
    // For 'A' in the default style: 9 * 0.833 + 2 = 9.5 pixels.
    return glyph.Width * GlyphScale(style) + style.StrokeWidth;
}

}  // namespace

double TextWidth(std::string_view text, const TTextStyle& style) {
    double width = 0;
    for (char c : text) width += GlyphInkWidth(FindGlyph(c), style) + style.LetterGap;
    // Each glyph adds a gap after itself, so the last gap is taken back; empty text is 0 wide.
    return text.empty() ? 0 : width - style.LetterGap;
}

TDistance TextShape(std::string_view text, double left, double top, const TTextStyle& style) {
    const double scale = GlyphScale(style);
    const double half = style.StrokeWidth / 2;
    std::vector<TSegment> segments;
    // Starting half a stroke in from left, and half a stroke below top, puts the top-left corner
    // of the ink box exactly at (left, top).
    double originX = left + half;
    for (char c : text) {
        const TGlyph& glyph = FindGlyph(c);
        for (const auto& stroke : glyph.Strokes) {
            for (std::size_t i = 0; i + 1 < stroke.size(); ++i) {
                segments.push_back({{originX + stroke[i].X * scale, top + half + stroke[i].Y * scale},
                                    {originX + stroke[i + 1].X * scale, top + half + stroke[i + 1].Y * scale}});
            }
        }
        // Advances by the same amount that TextWidth adds for each glyph.
        originX += GlyphInkWidth(glyph, style) + style.LetterGap;
    }
    return [segments = std::move(segments), half](double x, double y) {
        double nearest = std::numeric_limits<double>::infinity();
        // Each query checks every segment; with no segments the result stays infinite, so nothing
        // counts as inside.
        for (const TSegment& s : segments) nearest = std::min(nearest, SegmentDistance(x, y, s.A.X, s.A.Y, s.B.X, s.B.Y));
        return nearest - half;
    };
}
