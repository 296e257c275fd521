// Puts pixels composed off screen onto a device context in one copy.
#pragma once

#include <windows.h>

#include "forms/graphics/bitmap.h"

namespace kova {

// Copies all of `pixels` to `dc` with their top-left corner at `at`.
void DrawPixels(HDC dc, POINT at, const TBitmap& pixels);

}  // namespace kova
