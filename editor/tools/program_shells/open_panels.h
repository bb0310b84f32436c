// The open panels as the program generator walks them through the editor's OPEN-PANEL-TABLE:
// their number, the one made current, and the model records of that one.
#pragma once

#include "editor/design/open_panel_table.h"
#include "editor/model/current_panel.h"

namespace qv::shells {

class OpenPanels {
 public:
  explicit OpenPanels(design::OpenPanelTable& table) : t_(table) {}

  // The entries in use, at most 50.
  int count() const;
  // The panel selected last, 0 before the first selection.
  int current() const { return current_; }
  // Makes open panel k current and records it in the table; nothing happens for a k that names
  // no open panel or an entry without its nine model blocks.
  void select(int k);
  // The current panel's records; none before a selection.
  const model::PanelRecords* records() const { return current_ > 0 ? &records_ : nullptr; }
  // Open panel k's records without selecting it (k names an open panel).
  model::PanelRecords recordsOf(int k) const;

 private:
  design::OpenPanelTable& t_;
  int current_ = 0;
  model::PanelRecords records_;
};

}  // namespace qv::shells
