// The programs' own panels as tools/panelforge/panel_list.inc lists them: each panel's name, the
// folder of the program that shows it (its copybook is <folder>/panels/NAME.cob) and, while it has
// one, the function that describes it.
#pragma once

#include <span>

#include "tools/panelforge/panel_forge.h"

namespace qv::forge {

struct PanelSource {
  const char* name;
  const char* folder;
  PanelForge (*describe)();  // nullptr for a panel kept in the editor
};

// Every listed panel, in the order of the list.
std::span<const PanelSource> panelSources();

#define QV_FORGED(name, folder) PanelForge describe##name();
#define QV_KEPT(name, folder)
#include "tools/panelforge/panel_list.inc"
#undef QV_FORGED
#undef QV_KEPT

}  // namespace qv::forge
