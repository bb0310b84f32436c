// The control context menu's rows that open another part's dialog on one control: its own context
// menu in the menu editor, its tooltip, and the definition of the array it belongs to.
#pragma once

#include <cstdint>

#include "editor/design/design_record.h"
#include "editor/design/editing_session.h"
#include "editor/model/current_panel.h"

namespace qv::design {

// "Context &menu...", "Edit &Tips..." and "&Array Properties..."/"&Array Definition...".
bool isContextDialogRow(std::int16_t event);

struct ContextDialogCall {
  std::int16_t event;
  model::PanelRecords model;
  DesignRecord* design;
  std::int32_t designWindow;  // the design window told of each control whose mark changes
  const SessionPrograms* programs;
};

// Carries out the row for control DS-CONTROL-INDEX; true when the Array Definition must follow,
// every member of the control's array now marked and nothing else.
bool contextDialogRow(const ContextDialogCall& call);

}  // namespace qv::design
