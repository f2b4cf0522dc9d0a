// Writes every picture of the game: the playfield catalogue, the status font,
// the main window's skin and the dialogs' face, with their masks.

#include <cstdint>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/picture_codecs.h"
#include "generators.h"
#include "image_painters.h"

namespace {

// Quality handed to EncodeJpeg for every .jpg below; the 24-bit and 1-bit BMP encoders take no
// setting.
constexpr int kJpegQuality = 92;

// Opens in binary mode so the encoded bytes land unchanged, replacing any existing file; checking
// the stream once after the write catches both a failed open and a failed write, and the exception
// stops generation for main to report.
void WriteFile(const std::string& path, const std::vector<std::uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!out) throw std::runtime_error("cannot write " + path);
}

}  // namespace

void GenerateImages(const std::string& dir) {
    // Each helper joins dir and name with '/' and picks an encoder: bmp for 24-bit pictures, mask
    // for 1-bit masks, jpeg at kJpegQuality.
    auto bmp = [&dir](const std::string& name, const TPicture& picture) { WriteFile(dir + "/" + name, EncodeBmp24(picture)); };
    auto mask = [&dir](const std::string& name, const TPicture& picture) { WriteFile(dir + "/" + name, EncodeBmp1(picture)); };
    auto jpeg = [&dir](const std::string& name, const TPicture& picture) {
        WriteFile(dir + "/" + name, EncodeJpeg(picture, kJpegQuality));
    };

    // Files are written one by one, so a failure leaves those before it on disk and skips the
    // rest.
    bmp("panel1.bmp", PaintClassicPaddle(true));
    bmp("panel2.bmp", PaintClassicPaddle(false));
    bmp("classic_ball.bmp", PaintClassicBall());
    bmp("classic_bg.bmp", PaintClassicField());
    bmp("zeltofont.bmp", PaintGlyphSheet());
    jpeg("tennis_bg.jpg", PaintTennisCourt());
    jpeg("baseball_bg.jpg", PaintBasketballCourt());
    bmp("yellow_ball.bmp", PaintYellowBall());
    bmp("p1_yellow.bmp", PaintYellowPaddle(true));
    bmp("p2_yellow.bmp", PaintYellowPaddle(false));
    bmp("p1_brown.bmp", PaintBrownPaddle(true));
    bmp("p2_brown.bmp", PaintBrownPaddle(false));
    bmp("brown_ball.bmp", PaintBrownBall());

    jpeg("skin_off.jpg", PaintSkin(TSkinLook::Normal));
    jpeg("skin_clk.jpg", PaintSkin(TSkinLook::Lit));
    jpeg("skin_on.jpg", PaintSkin(TSkinLook::Pressed));
    mask("skin_mask.bmp", PaintSkinMask());
    mask("opt_mask.bmp", PaintDialogMask());
    jpeg("opt_off.jpg", PaintDialogFace());
}
