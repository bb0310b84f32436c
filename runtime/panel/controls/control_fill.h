// The fill routines of the controls: each shows its field of panel-4 (through the field's mask)
// and its list block of panel-3, at set-up and at every update of the open panel.
#pragma once

#include "runtime/panel/controls/control_lookup.h"

namespace qv::controls {

// What a fill tells the set-up or update that runs it.
struct FillNotes {
  HWND focusButton = nullptr;  // a push button whose switch asks for the focus
  bool enabledMet = false;     // a push button was left enabled
};

// The repaint test: the field differs from the panel-4 copy (or there is no copy, or every field
// is to be repainted).
bool fieldChanged(ProgramTrace& trace, const WindowContext& context, const Control& c);
// Every field counts as changed until cleared (the update after a list-view page request).
void repaintEveryField(bool on);
bool repaintingEveryField();

void fillControl(ProgramTrace& trace, WindowContext& context, const PanelParts& parts, const Control& c,
                 FillNotes& notes);
void fillTree(ProgramTrace& trace, WindowContext& context, const PanelParts& parts, const Control& c);

// Sets the control's label (string kind 3 of its entry) when its text differs.
void refreshLabel(ProgramTrace& trace, WindowContext& context, const Control& c);

}  // namespace qv::controls
