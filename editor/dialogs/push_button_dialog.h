// QVECTL08, the "Pushbutton Properties" dialog: a push button's caption, tooltip, event id (typed,
// assigned or "Equate to Help"), 88-name, keyboard shortcut and switch, which live in the button's
// menu element and reach the dialog as items of their own, and the button's styles.
#pragma once

#include <cstdint>

#include "editor/model/control_records.h"

namespace qv::dialogs {
constexpr int kButtonLabelLength = 2000;  // the caption item; 100 characters used
constexpr int kButtonTipLength = 500;     // the tooltip item; 499 characters used
constexpr int kButtonNameLength = 21;     // the 88-name
constexpr int kButtonIdDigits = 4;        // the event id, unsigned display digits
constexpr std::int16_t kContextHelpEvent = 9023;
}  // namespace qv::dialogs

extern "C" {
// The record, the control's text area (not used), DIALOG-STATE ("I" or "0" in, "O" or "C" out), the
// caption and the tooltip each ended by X'00', the 88-name, the event id, the switch ("Y" or
// X'00'), the key number (0 none), the control's number (0 for a new button).
void QVECTL08(qv::model::ControlRecord* record, char* textArea, char* state, char* label, char* tip, char* name88,
              char* eventId, char* switched, std::int16_t* key, const std::int16_t* control);
}
