// The regular wrappers of device contexts, GDI objects, drawing, text, palettes, resources and image lists: each body is its row in
// runtime/entries/graphics.inc.
#include <windows.h>
// The headers below need the types of windows.h.
#include <commctrl.h>

#include "runtime/winapi/wrapper_rows.h"

#define QV_ENTRY(...)
#define QV_CALL QV_REGULAR_WRAPPER
#include "runtime/entries/graphics.inc"
#undef QV_CALL
#undef QV_ENTRY
