// The menu editor's redisplay after one added item on an 800-item menu: the item attached through
// the menu table, the tree's rows rebuilt from the table and PQVEMNU1 shown again (display and
// return) until it is painted, against a plain tree view filled with the same 800 labels by
// TVM_INSERTITEM and painted, timed the same way in the same run. Prints the medians and the ratio
// (goal: at most 2).
#include <windows.h>
// After windows.h, which it needs.
#include <commctrl.h>

#include <cstdio>
#include <string>
#include <vector>

#include "bench/bench_timing.h"
#include "bench/bench_watchdog.h"
#include "editor/dialogs/menu_tree.h"
#include "editor/dialogs/panels/PQVEMNU1.h"
#include "editor/model/menu_table.h"
#include "editor/model/string_store.h"
#include "editor/shell/panels/QVEMAIN.h"
#include "floor/compiled_panel.h"
#include "runtime/records/panel_areas.h"

namespace {

using namespace qv;

constexpr int kItems = 800;
constexpr int kRounds = 15;

std::string labelOf(int k) { return "Menu item number " + std::to_string(k); }

// A menu bar of 800 items, a branch of 20 items after every 20 top items' first.
void fillMenu(model::PanelModel& m) {
  model::initialiseEmptyPanel(m);
  for (int k = 1; k <= kItems; ++k) {
    model::MenuElement e{};
    e.P2_ME_TYPE = model::kMenuBar;
    e.P2_ME_LEVEL = k % 20 == 1 ? '1' : '2';
    e.P2_ME_ID = static_cast<std::int16_t>(k % 20 == 1 ? 0 : k);
    std::int16_t n = 0;
    model::QVE_MENU_ADD(m.header, m.strings, m.pool, m.controls, m.menus, n, e, labelOf(k), "");
    model::element(m.menus, n).P2_ME_LEVEL = e.P2_ME_LEVEL;
  }
}

// One item added and taken away again behind the first, the rows rebuilt and the dialog shown.
void redisplay(model::PanelModel& m, const CompiledPanel& d) {
  model::MenuElement e{};
  e.P2_ME_TYPE = model::kMenuBar;
  e.P2_ME_LEVEL = '2';
  e.P2_ME_ID = 999;
  std::int16_t n = 0;
  model::QVE_MENU_ADD_ATTACH(m.header, m.strings, m.pool, m.controls, m.menus, n, e, "Added item", "", 2, '0');
  dialogs::fillMenuTree(d, m.header, m.strings, m.pool, m.menus, {model::kMenuBar}, n);
  d.show(DisplayOption::kDisplayAndReturn);
  UpdateWindow(reinterpret_cast<HWND>(static_cast<std::intptr_t>(d.number(PQVEMNU1::PQVEMNU1_HWND))));
  model::QVE_MENU_DEL(m.header, m.strings, m.pool, m.controls, m.definitions, m.menus, n);
}

// The same labels into a plain tree view, at the same levels, and painted.
void plainTree(HWND tree) {
  SendMessageA(tree, WM_SETREDRAW, FALSE, 0);
  SendMessageA(tree, TVM_DELETEITEM, 0, reinterpret_cast<LPARAM>(TVI_ROOT));
  HTREEITEM parent = TVI_ROOT;
  for (int k = 1; k <= kItems + 1; ++k) {
    const std::string text = k == 3 ? std::string("Added item") : labelOf(k);
    TVINSERTSTRUCTA i{};
    const bool top = k % 20 == 1;
    i.hParent = top ? TVI_ROOT : parent;
    i.hInsertAfter = TVI_LAST;
    i.item.mask = TVIF_TEXT;
    i.item.pszText = const_cast<char*>(text.c_str());
    const auto item = reinterpret_cast<HTREEITEM>(SendMessageA(tree, TVM_INSERTITEMA, 0, reinterpret_cast<LPARAM>(&i)));
    if (top) parent = item;
    SendMessageA(tree, TVM_EXPAND, TVE_EXPAND, reinterpret_cast<LPARAM>(item));
  }
  SendMessageA(tree, WM_SETREDRAW, TRUE, 0);
  InvalidateRect(tree, nullptr, TRUE);
  UpdateWindow(tree);
}

}  // namespace

int main() {
  bench::Watchdog watchdog;
  INITCOMMONCONTROLSEX icc{sizeof icc, ICC_TREEVIEW_CLASSES};
  InitCommonControlsEx(&icc);
  QVEMAIN_P4[offsetof(MainPanelGlobals, MULTIPLE_INSTANCE)] = QVEMAIN::QVEMAIN_MULTIPLE_INSTANCE_YES[0];
  CompiledPanel editor(QVEMAIN::kAreas);
  editor.show(DisplayOption::kDisplayAndReturn);
  auto owner = model::newPanelModel();
  fillMenu(*owner);
  const CompiledPanel dialog(PQVEMNU1::kAreas);
  redisplay(*owner, dialog);
  const HWND frame = CreateWindowExA(0, "STATIC", "Plain tree", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 40, 40, 400, 440,
                                     nullptr, nullptr, nullptr, nullptr);
  const HWND tree = CreateWindowExA(WS_EX_CLIENTEDGE, WC_TREEVIEWA, "", WS_CHILD | WS_VISIBLE | TVS_HASLINES | TVS_HASBUTTONS,
                                    0, 0, 380, 400, frame, nullptr, nullptr, nullptr);
  plainTree(tree);
  const auto t = bench::interleavedMedians(kRounds, {[&] { plainTree(tree); }, [&] { redisplay(*owner, dialog); }});
  std::printf("Plain tree view, 801 labels inserted and painted: %.1f ms\n", t[0].seconds * 1000);
  std::printf("Menu editor, item added, tree rebuilt and shown:  %.1f ms (%.2f times; goal at most 2)\n",
              t[1].seconds * 1000, t[1].ratio);
  DestroyWindow(frame);
  dialog.show(DisplayOption::kClose);
  editor.show(DisplayOption::kClose);
  return watchdog.report();
}
