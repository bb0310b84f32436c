// PQVEVAL1, "Validation Data Specifications": the legal values of a validated edit field, a list of
// 150 values of 100 bytes (field 3, reporting its selection), the value being edited (field 2), the
// range indicator (6) and three check boxes, with Update (1), Add New (2, the default), Done (3) and
// Delete Selected (4).
#include "runtime/records/panel_definition.h"
#include "tools/panelforge/control_styles.h"
#include "tools/panelforge/panel_list.h"

namespace qv::forge {

// The button events do not follow the layout: Delete Selected stands before Done but sends 4, and
// Done sends 3.
PanelForge describePQVEVAL1() {
  PanelForge f(PanelType::kPopup, "PQVEVAL1", "Validation Data Specifications");
  constexpr std::int32_t kWrap = style::kButtonLines;
  f.staticText({8, 6, 327, 24},
               "Data validation provides GUI Quorvel with a list of legal values for this data field.  User input "
               "will be checked against this list, to ensure that valid data has been entered into the field.");
  f.checkBox(1, {8, 32, 327, 10}, "VAL1-MUST-VALIDATE", "MUST Validate : may not exit field untill legal value entered",
             kWrap);
  f.staticText({8, 44, 327, 24},
               "Warning, MUST Validate may make it impossible for users to exit the screen if they are unable to "
               "supply a correct value.  Make sure values are known, either by displaying them on the screen or "
               "making them available in documentation or Field Help. ");
  f.checkBox(4, {8, 70, 160, 10}, "VAL1-FIELD-HELP", "List the values in Field Help", kWrap);
  f.checkBox(5, {176, 70, 159, 10}, "VAL1-SPACES-LEGAL", "Spaces are a legal value", kWrap);
  // The 150 rows of 100 bytes are repeated in the limits text further down, which must change with
  // them. Reporting the selection lets the program react when the user picks a row to edit.
  const int list = f.listBox(3, {8, 84, 200, 100}, "VAL1-VALUES", 150, 100);
  f.reportsSelection(list);
  f.staticText({214, 84, 121, 56},
               "To EDIT entries, Select the entry from the  list box.  Field will appear below.  Change the content "
               "and press Update.  To Add, enter a new value below and press ADD.");
  f.staticText({214, 142, 121, 40},
               "Values may include ranges, for example the numbers 1 thru 9 can be entered as 1:9.  You can choose "
               "the range indicator character. It defaults to a colon.");
  f.staticText({8, 190, 60, 8}, "Selected Value");
  // As wide as a list row, so a full value fits when it is edited and put back.
  f.edit(2, {70, 188, 265, 12}, "VAL1-SELECTED", 100);
  f.staticText({8, 206, 60, 8}, "Range indicator");
  f.edit(6, {70, 204, 16, 12}, "VAL1-RANGE", 1);
  f.staticText({96, 206, 140, 8}, "Current Limits: 150 entries 100 bytes each.");
  f.pushButton({8, 222, 76, 14}, "Update Selected Entry", 1, "UPDATE");
  f.pushButton({92, 222, 76, 14}, "Add New", 2, "ADD", true);
  f.pushButton({176, 222, 76, 14}, "Delete Selected", 4, "DELETE");
  f.pushButton({260, 222, 76, 14}, "Done", 3, "DONE");
  // These offsets place the fields one after another without gaps. Field 1 takes byte 0, field 2
  // the 100 bytes from 1 to 100, field 3 four bytes from 101, and fields 4, 5 and 6 start at 105,
  // 106 and 107. The list thus takes four bytes here, not its 15,000 bytes of values. A longer
  // field 2 shifts all that follows: at 120 bytes, field 3 would start at 121 and field 4 at 125.
  f.panel4At(1, 0);
  f.panel4At(2, 1);
  f.panel4At(3, 101);
  f.panel4At(4, 105);
  f.panel4At(5, 106);
  f.panel4At(6, 107);
  f.size(343, 241);
  return f;
}

}  // namespace qv::forge
