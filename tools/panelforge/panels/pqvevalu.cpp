// PQVEVALU, the "Data Value Specifications" dialog: the values a list box or combo box starts
// with, 150 entries of up to 100 bytes in the list (field 2, reporting each selection change),
// the value being edited (field 1) and "Spaces are a legal value" (field 3); Delete Selected 1,
// Update Selected Entry 2, Add New 3, Done 4. Kept plain: the program fits field 1 to the list's
// element in the image before each call.
#include "runtime/records/panel_definition.h"
#include "tools/panelforge/panel_list.h"

namespace qv::forge {

PanelForge describePQVEVALU() {
  PanelForge f(PanelType::kPopup, "PQVEVALU", "Data Value Specifications");
  f.staticText({8, 6, 324, 16},
               "Values listed in your Listbox or Combobox may be predefined here, or you may load them from within "
               "your program at runtime.");
  const int list = f.listBox(2, {8, 26, 204, 100}, "VALU-LIST", 150, 100);
  f.reportsSelection(list);
  f.staticText({220, 26, 112, 56},
               "To EDIT entries, Select the entry from the  list at left.  Value will appear below.  Change the "
               "content and press Update.  To Add, enter a new value below and press Add New.");
  f.staticText({220, 90, 112, 16}, "Current Limits: 150 entries 100 bytes each.");
  f.staticText({8, 128, 100, 8}, "Selected Value");
  f.edit(1, {8, 138, 324, 12}, "VALU-SELECTED-VALUE", 100);
  f.checkBox(3, {8, 154, 160, 10}, "VALU-SPACES-LEGAL", "Spaces are a legal value");
  f.pushButton({8, 168, 76, 14}, "Delete Selected", 1, "DELETE");
  f.pushButton({90, 168, 80, 14}, "Update Selected Entry", 2, "UPDATE", true);
  f.pushButton({176, 168, 76, 14}, "Add New", 3, "ADD");
  f.pushButton({258, 168, 74, 14}, "Done", 4, "DONE");
  f.panel4At(1, 0);
  f.panel4At(2, 100);
  f.panel4At(3, 104);
  f.plainImage();
  f.size(340, 188);
  return f;
}

}  // namespace qv::forge
