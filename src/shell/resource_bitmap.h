#pragma once

#include <string_view>

#include "platform/surface.h"

// Decodes the program's picture resource of that name: JPEG when isJpeg,
// otherwise BMP. Throws std::runtime_error for a missing or broken picture.
TPicture LoadResourceBitmap(std::string_view name, bool isJpeg);
