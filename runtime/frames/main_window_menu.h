// The menu bar of a main window built from its panel's menu table: the item build of the menu
// code, and the "&Window" popup that a main window with an MDI client adds.
#pragma once

#include "runtime/panel/window_context.h"
#include "runtime/records/trace_line.h"

namespace qv {

// Builds WC-MENU (and WC-POPUP-MENU for the "&Window" popup) from the main panel's menu elements;
// the window attaches it.
void buildMainMenuBar(ProgramTrace& trace, WindowContext& context);

}  // namespace qv
