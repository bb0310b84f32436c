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
  if (e.libraryClass == LibraryClass::Plain && ++plain_ == 1) {
    for (const int code : generic_) store(e, code);
    generic_.clear();
  }
  entries_.push_back(std::move(e));
}

PanelUsageEntry* PanelUsageTable::plainPanel() {
  const auto e = std::find_if(entries_.begin(), entries_.end(),
                              [](const PanelUsageEntry& p) { return p.libraryClass == LibraryClass::Plain; });
  return e == entries_.end() ? nullptr : &*e;
}

// A test of the generic exit key before the program's first legacy call (PERFORM ... UNTIL
// PANEL-EXIT-KEY = F3) names no panel yet: it belongs to the plain panel the program then shows.
void PanelUsageTable::recordKey(std::string_view panel, int code) {
  if (code <= 0) return;
  PanelUsageEntry* e = find(panel);
  if (e == nullptr && panel == kGenericPrefix) {
    if (plain_ == 0 && std::find(generic_.begin(), generic_.end(), code) == generic_.end()) generic_.push_back(code);
    if (plain_ == 1) e = plainPanel();
  }
  if (e != nullptr) store(*e, code);
}

void PanelUsageTable::store(PanelUsageEntry& e, int code) {
  for (int& slot : e.slots) {
    if (slot == code) return;
    if (slot == 0) {
      slot = code;
      return;
    }
  }
}

void PanelUsageTable::clear() {
  entries_.clear();
  generic_.clear();
  plain_ = 0;
  overflowed_ = false;
}

}  // namespace qv::prescan
