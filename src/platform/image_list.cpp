/*
 * Keeps the named picture catalogue and draws single cells of pictures cut into a grid of equal
 * cells; lookup by name ignores case.
 */
#include "platform/image_list.h"

#include <stdexcept>

#include "platform/text.h"

int TPictureItem::PatternCount() const {
    const int w = Width(), h = Height();
    if (w <= 0 || h <= 0) return 0;
    // Only whole cells count, and a partial strip at the right or bottom is ignored. For example,
    // a 100 x 40 picture with 30 x 20 cells has 3 x 2 = 6 cells.
    return (Picture.Width / w) * (Picture.Height / h);
}

void TPictureItem::Draw(TSurface& surface, int x, int y, int pattern) const {
    const int w = Width(), h = Height();
    const int columns = w > 0 ? Picture.Width / w : 0;
    // A pattern out of range draws nothing.
    if (columns <= 0 || pattern < 0 || pattern >= PatternCount()) return;
    // Cells are numbered row by row. With 3 columns, pattern 4 is column 1, row 1.
    const int sx = (pattern % columns) * w;
    const int sy = (pattern / columns) * h;
    surface.Draw(Picture, sx, sy, w, h, x, y, Transparent, TransparentColor);
}

TPictureItem& TImageList::Add(TPictureItem item) {
    Items.push_back(std::make_unique<TPictureItem>(std::move(item)));
    return *Items.back();
}

int TImageList::IndexOf(std::string_view name) const {
    for (std::size_t i = 0; i < Items.size(); ++i) {
        // When two names differ only in case, the first one added wins.
        if (SameTextIgnoringCase(Items[i]->Name, name)) return static_cast<int>(i);
    }
    return -1;
}

const TPictureItem& TImageList::Find(std::string_view name) const {
    const int index = IndexOf(name);
    if (index < 0) throw std::runtime_error(FormatText("Image '%s' not found", name));
    return *Items[static_cast<std::size_t>(index)];
}
