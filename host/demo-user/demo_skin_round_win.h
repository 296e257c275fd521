// What the demo's skinned rounds share: the skin loaded as the manager uses it, windows
// brought forward and saved, requests for real clicks, and text for the log.
#pragma once

#include <windows.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "skin/data/skin_data.h"

namespace kova::demo {

// ASCII for the log: other characters become '?'.
std::string Narrow(const std::wstring& text);

// `file` read as a skin of `type`, active; empty when the file could not be read.
std::unique_ptr<TSkinData> LoadSkin(TSkinFormType type, const std::filesystem::path& file);

// Runs `round` with the skin manager in use and `skin_file` loaded for forms (handed to
// `round`) and for dialogs; the manager is freed afterwards. Answers the process exit
// code: 1 when the skin cannot be read or `round` answers false.
int RunWithSkin(const std::filesystem::path& skin_file,
                const std::function<bool(const TSkinData& forms)>& round);

// Brings `window` to the front; true once it is the foreground window.
bool Activate(HWND window);

// Saves what the screen shows of `window` as a PNG and says so in the log.
bool Save(HWND window, const std::filesystem::path& file);

// Asks for a real click on `at` ("click NAME X Y") and runs messages until `happened`
// holds or `wait` passes.
bool ClickAndWait(const std::string& name, POINT at, const std::function<bool()>& happened,
                  std::chrono::milliseconds wait);

}  // namespace kova::demo
