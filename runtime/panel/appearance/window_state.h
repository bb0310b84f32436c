// The placement of a panel window kept under "Saved State": restored when the window is made,
// written at WM_DESTROY when the window moved since.
#pragma once

#include "runtime/panel/window_context.h"
#include "runtime/records/trace_line.h"

namespace qv {

// RESTORE-WINDOW-STATE, right after the fonts at window creation. `fixedFrame`: the window's
// style lacks WS_THICKFRAME.
void restoreWindowState(ProgramTrace& trace, WindowContext& c, bool fixedFrame);

// SAVE-WINDOW-STATE, at WM_DESTROY. Returns true when it wrote the placement.
bool saveWindowState(ProgramTrace& trace, WindowContext& c);

}  // namespace qv
