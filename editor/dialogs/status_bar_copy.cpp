// The status-bar layouts of the profile dialog, and its menu and list over the table of the cells'
// usages.
#include "editor/dialogs/status_bar_copy.h"

#include <algorithm>
#include <iterator>

#include "common/display_number.h"
#include "editor/dialogs/cell_usages.h"

namespace qv::dialogs {
namespace {

// Moves the status-bar layouts between the profile record and an array of rows, and turns menu
// events and cells into usage codes and texts through the table cellUsages(). Row 0 is the default
// layout and row t comes from PANEL_TYPE_DEFAULTS[t - 1]; the constructor and storeInto() must
// keep the same shift. The order of cellUsages() fixes which event gives which code.
constexpr std::int16_t kFirstUsageEvent = 15;  // the usage menu's choices are events 15 to 28

StatusBarLayout layoutOf(std::int32_t width, std::int32_t height, const ProfileStatusBarCell (&cells)[kStatusBarCells]) {
  StatusBarLayout l;
  l.width = width;
  l.height = height;
  std::copy(std::begin(cells), std::end(cells), l.cells.begin());
  return l;
}

}  // namespace

StatusBarCopy::StatusBarCopy(const ApplicationProfile& p) {
  rows_[0] = layoutOf(p.DEFAULT_CLIENT_WIDTH, p.DEFAULT_CLIENT_HEIGHT, p.DEFAULT_STATUS_BAR);
  for (int t = 1; t <= kPanelTypeCount; ++t) {
    const PanelTypeDefaults& d = p.PANEL_TYPE_DEFAULTS[t - 1];
    rows_[static_cast<std::size_t>(t)] = layoutOf(d.WIDTH, d.HEIGHT, d.STATUS_BAR);
  }
}

void StatusBarCopy::storeInto(ApplicationProfile& p) const {
  std::copy(rows_[0].cells.begin(), rows_[0].cells.end(), std::begin(p.DEFAULT_STATUS_BAR));
  for (int t = 1; t <= kPanelTypeCount; ++t) {
    const auto& cells = rows_[static_cast<std::size_t>(t)].cells;
    std::copy(cells.begin(), cells.end(), std::begin(p.PANEL_TYPE_DEFAULTS[t - 1].STATUS_BAR));
  }
}

std::int16_t usageOfEvent(std::int16_t event) {
  const int k = event - kFirstUsageEvent;
  // Event 15 gives k = 0, the first entry; event 14 gives -1 and is turned away before the cast to
  // an unsigned index.
  if (k < 0 || k >= static_cast<int>(cellUsages().size())) return -1;
  return cellUsages()[static_cast<std::size_t>(k)].code;
}

std::string usageText(std::int16_t usage, int cell) {
  // Tested before the table, so that this usage gets a numbered name: cell 7 gives
  // "panel-SB-CELL-07".
  if (usage == kSpecialFieldUsage) return "panel-SB-CELL-" + zeroPadded(cell, 2);
  for (const CellUsage& u : cellUsages())
    if (u.code == usage && u.profileListed != nullptr) return u.profileListed;
  return "undefined";
}

}  // namespace qv::dialogs
