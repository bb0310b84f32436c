// The control context menu's rows that open another part's dialog on one control: its own context
// menu in the menu editor, its help text, its tooltip, and the marks of the array it belongs to.
#pragma once

#include <cstdint>

#include "editor/design/design_record.h"
#include "editor/model/current_panel.h"

namespace qv::design {

// Each works on control DS-CONTROL-INDEX, and does nothing when there is no such control.
struct ContextDialogCall {
  model::PanelRecords model;
  DesignRecord* design;
  std::int32_t designWindow;  // the design window told of each control whose mark changes
};

// "Context &menu...": the control's own context menu in the menu editor.
void contextMenuOf(const ContextDialogCall& call);
// "Edit &Help...": the help text of a data field or push button.
void helpTextOf(const ContextDialogCall& call);
// "Edit &Tips...": the tooltip of a data field.
void tooltipOf(const ContextDialogCall& call);
// "&Array Definition...": every member of the control's array marked and nothing else; true when
// the array definition must follow.
bool markArrayOf(const ContextDialogCall& call);

}  // namespace qv::design
