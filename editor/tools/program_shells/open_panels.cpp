// Selecting an open panel binds the generator's nine record references to its blocks, as the
// editing controller's switch does, and writes its number into the table.
#include "editor/tools/program_shells/open_panels.h"

#include <algorithm>

namespace qv::shells {
namespace {

bool complete(const model::PanelRecords& r) {
  return r.file != nullptr && r.header != nullptr && r.cells != nullptr && r.pool != nullptr &&
         r.controls != nullptr && r.definitions != nullptr && r.heap != nullptr && r.pages != nullptr &&
         r.menus != nullptr;
}

}  // namespace

int OpenPanels::count() const {
  return std::clamp<int>(t_.OPT_COUNT, 0, design::kOpenPanelLimit);
}

model::PanelRecords OpenPanels::recordsOf(int k) const {
  return design::entryRecords(t_.OPEN_PANEL_ENTRY[k - 1]);
}

void OpenPanels::select(int k) {
  if (k < 1 || k > count()) return;
  const model::PanelRecords r = recordsOf(k);
  if (!complete(r)) return;
  records_ = r;
  current_ = k;
  t_.OPT_CURRENT = static_cast<std::int16_t>(k);
}

}  // namespace qv::shells
