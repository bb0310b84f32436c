// The rows of the menu editor's tree: the elements of one menu in table order, each a label cut to
// 28 characters, its level and its element number, written into PQVEMNU1's tree block.
#pragma once

#include <cstdint>
#include <vector>

#include "editor/model/panel_model.h"
#include "floor/compiled_panel.h"

namespace qv::dialogs {

constexpr int kMenuTreeRows = 800;

// One menu of the panel: its kind, the element the scan begins at and, for kind '2', the control.
struct MenuScope {
  char kind;
  int first = 1;
  std::int16_t owner = 0;
};

// The menu's elements: those of its kind and, for a control's menu, the run that begins at the
// element holding the owner link and goes on over elements without one.
std::vector<int> menuMembers(const model::PanelHeaderRecord& h, const model::MenuTable& m, const MenuScope& scope);

// The tree block of `dialog` (PQVEMNU1's areas) filled with the menu's rows, at most 800, the row of
// element `selected` marked; the first row's element is put at level 1. Returns the rows.
int fillMenuTree(const CompiledPanel& dialog, model::PanelHeaderRecord& h, model::StringPointerTable& s,
                 model::StringTextPool& p, model::MenuTable& m, const MenuScope& scope, int selected);

// The element number of row k (from 1) of the filled tree; 0 when it holds none.
int menuTreeElement(const CompiledPanel& dialog, const model::PanelHeaderRecord& h, int row);

}  // namespace qv::dialogs
