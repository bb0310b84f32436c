// "Menu Item Properties" (PQVEMNU4): the properties of one menu item, loaded from its element and
// strings or empty for a new item, shown with the rules of its menu's kind until OK or Cancel.
#pragma once

#include <cstdint>
#include <string>

#include "editor/model/panel_model.h"

namespace qv::dialogs {

struct MenuItemValues {
  bool automatic = true;  // the event id is settled by the panel's counters
  std::int16_t id = 0;
  std::string name88, label, tooltip;
  bool separator = false, switched = false;
  std::int16_t key = 0;  // 0 none
  std::int16_t toolbar = 0;
  std::int16_t bitmap = 0;  // the toolbar button's bitmap, kept as the item had it; 0 none
  bool branch = false;   // the item has subordinates
};

// The item's values as the dialog starts them: element n's (0 for a new item) of the menu `kind`.
MenuItemValues loadMenuItem(model::PanelHeaderRecord& h, model::StringPointerTable& s, model::StringTextPool& p,
                            model::MenuTable& m, char kind, int n, bool branch);

// Shows the dialog over `values`; true, with them as the user left them, after OK. An 88-name that
// makes no copybook word is refused with a box and the dialog stays open.
bool showMenuItem(model::PanelHeaderRecord& h, char kind, int n, MenuItemValues& values);

}  // namespace qv::dialogs
