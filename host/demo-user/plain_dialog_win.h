// A plain dialog made from an in-memory template, holding the native controls a skinned
// dialog may carry: push and default push buttons, a check box, radio buttons in a group
// box, a combo box, an edit, a scroll bar, a list box, a tree view, a tab control with a
// nested child dialog on it, a tool bar and a size grip.
#pragma once

#include <windows.h>

namespace kova::demo {

// Control ids of the plain dialog.
enum PlainDialogId : WORD {
  kIdApply = 100,
  kIdArchives,
  kIdQuick,
  kIdFull,
  kIdAction,
  kIdFolder,
  kIdScroll,
  kIdList,
  kIdTree,
  kIdTabs,
  kIdToolbar,
  kIdGrip,
  kIdGroup,
};

// What the dialog saw of its user.
struct PlainDialogState {
  HWND window = nullptr;
  HWND nested = nullptr;  // the child dialog on the tab control
  int apply_clicks = 0;
  bool closed_with_ok = false;
};

// Creates the dialog (modeless, shown, not yet active) with its top-left corner at
// `at`; `state` must outlive it. Null when the platform refuses.
HWND CreatePlainDialog(PlainDialogState& state, POINT at);

}  // namespace kova::demo
