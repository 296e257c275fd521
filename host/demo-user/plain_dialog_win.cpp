#include "plain_dialog_win.h"

#include <commctrl.h>

#include "dialog_template_win.h"

namespace kova::demo {
namespace {

constexpr DWORD kChild = WS_VISIBLE;
constexpr DWORD kDialogStyle =
    DS_SETFONT | DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_VISIBLE;
// The child dialog that sits on the tab control, as property sheet pages do.
constexpr DWORD kNestedStyle = DS_SETFONT | DS_CONTROL | WS_CHILD | WS_VISIBLE;

DialogTemplate MainTemplate() {
  DialogTemplate dialog(kDialogStyle, L"KOVA Internet Security: a plain dialog", {300, 206});
  dialog.Add(
      TOOLBARCLASSNAMEW, L"", kIdToolbar,
      kChild | CCS_NOPARENTALIGN | CCS_NORESIZE | CCS_NODIVIDER | TBSTYLE_FLAT | TBSTYLE_LIST,
      {0, 0, 300, 16});
  dialog.Add(L"BUTTON", L"Scan", kIdGroup, kChild | BS_GROUPBOX, {7, 20, 147, 76});
  dialog.Add(L"BUTTON", L"Scan inside archives", kIdArchives, kChild | WS_TABSTOP | BS_AUTOCHECKBOX,
             {14, 33, 140, 45});
  dialog.Add(L"BUTTON", L"Quick scan", kIdQuick,
             kChild | WS_TABSTOP | WS_GROUP | BS_AUTORADIOBUTTON, {14, 48, 140, 60});
  dialog.Add(L"BUTTON", L"Full scan", kIdFull, kChild | BS_AUTORADIOBUTTON, {14, 62, 140, 74});
  dialog.Add(WC_COMBOBOXW, L"", kIdAction,
             kChild | WS_TABSTOP | WS_GROUP | CBS_DROPDOWNLIST | WS_VSCROLL, {7, 102, 147, 162});
  dialog.Add(WC_EDITW, L"C:\\Program Files\\KOVA", kIdFolder,
             kChild | WS_TABSTOP | WS_BORDER | ES_AUTOHSCROLL, {7, 120, 147, 134});
  dialog.Add(WC_SCROLLBARW, L"", kIdScroll, kChild | WS_TABSTOP | SBS_HORZ, {7, 140, 147, 150});
  dialog.Add(WC_LISTBOXW, L"", kIdList,
             kChild | WS_TABSTOP | WS_BORDER | WS_VSCROLL | LBS_NOTIFY | LBS_NOINTEGRALHEIGHT,
             {7, 156, 75, 198});
  dialog.Add(WC_TREEVIEWW, L"", kIdTree,
             kChild | WS_TABSTOP | WS_BORDER | TVS_HASLINES | TVS_HASBUTTONS | TVS_LINESATROOT,
             {79, 156, 147, 198});
  dialog.Add(WC_TABCONTROLW, L"", kIdTabs, kChild | WS_TABSTOP | WS_CLIPSIBLINGS,
             {160, 20, 293, 160});
  dialog.Add(L"BUTTON", L"Apply", kIdApply, kChild | WS_TABSTOP | BS_PUSHBUTTON,
             {160, 170, 222, 186});
  dialog.Add(L"BUTTON", L"OK", IDOK, kChild | WS_TABSTOP | BS_DEFPUSHBUTTON, {228, 170, 290, 186});
  dialog.Add(WC_SCROLLBARW, L"", kIdGrip, kChild | SBS_SIZEGRIP | SBS_SIZEBOXBOTTOMRIGHTALIGN,
             {290, 196, 300, 206});
  return dialog;
}

DialogTemplate NestedTemplate() {
  DialogTemplate page(kNestedStyle, L"", {124, 112});
  page.Add(L"STATIC", L"Look for new definitions:", 0, kChild | SS_LEFT, {6, 8, 118, 18});
  page.Add(L"BUTTON", L"Every hour", 0, kChild | WS_TABSTOP | WS_GROUP | BS_AUTORADIOBUTTON,
           {6, 22, 118, 32});
  page.Add(L"BUTTON", L"Once a day", 0, kChild | BS_AUTORADIOBUTTON, {6, 36, 118, 46});
  page.Add(L"BUTTON", L"Notify me of new versions", 0,
           kChild | WS_TABSTOP | WS_GROUP | BS_AUTOCHECKBOX, {6, 54, 118, 64});
  page.Add(L"BUTTON", L"Check now", 0, kChild | WS_TABSTOP | BS_PUSHBUTTON, {6, 74, 66, 90});
  return page;
}

INT_PTR CALLBACK NestedProc(HWND, UINT msg, WPARAM, LPARAM) {
  return msg == WM_INITDIALOG ? TRUE : FALSE;
}

void FillToolbar(HWND toolbar) {
  SendMessageW(toolbar, TB_BUTTONSTRUCTSIZE, sizeof(TBBUTTON), 0);
  SendMessageW(toolbar, TB_LOADIMAGES, IDB_STD_SMALL_COLOR,
               reinterpret_cast<LPARAM>(HINST_COMMCTRL));
  const struct {
    int image;
    const wchar_t* text;
  } buttons[] = {{STD_FIND, L"Scan"},
                 {STD_UNDO, L"Update"},
                 {STD_DELETE, L"Quarantine"},
                 {STD_PROPERTIES, L"Settings"}};
  int command = 200;
  for (const auto& item : buttons) {
    TBBUTTON button{};
    button.iBitmap = item.image;
    button.idCommand = command++;
    button.fsState = TBSTATE_ENABLED;
    button.fsStyle = BTNS_BUTTON | BTNS_AUTOSIZE;
    button.iString = reinterpret_cast<INT_PTR>(item.text);
    SendMessageW(toolbar, TB_ADDBUTTONSW, 1, reinterpret_cast<LPARAM>(&button));
  }
}

void FillLists(HWND dialog) {
  HWND combo = GetDlgItem(dialog, kIdAction);
  for (const wchar_t* item : {L"Ask me what to do", L"Quarantine", L"Delete", L"Ignore"}) {
    SendMessageW(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(item));
  }
  SendMessageW(combo, CB_SETCURSEL, 1, 0);

  HWND list = GetDlgItem(dialog, kIdList);
  for (const wchar_t* item :
       {L"Documents", L"Downloads", L"Pictures", L"Music", L"Videos", L"Desktop"}) {
    SendMessageW(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(item));
  }
  SendMessageW(list, LB_SETCURSEL, 0, 0);

  HWND tree = GetDlgItem(dialog, kIdTree);
  TVINSERTSTRUCTW insert{};
  insert.hInsertAfter = TVI_LAST;
  insert.item.mask = TVIF_TEXT;
  insert.hParent = TVI_ROOT;
  insert.item.pszText = const_cast<wchar_t*>(L"Computer");
  HTREEITEM root = reinterpret_cast<HTREEITEM>(
      SendMessageW(tree, TVM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(&insert)));
  for (const wchar_t* item : {L"C:", L"D:", L"E:"}) {
    insert.hParent = root;
    insert.item.pszText = const_cast<wchar_t*>(item);
    SendMessageW(tree, TVM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(&insert));
  }
  SendMessageW(tree, TVM_EXPAND, TVE_EXPAND, reinterpret_cast<LPARAM>(root));

  SCROLLINFO info{sizeof info, SIF_RANGE | SIF_PAGE | SIF_POS, 0, 100, 20, 30, 0};
  SendMessageW(GetDlgItem(dialog, kIdScroll), SBM_SETSCROLLINFO, TRUE,
               reinterpret_cast<LPARAM>(&info));
  CheckRadioButton(dialog, kIdQuick, kIdFull, kIdQuick);
}

// The tabs, and the nested dialog placed in the tab control's page area.
void FillTabs(HWND dialog, PlainDialogState& state) {
  HWND tabs = GetDlgItem(dialog, kIdTabs);
  int index = 0;
  for (const wchar_t* text : {L"Updates", L"Details", L"Log"}) {
    TCITEMW item{};
    item.mask = TCIF_TEXT;
    item.pszText = const_cast<wchar_t*>(text);
    SendMessageW(tabs, TCM_INSERTITEMW, static_cast<WPARAM>(index++),
                 reinterpret_cast<LPARAM>(&item));
  }
  static const DialogTemplate nested = NestedTemplate();
  state.nested =
      CreateDialogIndirectParamW(GetModuleHandleW(nullptr), nested.Get(), dialog, NestedProc, 0);
  if (state.nested == nullptr) {
    return;
  }
  RECT page{};
  GetWindowRect(tabs, &page);
  MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT*>(&page), 2);
  SendMessageW(tabs, TCM_ADJUSTRECT, FALSE, reinterpret_cast<LPARAM>(&page));
  SetWindowPos(state.nested, HWND_TOP, page.left, page.top, page.right - page.left,
               page.bottom - page.top, SWP_SHOWWINDOW);
}

INT_PTR CALLBACK DialogProc(HWND dialog, UINT msg, WPARAM wparam, LPARAM lparam) {
  auto* state = reinterpret_cast<PlainDialogState*>(GetWindowLongPtrW(dialog, DWLP_USER));
  switch (msg) {
    case WM_INITDIALOG:
      state = reinterpret_cast<PlainDialogState*>(lparam);
      SetWindowLongPtrW(dialog, DWLP_USER, lparam);
      state->window = dialog;
      FillToolbar(GetDlgItem(dialog, kIdToolbar));
      FillLists(dialog);
      FillTabs(dialog, *state);
      return TRUE;
    case WM_COMMAND:
      if (state == nullptr || HIWORD(wparam) != BN_CLICKED) {
        return FALSE;
      }
      if (LOWORD(wparam) == kIdApply) {
        ++state->apply_clicks;
        return TRUE;
      }
      if (LOWORD(wparam) == IDOK || LOWORD(wparam) == IDCANCEL) {
        state->closed_with_ok = LOWORD(wparam) == IDOK;
        DestroyWindow(dialog);
        return TRUE;
      }
      return FALSE;
    case WM_NOTIFY:
      if (state != nullptr && state->nested != nullptr) {
        const auto* header = reinterpret_cast<const NMHDR*>(lparam);
        if (header->idFrom == kIdTabs && header->code == TCN_SELCHANGE) {
          // The nested page belongs to the first tab.
          const auto tab = SendMessageW(header->hwndFrom, TCM_GETCURSEL, 0, 0);
          ShowWindow(state->nested, tab == 0 ? SW_SHOW : SW_HIDE);
        }
      }
      return FALSE;
    default:
      return FALSE;
  }
}

}  // namespace

HWND CreatePlainDialog(PlainDialogState& state, POINT at) {
  INITCOMMONCONTROLSEX classes{sizeof classes,
                               ICC_BAR_CLASSES | ICC_TAB_CLASSES | ICC_TREEVIEW_CLASSES};
  InitCommonControlsEx(&classes);
  static const DialogTemplate dialog = MainTemplate();
  HWND window = CreateDialogIndirectParamW(GetModuleHandleW(nullptr), dialog.Get(), nullptr,
                                           DialogProc, reinterpret_cast<LPARAM>(&state));
  if (window != nullptr) {
    SetWindowPos(window, nullptr, at.x, at.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
  }
  return window;
}

}  // namespace kova::demo
