// The control gallery: a framework form holding one control of every family the skin
// paints, laid out in three columns, with the controls the demo drives by real input
// at hand.
#pragma once

#include <memory>

#include "forms/controls/buttons.h"
#include "forms/controls/comctrls.h"
#include "forms/controls/extctrls.h"
#include "forms/controls/forms.h"
#include "forms/controls/groupbox.h"
#include "forms/controls/listctrls.h"
#include "forms/controls/scrollctrls.h"
#include "forms/controls/stdctrls.h"
#include "forms/controls/tabs.h"
#include "skin/data/skin_data.h"

namespace kova::demo {

struct ControlGallery {
  std::unique_ptr<TForm> form;
  TButton* scan = nullptr;  // a push button
  TCheckBox* archives = nullptr;
  TMemo* memo = nullptr;
  TScrollBar* scroll_bar = nullptr;
  TPageControl* pages = nullptr;
  int scan_clicks = 0;
};

// The gallery at `left`, `top` (the window's corner), its colours and fonts from `skin`.
std::unique_ptr<ControlGallery> MakeControlGallery(const TSkinData& skin, int left, int top);

}  // namespace kova::demo
