// QVEARRAY, the editor's "Array Properties" dialog: the action (fields 2, 1 and 3; "Remove
// replicates" hot), the array's name (4), its elementary items and other controls (5, 6), the
// outer occurrences (7, validated as "02:99") as rows or columns (8, 9), the inner occurrences
// (10, the same), the spacing of the replicates (11, 12, hot) with its units (13); Generate (event 3),
// OK (1) and Cancel (2), the first two with the switches the program sets.
#include "runtime/records/panel_definition.h"
#include "tools/panelforge/control_styles.h"
#include "tools/panelforge/panel_list.h"

namespace qv::forge {

PanelForge describeQVEARRAY() {
  PanelForge f(PanelType::kPopup, "QVEARRAY", "Array Properties");
  f.staticText({8, 6, 229, 16}, "Selected field(s) appear to your program as part of an array (table).");
  f.staticText({8, 28, 56, 8}, "Array Name");
  f.edit(4, {70, 26, 100, 12}, "ARRY-NAME", 20, "SPACE", style::kUpperCase);
  f.staticText({8, 44, 58, 16}, "What do\r\nYou want to do?");
  f.radioButton(2, {70, 44, 170, 10}, "ARRY-PRESERVE", "Preserve current Layout", 1);
  f.hot(f.radioButton(1, {70, 56, 170, 10}, "ARRY-REMOVE", "Remove replicates for array restructuring.", 1));
  f.radioButton(3, {70, 68, 170, 10}, "ARRY-CREATE", "Create array based on settings below.", 1);
  f.staticText({8, 86, 150, 8}, "Number of Elementary Items");
  f.display(5, {162, 84, 20, 12}, "ARRY-SUBITEMS", 2, true);
  f.staticText({8, 102, 150, 8}, "Non field elements replicated on screen");
  f.display(6, {162, 100, 28, 12}, "ARRY-NONFIELDS", 4, true);
  f.groupBox({4, 118, 237, 124}, "Array Creation Controls");
  f.staticText({10, 132, 36, 8}, "Array has");
  const int outer = f.validatedEdit(7, {48, 130, 22, 12}, "ARRY-OUTER", 1, 5, ':');
  f.entries(outer, {"02:99"});
  f.staticText({74, 132, 160, 8}, "Occurences in outermost dimension.");
  f.radioButton(8, {48, 146, 80, 10}, "ARRY-ROWS", "These are Rows", 2);
  f.radioButton(9, {132, 146, 90, 10}, "ARRY-COLUMNS", "These are Columns", 2);
  f.staticText({10, 164, 36, 8}, "Array has");
  const int inner = f.validatedEdit(10, {48, 162, 22, 12}, "ARRY-INNER", 1, 5, ':');
  f.entries(inner, {"02:99"});
  f.staticText({74, 162, 164, 16}, "Occurences in innermost dimension,  Use 1 for single dimension array.");
  f.staticText({10, 186, 70, 8}, "Create Replicates");
  // Both hot: the units are free only while "With Extra Spacing" is chosen.
  f.hot(f.radioButton(11, {48, 198, 80, 10}, "ARRY-TIGHT", "Tightly Packed", 3));
  f.hot(f.radioButton(12, {48, 210, 90, 10}, "ARRY-SPACED", "With Extra Spacing", 3));
  f.edit(13, {144, 209, 20, 12}, "ARRY-UNITS", 2, "ZERO");
  f.staticText({168, 211, 30, 8}, "Units");
  f.pushButton({8, 250, 70, 14}, "Generate", 3, "GENERATE", false, true);
  f.pushButton({110, 250, 60, 14}, "OK", 1, "OK", true, true);
  f.pushButton({177, 250, 60, 14}, "Cancel", 2, "CANCEL");
  f.fieldHelp(7, "Number must be 2 thru 99.");
  f.extraString("Warning...");
  f.size(245, 272);
  return f;
}

}  // namespace qv::forge
