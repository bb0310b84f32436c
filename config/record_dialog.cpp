// The display loop of the application, user and address dialogs.
#include "config/record_dialog.h"

#include "runtime/records/panel_areas.h"

namespace qv::config {
namespace {

// True when the event ends the dialog, after its step.
bool step(const RecordDialogSteps& s, std::int16_t event) {
  if (event == s.okEvent) {
    if (s.complete()) {
      s.store();
      return true;
    }
    s.panel.message(s.missing, kMessageBarBeep);
    s.panel.fixed().EVENT_ID = 0;
    return false;
  }
  if (event == s.deleteEvent) {
    s.panel.messageBox("Are you sure?", '2', '2');
    return false;
  }
  if (event == EventId::kMessageBoxOk || event == EventId::kMessageBoxYes) {
    s.remove();
    return true;
  }
  if (event == s.cancelEvent) {
    s.cancel();
    return true;
  }
  if (event == EventId::kCloseWindow || event == EventId::kCloseAndStop) {
    s.closed();
    return true;
  }
  if (s.otherEvent) s.otherEvent(event);
  return false;
}

}  // namespace

void runRecordDialog(const RecordDialogSteps& s) {
  for (;;) {
    if (s.beforeShow) s.beforeShow();
    if (step(s, s.panel.show(DisplayOption::kDisplay))) break;
  }
  s.panel.show(DisplayOption::kClose);
}

}  // namespace qv::config
