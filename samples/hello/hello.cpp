// A first application: shows its main panel through the calling stub and prints the event that
// the panel call returned.
#include <cstdio>
#include <cstring>

#include "common/fixed_text.h"
#include "editor/shell/qv_stub.h"
#include "runtime/core/panel_areas.h"

int main() {
  char panel1[200] = {};
  char panel2[306] = {};
  char panel3[16] = {};
  char panel4[400] = {};
  auto& p1 = *reinterpret_cast<qv::Panel1Fixed*>(panel1);
  qv::setText(p1.PANEL_NAME, "HELLO");
  p1.WORKING_SET = 1;
  p1.DISPLAY_OPTION = qv::DisplayOption::kDisplay;
  const std::int16_t mainPanel = qv::PanelType::kMain;
  std::memcpy(panel2 + 10, &mainPanel, sizeof mainPanel);

  QV(panel1, panel2, panel3, panel4);
  std::printf("HELLO: panel call returned event %d\n", p1.EVENT_ID);
  return 0;
}
