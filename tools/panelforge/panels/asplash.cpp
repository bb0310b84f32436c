// ASPLASH, the panel editor's splash popup: one static image, whose value the editor sets to
// X'FF' and the name of its bitmap resource, and a time-out that closes it after three seconds.
// A click on the picture ends it at once, as a key does: the user who clicks wants to work.
#include "runtime/records/panel_definition.h"
#include "tools/panelforge/panel_list.h"

namespace qv::forge {

PanelForge describeASPLASH() {
  PanelForge f(PanelType::kPopup, "ASPLASH", "Popup (Splash) panel");
  f.position(3, 1).size(342, 256);
  f.staticImage(1, {0, 0, 342, 256}, "SPLASH-IMAGE", 9, style::kNotify);
  f.timeout('2', 3);
  return f;
}

}  // namespace qv::forge
