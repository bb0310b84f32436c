// PQVEMNU1, the editor's "Menu Definitions" dialog: one menu of the panel as a tree (field 2, 800
// rows of a label and an element number) with its context menu of item commands and the
// "Relocate" submenu, Move up (3), Move down (5), OK (19), Cancel (18), the relocation warning
// (field 1) and a status bar of its own with five cells the program writes.
#include "runtime/records/panel_definition.h"
#include "tools/panelforge/control_styles.h"
#include "tools/panelforge/panel_list.h"

namespace qv::forge {

PanelForge describePQVEMNU1() {
  PanelForge f(PanelType::kPopup, "PQVEMNU1", "Menu Definitions");
  f.staticText({8, 6, 244, 16},
               "In the Menu Tree at right: Click to select a line, then Right Click to edit, add, or delete item. ");
  f.staticText({8, 26, 120, 8}, "Menu Tree Structure");
  const int tree = f.treeView(2, {8, 36, 180, 150}, "MNU1-TREE", 800, 28, 4, 5006, 5008);
  const int up = f.pushButton({196, 36, 56, 14}, "Move up", 3, "MOVE-UP", false, true);
  f.tooltip(up, "Move selected item in the tree.");
  f.pushButton({196, 54, 56, 14}, "Move down", 5, "MOVE-DOWN", false, true);
  f.pushButton({196, 150, 56, 14}, "OK", 19, "OK", true);
  f.pushButton({196, 168, 56, 14}, "Cancel", 18, "CANCEL", false, true);
  f.display(1, {8, 190, 244, 12}, "MNU1-WARNING", 40);
  struct Item {
    std::int16_t event;
    const char* text;
    const char* name;
    const char* help;
    char level;
  } items[] = {
      {7001, "Properties...", "PROPERTIES", "", '1'},
      {7002, "Add New Item", "ADD-ITEM", "Adds a new menu item at SAME level", '1'},
      {7003, "Adds Branch Item", "ADD-BRANCH", "Adds a new menu item as a subordinate to the selected item", '1'},
      {7012, "Add Help Menu here", "ADD-HELP", "", '1'},
      {7004, "Delete", "DELETE", "Deletes this item and ALL subordinate items.", '1'},
      {0, "Relocate", "RELOCATE", "", '1'},
      {7006, "Relocate as a Branch", "MOVE-BRANCH", "You will be asked to designate targer...", '2'},
      {7007, "Relocate below target", "MOVE-BELOW", "You will be asked to designate sibling target", '2'},
      {7008, "Copy", "COPY", "Copies the current menu and subordinate elements to clipboard", '1'},
      {7009, "Paste Branch", "PASTE-BRANCH", "Pastes the clipboard contents as a branch", '1'},
      {7010, "Paste Below", "PASTE-BELOW", "Pastes the clipboard content below this item", '1'},
      {7011, "Edit Help Text", "EDIT-HELP", "", '1'},
  };
  for (const Item& i : items) {
    const int e = i.event == 0 ? f.contextSubmenu(tree, i.text, i.name)
                               : f.contextItem(tree, i.event, i.text, i.name, true, i.level);
    if (i.help[0] != '\0') f.text('7', e, i.help);
  }
  f.statusCell(9, 15);
  f.statusCell(40, 15);
  f.statusCell(12, 15);
  f.statusCell(20, 15);
  f.statusCell(8, 15);
  f.size(260, 214);
  return f;
}

}  // namespace qv::forge
