// The control context menu's rows that open another part's dialog: the menu editor on the
// control's own context menu, the help text and the tooltip dialog of its field, the array's
// members marked for the Array Definition.
#include "editor/controller/context_dialogs.h"

#include "editor/design/window/design_context.h"
#include "editor/design/window/selection_commands.h"
#include "editor/dialogs/help_editor.h"
#include "editor/dialogs/menu_editor.h"
#include "editor/dialogs/model_dialogs.h"
#include "editor/model/control_records.h"
#include "editor/model/control_table.h"
#include "editor/model/control_types.h"
#include "editor/model/help_request.h"

namespace qv::design {
namespace {

constexpr char kControlMenu = '2';

void controlMenu(const ContextDialogCall& call, int n) {
  const model::PanelRecords& r = call.model;
  if (model::capabilitiesOf(model::control(*r.controls, n).P2_C_CONTROL_TYPE).CONTEXT_MENU != 'Y')
    return;
  DesignRecord& d = *call.design;
  d.DR_MENU_KIND = kControlMenu;
  d.DR_MENU_ITEM = static_cast<std::int16_t>(n);
  d.DR_DIALOG_MODE = 1;
  d.DR_DIALOG_RESULT = 'P';
  const std::int16_t first = 1, owner = static_cast<std::int16_t>(n);
  designTrace().line("Control context menu    (Control)  ", TraceValue::number(n));
  model::withPointers(r, QVE_MNU1, &d.DR_DIALOG_RESULT, &d.DR_MENU_KIND, &first, &owner);
}

void tooltip(const ContextDialogCall& call, int n) {
  const model::PanelRecords& r = call.model;
  std::int16_t field = static_cast<std::int16_t>(model::control(*r.controls, n).P2_C_ATTRIB_NUMB);
  if (field <= 0) return;
  model::withPointers(r, QVE_TIPS_POINT);
  QVE_TIPS(&field);
}

// The help text of a data field or push button, as the Field menu's help item edits it; the help
// file holds it until the save, whose change hash then sees it.
void helpText(const ContextDialogCall& call, int n) {
  const model::PanelRecords& r = call.model;
  const model::ControlRecord& c = model::control(*r.controls, n);
  if (c.P2_C_ATTRIB_NUMB <= 0 && c.P2_C_CONTROL_TYPE != model::kTypePushButton) return;
  model::withPointers(r, QVE_HELP_POINT);
  model::HelpEditRequest request{static_cast<std::int16_t>(n), 0, model::kHelpUnchanged};
  QVE_HELP(&request);
}

// Every mark cleared, then every control of n's array marked.
void markArray(const ContextDialogCall& call, int n) {
  const Marked s{call.model, call.design, call.designWindow};
  const std::uint8_t array = model::arrayOf(s.control(n));
  clearMarks(s);
  for (int k = 1; k <= s.count(); ++k)
    if (model::arrayOf(s.control(k)) == array) setMark(s, k, 'Y');
}

// The control of the context menu, or 0.
int controlOf(const ContextDialogCall& call) {
  const int n = call.design->DR_DESIGN_STATE.DS_CONTROL_INDEX;
  return model::isControl(*call.model.header, n) ? n : 0;
}

}  // namespace

void contextMenuOf(const ContextDialogCall& call) {
  if (const int n = controlOf(call)) controlMenu(call, n);
}

void helpTextOf(const ContextDialogCall& call) {
  if (const int n = controlOf(call)) helpText(call, n);
}

void tooltipOf(const ContextDialogCall& call) {
  if (const int n = controlOf(call)) tooltip(call, n);
}

bool markArrayOf(const ContextDialogCall& call) {
  const int n = controlOf(call);
  if (n == 0) return false;
  markArray(call, n);
  return true;
}

}  // namespace qv::design
