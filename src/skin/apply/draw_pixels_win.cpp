#include "skin/apply/draw_pixels_win.h"

#include "forms/graphics/dib_bitmap.h"

namespace kova {

void DrawPixels(HDC dc, POINT at, const TBitmap& pixels) {
  TDibBitmap buffer;
  buffer.AssignPixels(pixels);
  if (HDC buffer_dc = buffer.Canvas().Handle()) {
    BitBlt(dc, at.x, at.y, pixels.Width(), pixels.Height(), buffer_dc, 0, 0, SRCCOPY);
  }
}

}  // namespace kova
