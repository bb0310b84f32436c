// An MDI application: a frame with its menu bar, toolbar and status bar, two order windows inside
// it, then a customer property sheet and a wizard over it. Each panel call prints the event it
// returns. With an argument ("frame", "sheet" or "wizard") only that step runs, and it ends by
// itself after a few seconds without input, so that it can be looked at unattended.
#include <windows.h>
#include <prsht.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "floor/qv_stub.h"
#include "runtime/records/panel_areas.h"
#include "tools/panelforge/panel_builder.h"

namespace {

using qv::builder::BuiltPanel;
using qv::builder::PanelBuilder;
namespace DO = qv::DisplayOption;

// Builds the byte areas of each window and drives the window by passing them to QV. The builder
// functions describe a panel, copy the built areas into a Panel and then fill in position and
// other fields. call() writes the option into panel 1 and reads the event from the same place, so
// each call overwrites the last event. In main the frame opens first and closes last, and the
// order windows stay open while the sheet and the wizard run.
struct Panel {
  std::vector<char> panel1, panel3, panel4;
  std::vector<std::uint8_t> panel2;

  explicit Panel(const BuiltPanel& built)
      : panel1(built.panel1), panel3(built.panel3()), panel4(built.panel4()), panel2(built.packed()) {
    // p1() lays Panel1Fixed over this buffer, so a shorter one is extended with zeros to 400
    // bytes; a longer one keeps its size.
    if (panel1.size() < 400) panel1.resize(400, '\0');
  }
  qv::Panel1Fixed& p1() { return *reinterpret_cast<qv::Panel1Fixed*>(panel1.data()); }

