// The design-event step of the editing controller: a control drawn with a tool placed with its
// type's defaults, a control's properties asked for through its type's property dialog and stored
// back, a control deleted, and the design window told what changed.
#pragma once

#include <cstdint>

#include "editor/base/application_profile.h"
#include "editor/design/design_record.h"
#include "editor/model/current_panel.h"

namespace qv::design {

// A property dialog of a control type, called with the working copy, the definition buffer and
// the dialog result (items of its own beside them); it sets DR-DIALOG-RESULT.
using ControlDialog = void (*)(model::ControlRecord& copy, char (&definition)[2500], DesignRecord& design);

// The dialog of a control type (1 to 23); a stand-in that answers OK unchanged until a type's own
// dialog is there. Null for the types no tool places.
ControlDialog controlDialogOf(int type);

struct DesignEventCall {
  std::int16_t event;               // the design panel's EVENT-ID (419 takes the path of 8239)
  model::PanelRecords model;
  DesignRecord* design;
  const ApplicationProfile* profile;
  std::int32_t designWindow;        // the design window the notices are posted to
  bool autoBind = false;            // a group box stored binds what it frames ("Groupboxs Auto-bind")
};

// Carries out the event's row; an event without one does nothing.
void designEventStep(const DesignEventCall& call);

}  // namespace qv::design
