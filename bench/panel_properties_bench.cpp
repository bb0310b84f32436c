// The first display of the panel properties: QVE-PANL showing PQVEPAN1 over a panel's model, until
// the sheet is shown, painted and waits for the user, against a property sheet of the same seven
// pages with the same controls made by PropertySheet from dialog templates built in memory, timed
// the same way in the same run. Prints the medians and the ratio (goal: at most 1.5).
#include <windows.h>
// After windows.h, which they need.
#include <commctrl.h>
#include <prsht.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "bench/bench_timing.h"
#include "bench/bench_watchdog.h"
#include "bench/sheet_baseline.h"
#include "common/fixed_text.h"
#include "editor/dialogs/panel_properties.h"
#include "editor/model/control_types.h"
#include "editor/model/string_store.h"
#include "editor/shell/panels/QVEMAIN.h"
#include "floor/compiled_panel.h"
#include "runtime/records/control_entries.h"
#include "runtime/records/panel_definition.h"
#include "tools/panelforge/panel_forge.h"

namespace qv::forge {
PanelForge describePQVEPAN1();
}

namespace {

using namespace qv;

constexpr int kRounds = 15;
const char* const kBaselineTitle = "Panel Properties (templates)";
using bench::PageTemplate;

// QVE-PANL over a popup's model, ended the same way.
void showSheet() {
  forge::PanelForge panel(PanelType::kPopup, "BENCH", "A popup");
  panel.edit(1, {8, 8, 60, 12}, "BENCH-FIELD", 10);
  panel.statusCell(20, 3);
  model::PanelModel& m = panel.model();
  ApplicationProfile profile{};
  QVE_PROF_INIT(&profile);
  char title[dialogs::kPanelTitleLength] = "A popup";
  char mode = dialogs::kOpenExisting, result = ' ';
  std::thread ender(bench::endWhenShown, "Panel Properties");
  QVE_PANL(&profile, &m.file, &m.header, &mode, &m.controls, &m.definitions, &m.strings, &m.pool, &m.heap, &m.pages,
           &m.menus, &result, title);
  ender.join();
}

}  // namespace

int main() {
  bench::Watchdog watchdog;
  INITCOMMONCONTROLSEX icc{sizeof icc, ICC_LISTVIEW_CLASSES | ICC_TAB_CLASSES};
  InitCommonControlsEx(&icc);
  QVEMAIN_P4[offsetof(MainPanelGlobals, MULTIPLE_INSTANCE)] = QVEMAIN::QVEMAIN_MULTIPLE_INSTANCE_YES[0];
  CompiledPanel editor(QVEMAIN::kAreas);
  editor.show(DisplayOption::kDisplayAndReturn);
  const std::vector<PageTemplate> templates = bench::baselinePages(forge::describePQVEPAN1);
  showSheet();  // the first of all, which loads the common controls and fonts, is not counted
  bench::showBaseline(templates, kBaselineTitle);
  bench::printPaints("PropertySheet from templates, one showing", [&] { bench::showBaseline(templates, kBaselineTitle); });
  bench::printPaints("QVE-PANL, one showing", [] { showSheet(); });
  const auto t =
      bench::interleavedMedians(kRounds, {[&] { bench::showBaseline(templates, kBaselineTitle); }, [] { showSheet(); }});
  std::printf("PropertySheet from templates: %.1f ms\n", t[0].seconds * 1000);
  std::printf("QVE-PANL showing PQVEPAN1:    %.1f ms (%.2f times; goal at most 1.5)\n", t[1].seconds * 1000,
              t[1].ratio);
  editor.show(DisplayOption::kClose);
  return watchdog.report();
}
