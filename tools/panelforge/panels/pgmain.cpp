// PGMAIN, the main window of the gallery of panels: the sample's other panels are shown over it.
#include "runtime/records/panel_definition.h"
#include "tools/panelforge/panel_list.h"

namespace qv::forge {

PanelForge describePGMAIN() {
  constexpr std::int32_t kOverlapped = 0x00CF0000;  // WS_OVERLAPPEDWINDOW
  constexpr std::int32_t kPopup = 0x10;             // MF_POPUP: the element opens a menu
  PanelForge f(PanelType::kMain, "PGMAIN", "Panel Gallery");
  f.size(480, 320).style(kOverlapped);
  f.globals("Brevlund", "GUI Quorvel Panel Gallery", "CHM");
  f.menu('1', 0, "&File", "MENU-FILE", kPopup);
  f.menu('2', 1, "E&xit", "MENU-EXIT");
  return f;
}

}  // namespace qv::forge
