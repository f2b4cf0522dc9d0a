/*
 * Fetches the named resource's bytes and decodes them as JPEG or BMP into a TPicture.
 */
#include "shell/resource_bitmap.h"

#include "platform/picture_codecs.h"
#include "platform/resources.h"

TPicture LoadResourceBitmap(std::string_view name, bool isJpeg) {
    const auto data = GetResourceData(name);
    return isJpeg ? DecodeJpeg(data) : DecodeBmp(data);
}
