// What the dialogs of one application, user or address do alike around their own fields: OK
// stores the record when its fields are complete and otherwise says what is missing in the
// message bar; Delete asks first and the box's OK or Yes deletes; Cancel and a closed window end
// the dialog. Each step is the dialog's own; the dialog window closes after the last.
#pragma once

#include <cstdint>
#include <functional>

#include "floor/compiled_panel.h"

namespace qv::config {

struct RecordDialogSteps {
  CompiledPanel& panel;
  std::int16_t okEvent;
  std::int16_t deleteEvent;
  std::int16_t cancelEvent;
  const char* missing;                    // the bar's text when OK finds the fields incomplete
  std::function<bool()> complete;         // the fields OK may store
  std::function<void()> store;            // into the record
  std::function<void()> remove;           // the record deleted from its file, or a box saying why not
  std::function<void()> cancel;           // the record as Cancel leaves it
  std::function<void()> closed;           // the record as a closed window leaves it
  std::function<void()> beforeShow = {};  // before every display
  std::function<void(std::int16_t)> otherEvent = {};  // the dialog's own buttons and lists
};

// Shows the dialog until one of the steps ends it.
void runRecordDialog(const RecordDialogSteps& steps);

}  // namespace qv::config
