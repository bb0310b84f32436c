// The cell usages' one table and the texts the lists show for them.
#include "editor/dialogs/cell_usages.h"

#include "common/display_number.h"

namespace qv::dialogs {
namespace {

// Translates between usage codes and list texts, in both directions over one table. The codes have
// gaps: 9 and 12 are absent and list as "undefined". The row of the special field has no texts,
// because its text is composed from panel name and cell number, and both searches skip it.
constexpr CellUsage kUsages[] = {
    {0, "Cell Not used", "Cell Not used"},
    {1, "Empty Spacer", "Empty Spacer"},
    {2, "Prior content un-changed", "Prior content un-changed"},
    {3, "Error Messages", "Error Messages"},
    {4, "Field Help", "Field Help"},
    {5, "Errors or Field Help", "Errors or Field Help"},
    {6, "Data field Definitions", "Data field Defintions"},
    {7, "Messages from Program", "Messages from Program"},
    {8, "Errors or Program Messages", "Errors or Program Messages"},
    {10, "Current Language Name", "Current Language Name"},
    {11, "Keyboard Shift States", "Keyboard Shift States"},
    {13, "Time from System Clock", "Time from System Clock"},
    {14, "Date from Systm Clock", "Date from Systm Clock"},
    {kSpecialFieldUsage, nullptr, nullptr},
};

constexpr std::string_view kSpecialMark = "-SB-CELL-";

}  // namespace

std::span<const CellUsage> cellUsages() { return kUsages; }

std::string listedUsage(std::int16_t usage, std::string_view panelName, int cell) {
  if (usage == kSpecialFieldUsage) {
    // At most 30 characters of the name count, without trailing blanks or X'00': panel "MAIN" with
    // cell 3 gives "MAIN-SB-CELL-03".
    std::string name(panelName.substr(0, 30));
    while (!name.empty() && (name.back() == ' ' || name.back() == '\0')) name.pop_back();
    return name + std::string(kSpecialMark) + zeroPadded(cell, 2);
  }
  for (const CellUsage& u : kUsages)
    if (u.code == usage && u.listed != nullptr) return u.listed;
  return "undefined";
}

std::int16_t usageOfListed(std::string_view text) {
  while (!text.empty() && (text.back() == ' ' || text.back() == '\0')) text.remove_suffix(1);
  // The mark may stand anywhere, since the panel name before it varies.
  if (text.find(kSpecialMark) != std::string_view::npos) return kSpecialFieldUsage;
  // The match is exact, so a changed listed text no longer finds its code.
  for (const CellUsage& u : kUsages)
    if (u.listed != nullptr && text == u.listed) return u.code;
  return -1;
}

}  // namespace qv::dialogs
