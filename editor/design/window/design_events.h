// The design-event step of the editing controller: a control drawn with a tool placed with its
// type's defaults, a control's properties asked for through its type's property dialog and stored
// back, a control deleted, and the design window told what changed.
#pragma once

#include <cstdint>

#include "editor/base/application_profile.h"
#include "editor/design/design_record.h"
#include "editor/model/current_panel.h"

namespace qv::design {

struct ControlDialogPrograms;

struct DesignEventCall {
  std::int16_t event;               // the design panel's EVENT-ID (419 takes the path of 8239)
  model::PanelRecords model;
  DesignRecord* design;
  const ApplicationProfile* profile;
  std::int32_t designWindow;        // the design window the notices are posted to
  const ControlDialogPrograms* dialogs = nullptr;  // the control types' property dialogs
  bool* remakeWindow = nullptr;                    // set when the design window must be made anew
};

// Carries out the event's row; an event without one does nothing.
void designEventStep(const DesignEventCall& call);

}  // namespace qv::design
