// Registration adds a panel once, only under a name that can name its reference file; a key is
// stored in the first free slot unless a slot holds it already.
#include "converter/prescan/panel_usage.h"

#include <algorithm>

#include "converter/legacy/file_names.h"

namespace qv::prescan {

PanelUsageEntry* PanelUsageTable::find(std::string_view name) {
  const auto e = std::find_if(entries_.begin(), entries_.end(), [&](const PanelUsageEntry& p) { return p.name == name; });
  return e == entries_.end() ? nullptr : &*e;
}

void PanelUsageTable::registerPanel(std::string_view name) {
  if (!legacy::isPanelFileName(name) || find(name) != nullptr) return;
  if (entries_.size() >= kPanelLimit) {
    overflowed_ = true;
    return;
  }
  PanelUsageEntry e;
  e.name = std::string(name);
  e.keyLines.fill(std::string(kKeyLineLength, ' '));
  if (describe_) describe_(e);
  if (e.libraryClass == LibraryClass::Plain) ++plain_;
  entries_.push_back(std::move(e));
}

void PanelUsageTable::recordKey(std::string_view panel, int code) {
  PanelUsageEntry* e = find(panel);
  if (e == nullptr || code <= 0) return;
  for (int& slot : e->slots) {
    if (slot == code) return;
    if (slot == 0) {
      slot = code;
      return;
    }
  }
}

void PanelUsageTable::clear() {
  entries_.clear();
  plain_ = 0;
  overflowed_ = false;
}

}  // namespace qv::prescan
