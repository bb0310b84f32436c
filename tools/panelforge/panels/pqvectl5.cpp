// PQVECTL5, the "Listbox Properties" dialog: the list box's COBOL field name (field 1), the
// element's PICTURE (13), the number of elements (7, returning when left), the look (2 to 6), the
// tab stop (8) and when the list returns to the program (9 to 12); "Field properties..." 2, "&?" 3
// and "List contains..." 4 (both switched), OK 5, Cancel 6.
#include "runtime/records/panel_definition.h"
#include "tools/panelforge/control_styles.h"
#include "tools/panelforge/panel_list.h"

namespace qv::forge {

// Builds the dialog top to bottom in one PanelForge and returns it by value. Field ids and button
// events are separate numberings: 2 is both the border box and "Field properties...", 5 both
// "Multiple Selections" and OK.
PanelForge describePQVECTL5() {
  PanelForge f(PanelType::kPopup, "PQVECTL5", "Listbox Properties");
  // 0x20 means digits without a sign, so a negative count can't be typed.
  const std::vector<std::uint8_t> digits = {0x20};
  f.groupBox({4, 4, 241, 46}, "COBOL field definition");
  f.staticText({10, 18, 60, 8}, "COBOL field name");
  f.edit(1, {72, 16, 166, 12}, "CTL5-FIELD-NAME", 30);
  f.staticText({10, 34, 20, 8}, "PIC");
  f.display(13, {72, 32, 80, 12}, "CTL5-PICTURE", 18);
  f.pushButton({160, 31, 78, 14}, "Field properties...", 2, "FIELD-PROPERTIES");
  f.groupBox({4, 54, 241, 30}, "List definition");
  f.staticText({10, 68, 100, 8}, "Number of elements in list");
  // Without a second argument, hot returns to the program whenever the field is left; PQVECTL6
  // passes true and returns only after a change.
  f.hot(f.numberEdit(7, {112, 66, 30, 12}, "CTL5-ELEMENTS", 4, 0, digits));
  f.pushButton({160, 65, 78, 14}, "List contains...", 4, "VALUES", false, true);
  f.groupBox({4, 88, 116, 100}, "Presentation");
  f.checkBox(2, {10, 100, 106, 10}, "CTL5-BORDER", "Has a border");
  f.checkBox(3, {10, 114, 106, 10}, "CTL5-SUNKEN", "Sunken appearance");
  // The label may wrap with kButtonLines, hence a height of 20 where one-line boxes have 10.
  f.checkBox(4, {10, 128, 106, 20}, "CTL5-SORT", "Sort the list when displayed", style::kButtonLines);
  f.checkBox(5, {10, 150, 106, 10}, "CTL5-MULTIPLE", "Multiple Selections");
  f.checkBox(6, {10, 164, 106, 20}, "CTL5-COLUMNS", "Multiple columns (columns scroll horizontally)",
             style::kButtonLines);
  f.groupBox({124, 88, 121, 100}, "Runtime behavior");
  f.checkBox(8, {130, 100, 110, 10}, "CTL5-TAB-STOP", "Tab stops here");
  f.groupBox({128, 114, 113, 70}, "Return to program when");
  f.checkBox(9, {132, 126, 106, 10}, "CTL5-LEAVING", "Leaving (always)");
  f.checkBox(10, {132, 140, 106, 10}, "CTL5-LEAVING-CHANGED", "Leaving (if selection changed)");
  f.checkBox(11, {132, 154, 106, 10}, "CTL5-EACH-CHANGE", "Each time selection changes");
  f.checkBox(12, {132, 168, 106, 10}, "CTL5-ENTERING", "Entering field");
  // tooltip needs the control number that pushButton returns, not the event id 3.
  const int tips = f.pushButton({4, 224, 30, 14}, "&?", 3, "TIPS", false, true);
  f.tooltip(tips, "Edit the Status Bar Prompt / Bubble help for this Listbox. ");
  f.pushButton({133, 224, 54, 14}, "OK", 5, "OK", true);
  f.pushButton({191, 224, 54, 14}, "Cancel", 6, "CANCEL");
  f.fieldHelp(1, "Keep name short - less than 25 characters.");
  f.fieldHelp(5, "Indicates whether user may select more than one entry");
  f.fieldHelp(6, "Useful for dense presentaions of many small items.");
  // Offsets follow the field ids: 30 characters for field 1 plus one each for boxes 2 to 6 give
  // 35; four digits and boxes 8 to 12 then give 44. A changed length or an added field moves what
  // follows.
  f.panel4At(7, 35);
  f.panel4At(13, 44);
  f.size(249, 246);
  return f;
}

}  // namespace qv::forge
