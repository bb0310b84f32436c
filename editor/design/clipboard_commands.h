// The editing controller's clipboard commands on the selected controls of the current panel: Delete
// (after a copy), Copy Selection, Paste, Paste Controls at the context menu's point, Copy to File
// and Paste from File, with the clipboard buffer and the insertion of a block.
#pragma once

#include <cstdint>

#include "editor/base/application_profile.h"
#include "editor/base/editor_session_block.h"
#include "editor/design/design_record.h"
#include "editor/model/current_panel.h"
#include "runtime/records/panel_areas.h"

namespace qv::design {

struct ClipboardCall {
  model::PanelRecords model;
  DesignRecord* design;
  Panel1Fixed* designPanel;   // its MESSAGE-TEXT carries the notices
  std::int32_t designWindow;  // the clipboard's owner, told of new controls
  const EditorSessionBlock* session;
  const ApplicationProfile* profile;
};

// Carries out the event when it is one of these commands (31, 32, 33, 337, 338, 7004, and 8231 of
// a control's context menu); false for any other event.
bool clipboardCommand(const ClipboardCall& call, std::int16_t event);

}  // namespace qv::design
