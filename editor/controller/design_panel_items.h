// The controller's trace, and the items of the design panel PQVEEDIT it fills in: the recent-file
// captions, the add-in items, and the two bytes of a menu item's switch.
#pragma once

#include "common/copybook_item.h"
#include "floor/compiled_panel.h"
#include "runtime/records/trace_line.h"

namespace qv::design {

ProgramTrace& trace();

// Recent file k (from 0) of the File menu.
const copybook::Item& recentCaption(int k);

// Add-in k (from 0) of the Tools menu: its text and its switch.
struct AddInItem {
  const copybook::Item* text;
  const copybook::Item* disabled;
};
const AddInItem& addInItem(int k);

// A switch's two bytes: 'Y' in the first greys the item, 'Y' in the second checks it; `changed`
// set when the byte was another.
void setSwitch(const CompiledPanel& p, const copybook::Item& item, bool disabled, bool& changed);
void setCheck(const CompiledPanel& p, const copybook::Item& item, bool checked, bool& changed);

}  // namespace qv::design
