// A single-document application: a main window with a menu, a status bar whose cells show the
// program's messages, the clock and date and a field of panel-1, a base panel larger than the
// window that scrolls, and a custom message box whose answer comes back as an event.
//
//   SDI.exe            the whole tour, one step after the other, waiting for the user
//   SDI.exe tour N     the tour on its own: the scrolled order form for N seconds, then the
//                      question, answered after N seconds if nobody does
//   SDI.exe main N     the main window with a message and the order form, for N seconds
//   SDI.exe scroll N   the same with the large order form in it, scrolled a little
//   SDI.exe box N      a question in a custom message box, answered after N seconds if nobody does
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "floor/qv_stub.h"
#include "runtime/records/definition_view.h"
#include "runtime/records/panel_areas.h"
#include "tools/panelforge/panel_builder.h"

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

// The main panel's cells; the order form repeats them, so that the partition stays the same when
// it writes the clock and the date into the main status bar.
void statusCells(PanelBuilder& b, bool mainWindow) {
  b.statusCell(40, 8);                    // the program's messages and the field errors
  b.statusCell(12, mainWindow ? 15 : 2);  // a field of panel-1 (the form leaves it alone)
  b.statusCell(9, 13);                    // clock
  b.statusCell(11, 14);                   // date
  b.statusCell(0, 0);
}

// The menu bar of the main panel and of the order form, which puts its own on the main window.
void menus(PanelBuilder& b) {
  b.menu({.id = 0, .text = {"&File"}});
  b.menu({.level = 2, .id = 101, .accelerator = 483, .text = {"&Save"}});  // Ctrl+S
  b.menu({.level = 2, .id = 8010, .text = {"E&xit"}});
  b.menu({.id = 0, .text = {"&Help"}});
  b.menu({.level = 2, .id = 9020, .text = {"&Contents"}});
}

