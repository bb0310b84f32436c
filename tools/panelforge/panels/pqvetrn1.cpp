// PQVETRN1, the editor's "Language Addition" dialog: the name of the language to add (field 1, a
// COBOL word), OK (event 1) and Cancel (event 2).
#include "runtime/records/panel_definition.h"
#include "tools/panelforge/control_styles.h"
#include "tools/panelforge/panel_list.h"

namespace qv::forge {

PanelForge describePQVETRN1() {
  PanelForge f(PanelType::kPopup, "PQVETRN1", "Language Addition");
  f.staticText({8, 8, 187, 48},
               "All panels in a system must have languages in the same order.  If languages English, Spanish and "
               "French are used, all panels must have these languages in that order or language displayed would "
               "unexpectedly switch from panel to panel.");
  f.staticText({8, 62, 187, 8}, "Name of new Lanugage (Legal COBOL word)");
  f.edit(1, {8, 74, 100, 12}, "TRN1-NAME", 20, "SPACE", style::kUpperCase);
  const int ok = f.pushButton({76, 104, 56, 14}, "OK", 1, "OK", true);
  f.tooltip(ok, "Add the language and return");
  const int cancel = f.pushButton({139, 104, 56, 14}, "Cancel", 2, "CANCEL");
  f.tooltip(cancel, "Don't add a new language.");
  f.panel4At(1, 0);
  f.size(203, 129);
  return f;
}

}  // namespace qv::forge
