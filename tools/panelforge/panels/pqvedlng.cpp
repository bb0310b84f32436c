// PQVEDLNG, the editing session's working-language chooser: the panel's languages in a list of ten
// names of 20 characters (field 1), the one marked is the language the panel is edited in, and OK
// (event 1), the only way out.
#include "runtime/records/panel_definition.h"
#include "tools/panelforge/panel_list.h"

namespace qv::forge {

PanelForge describePQVEDLNG() {
  PanelForge f(PanelType::kPopup, "PQVEDLNG", "Select Edit Session Language");
  f.staticText({8, 8, 184, 48},
               "Select the language in which you wish to edit this panel.  Language must have been previously "
               "defined using the Translations Menu Item.  You should view your panel in all languages you defind "
               "to adjust text sizes for various languages.");
  f.listBox(1, {8, 60, 120, 64}, "LANGUAGE", 10, 20);
  f.pushButton({136, 110, 56, 14}, "OK", 1, "OK", true);
  f.size(200, 132);
  return f;
}

}  // namespace qv::forge
