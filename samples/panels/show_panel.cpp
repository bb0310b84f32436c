// SHOWPANEL NAME: shows a listed panel as its program will, over its folder's main panel (a main
// panel alone), and waits for the user; with blank fields, since no program fills them. A design
// panel gets a plain window of the editor's design class. Exits
// with the event that ended the panel, 2 when the list has no such panel.
#include <windows.h>

#include <cstdio>
#include <cstring>

#include "floor/qv_stub.h"
#include "runtime/records/panel_areas.h"
#include "samples/panels/listed_panels.h"

namespace {

std::int16_t call(const ListedPanel& p, std::int16_t option) {
  unsigned char* const* a = p.areas;
  std::memcpy(a[0] + offsetof(qv::Panel1Fixed, DISPLAY_OPTION), &option, sizeof option);
  QV(a[0], a[1], a[2], a[3]);
  std::int16_t event = 0;
  std::memcpy(&event, a[0] + offsetof(qv::Panel1Fixed, EVENT_ID), sizeof event);
  return event;
}

// A design panel is shown in a window of the editor's design class, which the editor registers
// itself; here the class gives an MDI child's default answers.
void registerDesignClass() {
  WNDCLASSEXA wc{};
  wc.cbSize = sizeof wc;
  wc.lpfnWndProc = DefMDIChildProcA;
  wc.cbWndExtra = 4;
  wc.hCursor = LoadCursorA(nullptr, IDC_ARROW);
  wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
  wc.lpszClassName = "QV_11P";
  RegisterClassExA(&wc);
}

}  // namespace

int main(int argc, char** argv) {
  const ListedPanel* panel = argc > 1 ? listedPanel(argv[1]) : nullptr;
  const ListedPanel* main = panel != nullptr ? mainPanelOf(panel->folder) : nullptr;
  if (panel == nullptr || main == nullptr) {
    std::printf(
        "usage: SHOWPANEL NAME, NAME a panel of tools/panelforge/panel_list.inc whose folder lists a main "
        "panel\n");
    return 2;
  }
  // Several may run at once, beside the programs themselves.
  main->areas[3][offsetof(qv::MainPanelGlobals, MULTIPLE_INSTANCE)] = 'Y';
  if (panel != main) call(*main, qv::DisplayOption::kDisplayAndReturn);
  if (qv::panelTypeOf(panel->areas[1]) == qv::PanelType::kDesign) registerDesignClass();
  const std::int16_t event = call(*panel, qv::DisplayOption::kDisplay);
  std::printf("%s: event %d\n", panel->name, event);
  call(*panel, qv::DisplayOption::kClose);
  if (panel != main) call(*main, qv::DisplayOption::kClose);
  return event;
}
