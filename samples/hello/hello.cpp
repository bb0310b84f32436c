// A first application: shows its main panel, then a popup over it, and prints the event that each
// panel call returns. The popup waits for the user: its close box (8003) or minimize (8903), or
// the time-out of ten seconds without input (8902); then both windows close again.
#include <windows.h>

#include <cstdio>
#include <vector>

#include "editor/shell/qv_stub.h"
#include "runtime/core/panel_areas.h"
#include "tests/support/panel_builder.h"

namespace {

using qv::builder::BuiltPanel;
using qv::builder::PanelBuilder;

// The four areas of one panel, as an application keeps them while the panel's window is open.
struct Panel {
  std::vector<char> panel1, panel3, panel4;
  std::vector<std::uint8_t> panel2;

  explicit Panel(const BuiltPanel& built)
      : panel1(built.panel1), panel3(built.panel3()), panel4(built.panel4()), panel2(built.packed()) {}
  qv::Panel1Fixed& p1() { return *reinterpret_cast<qv::Panel1Fixed*>(panel1.data()); }

  int call(std::int16_t option) {
    p1().DISPLAY_OPTION = option;
    QV(panel1.data(), panel2.data(), panel3.data(), panel4.data());
    return p1().EVENT_ID;
  }
};

Panel mainPanel() {
  PanelBuilder b(qv::PanelType::kMain, "HELLO");
  b.title({"Hello from Quorvel"}).size(640, 480).style(WS_OVERLAPPEDWINDOW);
  Panel p(b.build());
  p.panel4[offsetof(qv::MainPanelGlobals, MULTIPLE_INSTANCE)] = 'N';
  p.p1().WIDTH = 640;
  p.p1().HEIGHT = 480;
  return p;
}

Panel popupPanel() {
  PanelBuilder b(qv::PanelType::kPopup, "GREET");
  b.title({"Greetings"})
      .size(200, 80)
      .style(WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | DS_MODALFRAME);
  b.timeout('1', 10);  // ten seconds without a key or a click
  Panel p(b.build());
  p.p1().X_POSITION = 40;
  p.p1().Y_POSITION = 40;
  p.p1().WIDTH = 200;
  p.p1().HEIGHT = 80;
  return p;
}

}  // namespace

int main() {
  Panel main = mainPanel();
  Panel popup = popupPanel();
  std::printf("HELLO: main panel shown, event %d\n", main.call(qv::DisplayOption::kDisplayAndReturn));
  // Each display waits in the runtime until the user acts on the popup or it times out.
  for (;;) {
    const int event = popup.call(qv::DisplayOption::kDisplay);
    std::printf("HELLO: popup event %d\n", event);
    if (event != qv::EventId::kMinimized) break;
    popup.call(qv::DisplayOption::kRestore);
  }
  std::printf("HELLO: popup closed, event %d\n", popup.call(qv::DisplayOption::kClose));
  std::printf("HELLO: main panel closed, event %d\n", main.call(qv::DisplayOption::kClose));
  return 0;
}
