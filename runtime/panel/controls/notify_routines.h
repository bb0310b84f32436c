// What the notification routines of the controls share: the answers, the private codes of the
// control subclass, the same-process test, and the command routines of each control family.
#pragma once

#include <windows.h>

#include <cstdint>

#include "runtime/panel/controls/control_lookup.h"
#include "runtime/panel/panel_hooks.h"

namespace qv::controls {

constexpr int kUserGetText = 0x201;  // EN_USER-GETTEXT: read the control's text now
constexpr int kUserFull = 0x202;     // EN_USER-FULL: the field is full
constexpr int kUserHot = 0x203;      // EN_USER-HOT: a hot keystroke

inline const MessageAnswer kDefault{0, true};
inline const MessageAnswer kHandled{0, false};

// The focus moved inside this process (not to another application).
bool sameProcess(ProgramTrace& trace, const WindowContext& context);
// Marks the field hot and posts field number + base.
void postFieldEvent(ProgramTrace& trace, WindowContext& context, const Control& c, int base);
// Flag 1, flag 12 (when it counts) or flag 2 with the modified mark.
bool hotFlags(const Control& c, bool withTwelve);
// EN_USER-FULL and EN_USER-HOT: the field is read back; a full field reports, and a hot keystroke
// when the field's flags ask for it (flag 12 when `withTwelve`).
MessageAnswer fullOrHot(ProgramTrace& trace, WindowContext& context, const PanelParts& parts,
                        const Control& c, int code, bool withTwelve);
// A number into a field: right-aligned digits, blank-padded or cut to the field length.
void storeNumber(const Control& c, int value, int digits);
void clearSelections(const Control& c);

MessageAnswer listBoxCommand(ProgramTrace& trace, WindowContext& context, const PanelParts& parts,
                             const Control& c, int code);
MessageAnswer comboBoxCommand(ProgramTrace& trace, WindowContext& context, const PanelParts& parts,
                              const Control& c, int code);
MessageAnswer treeNotify(ProgramTrace& trace, WindowContext& context, const PanelParts& parts,
                         const Control& c, NMHDR& header);

}  // namespace qv::controls
