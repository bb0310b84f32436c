// PSCASK, the configuration tool's question when the server files are missing: the explanation
// (field 1, 500 characters) and the folder (field 2, its first 120 characters), both only shown,
// with the buttons that choose another folder, make new files there or stop.
#include "runtime/records/panel_definition.h"
#include "tools/panelforge/control_styles.h"
#include "tools/panelforge/dialog_layout.h"
#include "tools/panelforge/panel_list.h"

namespace qv::forge {

PanelForge describePSCASK() {
  PanelForge f(PanelType::kPopup, "PSCASK", "Server Configuration File Creation");
  DialogLayout d;
  f.staticText(d.text(60), "Configuration files for the Server were not found...");
  d.nextRow();
  f.multiLineEdit(1, d.box(288, 96), "ASK-EXPLANATION", 500, style::kReadOnly);
  d.nextRow(4);
  f.edit(2, d.field(70), "ASK-DIRECTORY", 120, "SPACE", style::kReadOnly);
  const auto bar = d.buttons(3, 20);
  struct Button {
    const char* label;
    std::int16_t event;
    const char* name;
    const char* status;
  } buttons[] = {
      {"Select different directory", 3, "SELECT-DIRECTORY",
       "You will be able to select a different directory for configuration files."},
      {"Create new files in the above location", 2, "CREATE-FILES",
       "New files will be created, you may be asked to confirm each file."},
      {"Cancel", 1, "CANCEL", "Exit and I will locate files manually"},
  };
  for (int k = 0; k < 3; ++k) {
    Place at = bar[k];
    at.cy = 22;
    const int b = f.pushButton(at, buttons[k].label, buttons[k].event, buttons[k].name, k == 1, false,
                               style::kButtonLines);
    f.tooltip(b, buttons[k].status);
  }
  f.size(d.width(), d.height() + 8);
  return f;
}

}  // namespace qv::forge
