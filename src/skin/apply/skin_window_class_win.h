// The window classes of the skin's own small windows (scroll-bar overlays, arrow buttons,
// the square between two bars), registered once for this module.
#pragma once

#include <windows.h>

#include <optional>

namespace kova {

// `name` registered with `procedure` and the arrow cursor on first use; null when the
// platform refuses. Windows of it are made with SkinWindowInstance().
const wchar_t* RegisterSkinWindowClass(const wchar_t* name, WNDPROC procedure);

// The module the skin's window classes belong to.
HINSTANCE SkinWindowInstance();

// For a small window that paints all of itself with `paint(HDC)`: handles WM_PAINT,
// WM_PRINTCLIENT and WM_ERASEBKGND and answers their result; nothing for other messages.
template <typename Paint>
std::optional<LRESULT> PaintWholeWindow(HWND wnd, UINT msg, WPARAM wparam, Paint&& paint) {
  switch (msg) {
    case WM_PAINT: {
      PAINTSTRUCT ps{};
      if (HDC dc = BeginPaint(wnd, &ps)) {
        paint(dc);
      }
      EndPaint(wnd, &ps);
      return 0;
    }
    case WM_PRINTCLIENT:
      paint(reinterpret_cast<HDC>(wparam));
      return 0;
    case WM_ERASEBKGND:
      return 1;
    default:
      return std::nullopt;
  }
}

}  // namespace kova