  int call(std::int16_t option) {
    p1().DISPLAY_OPTION = option;
    QV(panel1.data(), panel2.data(), panel3.data(), panel4.data());
    return p1().EVENT_ID;
  }
};

Panel framePanel() {
  PanelBuilder b(qv::PanelType::kMdiMain, "ORDERS");
  b.title({"Orders - Quorvel MDI sample"}).size(900, 640).style(WS_OVERLAPPEDWINDOW);
  b.menu({.level = 1, .id = 0, .text = {"&File"}});
  b.menu({.level = 2, .id = 21, .flags = MF_SEPARATOR, .text = {"&New order"}});
  b.menu({.level = 2, .id = 8010, .text = {"E&xit"}});
  b.menu({.level = 1, .id = 0, .text = {"&Window"}});
  b.menu({.level = 2, .id = 9027, .text = {"&Cascade"}});
  b.menu({.level = 2, .id = 9028, .text = {"Tile &horizontally"}});
  b.menu({.level = 2, .id = 9029, .text = {"Tile &vertically"}});
  Panel p(b.build());
  p.panel4[offsetof(qv::MainPanelGlobals, MULTIPLE_INSTANCE)] = 'Y';
  // Copies the five letters without a NUL; the rest of the field stays as the builder left it.
  std::memcpy(p.p1().MESSAGE_TEXT, "Ready", 5);
  p.p1().X_POSITION = 20;
  p.p1().Y_POSITION = 20;
  p.p1().WIDTH = 900;
  p.p1().HEIGHT = 640;
  return p;
}

// `at` serves as both X and Y, so the values 10 and 60 set the two order windows diagonally apart.
// Each panel open at the same time gets its own `set`.
Panel orderPanel(const std::string& name, const std::string& title, std::int16_t set, std::int32_t at,
                 int timeout) {
  PanelBuilder b(qv::PanelType::kMdiChild, name);
  b.title({title}).size(260, 140).style(WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_MINIMIZEBOX |
                                        WS_MAXIMIZEBOX);
  constexpr DWORD kEdit = WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL;
  b.control(qv::ControlType::kStaticText).at(8, 10, 50, 10).style(WS_CHILD | WS_VISIBLE).label({"Customer:"});
  b.control(qv::ControlType::kEdit).at(60, 8, 120, 12).style(kEdit).field(20, 'A');
  b.control(qv::ControlType::kStaticText).at(8, 26, 50, 10).style(WS_CHILD | WS_VISIBLE).label({"Item:"});
  b.control(qv::ControlType::kEdit).at(60, 24, 120, 12).style(kEdit).field(20, 'A');
  // With 0 no timeout is requested, and a waiting display then depends on the user.
  if (timeout > 0) b.timeout('1', timeout);
  Panel p(b.build());
  p.p1().WORKING_SET = set;
  p.p1().X_POSITION = at;
  p.p1().Y_POSITION = at;
  p.p1().WIDTH = 260;
  p.p1().HEIGHT = 140;
  return p;
}

Panel customerSheet(bool wizard, int timeout) {
  PanelBuilder b(qv::PanelType::kPropertySheet, wizard ? "NEWCUST" : "CUSTOMER");
  b.title({wizard ? "New customer" : "Customer 4711"}).size(220, 120).style(wizard ? PSH_WIZARD : 0);
  b.page({"General"});
  b.page({"Address"});
  b.page({"Payment"});
  static const char* const kLabels[] = {"Name:", "Street:", "Account:"};
  // Pages count from 1 and the labels from 0, so page 2 takes kLabels[1], "Street:". The positions
  // repeat because a property sheet shows one page at a time.
  for (std::uint16_t page = 1; page <= 3; ++page) {
    b.control(qv::ControlType::kStaticText)
        .at(10, 12, 40, 10)
        .style(WS_CHILD | WS_VISIBLE)
        .label({kLabels[page - 1]})
        .page(page);
    b.control(qv::ControlType::kEdit)
        .at(55, 10, 120, 12)
        .style(WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL)
        .field(20, 'A')
        .page(page);
  }
  if (timeout > 0) b.timeout('1', timeout);
  Panel p(b.build());
  // The order windows hold 1 and 2 and are still open when a sheet is shown.
  p.p1().WORKING_SET = 3;
  p.p1().X_POSITION = 120;
  p.p1().Y_POSITION = 120;
  return p;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string step = argc > 1 ? argv[1] : "";
  // An argument that names no step also gives 6 here, but then the windows just open and close
  // again.
  const int timeout = step.empty() ? 0 : 6;
  Panel frame = framePanel();
  std::printf("MDI: frame shown, event %d\n", frame.call(DO::kDisplayAndReturn));
  Panel first = orderPanel("ORDER1", "Order 1001", 1, 10, 0);
  // Only "frame" really passes 6: with no argument `timeout` is already 0, and for the other steps
  // this window is not waited on.
  Panel second = orderPanel("ORDER2", "Order 1002", 2, 60, step == "frame" || step.empty() ? timeout : 0);
  std::printf("MDI: first order, event %d\n", first.call(DO::kDisplayAndReturn));
  if (step.empty() || step == "frame") {
    // Waits for the user: a menu item, a toolbar button, the close box; 8010 ends the program.
    int event = 0;
    // With "frame" the condition fails after the first pass, so a single event, the timeout
    // included, ends the step.
    do {
      event = second.call(DO::kDisplay);
      std::printf("MDI: second order, event %d\n", event);
    } while (step.empty() && event != qv::EventId::kCloseAndStop);
  } else {
    // Returns without waiting, so the requested sheet or wizard follows at once over both orders.
    second.call(DO::kDisplayAndReturn);
  }
  if (step.empty() || step == "sheet") {
    Panel sheet = customerSheet(false, timeout);
    std::printf("MDI: customer sheet, event %d\n", sheet.call(DO::kDisplay));
    // Closed before the wizard opens, as both use working set 3.
    sheet.call(DO::kClose);
  }
  if (step.empty() || step == "wizard") {
    Panel wizard = customerSheet(true, timeout);
    std::printf("MDI: new customer wizard, event %d\n", wizard.call(DO::kDisplay));
    wizard.call(DO::kClose);
  }
  // Closes in the reverse order of opening: the frame contains the order windows, so it goes last.
  second.call(DO::kClose);
  first.call(DO::kClose);
  std::printf("MDI: frame closed, event %d\n", frame.call(DO::kClose));
  return 0;
}
