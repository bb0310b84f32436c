// The sheet's notifications to one of its pages (WM_NOTIFY with a PSN_ code): the page flags of
// panel-1 follow the page shown, wizard buttons are set, and the sheet's buttons become events.
#pragma once

#include <windows.h>
#include <commctrl.h>

#include "runtime/panel/panel_hooks.h"
#include "runtime/panel/window_context.h"
#include "runtime/records/trace_line.h"

namespace qv {

// True for the PSN_ codes a page handles here (and those it leaves to the default).
bool isPageNotification(UINT code);

// Handles one notification of a property-sheet page (cell kind '8').
MessageAnswer pageNotification(ProgramTrace& trace, WindowContext& c, const NMHDR& header);

}  // namespace qv
