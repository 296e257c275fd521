// Dialog templates made in memory, the form the platform's dialog functions take
// (DLGTEMPLATE with its items), for dialogs that live in no resource.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

namespace kova::demo {

class DialogTemplate {
 public:
  // The dialog itself; with DS_SETFONT in `style` it uses `font` at `points`. Sizes and
  // places are in dialog units.
  DialogTemplate(DWORD style, const std::wstring& caption, SIZE size,
                 const std::wstring& font = L"MS Shell Dlg", WORD points = 8);

  // One control of a window class named by `window_class`.
  void Add(const std::wstring& window_class, const std::wstring& text, WORD id, DWORD style,
           RECT bounds, DWORD ex_style = 0);

  // The template, ready for DialogBoxIndirectParamW or CreateDialogIndirectParamW; valid
  // while this object lives and no control is added.
  const DLGTEMPLATE* Get() const { return reinterpret_cast<const DLGTEMPLATE*>(words_.data()); }

 private:
  void AlignToDword();
  void AddString(const std::wstring& text);

  std::vector<WORD> words_;
};

}  // namespace kova::demo
