/*
 * Finds the path of a heavy sans-serif font through fontconfig and opens it with SDL_ttf. It falls
 * back to a fixed DejaVu file when fontconfig fails to start, when it matches only a lighter face,
 * or when the matched file will not open.
 */
#include "shell/dialog_font.h"

#include <fontconfig/fontconfig.h>

#include <stdexcept>

namespace {
constexpr const char* FallbackFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
}

std::string HeavySansFontPath() {
    std::string path = FallbackFont;
    // Without fontconfig the fixed path is returned unchecked.
    if (!FcInit()) return path;
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>("Arial Black"));
    FcPatternAddInteger(pattern, FC_WEIGHT, FC_WEIGHT_BLACK);
    // The config and default substitutions fill in the pattern so that FcFontMatch can rank
    // candidates.
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(nullptr, pattern, &result);
    if (match != nullptr) {
        int weight = 0;
        FcChar8* file = nullptr;
        // Fontconfig always answers with something; only a heavy face will do.
        if (FcPatternGetInteger(match, FC_WEIGHT, 0, &weight) == FcResultMatch && weight >= FC_WEIGHT_BOLD &&
            FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch) {
            path = reinterpret_cast<const char*>(file);
        }
        FcPatternDestroy(match);
    }
    FcPatternDestroy(pattern);
    return path;
}

TTF_Font* OpenHeavySans(int pixelHeight) {
    TTF_Font* font = TTF_OpenFont(HeavySansFontPath().c_str(), pixelHeight);
    // A matched file that SDL_ttf cannot open still gets the fixed fallback.
    if (font == nullptr) font = TTF_OpenFont(FallbackFont, pixelHeight);
    if (font == nullptr) throw std::runtime_error(TTF_GetError());
    return font;
}
