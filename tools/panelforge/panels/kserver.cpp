// KSERVER, the console's dialog for one job of the list: who runs it, from where, on which panel
// and in which application; kill it, let it run, or ask it to end. Its keys: Alt+K kills, Alt+N
// lets it run, Alt+T asks it to end, F12 switches the job's trace log on or off.
#include "runtime/records/panel_definition.h"
#include "tools/panelforge/dialog_layout.h"
#include "tools/panelforge/panel_list.h"

namespace qv::forge {

PanelForge describeKSERVER() {
  PanelForge f(PanelType::kPopup, "KSERVER", "Kill Running Task");
  DialogLayout d(10);
  f.staticText(d.text(44), "Should the task listed below be Terminated?");
  const struct {
    int field;
    const char* label;
    const char* name;
    int width;
  } rows[] = {{1, "Name:", "KILL-USER", 20}, {2, "IP:", "KILL-ADDRESS", 15}, {3, "Panel:", "KILL-PANEL", 8},
              {4, "App:", "KILL-APPLICATION", 40}};
  for (const auto& r : rows) {
    d.nextRow();
    f.staticText(d.text(7), r.label);
    f.display(r.field, d.field(r.width), r.name, r.width);
  }
  d.nextRow();
  f.staticText(d.text(20), "(15 Second Time out)");
  const auto bar = d.buttons(3, 18);
  f.pushButton(bar[0], "Kill Immediate", 1, "KILL-NOW");
  f.pushButton(bar[1], "No,  Let It Run", 2, "KILL-LET-RUN", true);
  f.pushButton(bar[2], "Ask it to Terminate", 3, "KILL-ASK");
  f.accelerator("ALT+K", 1, "KILL-KEY-NOW");
  f.accelerator("ALT+N", 2, "KILL-KEY-LET-RUN");
  f.accelerator("ALT+T", 4, "KILL-KEY-STOP");
  f.accelerator("F12", 5, "KILL-KEY-LOG");
  f.panel4At(1, 0);
  f.panel4At(2, 20);
  f.panel4At(3, 35);
  f.panel4At(4, 43);
  f.timeout('2', 15);
  f.size(d.width(), d.height());
  return f;
}

}  // namespace qv::forge
