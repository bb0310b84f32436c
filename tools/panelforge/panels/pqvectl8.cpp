// PQVECTL8, the editor's "Pushbutton Properties" dialog: the event id (16, typed or assigned, 17),
// 88-name (15) and "Equate to Help" (selector 22), the label in one line (4) or several (21, at the
// same place), the tooltip (3), the key (19, chosen by Select, 15), the look (5-8), the label's
// position (9-14) and the runtime options (1, 2, 18, 20), with OK (21) and Cancel (22).
#include "editor/model/control_table.h"
#include "runtime/records/panel_definition.h"
#include "tools/panelforge/control_styles.h"
#include "tools/panelforge/panel_list.h"

namespace qv::forge {
namespace {
const std::vector<std::uint8_t> kDigits = {0x20};  // digits without a sign
}  // namespace

// Builds the dialog group by group and returns the finished description. Field ids and button
// events overlap without being related: 15 is the 88-name and Select, 21 the multi-line label and
// OK, 22 the help selector and Cancel.
PanelForge describePQVECTL8() {
  PanelForge f(PanelType::kPopup, "PQVECTL8", "Pushbutton Properties");
  f.groupBox({6, 4, 231, 58}, "Event properties");
  f.hot(f.checkBox(17, {12, 14, 200, 10}, "CTL8-AUTO-ID", "Assign event ID automatically (recommended)"));
  f.staticText({12, 30, 40, 8}, "Event ID");
  // The true limits the return to the program to a changed id; tabbing through the field does not
  // cause one.
  f.hot(f.numberEdit(16, {54, 28, 30, 12}, "CTL8-EVENT-ID", 4, 0, kDigits), true);
  f.staticText({12, 46, 40, 8}, "88-name");
  f.edit(15, {54, 44, 110, 12}, "CTL8-88-NAME", 21, "SPACE", style::kUpperCase);

  f.groupBox({6, 66, 231, 156}, "Presentation");
  f.staticText({12, 78, 30, 8}, "Label");
  f.edit(4, {44, 76, 187, 12}, "CTL8-LABEL", 100);
  // Same corner and width as field 4, so only one of the two should be visible at a time; both
  // hold 100 characters. This one ends at 76 + 24 = 100, just above the ToolTip row at 104.
  f.multiLineEdit(21, {44, 76, 187, 24}, "CTL8-LABEL-LINES", 100, style::kAutoVerticalScroll);
  f.staticText({12, 104, 30, 8}, "ToolTip");
  f.multiLineEdit(3, {44, 102, 187, 30}, "CTL8-TOOLTIP", 499, style::kAutoVerticalScroll);
  f.staticText({12, 138, 64, 8}, "Keyboard shortcut");
  f.display(19, {78, 136, 100, 12}, "CTL8-KEY-NAME", 17);
  f.tooltip(f.pushButton({184, 135, 47, 14}, "Select", 15, "SELECT-KEY"), "Press to select a keyboard equivelence");
  f.groupBox({12, 152, 100, 66}, "Appearance");
  f.checkBox(6, {16, 162, 92, 10}, "CTL8-BORDER", "Has a border");
  // The box has no text of its own; the static beside it serves as its label, so that the edge
  // style goes on the text alone.
  f.checkBox(5, {16, 173, 10, 10}, "CTL8-FLUSH", "");
  // 0x20000 is WS_EX_STATICEDGE; the OR keeps extended style bits already set.
  model::control(f.model().controls, f.staticText({28, 174, 64, 8}, "Flush appearance")).P2_C_STYLEEX |= 0x20000;
  f.checkBox(7, {16, 184, 92, 10}, "CTL8-FLAT", "Flat");
  f.hot(f.checkBox(8, {16, 195, 92, 10}, "CTL8-MULTILINE", "Multiline text"));
  f.groupBox({116, 152, 115, 32}, "Position label vertically");
  // The last argument is the radio group: 1 for vertical, 2 for horizontal. With one shared
  // number, choosing "Left justify" would clear "Top".
  f.radioButton(9, {120, 162, 40, 10}, "CTL8-TOP", "Top", 1);
  f.radioButton(10, {120, 172, 100, 10}, "CTL8-VCENTER", "Vertically center", 1);
  f.radioButton(11, {166, 162, 60, 10}, "CTL8-BOTTOM", "Bottom", 1);
  f.groupBox({116, 186, 115, 32}, "Position label horizontally");
  f.radioButton(12, {120, 196, 50, 10}, "CTL8-LEFT", "Left justify", 2);
  f.radioButton(13, {120, 206, 60, 10}, "CTL8-CENTER", "Center", 2);
  f.radioButton(14, {172, 196, 56, 10}, "CTL8-RIGHT", "Right justify", 2);

  f.groupBox({6, 226, 231, 62}, "Runtime behavior");
  f.checkBox(18, {12, 236, 100, 10}, "CTL8-TABSTOP", "Tab stops here");
  f.checkBox(2, {12, 247, 220, 10}, "CTL8-SWITCHED", "Program can enable/disable or set focus to pushbutton");
  f.checkBox(1, {12, 258, 100, 10}, "CTL8-DEFAULT", "Default pushbutton");
  f.checkBox(20, {12, 269, 100, 10}, "CTL8-NO-FOCUS", "Does not retain focus");
  f.selector(22, {140, 264, 90, 12}, "CTL8-EQUATE-HELP", 20, "Equate to Help");
  f.tooltip(f.pushButton({122, 294, 54, 14}, "OK", 21, "OK", true), "Commits your changes");
  f.tooltip(f.pushButton({183, 294, 54, 14}, "Cancel", 22, "CANCEL"), "Cancels Control Definition");
  f.fieldHelp(2, "Causes generation of fields in the copybook which allow focusing or disabeling this button.");
  f.fieldHelp(4, "Allow keyboard toggeling by preceeding character with an ampersand.");
  f.fieldHelp(15, "A valid COBOL name is required");
  f.fieldHelp(20, "Focus reverts to prior location if button is clicked.");
  // The id here is the selector's field number, not the Cancel event.
  f.fieldHelp(22, "This will set this item to Invoke Context Help.  Similar to F1.");
  // Leaves a margin of 6 at the right and bottom: 6 + 231 + 6 = 243 and 294 + 14 + 6 = 314.
  f.size(243, 314);
  return f;
}

}  // namespace qv::forge
