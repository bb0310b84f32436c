// PQVECTL6, the "Combobox Properties" dialog: the combo box's type (radios 1 to 3), its COBOL field
// name (4) and PICTURE (7) as the edit part's dialog left them, the number of list entries (5,
// returning when left after a change) and sorting (6); "Field properties..." 1, OK 2, Cancel 3,
// "List contains..." 4 and "&?" 8 (both switched).
#include "runtime/records/panel_definition.h"
#include "tools/panelforge/panel_list.h"

namespace qv::forge {

PanelForge describePQVECTL6() {
  PanelForge f(PanelType::kPopup, "PQVECTL6", "Combobox Properties");
  const std::vector<std::uint8_t> digits = {0x20};
  f.groupBox({4, 4, 233, 46}, "COBOL field definition");
  f.staticText({10, 18, 60, 8}, "COBOL field name");
  f.display(4, {72, 16, 158, 12}, "CTL6-FIELD-NAME", 30);
  f.staticText({10, 34, 40, 8}, "PICTURE");
  f.display(7, {72, 32, 80, 12}, "CTL6-PICTURE", 18);
  const int field = f.pushButton({156, 31, 74, 14}, "Field properties...", 1, "FIELD-PROPERTIES");
  f.tooltip(field, "Click here to define the ComboBox field");
  f.groupBox({4, 54, 233, 30}, "List definition");
  f.staticText({10, 68, 100, 8}, "Number of elements in list");
  f.hot(f.numberEdit(5, {112, 66, 30, 12}, "CTL6-ELEMENTS", 4, 0, digits), true);
  const int values = f.pushButton({156, 65, 74, 14}, "List contains...", 4, "VALUES", false, true);
  f.tooltip(values, "If you want to pre-load values for the field click here. (150 Max).");
  f.groupBox({4, 88, 233, 24}, "Presentation");
  f.checkBox(6, {10, 98, 220, 10}, "CTL6-SORT", "Sort the list when displayed");
  f.groupBox({4, 116, 233, 46}, "Combobox type");
  f.radioButton(1, {10, 126, 224, 10}, "CTL6-SIMPLE", "Edit control with list always present (not a drop-down list)", 1);
  f.radioButton(2, {10, 138, 224, 10}, "CTL6-DROP-DOWN", "Edit control with a drop-down list", 1);
  f.radioButton(3, {10, 150, 224, 10}, "CTL6-DROP-DOWN-LIST", "No edit control; only a drop-down list", 1);
  const int tips = f.pushButton({4, 166, 30, 14}, "&?", 8, "TIPS", false, true);
  f.tooltip(tips, "Collect Field help for this ComboBox");
  f.pushButton({125, 166, 54, 14}, "OK", 2, "OK", true);
  f.pushButton({183, 166, 54, 14}, "Cancel", 3, "CANCEL");
  f.panel4At(4, 3);
  f.panel4At(5, 33);
  f.panel4At(7, 38);
  f.size(241, 186);
  return f;
}

}  // namespace qv::forge
