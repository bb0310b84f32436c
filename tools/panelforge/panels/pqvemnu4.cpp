// PQVEMNU4, the editor's "Menu Item Properties" dialog: the event id of an item (auto-assigned or
// typed, or equated to help), its 88-name, label and tooltip, the separator and switch checks, its
// key (chosen by Select, 7001) and its toolbar button (the icon Select, 7002, whose element the
// program rewrites: the image is kept unpacked), with OK (2) and Cancel (1).
#include "runtime/records/panel_definition.h"
#include "tools/panelforge/control_styles.h"
#include "tools/panelforge/panel_list.h"

namespace qv::forge {

PanelForge describePQVEMNU4() {
  PanelForge f(PanelType::kPopup, "PQVEMNU4", "Menu Item Properties");
  f.plainImage();
  f.groupBox({6, 4, 276, 62}, "Event properties");
  const int automatic =
      f.checkBox(1, {12, 16, 200, 10}, "MNU4-AUTO-ID", "Assign event ID automatically (recommended)");
  f.hot(automatic);
  f.staticText({12, 32, 40, 8}, "Event ID");
  f.edit(2, {54, 30, 30, 12}, "MNU4-EVENT-ID", 4, "0000");
  const int blank = f.edit(3, {88, 30, 20, 12}, "MNU4-SPARE", 3);
  f.protect(blank);
  f.staticText({12, 48, 40, 8}, "88-name");
  f.edit(4, {54, 46, 120, 12}, "MNU4-88-NAME", 28, "SPACE", style::kUpperCase);
  f.selector(13, {180, 46, 96, 12}, "MNU4-EQUATE-HELP", 20, "Equate to Help");

  f.groupBox({6, 70, 276, 96}, "Presentation");
  f.staticText({12, 84, 40, 8}, "Label");
  f.edit(5, {54, 82, 120, 12}, "MNU4-LABEL", 28);
  f.staticText({12, 100, 40, 8}, "ToolTip");
  f.multiLineEdit(6, {54, 98, 222, 36}, "MNU4-TOOLTIP", 499);
  f.checkBox(7, {12, 138, 130, 10}, "MNU4-SEPARATOR", "Separator follows this item");
  f.checkBox(12, {12, 150, 230, 10}, "MNU4-SWITCHED", "Program can set Enabled/Disabled/Checked/Unchecked");

  f.groupBox({6, 170, 276, 78}, "Appearance");
  const int keyed = f.checkBox(9, {12, 182, 110, 10}, "MNU4-HAS-KEY", "Has keyboard equivalent");
  f.hot(keyed);
  f.pushButton({126, 180, 40, 14}, "Select", 7001, "SELECT-KEY", false, true);
  f.display(8, {170, 181, 106, 12}, "MNU4-KEY-NAME", 17);
  f.checkBox(10, {12, 200, 110, 10}, "MNU4-HAS-BUTTON", "Has a toolbar button");
  f.staticText({126, 200, 40, 8}, "Icon image");
  f.pushButton({170, 198, 40, 14}, "Select", 7002, "SELECT-ICON", false, true);
  f.staticText({12, 218, 150, 8}, "If button assigned, position on toolbar");
  f.edit(11, {166, 216, 20, 12}, "MNU4-TOOLBAR", 2, "00");

  f.pushButton({166, 254, 54, 14}, "OK", 2, "OK", true);
  f.pushButton({226, 254, 54, 14}, "Cancel", 1, "CANCEL");
  f.fieldHelp(5, "Use an ampersand symbol to desigante a keyboard shortcut.");
  f.fieldHelp(13, "This will set this item to Invoke context Help.  Redundent to F1 key.");
  f.size(288, 276);
  return f;
}

}  // namespace qv::forge
