// One display-and-return panel call for a popup of 50 edit control entries: the first call, which
// creates the window, and repeated calls, which update the open window; against creating the same
// window with the same 50 edits through plain CreateWindowEx in the same run. Each is timed until
// the window is shown and painted and the queue is idle. Medians and their ratios.
#include <windows.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <vector>

#include "bench/bench_timing.h"
#include "bench/bench_watchdog.h"
#include "runtime/entries.h"
#include "runtime/records/panel_areas.h"
#include "tools/panelforge/panel_builder.h"

namespace {

using qv::bench::median;

constexpr int kEdits = 50;
constexpr int kCreations = 15;
constexpr int kUpdates = 200;

struct Panel {
  std::vector<char> panel1, panel3, panel4;
  std::vector<std::uint8_t> panel2;
  explicit Panel(const qv::builder::BuiltPanel& b)
      : panel1(b.panel1), panel3(b.panel3()), panel4(b.panel4()), panel2(b.packed()) {
    if (panel1.size() < 400) panel1.resize(400, '\0');
  }
  qv::Panel1Fixed& p1() { return *reinterpret_cast<qv::Panel1Fixed*>(panel1.data()); }
  void call(std::int16_t option) {
    p1().DISPLAY_OPTION = option;
    QV32(panel1.data(), panel2.data(), panel3.data(), panel4.data());
  }
};

Panel mainPanel() {
  qv::builder::PanelBuilder b(qv::PanelType::kMain, "BMAIN");
  b.title({"Bench"}).size(600, 500).style(WS_OVERLAPPEDWINDOW);
  Panel p(b.build());
  p.panel4[offsetof(qv::MainPanelGlobals, MULTIPLE_INSTANCE)] = 'Y';
  p.p1().WIDTH = 600;
  p.p1().HEIGHT = 500;
  return p;
}

Panel editsPanel() {
  qv::builder::PanelBuilder b(qv::PanelType::kPopup, "BEDITS");
  b.title({"Fifty edits"}).size(260, 380).style(WS_POPUP | WS_CAPTION | WS_SYSMENU);
  for (int i = 0; i < kEdits; ++i) {
    b.control(qv::ControlType::kEdit)
        .at(static_cast<std::uint32_t>(5 + (i % 2) * 120), static_cast<std::uint32_t>(5 + (i / 2) * 14), 110,
            12)
        .style(WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_BORDER | ES_AUTOHSCROLL)
        .field(20);
  }
  Panel p(b.build());
  p.p1().WORKING_SET = 1;
  p.p1().X_POSITION = 10;
  p.p1().Y_POSITION = 10;
  p.p1().WIDTH = 260;
  p.p1().HEIGHT = 380;
  return p;
}

double now() {
  LARGE_INTEGER c, f;
  QueryPerformanceCounter(&c);
  QueryPerformanceFrequency(&f);
  return static_cast<double>(c.QuadPart) * 1e6 / static_cast<double>(f.QuadPart);
}

// Until the queue is empty: every window shown is painted and nothing waits.
void settle() {
  MSG m;
  while (PeekMessageA(&m, nullptr, 0, 0, PM_REMOVE)) {
    TranslateMessage(&m);
    DispatchMessageA(&m);
  }
}

// A window as the runtime made it: class, styles, place and size, font.
struct Shape {
  DWORD style = 0, exStyle = 0;
  RECT rect{};  // the popup: screen; an edit: its parent's client area
  HFONT font = nullptr;
};

Shape shapeOf(HWND w, HWND parent) {
  Shape s;
  s.style = static_cast<DWORD>(GetWindowLongA(w, GWL_STYLE));
  s.exStyle = static_cast<DWORD>(GetWindowLongA(w, GWL_EXSTYLE));
  GetWindowRect(w, &s.rect);
  if (parent != nullptr) MapWindowPoints(nullptr, parent, reinterpret_cast<POINT*>(&s.rect), 2);
  s.font = reinterpret_cast<HFONT>(SendMessageA(w, WM_GETFONT, 0, 0));
  return s;
}

struct Layout {
  Shape popup;
  std::vector<Shape> edits;
};

Layout layoutOf(HWND popup) {
  Layout l{shapeOf(popup, nullptr), {}};
  for (int i = 0; i < kEdits; ++i) l.edits.push_back(shapeOf(GetDlgItem(popup, 101 + i), popup));
  return l;
}

// The same work without the runtime: the popup and its 50 edits, with the runtime's classes,
// styles, places, sizes and fonts, until they are painted.
double plainCreation(HWND owner, const Layout& l) {
  const HINSTANCE instance = GetModuleHandleA(nullptr);
  const double start = now();
  const RECT& r = l.popup.rect;
  // Shown once it carries a dialog value, as the runtime's panel dialogs do, so that the watchdog
  // takes it for no box.
  const HWND w =
      CreateWindowExA(l.popup.exStyle, "#32770", "Fifty edits", l.popup.style & ~WS_VISIBLE, r.left, r.top,
                      r.right - r.left, r.bottom - r.top, owner, nullptr, instance, nullptr);
  SetWindowLongA(w, DWL_USER, 1);
  for (int i = 0; i < kEdits; ++i) {
    const Shape& e = l.edits[static_cast<std::size_t>(i)];
    const HWND edit =
        CreateWindowExA(e.exStyle, "EDIT", "", e.style, e.rect.left, e.rect.top, e.rect.right - e.rect.left,
                        e.rect.bottom - e.rect.top, w,
                        reinterpret_cast<HMENU>(static_cast<std::intptr_t>(101 + i)), instance, nullptr);
    SendMessageA(edit, WM_SETFONT, reinterpret_cast<WPARAM>(e.font), TRUE);
  }
  ShowWindow(w, SW_SHOW);
  settle();
  const double spent = now() - start;
  DestroyWindow(w);
  settle();
  return spent;
}

}  // namespace

int main() {
  qv::bench::Watchdog watchdog;
  Panel main = mainPanel();
  main.call(qv::DisplayOption::kDisplayAndReturn);
  settle();
  const HWND owner = reinterpret_cast<HWND>(static_cast<std::uintptr_t>(main.p1().HWND));

  std::vector<double> first, repeated, plain;
  Layout layout;
  for (int run = 0; run < kCreations; ++run) {
    Panel edits = editsPanel();
    double start = now();
    edits.call(qv::DisplayOption::kDisplayAndReturn);
    settle();
    first.push_back(now() - start);
    const HWND popup = reinterpret_cast<HWND>(static_cast<std::uintptr_t>(edits.p1().HWND));
    if (run == 0) layout = layoutOf(popup);
    for (int i = 0; i < kUpdates / kCreations + 1; ++i) {
      start = now();
      edits.call(qv::DisplayOption::kDisplayAndReturn);
      settle();
      repeated.push_back(now() - start);
    }
    edits.call(qv::DisplayOption::kClose);
    settle();
    plain.push_back(plainCreation(owner, layout));
  }
  main.call(qv::DisplayOption::kClose);

  const double f = median(first), r = median(repeated), p = median(plain);
  std::printf("each timed until the window is painted and the queue idle (microseconds)\n");
  std::printf("CreateWindowEx of the popup and %d edits (baseline): %9.1f\n", kEdits, p);
  std::printf("panel call, first (creates the window):          %9.1f  ratio %.3f\n", f, f / p);
  std::printf("panel call, repeated (updates it, nothing new):  %9.1f  ratio %.3f\n", r, r / p);
  return watchdog.report();
}
