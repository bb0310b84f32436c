// The opening of the list view properties: QVECTL16 over a list view of 15 columns until its sheet
// is shown, its column list painted and waiting, against a property sheet of the same three pages
// made at once by PropertySheet from templates, whose report list view gets its 16 rows by
// LVM_INSERTITEM, timed the same way in the same run. Prints the medians and the ratio (goal: at
// most 2).
#include <windows.h>
// After windows.h, which they need.
#include <commctrl.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "bench/bench_timing.h"
#include "bench/bench_watchdog.h"
#include "bench/sheet_baseline.h"
#include "editor/dialogs/list_view_dialog.h"
#include "editor/model/control_table.h"
#include "editor/model/event_ids.h"
#include "editor/model/extra_strings.h"
#include "editor/shell/panels/QVEMAIN.h"
#include "floor/compiled_panel.h"
#include "runtime/records/panel_definition.h"

namespace qv::forge {
PanelForge describePQVCTL16();
}

namespace {

using namespace qv;

constexpr int kRounds = 15;
constexpr int kRows = 16;
const char* const kBaselineTitle = "Listview Properties (templates)";

// The baseline's column list: the four columns and 16 rows of the dialog's, item by item.
INT_PTR CALLBACK pageProcedure(HWND page, UINT message, WPARAM, LPARAM) {
  if (message != WM_INITDIALOG) return FALSE;
  HWND list = FindWindowExA(page, nullptr, WC_LISTVIEWA, nullptr);
  if (list == nullptr) return TRUE;
  const char* titles[] = {"Key", "Column heading", "COBOL field name", "PICTURE clause"};
  for (int c = 0; c < 4; ++c) {
    LVCOLUMNA col{};
    col.mask = LVCF_TEXT | LVCF_WIDTH;
    col.cx = 80;
    col.pszText = const_cast<char*>(titles[c]);
    SendMessageA(list, LVM_INSERTCOLUMNA, c, reinterpret_cast<LPARAM>(&col));
  }
  for (int r = 0; r < kRows; ++r) {
    char key[8], heading[16];
    std::snprintf(key, sizeof key, "%02d", r);
    std::snprintf(heading, sizeof heading, "Col-%02d", r);
    LVITEMA item{};
    item.mask = LVIF_TEXT;
    item.iItem = r;
    item.pszText = key;
    const int at = static_cast<int>(SendMessageA(list, LVM_INSERTITEMA, 0, reinterpret_cast<LPARAM>(&item)));
    const char* texts[] = {heading, "COLUMN-NAME", "X(10)"};
    for (int c = 0; c < 3; ++c) {
      item.iItem = at;
      item.iSubItem = c + 1;
      item.pszText = const_cast<char*>(texts[c]);
      SendMessageA(list, LVM_SETITEMTEXTA, at, reinterpret_cast<LPARAM>(&item));
    }
  }
  return TRUE;
}

// A panel with a list view of 15 defined columns and its key, whose model the dialog's extra
// strings and event ids are pointed at.
struct ListViewPanel {
  ListViewPanel() : f(PanelType::kPopup, "BENCH", "A list") {
    std::vector<forge::Column> columns;
    static const char* titles[15] = {"A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M", "N", "O"};
    f.listView(1, {8, 8, 200, 80}, "BENCH-LIST", 20, 4,
               {{titles[0], 10}, {titles[1], 10}, {titles[2], 10}, {titles[3], 10}, {titles[4], 10},
                {titles[5], 10}, {titles[6], 10}, {titles[7], 10}, {titles[8], 10}, {titles[9], 10},
                {titles[10], 10}, {titles[11], 10}, {titles[12], 10}, {titles[13], 10}, {titles[14], 10}});
    model::PanelModel& m = f.model();
    model::QVE_ESTG_POINT(m.file, m.header, m.strings, m.pool, m.controls, m.definitions, m.heap, m.pages, m.menus);
    model::QVE_GVNT_POINT(m.file, m.header, m.strings, m.pool, m.controls, m.definitions, m.heap, m.pages, m.menus,
                          counters);
  }
  forge::PanelForge f;
  model::EventIdCounters counters{};
};

void showDialog(ListViewPanel& p) {
  model::PanelModel& m = p.f.model();
  model::ControlRecord r = model::control(m.controls, 1);
  std::vector<std::uint8_t> text(dialogs::kListViewTextAreaLength, 0);
  std::memcpy(text.data(), m.definitions.BYTES + r.P2_C_CTRL_OFFSET, sizeof(model::ListViewDefinition));
  char state = 'I';
  std::thread ender(bench::endWhenShown, "Listview Properties");
  QVECTL16(&r, text.data(), &state);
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
  const std::vector<bench::PageTemplate> templates = bench::baselinePages(forge::describePQVCTL16);
  ListViewPanel panel;
  showDialog(panel);  // the first of all, which loads the common controls and fonts, is not counted
  bench::showBaseline(templates, kBaselineTitle, pageProcedure);
  const auto t = bench::interleavedMedians(
      kRounds, {[&] { bench::showBaseline(templates, kBaselineTitle, pageProcedure); }, [&] { showDialog(panel); }});
  std::printf("PropertySheet from templates, 16 rows inserted: %.1f ms\n", t[0].seconds * 1000);
  std::printf("QVECTL16 on 15 columns:                         %.1f ms (%.2f times; goal at most 2)\n",
              t[1].seconds * 1000, t[1].ratio);
  editor.show(DisplayOption::kClose);
  return watchdog.report();
}
