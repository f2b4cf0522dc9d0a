// The status-text font: 20 x 4 cells of 22 x 22 pixels, orange glyphs on black.
// Black is the key colour that is not drawn, so no glyph pixel may be black:
// the soft edges fade towards a dark orange instead.

#include <string_view>

#include "glyphs.h"
#include "image_painters.h"
#include "raster.h"

namespace {

constexpr int kCell = 22;
constexpr int kColumns = 20;
constexpr int kRows = 4;

constexpr int kFirstLetterCell = 0;
constexpr int kFirstDigitCell = 31;
constexpr int kFirstFullStopCell = 41;
constexpr int kFullStopCells = 3;
constexpr int kFirstDollarCell = 59;
constexpr int kDollarCells = 5;

// Edge pixels covered less than this stay black, so the glyphs keep a crisp outline.
constexpr double kMinimumCoverage = 0.12;

const TTextStyle kGlyphStyle{16, 3.6, 0};
const TColour kTopOrange{255, 206, 70};
const TColour kBottomOrange{244, 108, 12};
const TColour kEdgeOrange{118, 44, 4};

void DrawGlyph(TPicture& sheet, int cell, char c) {
    const int cellX = kCell * (cell % kColumns), cellY = kCell * (cell / kColumns);
    const std::string_view text(&c, 1);
    const double left = cellX + (kCell - TextWidth(text, kGlyphStyle)) / 2;
    const double top = cellY + (kCell - kGlyphStyle.CapHeight) / 2;
    const TDistance shape = TextShape(text, left, top, kGlyphStyle);
    for (int y = cellY; y < cellY + kCell; ++y) {
        for (int x = cellX; x < cellX + kCell; ++x) {
            const double coverage = Clamp01(0.5 - shape(x + 0.5, y + 0.5));
            if (coverage < kMinimumCoverage) continue;
            const TColour fill = Mix(kTopOrange, kBottomOrange, Clamp01((y + 0.5 - top) / kGlyphStyle.CapHeight));
            sheet.Row(y)[x] = ToPixel(Mix(kEdgeOrange, fill, coverage));
        }
    }
}

// The full stop is a faint dot of three dark grey pixels near the bottom left.
void DrawFullStop(TPicture& sheet, int cell) {
    const int cellX = kCell * (cell % kColumns), cellY = kCell * (cell / kColumns);
    const std::uint32_t darkGrey = RGB(64, 64, 64);
    sheet.Row(cellY + 19)[cellX + 4] = darkGrey;
    sheet.Row(cellY + 19)[cellX + 5] = darkGrey;
    sheet.Row(cellY + 20)[cellX + 4] = darkGrey;
}

}  // namespace

TPicture PaintGlyphSheet() {
    TPicture sheet(kCell * kColumns, kCell * kRows, RGB(0, 0, 0));
    for (int i = 0; i < 26; ++i) DrawGlyph(sheet, kFirstLetterCell + i, static_cast<char>('A' + i));
    for (int i = 0; i < 10; ++i) DrawGlyph(sheet, kFirstDigitCell + i, static_cast<char>('0' + i));
    for (int i = 0; i < kFullStopCells; ++i) DrawFullStop(sheet, kFirstFullStopCell + i);
    for (int i = 0; i < kDollarCells; ++i) DrawGlyph(sheet, kFirstDollarCell + i, '$');
    return sheet;
}
