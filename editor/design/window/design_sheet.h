// QV_11M and QV_11MC: a property-sheet panel designed as a sheet inside the editor's MDI client.
// The callback makes the sheet an MDI child before it is created; the frame procedure makes it
// behave as one of the editor's design windows (activation, the system Close, the design keys of
// its current page, its place, its end).
#pragma once

#include <windows.h>

namespace qv::design {

LRESULT CALLBACK QV_11M(HWND sheet, UINT message, WPARAM wparam, LPARAM lparam);
int CALLBACK QV_11MC(HWND sheet, UINT message, LPARAM lparam);

// The style words a sheet's dialog template gets before the sheet is created: a visible popup
// becomes a hidden MDI child that clips its siblings.
struct SheetStyles {
  DWORD style, exStyle;
};
SheetStyles mdiChildStyles(SheetStyles s);

}  // namespace qv::design
