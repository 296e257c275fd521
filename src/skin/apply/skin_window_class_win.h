// The window classes of the skin's own small windows (scroll-bar overlays, arrow buttons,
// the square between two bars), registered once for this module.
#pragma once

#include <windows.h>

namespace kova {

// `name` registered with `procedure` and the arrow cursor on first use; null when the
// platform refuses. Windows of it are made with SkinWindowInstance().
const wchar_t* RegisterSkinWindowClass(const wchar_t* name, WNDPROC procedure);

// The module the skin's window classes belong to.
HINSTANCE SkinWindowInstance();

}  // namespace kova
