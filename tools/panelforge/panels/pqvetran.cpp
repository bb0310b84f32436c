// PQVETRAN, the editor's "Language Translation" dialog: the panel's strings slot by slot in the
// primary language (field 6) beside the same slot of the target language chosen in the list
// (fields 2 and 7), the languages' names (1 and 8), the slot (3, hot) of the count (4) and what the
// string is used for (5), with Next, Previous, Add New Language, Done, Apply and the menu "Special
// Options" with "Delete Language".
#include "editor/model/menu_records.h"
#include "runtime/records/panel_definition.h"
#include "tools/panelforge/control_styles.h"
#include "tools/panelforge/panel_list.h"

namespace qv::forge {

PanelForge describePQVETRAN() {
  PanelForge f(PanelType::kPopup, "PQVETRAN", "Language Translation");
  f.staticText({8, 6, 100, 8}, "Primary Language");
  f.edit(1, {8, 16, 100, 12}, "TRAN-PRIMARY-NAME", 20, "SPACE", style::kUpperCase);
  f.staticText({8, 34, 100, 8}, "Select Target Language");
  const int target = f.listBox(2, {8, 44, 100, 64}, "TRAN-TARGET", 10, 20);
  f.hot(target);
  f.reportsSelection(target);
  f.staticText({8, 114, 100, 8}, "Selected Language");
  f.edit(8, {8, 124, 100, 12}, "TRAN-TARGET-NAME", 20, "SPACE", style::kUpperCase);
  f.checkBox(9, {8, 142, 100, 12}, "TRAN-SKIP-EMPTY", "Skip empty strings");
  f.staticText({120, 6, 24, 8}, "String");
  const int slot = f.edit(3, {146, 4, 44, 12}, "TRAN-SLOT", 9);
  f.hot(slot);
  f.staticText({194, 6, 12, 8}, "Of");
  f.display(4, {208, 4, 44, 12}, "TRAN-COUNT", 9, true);
  f.staticText({260, 6, 72, 8}, "String is used for:");
  f.display(5, {334, 4, 124, 12}, "TRAN-USE", 30);
  f.staticText({120, 22, 338, 8}, "This is the primary language string");
  f.multiLineEdit(6, {120, 32, 338, 54}, "TRAN-PRIMARY", 2000);
  f.staticText({120, 90, 338, 8}, "Enter your translation of the above string in the space below");
  f.multiLineEdit(7, {120, 100, 338, 54}, "TRAN-TRANSLATION", 2000);
  f.staticText({8, 160, 450, 8}, "Note: Each language you add increases the storage required for the panel.");
  f.staticText({8, 170, 450, 16},
               "Bear in mind that Controls are not resized to fit the string.  The string must fit the design size "
               "of the screen element on which it appears .");
  f.staticText({8, 188, 450, 16},
               "You may make corrections to both strings.  You may interrupt your work and return to this task at "
               "any time.");
  f.staticText({8, 206, 450, 8},
               "After making changes above, press the Apply button to save your changes and step to the next "
               "string.");
  struct Button {
    const char* label;
    std::int16_t event;
    const char* name;
    const char* tip;
  } buttons[] = {
      {"Next", 1, "NEXT", "Fetches the next string and places them into the fields for editing."},
      {"Previous", 2, "PREVIOUS", "Fetches the prior string set and places them into the fields for editing."},
      {"Add New Language", 3, "ADD-LANGUAGE", "Adds another language to this panel. Maximum 10 Languages."},
      {"Done", 4, "DONE", "Saves your work and exits this task."},
      {"Apply", 5, "APPLY", "Saves the changes you entered"},
  };
  std::int32_t x = 8;
  for (const Button& b : buttons) {
    const int n = f.pushButton({x, 226, 84, 14}, b.label, b.event, b.name, b.event == 5);
    f.tooltip(n, b.tip);
    x += 92;
  }
  const int special = f.menu('1', 0, "Special Options", "SPECIAL-OPTIONS", model::kMenuPopupFlag);
  f.text('7', special, "Special rarely used functions");
  const int remove = f.menu('2', 7, "Delete Language", "DELETE-LANGUAGE");
  f.text('7', remove, "Deletes and entire language");
  f.fieldHelp(2, "Choose the language to translate into");
  f.size(467, 266);
  return f;
}

}  // namespace qv::forge
