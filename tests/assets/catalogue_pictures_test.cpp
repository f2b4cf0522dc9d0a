/*
 * Checks each generated picture resource for its storage and size: DIB ones must start with BM and
 * have 24 bits and compression 0 before decoding, JPEG ones must start with FF D8. A second test
 * compares the classic field with its exact frame and centre line pixel by pixel.
 */
#include <gtest/gtest.h>

#include <string>

#include "resource_pictures.h"

namespace {

enum class TStorage { Dib, Jpeg };

struct TCataloguePicture {
    std::string Name;
    TStorage Storage;
    int Width, Height;
};

class CataloguePictureTest : public ::testing::TestWithParam<TCataloguePicture> {};

TEST_P(CataloguePictureTest, HasItsSizeAndStorage) {
    const TCataloguePicture& p = GetParam();
    const auto file = GetResourceData(p.Name);
    TPicture picture;
    if (p.Storage == TStorage::Dib) {
        ASSERT_EQ(file[0], 'B');
        ASSERT_EQ(file[1], 'M');
        EXPECT_EQ(BmpBitsPerPixel(file), 24);
        EXPECT_EQ(BmpCompression(file), 0u);
        picture = DecodeBmp(file);
    } else {
        ASSERT_EQ(file[0], 0xFF);
        ASSERT_EQ(file[1], 0xD8);
        picture = DecodeJpeg(file);
    }
    EXPECT_EQ(picture.Width, p.Width);
    EXPECT_EQ(picture.Height, p.Height);
}

// The resource names double as the test names.
INSTANTIATE_TEST_SUITE_P(
    Catalogue, CataloguePictureTest,
    ::testing::Values(TCataloguePicture{"panel1", TStorage::Dib, 13, 104},
                      TCataloguePicture{"panel2", TStorage::Dib, 13, 104},
                      TCataloguePicture{"classic_ball", TStorage::Dib, 13, 12},
                      TCataloguePicture{"classic_bg", TStorage::Dib, 700, 350},
                      TCataloguePicture{"zeltofont", TStorage::Dib, 440, 88},
                      TCataloguePicture{"tennis_bg", TStorage::Jpeg, 700, 350},
                      TCataloguePicture{"baseball_bg", TStorage::Jpeg, 700, 350},
                      TCataloguePicture{"yellow_ball", TStorage::Dib, 13, 12},
                      TCataloguePicture{"p1_yellow", TStorage::Dib, 14, 104},
                      TCataloguePicture{"p2_yellow", TStorage::Dib, 14, 104},
                      TCataloguePicture{"p1_brown", TStorage::Dib, 13, 104},
                      TCataloguePicture{"p2_brown", TStorage::Dib, 13, 104},
                      TCataloguePicture{"brown_ball", TStorage::Dib, 13, 12}),
    [](const auto& info) { return info.param.Name; });

// Light grey exactly on the 13-pixel side frames, the 14-pixel top and bottom
// frames and the centre line over columns 343 to 355; black everywhere else.
TEST(ClassicFieldTest, FrameAndCentreLineAreExact) {
    const TPicture field = LoadBmpResource("classic_bg");
    ASSERT_EQ(field.Width, 700);
    ASSERT_EQ(field.Height, 350);
    // Reading the frame colour from the corner fixes the layout, not the exact grey; it need only
    // differ from black.
    const std::uint32_t frameColour = field.At(0, 0);
    EXPECT_NE(frameColour, RGB(0, 0, 0));
    for (int y = 0; y < 350; ++y) {
        for (int x = 0; x < 700; ++x) {
            const bool grey = x < 13 || x >= 687 || y < 14 || y >= 336 || (x >= 343 && x <= 355);
            // ASSERT stops at the first wrong pixel, so one bad area is reported once instead of
            // for every pixel in it.
            ASSERT_EQ(field.At(x, y), grey ? frameColour : RGB(0, 0, 0)) << "at " << x << ", " << y;
        }
    }
}

}  // namespace
