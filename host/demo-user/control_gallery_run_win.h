// The control gallery and a plain dialog in the product's skin, run in this process with
// the skin manager active, for the demo.
#pragma once

#include <filesystem>

namespace kova::demo {

// Loads `skin_file` for forms and for dialogs, shows the control gallery (a framework
// form with one control of every family), saves it as control-gallery.png into `shots`
// and prints which skinning object each control got. Then it asks for real input
// (lines "click NAME X Y" and "drag NAME X1 Y1 X2 Y2" on standard output, for whoever
// drives the pointer): a button pressed, a check box ticked, the memo's and the scroll
// bar's thumbs dragged and a tab picked, printing the state read back from the windows
// after each. The same follows for a plain dialog made from an in-memory template
// (skinned-dialog.png), closed with its OK button. Answers the process exit code: 1
// when a shot or a step failed.
int RunControlGallery(const std::filesystem::path& skin_file, const std::filesystem::path& shots);

}  // namespace kova::demo
