// The usages of a status-bar cell, one table for the dialogs that edit cells (the profile's and the
// panel's): each code in the order of the usage menus, the text the cell lists show for it, and
// the code a listed text gives back.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace qv::dialogs {

// The cell shows a field of the application's panel-1, named after the panel and the cell.
constexpr std::int16_t kSpecialFieldUsage = 15;

struct CellUsage {
  std::int16_t code;
  const char* listed;         // in the panel properties' lists
  const char* profileListed;  // in the profile dialog's list
};

// In the order of the usage menus and of the radios of the cell dialog.
std::span<const CellUsage> cellUsages();

// What the panel properties list for a cell's usage: the table's text, for a special field
// "<panel name>-SB-CELL-nn", "undefined" for a code the table lacks.
std::string listedUsage(std::int16_t usage, std::string_view panelName, int cell);
// The code of a listed text (a special field by its "-SB-CELL-"); -1 for "undefined" or any other.
std::int16_t usageOfListed(std::string_view text);

}  // namespace qv::dialogs
