#include "skin/apply/skin_window_class_win.h"

#include "forms/controls/control.h"

namespace kova {

HINSTANCE SkinWindowInstance() {
  return ModuleInstance();
}

const wchar_t* RegisterSkinWindowClass(const wchar_t* name, WNDPROC procedure) {
  WNDCLASSW window_class{};
  window_class.lpfnWndProc = procedure;
  window_class.hInstance = SkinWindowInstance();
  window_class.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  window_class.lpszClassName = name;
  const bool registered =
      RegisterClassW(&window_class) != 0 || GetLastError() == ERROR_CLASS_ALREADY_EXISTS;
  return registered ? name : nullptr;
}

}  // namespace kova
