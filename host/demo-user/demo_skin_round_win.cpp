#include "demo_skin_round_win.h"

#include <cstdio>

#include "demo_pump_win.h"
#include "screenshot_win.h"
#include "skin/apply/skin_manage_win.h"

namespace kova::demo {

using namespace std::chrono_literals;

std::string Narrow(const std::wstring& text) {
  std::string out;
  for (wchar_t c : text) {
    out.push_back(c < 0x80 ? static_cast<char>(c) : '?');
  }
  return out;
}

std::unique_ptr<TSkinData> LoadSkin(TSkinFormType type, const std::filesystem::path& file) {
  auto data = std::make_unique<TSkinData>(nullptr);
  data->SetSkinFormtype(type);
  data->Loaded();
  const std::wstring name = file.wstring();
  data->LoadFromFile(WideString(name.begin(), name.end()));
  data->SetActive(true);
  return data;
}

int RunWithSkin(const std::filesystem::path& skin_file,
                const std::function<bool(const TSkinData& forms)>& round) {
  UseSkinManager();
  bool ok = false;
  {
    const std::unique_ptr<TSkinData> forms = LoadSkin(TSkinFormType::sfMainform, skin_file);
    const std::unique_ptr<TSkinData> dialogs = LoadSkin(TSkinFormType::sfDialog, skin_file);
    if (forms->Empty()) {
      Print("cannot read the skin " + skin_file.string());
    } else {
      ok = round(*forms);
    }
  }
  FreeSkinManager();
  return ok ? 0 : 1;
}

bool Activate(HWND window) {
  SetForegroundWindow(window);
  SetActiveWindow(window);
  return PumpUntil([window] { return GetForegroundWindow() == window; }, 2s);
}

bool Save(HWND window, const std::filesystem::path& file) {
  if (!testing::SaveWindowShot(window, file)) {
    Print("cannot write " + file.string());
    return false;
  }
  Print("saved " + file.filename().string());
  return true;
}

bool ClickAndWait(const std::string& name, POINT at, const std::function<bool()>& happened,
                  std::chrono::milliseconds wait) {
  char line[128];
  std::snprintf(line, sizeof line, "click %s %ld %ld", name.c_str(), at.x, at.y);
  Print(line);
  return PumpUntil(happened, wait);
}

}  // namespace kova::demo
