// The regular wrappers of windows, messages, input, dialogs, menus, window classes and common controls: each body is its row in
// runtime/entries/ui.inc.
#include <windows.h>
// The headers below need the types of windows.h.
#include <commctrl.h>
#include <mmsystem.h>

#include "runtime/winapi/wrapper_rows.h"

#define QV_ENTRY(...)
#define QV_CALL QV_REGULAR_WRAPPER
#include "runtime/entries/ui.inc"
#undef QV_CALL
#undef QV_ENTRY
