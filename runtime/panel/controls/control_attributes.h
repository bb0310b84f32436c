// The field attributes applied to a control (protected, invisible, read-only, normal) and the
// hot-return tests that turn leaving or changing a field into an event for the application.
#pragma once

#include "runtime/panel/controls/control_lookup.h"

namespace qv::controls {

// Applies attribute byte 4; true when the control ends up enabled.
bool applyAttributes(ProgramTrace& trace, WindowContext& context, const Control& c);

// After a field's contents were taken: may post the field's hot event.
void hotTest(ProgramTrace& trace, WindowContext& context, const PanelParts& parts, const Control& c,
             bool flagOneAsTwo = false);
// A selection change of a list whose flag 7 is set.
void hotSelectionChangeTest(ProgramTrace& trace, WindowContext& context, const Control& c);

// Notes that a selector's value is all blanks (its fill), for the attribute routine.
void noteBlankSelector(bool blank);

}  // namespace qv::controls
