// PQVETRN2, the editor's language deletion dialog (titled "Language Addition" as its sister): the
// languages after the primary one in a list (field 1), DELETE (event 1) and Cancel (event 2).
#include "runtime/records/panel_definition.h"
#include "tools/panelforge/panel_list.h"

namespace qv::forge {

PanelForge describePQVETRN2() {
  PanelForge f(PanelType::kPopup, "PQVETRN2", "Language Addition");
  f.staticText({8, 8, 138, 8}, "Select Language for Deletion");
  f.listBox(1, {8, 20, 138, 90}, "TRN2-LANGUAGE", 10, 20);
  const int remove = f.pushButton({8, 118, 64, 14}, "DELETE", 1, "DELETE");
  f.tooltip(remove, "Delete the selected language");
  const int cancel = f.pushButton({82, 118, 64, 14}, "Cancel", 2, "CANCEL", true);
  f.tooltip(cancel, "Exit without deleting");
  f.size(154, 143);
  return f;
}

}  // namespace qv::forge
