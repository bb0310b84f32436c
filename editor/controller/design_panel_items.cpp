// The controller's trace and the design panel's items.
#include "editor/controller/design_panel_items.h"

#include "editor/base/application_profile.h"
#include "editor/design/panels/PQVEEDIT.h"
#include "floor/program_trace.h"

namespace qv::design {

// Gives the controller its shared trace and its access to the design panel's items. The lookups
// turn a position into a panel item, and the two setters write a menu item's state into the
// panel's storage and report whether the byte differed. The trace is made on first use and goes
// through registered() on every call.
ProgramTrace& trace() {
  static ProgramTrace t = editorTrace("QVE-EDIT");
  return registered(t);
}

// k is not checked: it must lie between 0 and kRecentFiles - 1.
const copybook::Item& recentCaption(int k) {
  static const copybook::Item* const kItems[kRecentFiles] = {
      &PQVEEDIT::M__RECENT_01, &PQVEEDIT::M__RECENT_02, &PQVEEDIT::M__RECENT_03, &PQVEEDIT::M__RECENT_04,
      &PQVEEDIT::M__RECENT_05, &PQVEEDIT::M__RECENT_06, &PQVEEDIT::M__RECENT_07, &PQVEEDIT::M__RECENT_08,
      &PQVEEDIT::M__RECENT_09, &PQVEEDIT::M__RECENT_10, &PQVEEDIT::M__RECENT_11, &PQVEEDIT::M__RECENT_12};
  return *kItems[k];
}

const AddInItem& addInItem(int k) {
  static const AddInItem kItems[kAddIns] = {
      {&PQVEEDIT::M__ADD_IN_1, &PQVEEDIT::PQVEEDIT_DIS_ADD_IN_1}, {&PQVEEDIT::M__ADD_IN_2, &PQVEEDIT::PQVEEDIT_DIS_ADD_IN_2},
      {&PQVEEDIT::M__ADD_IN_3, &PQVEEDIT::PQVEEDIT_DIS_ADD_IN_3}, {&PQVEEDIT::M__ADD_IN_4, &PQVEEDIT::PQVEEDIT_DIS_ADD_IN_4},
      {&PQVEEDIT::M__ADD_IN_5, &PQVEEDIT::PQVEEDIT_DIS_ADD_IN_5}, {&PQVEEDIT::M__ADD_IN_6, &PQVEEDIT::PQVEEDIT_DIS_ADD_IN_6}};
  return kItems[k];
}

// changed is only ever raised, so one flag can gather several calls if the caller clears it first.
void setSwitch(const CompiledPanel& p, const copybook::Item& item, bool disabled, bool& changed) {
  const char c = disabled ? 'Y' : ' ';
  if (p.flag(item) != c) changed = true;
  p.setFlag(item, c);
}
void setCheck(const CompiledPanel& p, const copybook::Item& item, bool checked, bool& changed) {
  const char c = checked ? 'Y' : ' ';
  // The check byte directly follows the disabling byte, so both setters take the same item.
  unsigned char* at = p.at(item) + 1;
  if (static_cast<char>(*at) != c) changed = true;
  *at = static_cast<unsigned char>(c);
}

}  // namespace qv::design
