// What the template vocabulary asks of one panel's controls and menu elements: which are data
// fields, named, hot, clickable, of a list type, and the events and switches elements report.
#pragma once

#include <string_view>

#include "editor/model/current_panel.h"

namespace qv::shells {

// Control types the vocabulary names.
constexpr int kListBox = 5, kComboBox = 6, kStaticImage = 9, kListView = 16, kTreeView = 17, kSelector = 22;

// A panel's controls and menu elements, numbered from 1, within the model's limits.
class PanelItems {
 public:
  explicit PanelItems(const model::PanelRecords& r) : r_(r) {}

  int controlCount() const;
  int elementCount() const;
  const model::ControlRecord& control(int n) const;
  const model::MenuElement& element(int e) const;
  const model::PanelRecords& records() const { return r_; }

 private:
  const model::PanelRecords& r_;
};

// A control with panel-4 data.
bool dataField(const model::ControlRecord& c);
bool named(const model::ControlRecord& c);
// Named, and the copybook declares it under its own name (not FILLER).
bool ownName(const model::ControlRecord& c);
// A list box, combo box, list view or tree view.
bool listType(const model::ControlRecord& c);
// It returns to the program when the user leaves it (after changing it, or at all).
bool hotField(const model::ControlRecord& c);
// It returns to the program each time its selection changes.
bool reportsSelection(const model::ControlRecord& c);
// A static control that reports clicks.
bool reportsClicks(const model::ControlRecord& c);
// Its field name is the operand (its first 30 characters, the rest blank); any with a blank operand.
bool namedAs(const model::ControlRecord& c, std::string_view operand);

// An element with an 88-name and an event id above 0.
bool eventElement(const model::MenuElement& m);
bool switched(const model::MenuElement& m);
bool pushButtonElement(const model::MenuElement& m);

// The control types a SUPPORT-CODE parameter or CONTROLTYPE operand names: LISTVIEW, TREEVIEW,
// COMBOBOX, LISTBOX; a blank word names all four. False for a word that names none.
bool supportType(std::string_view word, int type, bool otherWordsAll);

}  // namespace qv::shells
