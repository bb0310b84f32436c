// The first display of the edit field dialog: QVECTL01 showing PQVECTL1 over an edit field's record,
// until the sheet is shown, painted and waits for the user, against a property sheet of the same
// eight pages with the same controls made by PropertySheet from dialog templates built in memory,
// every page made at once as the runtime makes them, timed the same way in the same run. Prints the
// medians and the ratio (goal: at most 1.5).
#include <windows.h>

#include <cstdio>
#include <thread>
#include <vector>

#include "bench/bench_timing.h"
#include "bench/bench_watchdog.h"
#include "bench/sheet_baseline.h"
#include "common/fixed_text.h"
#include "editor/dialogs/edit_field_dialog.h"
#include "editor/shell/panels/QVEMAIN.h"
#include "floor/compiled_panel.h"

namespace qv::forge {
PanelForge describePQVECTL1();
}

namespace {

using namespace qv;

constexpr int kRounds = 15;
const char* const kBaselineTitle = "Edit Control Properties (templates)";

// QVECTL01 over a text field of 20 bytes, as the editing session calls it, ended the same way.
void showSheet() {
  model::ControlRecord r{};
  r.P2_C_CONTROL_TYPE = 1;
  r.P2_C_DATA_LENGTH = 20;
  r.P2_C_ATTRIB_NUMB = 1;
  r.P2_C_DATA_TYPE = 'A';
  r.P2_C_STYLE = 0x50810080;
  setText(r.CTL_DATA_NAME, "CUST-NAME");
  setText(r.CTL_PICTURE, "X(20)");
  setText(r.CTL_VALUE, "SPACE");
  static char text[2500];
  static unsigned char values[32767];
  char listState = 'N', state = 'I';
  std::int32_t size = sizeof values;
  std::thread ender(bench::endWhenShown, "Edit Control Properties");
  QVECTL01(&r, text, &listState, values, &size, &state);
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
  const std::vector<bench::PageTemplate> templates = bench::baselinePages(forge::describePQVECTL1);
  showSheet();  // the first of all, which loads the common controls and fonts, is not counted
  bench::showBaseline(templates, kBaselineTitle);
  bench::printPaints("PropertySheet from templates, one showing", [&] { bench::showBaseline(templates, kBaselineTitle); });
  bench::printPaints("QVECTL01, one showing", [] { showSheet(); });
  const auto t =
      bench::interleavedMedians(kRounds, {[&] { bench::showBaseline(templates, kBaselineTitle); }, [] { showSheet(); }});
  std::printf("PropertySheet from templates: %.1f ms\n", t[0].seconds * 1000);
  std::printf("QVECTL01 showing PQVECTL1:    %.1f ms (%.2f times; goal at most 1.5)\n", t[1].seconds * 1000,
              t[1].ratio);
  editor.show(DisplayOption::kClose);
  return watchdog.report();
}
