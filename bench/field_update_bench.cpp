// The update of an open popup of 200 edits when the application shows it again, with no field, one
// field and every field changed, against reading the 200 controls' texts back with WM_GETTEXT (the
// least an update that compares the fields could do) in the same run: medians and their ratios.
#include <windows.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <vector>

#include "bench/bench_watchdog.h"
#include "runtime/entries.h"
#include "runtime/records/panel_areas.h"
#include "runtime/records/private_messages.h"
#include "tools/panelforge/panel_builder.h"

namespace {

constexpr int kControls = 200;
constexpr int kFieldLength = 10;
constexpr int kRuns = 31;
constexpr UINT kPanelUpdate = qv::PrivateMessage::kPanelUpdate;

struct Areas {
  std::vector<char> panel1, panel3, panel4;
  std::vector<std::uint8_t> panel2;
  qv::Panel1Fixed& p1() { return *reinterpret_cast<qv::Panel1Fixed*>(panel1.data()); }
  void call(std::int16_t option) {
    p1().DISPLAY_OPTION = option;
    QV32(panel1.data(), panel2.data(), panel3.data(), panel4.data());
  }
};

Areas areasOf(const qv::builder::BuiltPanel& built) {
  Areas a{built.panel1, built.panel3(), built.panel4(), built.packed()};
  if (a.panel1.size() < 400) a.panel1.resize(400, '\0');
  return a;
}

void pump() {
  MSG m;
  while (PeekMessageA(&m, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&m);
}

double microseconds(LARGE_INTEGER from, LARGE_INTEGER to, LARGE_INTEGER frequency) {
  return 1e6 * static_cast<double>(to.QuadPart - from.QuadPart) / static_cast<double>(frequency.QuadPart);
}

// The median time of `work` over the runs; `prepare` runs before each, outside the time.
template <class Prepare, class Work>
double medianOf(Prepare prepare, Work work) {
  LARGE_INTEGER frequency;
  QueryPerformanceFrequency(&frequency);
  std::vector<double> times;
  for (int run = 0; run < kRuns; ++run) {
    prepare(run);
    LARGE_INTEGER a, b;
    QueryPerformanceCounter(&a);
    work();
    QueryPerformanceCounter(&b);
    pump();
    times.push_back(microseconds(a, b, frequency));
  }
  std::sort(times.begin(), times.end());
  return times[times.size() / 2];
}

// The median time of one update after `change` altered panel-4 (each run starts from the values
// the controls show, as the copy the update compares against holds them).
template <class Change>
double medianUpdate(HWND window, Change change) {
  return medianOf(change, [&] { SendMessageA(window, kPanelUpdate, 0, 0); });
}

}  // namespace

int main() {
  qv::bench::Watchdog watchdog;
  qv::builder::PanelBuilder mainBuilder(qv::PanelType::kMain, "PBMAIN");
  mainBuilder.title({"Bench"}).size(400, 300).style(WS_OVERLAPPEDWINDOW);
  Areas main = areasOf(mainBuilder.build());
  reinterpret_cast<qv::MainPanelGlobals*>(main.panel4.data())->MULTIPLE_INSTANCE = 'Y';
  std::memcpy(main.panel3.data(), "-}R+09", 6);
  main.call(qv::DisplayOption::kDisplayAndReturn);

  qv::builder::PanelBuilder b(qv::PanelType::kPopup, "PBENCH");
  b.title({"Update bench"}).size(500, 400).style(WS_POPUP | WS_CAPTION | WS_VISIBLE);
  for (int i = 0; i < kControls; ++i) {
    b.control(qv::ControlType::kEdit)
        .at(static_cast<std::uint32_t>(5 + (i % 8) * 60), static_cast<std::uint32_t>(5 + (i / 8) * 14), 55,
            12)
        .style(WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_BORDER | ES_AUTOHSCROLL)
        .field(kFieldLength, 'A');
  }
  Areas popup = areasOf(b.build());
  popup.p1().WORKING_SET = 1;
  popup.call(qv::DisplayOption::kDisplayAndReturn);
  pump();
  const HWND window = reinterpret_cast<HWND>(static_cast<std::uintptr_t>(popup.p1().HWND));
  if (!IsWindow(window)) {
    std::printf("the popup did not open\n");
    return 1;
  }

  auto value = [&](int field, int run) {
    char text[kFieldLength + 1];
    std::snprintf(text, sizeof text, "V%03d-%05d", field % 1000, run % 100000);
    std::memcpy(popup.panel4.data() + field * kFieldLength, text, kFieldLength);
  };
  std::vector<HWND> edits;
  for (int i = 0; i < kControls; ++i) edits.push_back(GetDlgItem(window, 101 + i));
  const double readBack =
      medianOf([](int) {},
               [&] {
                 char text[kFieldLength + 8];
                 for (const HWND edit : edits)
                   SendMessageA(edit, WM_GETTEXT, sizeof text, reinterpret_cast<LPARAM>(text));
               });
  // Each update refills what changed since the controls were filled; changing the same fields
  // back and forth keeps every run alike.
  const double none = medianUpdate(window, [](int) {});
  const double one = medianUpdate(window, [&](int run) { value(0, run); });
  const double all = medianUpdate(window, [&](int run) {
    for (int f = 0; f < kControls; ++f) value(f, run);
  });
  std::printf("field update of %d edits, median of %d runs (microseconds)\n", kControls, kRuns);
  std::printf("  WM_GETTEXT of every edit (baseline): %10.1f\n", readBack);
  std::printf("  update, no field changed:            %10.1f  ratio %.2f\n", none, none / readBack);
  std::printf("  update, one field changed:           %10.1f  ratio %.2f\n", one, one / readBack);
  std::printf("  update, all fields changed:          %10.1f  ratio %.2f\n", all, all / readBack);
  popup.call(qv::DisplayOption::kClose);
  main.call(qv::DisplayOption::kClose);
  return watchdog.report();
}
