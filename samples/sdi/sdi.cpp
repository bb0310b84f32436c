// A single-document application: a main window with a menu, a status bar whose cells show the
// program's messages, the clock and date and a field of panel-1, a base panel larger than the
// window that scrolls, and a custom message box whose answer comes back as an event.
//
//   SDI.exe            the whole tour, one step after the other, waiting for the user
//   SDI.exe main N     the main window with a message, for N seconds
//   SDI.exe scroll N   the same with the large base panel in it
//   SDI.exe box N      a question in a custom message box, answered after N seconds if nobody does
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "editor/shell/qv_stub.h"
#include "runtime/core/panel_areas.h"
#include "tests/support/panel_builder.h"

namespace {

using qv::builder::BuiltPanel;
using qv::builder::PanelBuilder;
namespace DO = qv::DisplayOption;

struct Panel {
  std::vector<char> panel1, panel3, panel4;
  std::vector<std::uint8_t> panel2;

  explicit Panel(const BuiltPanel& built)
      : panel1(built.panel1), panel3(built.panel3()), panel4(built.panel4()), panel2(built.packed()) {
    if (panel1.size() < 400) panel1.resize(400, '\0');
  }
  qv::Panel1Fixed& p1() { return *reinterpret_cast<qv::Panel1Fixed*>(panel1.data()); }

  int call(std::int16_t option) {
    p1().DISPLAY_OPTION = option;
    QV(panel1.data(), panel2.data(), panel3.data(), panel4.data());
    return p1().EVENT_ID;
  }
  void message(const std::string& text, std::int16_t destination) {
    std::memset(p1().MESSAGE_TEXT, ' ', sizeof p1().MESSAGE_TEXT);
    std::memcpy(p1().MESSAGE_TEXT, text.data(), std::min(text.size(), sizeof p1().MESSAGE_TEXT));
    p1().MESSAGE_DESTINATION = destination;
  }
  // The custom box: an icon character and a buttons character.
  void question(const std::string& text, char icon, char buttons) {
    message(text, 0);
    auto* bytes = reinterpret_cast<char*>(&p1().MESSAGE_DESTINATION);
    bytes[0] = icon;
    bytes[1] = buttons;
  }
};

Panel mainPanel() {
  PanelBuilder b(qv::PanelType::kMain, "SDIMAIN");
  b.title({"Quorvel single-document sample"}).size(640, 480).style(WS_OVERLAPPEDWINDOW);
  b.menu({.id = 0, .text = {"&File"}});
  b.menu({.level = 2, .id = 101, .accelerator = 483, .text = {"&Save"}});  // Ctrl+S
  b.menu({.level = 2, .id = 8010, .text = {"E&xit"}});
  b.menu({.id = 0, .text = {"&Help"}});
  b.menu({.level = 2, .id = 9020, .text = {"&Contents"}});
  b.statusCell(40, 7);   // the program's messages
  b.statusCell(12, 15);  // a field of panel-1: the user
  b.statusCell(9, 13);   // clock
  b.statusCell(11, 14);  // date
  b.statusCell(0, 0);
  const int caption = b.extraString({"Sample question"});
  b.adjust([caption](qv::PanelDefinitionHeader& h) {
    h.P2_MSGBOX_EXTRA_STRNG = static_cast<std::int16_t>(caption);
    // The status-bar text area: 12 more bytes at the end of panel-1, the user's name.
    h.OFFSET_1_STATUSBAR_DEF = static_cast<std::int32_t>(h.P1_LENGTH);
    h.P1_LENGTH += 12;
  });
  const BuiltPanel built = b.build();
  Panel p(built);
  const std::size_t area = static_cast<std::size_t>(built.header().OFFSET_1_STATUSBAR_DEF);
  if (p.panel1.size() < area + 12) p.panel1.resize(area + 12, ' ');
  std::memcpy(p.panel1.data() + area, "User: ANNE  ", 12);
  p.panel4[offsetof(qv::MainPanelGlobals, MULTIPLE_INSTANCE)] = 'Y';
  p.p1().X_POSITION = 60;
  p.p1().Y_POSITION = 40;
  p.p1().WIDTH = 640;
  p.p1().HEIGHT = 480;
  return p;
}

// A base panel of 900 by 700 pixels: more than the window shows.
Panel basePanel() {
  PanelBuilder b(qv::PanelType::kBase, "SDIBASE");
  b.title({"Orders"}).size(900, 700).style(WS_CHILD);
  Panel p(b.build());
  p.p1().WORKING_SET = 1;
  p.p1().WIDTH = 900;
  p.p1().HEIGHT = 700;
  return p;
}

// Keeps the windows painted while the sample waits.
void showFor(int seconds) {
  const DWORD end = GetTickCount() + static_cast<DWORD>(seconds) * 1000;
  while (GetTickCount() < end) {
    MSG m;
    while (PeekMessageA(&m, nullptr, 0, 0, PM_REMOVE)) {
      TranslateMessage(&m);
      DispatchMessageA(&m);
    }
    Sleep(20);
  }
}

BOOL CALLBACK pressOk(HWND w, LPARAM) {
  char name[16] = {};
  GetClassNameA(w, name, sizeof name);
  DWORD pid = 0;
  GetWindowThreadProcessId(w, &pid);
  if (pid == GetCurrentProcessId() && std::strcmp(name, "#32770") == 0) PostMessageA(w, WM_COMMAND, IDYES, 0);
  return TRUE;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string mode = argc > 1 ? argv[1] : "tour";
  const int seconds = argc > 2 ? std::atoi(argv[2]) : 5;
  Panel main = mainPanel();
  Panel base = basePanel();
  main.message("Welcome: the status bar shows the program's messages", 2);
  std::printf("SDI: main panel shown, event %d\n", main.call(DO::kDisplayAndReturn));
  if (mode == "main") {
    showFor(seconds);
  } else if (mode == "scroll") {
    base.call(DO::kDisplayAndReturn);
    main.message("The orders panel is larger than the window: it scrolls", 42);
    main.call(DO::kDisplayAndReturn);
    showFor(seconds);
  } else if (mode == "box") {
    std::thread answer([seconds] {
      Sleep(static_cast<DWORD>(seconds) * 1000);
      EnumWindows(pressOk, 0);
    });
    main.question("Save the changes to the orders?", '2', '5');
    std::printf("SDI: answer event %d\n", main.call(DO::kDisplay));
    answer.join();
  } else {
    base.call(DO::kDisplayAndReturn);
    for (;;) {
      const int event = main.call(DO::kDisplay);
      std::printf("SDI: event %d\n", event);
      if (event == qv::EventId::kCloseAndStop) break;
      if (event == 101) {
        main.question("Save the changes to the orders?", '2', '5');
      } else {
        main.message("Event " + std::to_string(event), 2);
      }
    }
  }
  base.call(DO::kClose);
  std::printf("SDI: main panel closed, event %d\n", main.call(DO::kClose));
  return 0;
}
