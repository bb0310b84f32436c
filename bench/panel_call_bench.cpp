// One display-and-return panel call for a popup of 50 edit control entries: the first call, which
// creates the window, and repeated calls, which update the open window; against creating a window
// with 50 edits through plain CreateWindowEx in the same run. Medians and their ratios.
#include <windows.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <vector>

#include "runtime/entries.h"
#include "runtime/records/panel_areas.h"
#include "tests/support/panel_builder.h"

namespace {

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

double median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

void pump() {
  MSG m;
  while (PeekMessageA(&m, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&m);
}

// The same work without the runtime: a popup and 50 edits at the panel's places.
double plainCreation(HWND owner) {
  const double start = now();
  const HWND w = CreateWindowExA(0, "#32770", "Fifty edits", WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_VISIBLE,
                                 10, 10, 400, 600, owner, nullptr, GetModuleHandleA(nullptr), nullptr);
  for (int i = 0; i < kEdits; ++i) {
    CreateWindowExA(WS_EX_CLIENTEDGE, "EDIT", "", WS_CHILD | WS_VISIBLE | WS_TABSTOP | ES_AUTOHSCROLL,
                    8 + (i % 2) * 180, 8 + (i / 2) * 22, 165, 20, w,
                    reinterpret_cast<HMENU>(static_cast<std::intptr_t>(101 + i)), GetModuleHandleA(nullptr),
                    nullptr);
  }
  pump();
  const double spent = now() - start;
  DestroyWindow(w);
  pump();
  return spent;
}

}  // namespace

int main() {
  Panel main = mainPanel();
  main.call(qv::DisplayOption::kDisplayAndReturn);
  const HWND owner = reinterpret_cast<HWND>(static_cast<std::uintptr_t>(main.p1().HWND));

  std::vector<double> first, repeated, plain;
  for (int run = 0; run < kCreations; ++run) {
    Panel edits = editsPanel();
    double start = now();
    edits.call(qv::DisplayOption::kDisplayAndReturn);
    first.push_back(now() - start);
    for (int i = 0; i < kUpdates / kCreations + 1; ++i) {
      start = now();
      edits.call(qv::DisplayOption::kDisplayAndReturn);
      repeated.push_back(now() - start);
    }
    edits.call(qv::DisplayOption::kClose);
    plain.push_back(plainCreation(owner));
  }
  main.call(qv::DisplayOption::kClose);

  const double f = median(first), r = median(repeated), p = median(plain);
  std::printf("panel call, first (creates the window):  %9.1f us\n", f);
  std::printf("panel call, repeated (updates it):        %9.1f us\n", r);
  std::printf("CreateWindowEx of a window and %d edits:  %9.1f us\n", kEdits, p);
  std::printf("ratio first / CreateWindowEx:    %8.4f\n", f / p);
  std::printf("ratio repeated / CreateWindowEx: %8.4f\n", r / p);
  return 0;
}
