// What the MDI frame takes from the menu and status-bar code: its menu bar built from the panel's
// menu-bar elements, and a status bar that shows the panel's message. Kept apart so that the
// frame stays one procedure and these parts can follow the bars of the single-document window.
#pragma once

#include <cstdint>

#include "runtime/panel/window_context.h"
#include "runtime/records/trace_line.h"

namespace qv {

// Builds WC-MENU (and MAIN-MENU) afresh from the menu-bar elements: command id = event id + the
// menu-command base, the two menu switches of an element adding MF_GRAYED and MF_CHECKED, a
// flagged MF_SEPARATOR giving a separator after the item. A panel without menu-bar elements gets an empty bar.
void buildFrameMenuBar(ProgramTrace& trace, WindowContext& c);

// The frame's status bar: created at WM_CREATE, laid along the bottom at WM_SIZE, and showing
// panel-1's message at creation and at every panel update.
void createFrameStatusBar(ProgramTrace& trace, WindowContext& c);
void layOutFrameStatusBar(ProgramTrace& trace, WindowContext& c, WPARAM wparam, LPARAM lparam);
void showFrameMessage(ProgramTrace& trace, WindowContext& c);

}  // namespace qv
