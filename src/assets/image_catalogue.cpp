/*
 * Builds the picture catalogue from the fixed table below. For each entry it fetches the embedded
 * resource by name, decodes it as JPEG or BMP as the entry says, copies the pattern size and
 * transparency flag, and appends the picture to the list in table order, so a picture's position
 * matches its place in the table.
 */
#include "assets/image_catalogue.h"

#include "platform/picture_codecs.h"
#include "platform/resources.h"

namespace {

struct TCatalogueEntry {
    const char* Name;
    bool Jpeg;
    int PatternWidth;
    int PatternHeight;
    bool Transparent;
};

// Thirteen entries in the order they are added. Only tennis_bg and baseball_bg are decoded as
// JPEG, and only zeltofont has a pattern size (22 x 22) and transparency.
constexpr TCatalogueEntry Entries[] = {
    {"panel1", false, 0, 0, false},       {"panel2", false, 0, 0, false},
    {"classic_ball", false, 0, 0, false}, {"classic_bg", false, 0, 0, false},
    {"zeltofont", false, 22, 22, true},   {"tennis_bg", true, 0, 0, false},
    {"baseball_bg", true, 0, 0, false},   {"yellow_ball", false, 0, 0, false},
    {"p1_yellow", false, 0, 0, false},    {"p2_yellow", false, 0, 0, false},
    {"p1_brown", false, 0, 0, false},     {"p2_brown", false, 0, 0, false},
    {"brown_ball", false, 0, 0, false},
};

}  // namespace

void LoadImageCatalogue(TImageList& catalogue) {
    for (const TCatalogueEntry& e : Entries) {
        const auto data = GetResourceData(e.Name);
        TPictureItem item;
        item.Name = e.Name;
        item.Picture = e.Jpeg ? DecodeJpeg(data) : DecodeBmp(data);
        item.PatternWidth = e.PatternWidth;
        item.PatternHeight = e.PatternHeight;
        item.Transparent = e.Transparent;
        item.TransparentColor = 0;  // black
        catalogue.Add(std::move(item));
    }
}
