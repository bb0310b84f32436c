// The list's rows as a table, in the order the forge makes them.
#include "tools/panelforge/panel_list.h"

namespace qv::forge {

std::span<const PanelSource> panelSources() {
  static const PanelSource kSources[] = {
#define QV_FORGED(name, folder) {#name, folder, describe##name},
#define QV_KEPT(name, folder) {#name, folder, nullptr},
#include "tools/panelforge/panel_list.inc"
#undef QV_FORGED
#undef QV_KEPT
  };
  return kSources;
}

}  // namespace qv::forge