Panel mainPanel() {
  PanelBuilder b(qv::PanelType::kMain, "SDIMAIN");
  b.title({"Quorvel single-document sample"}).size(640, 480).style(WS_OVERLAPPEDWINDOW);
  menus(b);
  statusCells(b, true);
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

constexpr DWORD kChild = WS_CHILD | WS_VISIBLE;
constexpr DWORD kEdit = kChild | WS_TABSTOP | WS_BORDER | ES_AUTOHSCROLL;
constexpr DWORD kCheck = kChild | WS_TABSTOP | BS_AUTOCHECKBOX;
constexpr int kColumns = 3, kRows = 14;
const char* const kLabels[kRows] = {"Order",   "Customer", "Street",  "City",     "Phone",
                                    "Item",    "Quantity", "Price",   "Discount", "Tax",
                                    "Carrier", "Shipped",  "Invoice", "Remark"};
const char* const kChecks[] = {"Paid", "Shipped", "Gift wrap", "Urgent", "Insured", "Signed for"};

// The order form: a grid of labelled edits and a column of check boxes, larger than the window
// (about 900 by 520 pixels), so the main window shows it with both scroll bars.
Panel basePanel() {
  PanelBuilder b(qv::PanelType::kBase, "SDIBASE");
  b.title({"Orders"}).size(900, 700).style(WS_CHILD);
  menus(b);
  statusCells(b, false);
  for (int column = 0; column < kColumns; ++column) {
    for (int row = 0; row < kRows; ++row) {
      const auto x = static_cast<std::uint32_t>(8 + column * 160),
                 y = static_cast<std::uint32_t>(8 + row * 22);
      b.control(qv::ControlType::kStaticText).at(x, y + 2, 44, 10).style(kChild).label({kLabels[row]});
      b.control(qv::ControlType::kEdit).at(x + 46, y, 100, 13).style(kEdit).field(16);
    }
  }
  int row = 0;
  for (const char* check : kChecks) {
    b.control(qv::ControlType::kCheckBox)
        .at(500, static_cast<std::uint32_t>(8 + 22 * row++), 70, 12)
        .style(kCheck)
        .field(1)
        .label({check});
  }
  const BuiltPanel built = b.build();
  Panel p(built);
  // Every edit starts with a value of its own: "Order 1", "Customer 1", ... one number per column.
  const auto view = qv::DefinitionView::ofImage(built.image.data());
  int n = 0;
  for (int column = 0; column < kColumns; ++column) {
    for (int r = 0; r < kRows; ++r) {
      n += 2;  // the label, then its edit
      const auto* e = view.control(n);
      std::string value = std::string(kLabels[r]) + " " + std::to_string(column + 1);
      value.resize(e->P2_C_DATA_LENGTH, ' ');
      std::memcpy(p.panel4.data() + e->P2_C_DATA_POINTER - 1, value.data(), value.size());
    }
  }
  for (std::size_t i = 0; i < std::size(kChecks); ++i) {
    const auto* e = view.control(++n);
    p.panel4[e->P2_C_DATA_POINTER - 1] = i % 2 == 0 ? '1' : '0';
  }
  p.p1().WORKING_SET = 1;
  p.p1().WIDTH = 900;
  p.p1().HEIGHT = 700;
  return p;
}

// As a user would drag the thumbs: the form scrolled down and to the right by a few steps.
void scrollSome(Panel& main) {
  const HWND frame = reinterpret_cast<HWND>(static_cast<std::uintptr_t>(main.p1().HWND));
  const HWND client = FindWindowExA(frame, nullptr, "QV_03P", nullptr);
  if (client == nullptr) return;
  for (int i = 0; i < 3; ++i) {
    SendMessageA(client, WM_VSCROLL, MAKEWPARAM(SB_PAGEDOWN, 0), 0);
    SendMessageA(client, WM_HSCROLL, MAKEWPARAM(SB_PAGEDOWN, 0), 0);
  }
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
  // Only the box has a Yes button; the panel dialogs of the process are left alone.
  if (pid == GetCurrentProcessId() && std::strcmp(name, "#32770") == 0 && GetDlgItem(w, IDYES) != nullptr)
    PostMessageA(w, WM_COMMAND, IDYES, 0);
  return TRUE;
}

// The question in the custom box; a timer of the sample answers it after `seconds` when they are
// above 0, so that a run without a user ends by itself.
int ask(Panel& main, int seconds) {
  std::thread answer;
  if (seconds > 0) {
    answer = std::thread([seconds] {
      Sleep(static_cast<DWORD>(seconds) * 1000);
      EnumWindows(pressOk, 0);
    });
  }
  main.question("Save the changes to the orders?", '2', '5');
  const int event = main.call(DO::kDisplay);
  std::printf("SDI: answer event %d\n", event);
  if (answer.joinable()) answer.join();
  return event;
}

// The order form in the main window (it writes the clock and the date into the main status bar),
// scrolled a little when asked, with a message about it.
void showForm(Panel& main, Panel& base, bool scrolled) {
  base.call(DO::kDisplayAndReturn);
  if (!scrolled) return;
  main.message("The order form scrolls both ways", 42);
  main.call(DO::kDisplayAndReturn);
  scrollSome(main);
}

}  // namespace

int main(int argc, char** argv) {
  const std::string mode = argc > 1 ? argv[1] : "tour";
  const int seconds = argc > 2 ? std::atoi(argv[2]) : (mode == "tour" ? 0 : 5);
  Panel main = mainPanel();
  Panel base = basePanel();
  main.message("Welcome: messages are shown here", 2);
  std::printf("SDI: main panel shown, event %d\n", main.call(DO::kDisplayAndReturn));
  if (mode == "main") {
    showForm(main, base, false);
    showFor(seconds);
  } else if (mode == "scroll") {
    showForm(main, base, true);
    showFor(seconds);
  } else if (mode == "box") {
    showForm(main, base, false);
    ask(main, seconds);
  } else if (seconds > 0) {
    // The timed tour: the scrolled form, then the question, then the end.
    showForm(main, base, true);
    showFor(seconds);
    ask(main, seconds);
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
