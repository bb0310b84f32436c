// PQVCTL17, the editor's "Treeview Properties" sheet: on "General" the field name (3) and the look
// (1, 2, 4-6); on "Treeview elements" the number of elements (12, hot), the lengths of the shown and
// the key data (10, 11, set by their "Field properties...", events 1 and 2) and the three event ids
// (7-9, hot when changed) with their automatic assignment (13, hot); on "Treeview behavior" the
// behaviour (14-17), the returns (18-21) and "&?" (9, switched). The sheet's own OK and Cancel end it.
#include "runtime/records/panel_definition.h"
#include "tools/panelforge/control_styles.h"
#include "tools/panelforge/panel_list.h"

namespace qv::forge {
namespace {
const std::vector<std::uint8_t> kDigits = {0x20};  // digits without a sign
}  // namespace

PanelForge describePQVCTL17() {
  PanelForge f(PanelType::kPropertySheet, "PQVCTL17", "Treeview Properties");
  f.onPage(f.page("General"));
  f.groupBox({4, 2, 234, 28}, "COBOL field definition");
  f.staticText({10, 14, 64, 8}, "COBOL field name");
  f.edit(3, {76, 12, 100, 12}, "CTL17-NAME", 20, "SPACE", style::kUpperCase);
  f.groupBox({4, 34, 234, 72}, "Presentation");
  f.checkBox(2, {10, 44, 140, 10}, "CTL17-BORDER", "Has a border");
  f.checkBox(1, {10, 55, 140, 10}, "CTL17-SUNKEN", "Sunken appearance");
  f.checkBox(4, {10, 66, 140, 10}, "CTL17-LINES", "Tree has lines");
  f.checkBox(5, {10, 77, 140, 10}, "CTL17-ROOT-LINES", "Tree has lines at root level");
  f.checkBox(6, {10, 88, 140, 10}, "CTL17-BUTTONS", "Has (+/-) button");

  f.onPage(f.page("Treeview elements"));
  f.groupBox({4, 2, 234, 64}, "Treeview definition");
  f.staticText({10, 14, 120, 8}, "Number of elements in treeview");
  f.hot(f.numberEdit(12, {132, 12, 24, 12}, "CTL17-ELEMENTS", 3, 0, kDigits));
  f.staticText({132, 28, 40, 8}, "Lengths");
  f.staticText({10, 40, 80, 8}, "Data to be displayed:");
  f.protect(f.numberEdit(10, {132, 38, 24, 12}, "CTL17-DATA-LENGTH", 3, 0, kDigits));
  f.pushButton({162, 37, 70, 14}, "Field properties...", 1, "DATA-FIELD");
  f.staticText({10, 54, 80, 8}, "Invisible key data:");
  f.protect(f.numberEdit(11, {132, 52, 24, 12}, "CTL17-KEY-LENGTH", 4, 0, kDigits));
  f.pushButton({162, 51, 70, 14}, "Field properties...", 2, "KEY-FIELD");
  f.groupBox({4, 70, 234, 66}, "Event IDs");
  f.hot(f.checkBox(13, {10, 80, 200, 10}, "CTL17-AUTO-IDS", "Assign event IDs automatically (recommended)"));
  f.staticText({10, 94, 90, 8}, "treeview-TOPBOT event");
  f.hot(f.numberEdit(7, {104, 92, 30, 12}, "CTL17-TOPBOT", 4, 0, kDigits), true);
  f.staticText({10, 108, 90, 8}, "treeview-1CLICK event");
  f.hot(f.numberEdit(8, {104, 106, 30, 12}, "CTL17-1CLICK", 4, 0, kDigits), true);
  f.staticText({10, 122, 90, 8}, "treeview-2CLICK event ");
  f.hot(f.numberEdit(9, {104, 120, 30, 12}, "CTL17-2CLICK", 4, 0, kDigits), true);

  f.onPage(f.page("Treeview behavior"));
  f.groupBox({4, 2, 234, 56}, "Runtime behavior");
  f.checkBox(14, {10, 12, 180, 10}, "CTL17-TABSTOP", "Tab stops here");
  f.checkBox(16, {10, 23, 180, 10}, "CTL17-SHOW-SELECTION", "Selection persists when control loses focus");
  f.checkBox(15, {10, 34, 180, 10}, "CTL17-OUTPUT-ONLY", "Output only");
  f.checkBox(17, {10, 45, 180, 10}, "CTL17-EDIT-LABELS", "Item text can be edited in-place");
  f.tooltip(f.pushButton({206, 12, 24, 14}, "&?", 9, "TIPS", false, true),
            "Edit the Status Bar Prompt / Bubble help for this Treeview.");
  f.groupBox({4, 62, 234, 56}, "Return to program when");
  f.checkBox(18, {10, 72, 180, 10}, "CTL17-LEAVING", "Leaving (always)");
  f.checkBox(20, {10, 83, 180, 10}, "CTL17-LEAVING-CHANGED", "Leaving (if selection changed)");
  f.checkBox(19, {10, 94, 180, 10}, "CTL17-SELECTION", "Each time selection changes");
  f.checkBox(21, {10, 105, 180, 10}, "CTL17-ENTERING", "Entering field");
  f.size(243, 140);
  return f;
}

}  // namespace qv::forge
