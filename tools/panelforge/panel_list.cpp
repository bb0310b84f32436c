// The one list of described panels, in the order the forge makes them.
#include "tools/panelforge/panel_list.h"

namespace qv::forge {

std::span<const PanelSource> panelSources() {
  static const PanelSource kSources[] = {
      {"PCLMAIN", "client", describePCLMAIN},
      {"PCLCONN", "client", describePCLCONN},
  };
  return kSources;
}

}  // namespace qv::forge
