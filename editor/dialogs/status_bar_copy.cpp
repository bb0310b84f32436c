// The status-bar layouts of the profile dialog and the one table of the cells' usages: the menu's
// order, the code each stores and the text the list shows.
#include "editor/dialogs/status_bar_copy.h"

#include <algorithm>
#include <iterator>

#include "common/display_number.h"

namespace qv::dialogs {
namespace {

constexpr std::int16_t kFirstUsageEvent = 15;
constexpr std::int16_t kSpecialField = 15;

struct Usage {
  std::int16_t code;
  const char* shown;  // in the list
};
// In the order of the usage menu, whose choices are events 15 to 28.
constexpr Usage kUsages[] = {
    {0, "Cell Not used"},
    {1, "Empty Spacer"},
    {2, "Prior content un-changed"},
    {3, "Error Messages"},
    {4, "Field Help"},
    {5, "Errors or Field Help"},
    {6, "Data field Defintions"},
    {7, "Messages from Program"},
    {8, "Errors or Program Messages"},
    {10, "Current Language Name"},
    {11, "Keyboard Shift States"},
    {13, "Time from System Clock"},
    {14, "Date from Systm Clock"},
    {kSpecialField, nullptr},
};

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
  if (k < 0 || k >= static_cast<int>(std::size(kUsages))) return -1;
  return kUsages[k].code;
}

std::string usageText(std::int16_t usage, int cell) {
  if (usage == kSpecialField) return "panel-SB-CELL-" + zeroPadded(cell, 2);
  for (const Usage& u : kUsages)
    if (u.code == usage && u.shown != nullptr) return u.shown;
  return "undefined";
}

}  // namespace qv::dialogs
