// The regular wrappers of the locale: each body is its row in
// runtime/entries/locale.inc.
#include <windows.h>

#include "runtime/winapi/wrapper_rows.h"

#define QV_ENTRY(...)
#define QV_CALL QV_REGULAR_WRAPPER
#include "runtime/entries/locale.inc"
#undef QV_CALL
#undef QV_ENTRY
