#include "control_gallery_run_win.h"

#include <windows.h>
#include <commctrl.h>

#include <chrono>
#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "control_gallery_form_win.h"
#include "demo_pump_win.h"
#include "demo_skin_round_win.h"
#include "plain_dialog_win.h"
#include "screenshot_win.h"
#include "skin/apply/skin_manage_win.h"
#include "skin/apply/win_skin_scrollbar_win.h"
#include "skin/apply/win_skin_window_scrollbars_win.h"
#include "skin/data/skin_data.h"
#include "window_search_win.h"

namespace kova::demo {
namespace {

using namespace std::chrono_literals;
using std::chrono::milliseconds;

constexpr POINT kGalleryPosition{40, 40};
constexpr POINT kDialogPosition{120, 120};
// Long enough for the manager's delayed set-up and the controls' first paint.
constexpr milliseconds kSettle = 800ms;
constexpr milliseconds kStepWait = 10s;
constexpr size_t kLineWidth = 92;

std::string Quoted(HWND window) {
  wchar_t text[128] = {};
  GetWindowTextW(window, text, 128);
  return "\"" + Narrow(text) + "\"";
}

TSkinControls* ControlsOf(HWND window) {
  const TSkinManage* manager = SkinManager();
  const TWinSkinForm* entry = manager != nullptr ? manager->FindSkinForm(window) : nullptr;
  return entry != nullptr ? entry->Controls() : nullptr;
}

// Prints "what: a -> b, c -> d, ..." folded into lines of about kLineWidth characters.
void PrintPairs(const std::string& what,
                const std::map<std::string, std::set<std::string>>& pairs) {
  std::string line = what + ":";
  bool first = true;
  for (const auto& [control, skins] : pairs) {
    std::string item = control + " -> ";
    bool first_skin = true;
    for (const std::string& skin : skins) {
      item += (first_skin ? "" : "/") + skin;
      first_skin = false;
    }
    item = (first ? " " : ", ") + item;
    if (line.size() + item.size() > kLineWidth) {
      Print(line + (first ? "" : ","));
      line = "  " + item.substr(first ? 1 : 2);
    } else {
      line += item;
    }
    first = false;
  }
  Print(line);
}

std::string SkinOf(const TSkinControls* controls, const TControl* control) {
  const TSkinControl* skin = controls != nullptr ? controls->Find(control) : nullptr;
  return skin != nullptr ? std::string(skin->ClassName()) : "none";
}

std::string SkinOf(const TSkinControls* controls, HWND window) {
  const TSkinControl* skin = controls != nullptr ? controls->Find(window) : nullptr;
  return skin != nullptr ? std::string(skin->ClassName()) : "none";
}

void PrintGallerySkins(const ControlGallery& gallery) {
  const TSkinControls* controls = ControlsOf(gallery.form->WindowHandle());
  std::map<std::string, std::set<std::string>> pairs;
  std::function<void(const TWinControl&)> visit = [&](const TWinControl& parent) {
    for (int i = 0; i < parent.ControlCount(); ++i) {
      const TControl* control = parent.Controls(i);
      pairs[std::string(control->ClassName())].insert(SkinOf(controls, control));
      if (const auto* container = dynamic_cast<const TWinControl*>(control)) {
        visit(*container);
      }
    }
  };
  visit(*gallery.form);
  PrintPairs("skinning objects by control class", pairs);
}

std::string ClassNameOf(HWND window) {
  wchar_t name[64] = {};
  GetClassNameW(window, name, 64);
  return Narrow(name);
}

void PrintDialogSkins(const PlainDialogState& state) {
  const TSkinControls* controls = ControlsOf(state.window);
  std::map<std::string, std::set<std::string>> pairs;
  for (HWND child = GetWindow(state.window, GW_CHILD); child != nullptr;
       child = GetWindow(child, GW_HWNDNEXT)) {
    std::string name = ClassNameOf(child);
    if (name.rfind("KOVASkin", 0) == 0) {
      continue;  // the skin's own windows over the controls
    }
    if (name == "Button") {
      const auto type = GetWindowLongW(child, GWL_STYLE) & BS_TYPEMASK;
      name += type == BS_GROUPBOX          ? " (group box)"
              : type == BS_DEFPUSHBUTTON   ? " (default)"
              : type == BS_PUSHBUTTON      ? " (push)"
              : type == BS_AUTORADIOBUTTON ? " (radio)"
              : type == BS_AUTOCHECKBOX    ? " (check)"
                                           : "";
    } else if (name == "ScrollBar" && (GetWindowLongW(child, GWL_STYLE) & SBS_SIZEGRIP) != 0) {
      name += " (size grip)";
    } else if (name == "#32770") {
      name += " (nested dialog)";
    }
    pairs[name].insert(SkinOf(controls, child));
  }
  PrintPairs("skinning objects by window class", pairs);
}

// Asks for a real click on `at` and waits until `happened` holds.
bool Click(const std::string& name, POINT at, const std::function<bool()>& happened) {
  const bool done = ClickAndWait(name, at, happened, kStepWait);
  PumpFor(kSettle / 2);
  return done;
}

// Asks for a real drag from `from` to `to` (press, move, release) and waits until
// `happened` holds.
bool Drag(const std::string& name, POINT from, POINT to, const std::function<bool()>& happened) {
  char line[128];
  std::snprintf(line, sizeof line, "drag %s %ld %ld %ld %ld", name.c_str(), from.x, from.y, to.x,
                to.y);
  Print(line);
  const bool done = PumpUntil(happened, kStepWait);
  PumpFor(kSettle / 2);
  return done;
}

std::optional<POINT> Centre(HWND window) {
  if (window == nullptr) {
    return std::nullopt;
  }
  RECT rect{};
  GetWindowRect(window, &rect);
  return POINT{(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
}

// The middle of a tab of a tab control, on the screen.
std::optional<POINT> TabCentre(HWND tabs, int index) {
  RECT rect{};
  if (SendMessageW(tabs, TCM_GETITEMRECT, static_cast<WPARAM>(index),
                   reinterpret_cast<LPARAM>(&rect)) == 0) {
    return std::nullopt;
  }
  MapWindowPoints(tabs, nullptr, reinterpret_cast<POINT*>(&rect), 2);
  return POINT{(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
}

// The middle of the painted thumb of a skinned bar, on the screen.
std::optional<POINT> ThumbCentre(const TWScrollbar* bar) {
  if (bar == nullptr || bar->Handle() == nullptr || !IsWindowVisible(bar->Handle())) {
    return std::nullopt;
  }
  RECT rect{};
  GetWindowRect(bar->Handle(), &rect);
  const ThumbSpan thumb = bar->Thumb();
  const int middle = (thumb.start + thumb.end) / 2;
  return bar->Vertical() ? POINT{(rect.left + rect.right) / 2, rect.top + middle}
                         : POINT{rect.left + middle, (rect.top + rect.bottom) / 2};
}

TWScrollbar* MemoBar(const ControlGallery& gallery) {
  auto* skin =
      dynamic_cast<TSkinScrollbar*>(ControlsOf(gallery.form->WindowHandle())->Find(gallery.memo));
  return skin != nullptr ? skin->Scrollbar(ScrollbarKind::kVertical) : nullptr;
}

TWScrollbar* ScrollBarOverlay(const ControlGallery& gallery) {
  auto* skin = dynamic_cast<TSkinScControl*>(
      ControlsOf(gallery.form->WindowHandle())->Find(gallery.scroll_bar));
  return skin != nullptr ? skin->Overlay() : nullptr;
}

int FirstVisibleLine(TMemo* memo) {
  return static_cast<int>(SendMessageW(memo->Handle(), EM_GETFIRSTVISIBLELINE, 0, 0));
}

bool Failed(const std::string& what) {
  Print(what);
  return false;
}

// The gallery's steps: press a button, tick a check box, drag the memo's and the scroll
// bar's thumbs, pick a tab.
bool DriveGallery(ControlGallery& gallery) {
  bool ok = true;
  HWND scan = gallery.scan->Handle();
  if (const auto at = Centre(scan)) {
    ok &= Click("Scan now", *at, [&gallery] { return gallery.scan_clicks > 0; });
    Print("button \"Scan now\": clicked " + std::to_string(gallery.scan_clicks) + " time(s)");
  }

  HWND archives = gallery.archives->Handle();
  if (const auto at = Centre(archives)) {
    ok &= Click("Scan inside archives", *at,
                [archives] { return SendMessageW(archives, BM_GETCHECK, 0, 0) == BST_CHECKED; });
    const bool checked = SendMessageW(archives, BM_GETCHECK, 0, 0) == BST_CHECKED;
    Print(std::string("check box \"Scan inside archives\": ") +
          (checked ? "checked" : "NOT checked"));
  }

  const int first_line = FirstVisibleLine(gallery.memo);
  if (const auto at = ThumbCentre(MemoBar(gallery))) {
    ok &= Drag("memo thumb", *at, POINT{at->x, at->y + 36},
               [&] { return FirstVisibleLine(gallery.memo) > first_line; });
    Print("memo: thumb dragged down; first visible line " + std::to_string(first_line) + " -> " +
          std::to_string(FirstVisibleLine(gallery.memo)) + ", scroll position " +
          std::to_string(GetScrollPos(gallery.memo->Handle(), SB_VERT)));
  } else {
    ok = Failed("the memo shows no skinned scroll bar");
  }

  const int position = gallery.scroll_bar->Position();
  if (const auto at = ThumbCentre(ScrollBarOverlay(gallery))) {
    ok &= Drag("scroll bar thumb", *at, POINT{at->x + 90, at->y},
               [&] { return gallery.scroll_bar->Position() > position; });
    Print("scroll bar: thumb dragged right; position " + std::to_string(position) + " -> " +
          std::to_string(gallery.scroll_bar->Position()) + " (native bar " +
          std::to_string(GetScrollPos(gallery.scroll_bar->Handle(), SB_CTL)) + ")");
  } else {
    ok = Failed("the scroll bar is not skinned");
  }

  HWND pages = gallery.pages->Handle();
  if (const auto at = TabCentre(pages, 2)) {
    ok &= Click("Updates", *at, [&gallery] { return gallery.pages->ActivePageIndex() == 2; });
    Print("page control: tab " + std::to_string(SendMessageW(pages, TCM_GETCURSEL, 0, 0)) +
          " selected, active page " +
          Narrow(std::wstring(AsWin(gallery.pages->ActivePage()->Caption()))));
  }
  return ok;
}

// The dialog's steps: tick its check box, pick a tab, press Apply, close with OK.
bool DriveDialog(PlainDialogState& state) {
  bool ok = true;
  HWND dialog = state.window;
  if (const auto at = ChildCentre(dialog, L"Scan inside archives")) {
    ok &= Click("Scan inside archives", *at,
                [dialog] { return IsDlgButtonChecked(dialog, kIdArchives) == BST_CHECKED; });
    Print(std::string("check box \"Scan inside archives\": ") +
          (IsDlgButtonChecked(dialog, kIdArchives) == BST_CHECKED ? "checked" : "NOT checked"));
  }
  HWND tabs = GetDlgItem(dialog, kIdTabs);
  if (const auto at = TabCentre(tabs, 1)) {
    ok &= Click("Details", *at, [tabs] { return SendMessageW(tabs, TCM_GETCURSEL, 0, 0) == 1; });
    Print("tab control: tab " + std::to_string(SendMessageW(tabs, TCM_GETCURSEL, 0, 0)) +
          " selected; the nested dialog is " +
          (IsWindowVisible(state.nested) ? "shown" : "hidden"));
  }
  if (const auto at = ChildCentre(dialog, L"Apply")) {
    ok &= Click("Apply", *at, [&state] { return state.apply_clicks > 0; });
    Print("button \"Apply\": clicked " + std::to_string(state.apply_clicks) + " time(s)");
  }
  if (const auto at = ChildCentre(dialog, L"OK")) {
    ok &= Click("OK", *at, [dialog] { return !IsWindow(dialog); });
    Print(std::string("dialog: ") + (state.closed_with_ok ? "closed with OK" : "NOT closed"));
  }
  return ok;
}

bool RunGallery(const TSkinData& skin, const std::filesystem::path& shots) {
  const std::unique_ptr<ControlGallery> gallery =
      MakeControlGallery(skin, kGalleryPosition.x, kGalleryPosition.y);
  gallery->form->SetVisible(true);
  HWND window = gallery->form->Handle();
  Activate(window);
  if (!PumpUntil([window] { return ControlsOf(window) != nullptr; }, 5s)) {
    return Failed("the gallery was not skinned");
  }
  PumpFor(kSettle);
  Print("control gallery " + Quoted(window) + ": " +
        std::to_string(gallery->form->ComponentCount()) + " components");
  PrintGallerySkins(*gallery);
  bool ok = Save(window, shots / "control-gallery.png");
  ok &= DriveGallery(*gallery);
  gallery->form->SetVisible(false);
  return ok;
}

bool RunDialog(const std::filesystem::path& shots) {
  PlainDialogState state;
  HWND dialog = CreatePlainDialog(state, kDialogPosition);
  if (dialog == nullptr) {
    return Failed("the plain dialog could not be made");
  }
  Activate(dialog);
  if (!PumpUntil([dialog] { return ControlsOf(dialog) != nullptr; }, 5s)) {
    DestroyWindow(dialog);
    return Failed("the plain dialog was not skinned");
  }
  PumpFor(kSettle);
  Print("plain dialog " + Quoted(dialog) + " from an in-memory template");
  PrintDialogSkins(state);
  bool ok = Save(dialog, shots / "skinned-dialog.png");
  ok &= DriveDialog(state);
  if (IsWindow(dialog)) {
    DestroyWindow(dialog);
  }
  return ok;
}

}  // namespace

int RunControlGallery(const std::filesystem::path& skin_file, const std::filesystem::path& shots) {
  return RunWithSkin(skin_file, [&shots](const TSkinData& forms) {
    bool ok = RunGallery(forms, shots);
    Print("");
    ok &= RunDialog(shots);
    return ok;
  });
}

}  // namespace kova::demo
