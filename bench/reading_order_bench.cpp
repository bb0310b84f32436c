// The reading order at the model's limits: 2000 controls in two languages (4402 of the 5000 string
// cells) and 450 controls in ten languages (4960), each in reverse reading order with groups,
// decorations and menu links. The median time of QVE-SORT is set against one pass of neighbour
// exchanges through QVE-CONTROL-SWAP over the same table, timed in the same run; an exchange sort
// of a reversed table needs as many passes as there are controls.
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "editor/model/control_table.h"
#include "editor/model/panel_model.h"
#include "editor/model/reading_order.h"
#include "editor/model/store_results.h"
#include "editor/model/string_store.h"

namespace {

using namespace qv::model;

constexpr int kRuns = 21;

double ticksPerMillisecond() {
  LARGE_INTEGER f;
  QueryPerformanceFrequency(&f);
  return static_cast<double>(f.QuadPart) / 1e3;
}

// Median milliseconds of `work`, each run on a fresh copy of the unsorted panel (not timed).
template <class Work>
double medianMs(const PanelModel& unsorted, PanelModel& m, Work work) {
  std::vector<double> times;
  const double perMs = ticksPerMillisecond();
  for (int run = 0; run < kRuns; ++run) {
    std::memcpy(&m, &unsorted, sizeof m);
    LARGE_INTEGER a, b;
    QueryPerformanceCounter(&a);
    work();
    QueryPerformanceCounter(&b);
    times.push_back(static_cast<double>(b.QuadPart - a.QuadPart) / perMs);
  }
  std::sort(times.begin(), times.end());
  return times[kRuns / 2];
}

void put(PanelModel& m, char cls, int number, const std::string& text, int language) {
  StringKey key = stringKey(cls, number, language);
  if (QVE_STRING_PUT(m.header, m.strings, m.pool, key, text) == kDone) return;
  std::printf("string put failed at %c %d language %d\n", cls, number, language);
  std::exit(1);
}

// Controls in reverse reading order: keys fall from n to 1, every seventh is an unlabelled group
// box or a line, radio buttons come in groups of four, every tenth owns a menu element.
void buildPanel(PanelModel& m, int controls, int languages) {
  initialiseEmptyPanel(m);
  const int types[] = {1, 4, 4, 4, 4, 7, 8, 10, 18, 2};
  for (int k = 1; k <= controls; ++k) {
    ControlRecord& c = control(m.controls, k);
    std::memset(&c, 0, sizeof c);
    c.P2_C_CONTROL_TYPE = static_cast<std::uint16_t>(types[k % 10]);
    c.P2_C_PSPAGEID = static_cast<std::uint16_t>((controls - k) * 3 / controls);
    c.CTL_ORDER_KEY = static_cast<std::int16_t>(controls - k + 1);
    c.CTL_GROUP_NUMBER = static_cast<std::int16_t>(c.P2_C_CONTROL_TYPE == 4 ? 1 + k / 10 : 0);
    c.P2_C_X = static_cast<std::uint32_t>((controls - k) % 40 * 8);
    c.P2_C_Y = static_cast<std::uint32_t>((controls - k) / 40 * 12);
    for (int l = 1; l <= languages; ++l) put(m, kClassLabel, k, (k % 3 ? "&" : "") + std::to_string(k), l);
    if (k % 10 == 0) {
      const int e = m.header.P2_MENU_ITEM_COUNT + 1;
      put(m, kClassMenuText, e, "m", 1);
      c.P2_C_MENU_ELEMENT = static_cast<std::uint16_t>(e);
      element(m.menus, e).OWNER_CONTROL = static_cast<std::int16_t>(k);
    }
  }
}

void measure(int controls, int languages) {
  auto unsorted = newPanelModel();
  auto work = newPanelModel();
  buildPanel(*unsorted, controls, languages);
  PanelModel& m = *work;
  const double pass = medianMs(*unsorted, m, [&] {
    for (int k = 1; k < controls; ++k)
      QVE_CONTROL_SWAP(m.header, m.strings, m.pool, m.controls, m.definitions, m.menus,
                       static_cast<std::int16_t>(k), static_cast<std::int16_t>(k + 1));
  });
  const double sort = medianMs(*unsorted, m, [&] {
    QVE_SORT(m.file, m.header, m.strings, m.pool, m.controls, m.definitions, m.heap, m.pages, m.menus);
  });
  std::printf(
      "  %4d controls, %2d languages (%d cells): sort %.3f ms (goal under 20 ms); one exchange pass "
      "%.3f ms; ratio %.2f\n",
      controls, languages, unsorted->header.P2_STRING_COUNT, sort, pass, sort / pass);
}

}  // namespace

int main() {
  std::printf("Reading order of the controls (median of %d runs)\n", kRuns);
  measure(2000, 2);
  measure(450, 10);
  measure(1000, 4);
  return 0;
}
