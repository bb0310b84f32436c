// PQVECTL2, the editor's "Checkbox Properties" dialog: the check box's field name (6), its caption
// in one line (3) or several (20, at the same place), its look, label position and side, the
// runtime options, the states "On/Off (Standard)" (2) and "On/Off/Indeterminate" (1), with "&?" (8,
// switched), OK (2) and Cancel (3).
#include "runtime/records/panel_definition.h"
#include "tools/panelforge/panel_list.h"
#include "tools/panelforge/panels/button_dialog_layout.h"

namespace qv::forge {

PanelForge describePQVECTL2() {
  PanelForge f(PanelType::kPopup, "PQVECTL2", "Checkbox Properties");
  f.groupBox({6, 4, 230, 28}, "Checkbox states");
  f.radioButton(2, {12, 16, 100, 10}, "CTL2-STANDARD", "On/Off (Standard)", 4);
  f.radioButton(1, {120, 16, 110, 10}, "CTL2-THREE-STATE", "On/Off/Indeterminate", 4);
  buttonDialog(f, {.prefix = "CTL2", .name = 6, .label = 3, .multiLabel = 20, .border = 16, .sunken = 15, .flat = 17,
                   .pushLike = 18, .multiLine = 19, .left = 10, .centre = 11, .right = 12, .top = 7, .middle = 8,
                   .bottom = 9, .onLeft = 4, .onRight = 5, .tabStop = 14, .changed = 13, .exited = 21,
                   .onLeftText = "Checkbox on left (standard)", .onRightText = "Checkbox on right",
                   .exitedText = "Return to program when exited", .tipsEvent = 8,
                   .tipsText = "Edit the Status Bar Prompt / Bubble help for this Checkbox.", .top0 = 36});
  f.fieldHelp(1, "Checkbox may be Checked, Unchecked, or Grayed and Check - not user changable.");
  f.fieldHelp(6, "The words -Off and -On are appended to this name to form 88 conditions");
  f.fieldHelp(13, "Immediatley return to your program when checkbutton is changed");
  f.fieldHelp(18, "Causes this Checkbox to appear as a Button that stays depressed when checked");
  f.fieldHelp(21, "Notifies your program when the user tabs thru this field, changed or not changed.");
  f.size(242, 313);
  return f;
}

}  // namespace qv::forge
