// Containers inside a skinned window whose background takes the skin's form colour:
// framework panels, nested forms, navigators and tool bars (TSkinBox), and plain-window
// containers such as a nested dialog page or a tool bar window (TSkinBoxH). Their
// children are skinned on their own.
#pragma once

#include "base/win/handles_win.h"
#include "skin/apply/win_skin_control_win.h"

namespace kova {

// The framework paints a panel's background from its colour, so the box sets the colour
// to the skin's form colour while it is skinned (and gives it back afterwards).
class TSkinBox : public TSkinControl {
  KOVA_DECLARE_CLASS(TSkinBox)

 public:
  using TSkinControl::TSkinControl;
  void Init(TSkinControls* list, TWinControl* control, TSkinData* data, TCanvas* canvas,
            bool set_color) override;
  bool BeforeProc(TMessage& message) override;
};

class TSkinBoxH : public TSkinControl {
  KOVA_DECLARE_CLASS(TSkinBoxH)

 public:
  using TSkinControl::TSkinControl;
  void Inithwnd(HWND wnd, TSkinData* data, TCanvas* canvas, TSkinControls* list) override;
  bool BeforeProc(TMessage& message) override;
  void SkinChange() override;

 private:
  // Its plain children draw their backgrounds with it, as the box's own.
  UniqueBrush brush_;
};

// A brush of the skin's form colour.
UniqueBrush FormColorBrush(const TSkinData& data);

// The answer of a plain window painted in the form colour to WM_CTLCOLORSTATIC,
// WM_CTLCOLORBTN and WM_CTLCOLORDLG: `brush` (of the form colour) behind, the skin's text
// colour in front. True when the message was one of them.
bool AnswerControlColor(TMessage& message, HBRUSH brush, const TSkinData& data);

// Fills the client area of `wnd` with the skin's form colour.
void FillFormColor(HWND wnd, HDC dc, const TSkinData& data);

}  // namespace kova
