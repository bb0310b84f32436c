// The profile dialog's working copy of the eight status-bar layouts (the default layout, then
// panel types 1 to 7, each a width, a height and 20 cells), the usage codes of its menu and the
// texts its list shows for them.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "editor/base/application_profile.h"

namespace qv::dialogs {

inline constexpr int kLayouts = 8;  // row 0 the default, rows 1 to 7 the panel types

struct StatusBarLayout {
  std::int32_t width = 0;
  std::int32_t height = 0;
  std::array<ProfileStatusBarCell, kStatusBarCells> cells{};
};

class StatusBarCopy {
 public:
  explicit StatusBarCopy(const ApplicationProfile& profile);
  StatusBarLayout& row(int r) { return rows_[static_cast<std::size_t>(r)]; }
  // The cells of every row back into the record; the widths and heights stay the record's.
  void storeInto(ApplicationProfile& profile) const;

 private:
  std::array<StatusBarLayout, kLayouts> rows_;
};

// The usage code of a choice of the usage menu, events 15 to 28; -1 for another event.
std::int16_t usageOfEvent(std::int16_t event);
// The text the list shows for a cell's usage; a cell of the program's own text names the panel-1
// item the application fills ("panel-SB-CELL-" and the cell number).
std::string usageText(std::int16_t usage, int cell);

}  // namespace qv::dialogs
