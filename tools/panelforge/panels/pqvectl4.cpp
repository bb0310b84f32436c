// PQVECTL4, the editor's "Radiobutton Properties" dialog: the radio button's field name (12), its
// caption in one line (1) or several (18, at the same place), its look, label position and side and
// the runtime options, with "&?" (9, switched), OK (2) and Cancel (3).
#include "runtime/records/panel_definition.h"
#include "tools/panelforge/panel_list.h"
#include "tools/panelforge/panels/button_dialog_layout.h"

namespace qv::forge {

PanelForge describePQVECTL4() {
  PanelForge f(PanelType::kPopup, "PQVECTL4", "Radiobutton Properties");
  buttonDialog(f, {.prefix = "CTL4", .name = 12, .label = 1, .multiLabel = 18, .border = 14, .sunken = 13, .flat = 15,
                   .pushLike = 16, .multiLine = 17, .left = 5, .centre = 6, .right = 7, .top = 8, .middle = 9,
                   .bottom = 10, .onLeft = 3, .onRight = 4, .tabStop = 2, .changed = 11, .exited = 19,
                   .onLeftText = "Button on left (standard)", .onRightText = "Button on right",
                   .exitedText = "Return to panel when exited", .tipsEvent = 9,
                   .tipsText = "Edit the Status Bar Prompt / Bubble help for this Radiobtn.", .top0 = 6});
  f.fieldHelp(1, "Allow Keyboard Toggeling by preceeding character with an Ampersand");
  f.fieldHelp(11, "Notifies your program as soon as this Radio Button is selected.");
  f.fieldHelp(12, "The words -on and -off will be appended to this name to form 88 conditions");
  f.fieldHelp(16, "Makes the RadioButton look like a Button that stays depressed when selected.");
  f.fieldHelp(19, "Notifies your program when ever the cursor tabs thru this field, changed or not.");
  f.size(243, 283);
  return f;
}

}  // namespace qv::forge
