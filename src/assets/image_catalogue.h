#pragma once

#include "platform/image_list.h"

// Fills the catalogue with its 13 pictures, decoded from the embedded
// resources once, in catalogue order. Throws on a missing or broken picture.
void LoadImageCatalogue(TImageList& catalogue);
