#include "skin/apply/win_skin_box_win.h"

#include "base/win/handles_win.h"
#include "skin/data/system_colors.h"

namespace kova {

UniqueBrush FormColorBrush(const TSkinData& data) {
  return UniqueBrush(
      CreateSolidBrush(static_cast<COLORREF>(ResolveColor(data.Color(TShemeColor::csButtonFace)))));
}

bool AnswerControlColor(TMessage& message, HBRUSH brush, const TSkinData& data) {
  switch (message.Msg) {
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLORBTN:
    case WM_CTLCOLORDLG: {
      HDC dc = reinterpret_cast<HDC>(message.WParam);
      SetBkColor(dc, static_cast<COLORREF>(ResolveColor(data.Color(TShemeColor::csButtonFace))));
      SetTextColor(dc, static_cast<COLORREF>(ResolveColor(data.Color(TShemeColor::csText))));
      message.Result = reinterpret_cast<LRESULT>(brush);
      return true;
    }
    default:
      return false;
  }
}

void FillFormColor(HWND wnd, HDC dc, const TSkinData& data) {
  RECT client{};
  GetClientRect(wnd, &client);
  FillRect(dc, &client, FormColorBrush(data).Get());
}

const ClassInfo& TSkinBox::StaticClass() {
  static const ClassInfo info("TSkinBox", &TSkinControl::StaticClass(), {});
  return info;
}

void TSkinBox::Init(TSkinControls* list, TWinControl* control, TSkinData* data, TCanvas* canvas,
                    bool) {
  TSkinControl::Init(list, control, data, canvas, true);
}

bool TSkinBox::BeforeProc(TMessage& message) {
  if (message.Msg != WM_ERASEBKGND || skin_data_ == nullptr || message.WParam == 0) {
    return TSkinControl::BeforeProc(message);
  }
  FillFormColor(handle_, reinterpret_cast<HDC>(message.WParam), *skin_data_);
  message.Result = 1;
  return false;
}

const ClassInfo& TSkinBoxH::StaticClass() {
  static const ClassInfo info("TSkinBoxH", &TSkinControl::StaticClass(), {});
  return info;
}

void TSkinBoxH::Inithwnd(HWND wnd, TSkinData* data, TCanvas* canvas, TSkinControls* list) {
  if (data != nullptr) {
    brush_ = FormColorBrush(*data);
  }
  TSkinControl::Inithwnd(wnd, data, canvas, list);
}

bool TSkinBoxH::BeforeProc(TMessage& message) {
  if (skin_data_ == nullptr) {
    return TSkinControl::BeforeProc(message);
  }
  if (message.Msg == WM_ERASEBKGND) {
    FillFormColor(handle_, reinterpret_cast<HDC>(message.WParam), *skin_data_);
    message.Result = 1;
    return false;
  }
  if (brush_ && AnswerControlColor(message, brush_.Get(), *skin_data_)) {
    return false;
  }
  return TSkinControl::BeforeProc(message);
}

void TSkinBoxH::SkinChange() {
  if (skin_data_ != nullptr) {
    brush_ = FormColorBrush(*skin_data_);
  }
  TSkinControl::SkinChange();
}

}  // namespace kova
