#include "dialog_template_win.h"

#include <cstring>

namespace kova::demo {
namespace {

// Where the item count sits in the template's header (after style, extended style).
constexpr size_t kCountWord = 4;

template <class T>
void Append(std::vector<WORD>& words, const T& value) {
  static_assert(sizeof(T) % sizeof(WORD) == 0);
  WORD parts[sizeof(T) / sizeof(WORD)];
  std::memcpy(parts, &value, sizeof(T));
  words.insert(words.end(), std::begin(parts), std::end(parts));
}

}  // namespace

DialogTemplate::DialogTemplate(DWORD style, const std::wstring& caption, SIZE size,
                               const std::wstring& font, WORD points) {
  DLGTEMPLATE header{};
  header.style = style;
  header.cx = static_cast<short>(size.cx);
  header.cy = static_cast<short>(size.cy);
  Append(words_, header);
  words_.push_back(0);  // no menu
  words_.push_back(0);  // the default dialog class
  AddString(caption);
  if ((style & DS_SETFONT) != 0) {
    words_.push_back(points);
    AddString(font);
  }
}

void DialogTemplate::Add(const std::wstring& window_class, const std::wstring& text, WORD id,
                         DWORD style, RECT bounds, DWORD ex_style) {
  AlignToDword();
  DLGITEMTEMPLATE item{};
  item.style = style | WS_CHILD;
  item.dwExtendedStyle = ex_style;
  item.x = static_cast<short>(bounds.left);
  item.y = static_cast<short>(bounds.top);
  item.cx = static_cast<short>(bounds.right - bounds.left);
  item.cy = static_cast<short>(bounds.bottom - bounds.top);
  item.id = id;
  Append(words_, item);
  AddString(window_class);
  AddString(text);
  words_.push_back(0);  // no creation data
  WORD count = 0;
  std::memcpy(&count, &words_[kCountWord], sizeof count);
  ++count;
  std::memcpy(&words_[kCountWord], &count, sizeof count);
}

void DialogTemplate::AlignToDword() {
  if (words_.size() % 2 != 0) {
    words_.push_back(0);
  }
}

void DialogTemplate::AddString(const std::wstring& text) {
  // Templates hold UTF-16; wchar_t is 16 bits wide on this platform.
  for (wchar_t c : text) {
    words_.push_back(static_cast<WORD>(c));
  }
  words_.push_back(0);
}

}  // namespace kova::demo
