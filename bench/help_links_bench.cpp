// The help editor's link list over 1000 help texts of one panel: the rows read from the help file
// and handed to PQVEHELP's list view in 50 pages of 20 through the runtime (each full page shown,
// the list asking for the next at once), then the list painted; against a plain list view filled
// with the same 1001 rows by LVM_INSERTITEM and painted, timed the same way in the same run.
// Prints the medians and the ratio (goal: at most 5).
#include <windows.h>
// After windows.h, which it needs.
#include <commctrl.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "bench/bench_folder.h"
#include "bench/bench_timing.h"
#include "bench/bench_watchdog.h"
#include "common/display_number.h"
#include "common/fixed_text.h"
#include "editor/dialogs/help_links.h"
#include "editor/dialogs/panels/PQVEHELP.h"
#include "editor/model/help_text_file.h"
#include "editor/shell/panels/QVEMAIN.h"
#include "floor/compiled_panel.h"
#include "runtime/records/panel_areas.h"

namespace {

using namespace qv;
namespace op = model::help_operation;

constexpr int kTexts = 1000;
constexpr int kRounds = 9;

std::string nameOf(int k) { return "FIELD-NUMBER-" + zeroPadded(k, 4); }

void helpFile(std::string_view operation, model::HelpTextRecord& r, const std::string& folder = {}) {
  model::HelpIoBlock io;
  std::memset(&io, ' ', sizeof io);
  std::memset(io.FOLDER, 0, sizeof io.FOLDER);
  std::memcpy(io.FOLDER, folder.data(), std::min(folder.size(), sizeof io.FOLDER - 1));
  setText(io.OPERATION, operation);
  model::QVEHLPIO(io, r);
}

// A fresh help file of 1000 field texts of the panel BENCHP.
void seed(const std::string& folder) {
  static model::HelpTextRecord r;
  helpFile(op::kSetFolder, r, folder);
  helpFile(op::kDeleteFile, r);
  for (int k = 1; k <= kTexts; ++k) {
    std::memset(&r, ' ', sizeof r);
    setText(r.KEY.PANEL_NAME, "BENCHP");
    setText(r.KEY.LANGUAGE, "01");
    setText(r.KEY.KIND, "FT");
    setDigits(r.KEY.NUMBER, k);
    setText(r.SECOND_LABEL, nameOf(k));
    const std::string text = "Help of field " + std::to_string(k);
    std::memcpy(r.TEXT, text.data(), text.size());
    r.TEXT_LENGTH = static_cast<std::int16_t>(text.size());
    r.DELETED = '\0';
    helpFile(op::kWrite, r);
  }
}

void linkList(const CompiledPanel& d) {
  model::HelpTextKey from;
  std::memset(&from, 0, sizeof from);
  setText(from.PANEL_NAME, "BENCHP");
  setText(from.LANGUAGE, "01");
  setText(from.KIND, "FT");
  dialogs::fillHelpLinks(d, from, {});
  d.show(DisplayOption::kDisplayAndReturn);
  UpdateWindow(FindWindowExA(reinterpret_cast<HWND>(static_cast<std::intptr_t>(d.fixed().HWND)), nullptr,
                             WC_LISTVIEWA, nullptr));
}

void plainList(HWND list) {
  SendMessageA(list, WM_SETREDRAW, FALSE, 0);
  SendMessageA(list, LVM_DELETEALLITEMS, 0, 0);
  for (int k = 0; k <= kTexts; ++k) {
    const std::string text = k == 0 ? std::string("NONE") : nameOf(k);
    LVITEMA item{};
    item.mask = LVIF_TEXT;
    item.iItem = k;
    item.pszText = const_cast<char*>(text.c_str());
    SendMessageA(list, LVM_INSERTITEMA, 0, reinterpret_cast<LPARAM>(&item));
  }
  SendMessageA(list, WM_SETREDRAW, TRUE, 0);
  InvalidateRect(list, nullptr, TRUE);
  UpdateWindow(list);
}

}  // namespace

int main() {
  bench::Watchdog watchdog;
  INITCOMMONCONTROLSEX icc{sizeof icc, ICC_LISTVIEW_CLASSES};
  InitCommonControlsEx(&icc);
  seed(bench::benchFolder("qv-help-links"));
  QVEMAIN_P4[offsetof(MainPanelGlobals, MULTIPLE_INSTANCE)] = QVEMAIN::QVEMAIN_MULTIPLE_INSTANCE_YES[0];
  CompiledPanel editor(QVEMAIN::kAreas);
  editor.show(DisplayOption::kDisplayAndReturn);
  const CompiledPanel dialog(PQVEHELP::kAreas);
  dialog.setFlag(PQVEHELP::HELP_TEXT_O, 'I');
  dialog.setFlag(PQVEHELP::HELP_LINKS_O, '\0');
  linkList(dialog);
  const HWND frame = CreateWindowExA(0, "STATIC", "Plain list", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 40, 40, 560, 400,
                                     nullptr, nullptr, nullptr, nullptr);
  const HWND list = CreateWindowExA(WS_EX_STATICEDGE, WC_LISTVIEWA, "", WS_CHILD | WS_VISIBLE | LVS_REPORT | LVS_SINGLESEL,
                                    0, 0, 540, 360, frame, nullptr, nullptr, nullptr);
  LVCOLUMNA column{};
  column.mask = LVCF_TEXT | LVCF_WIDTH;
  column.cx = 300;
  column.pszText = const_cast<char*>("Field Name");
  SendMessageA(list, LVM_INSERTCOLUMNA, 0, reinterpret_cast<LPARAM>(&column));
  plainList(list);
  const auto t = bench::interleavedMedians(kRounds, {[&] { plainList(list); }, [&] { linkList(dialog); }});
  std::printf("Plain list view, 1001 rows inserted and painted:       %.1f ms\n", t[0].seconds * 1000);
  std::printf("Help link list, 1000 texts read, 50 pages, painted:    %.1f ms (%.2f times; goal at most 5)\n",
              t[1].seconds * 1000, t[1].ratio);
  DestroyWindow(frame);
  dialog.show(DisplayOption::kClose);
  editor.show(DisplayOption::kClose);
  return watchdog.report();
}
