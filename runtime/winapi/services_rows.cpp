// The regular wrappers of the registry, clipboard, COM, shell, CryptoAPI and the document and page
// calls of a device context: each body is its row in runtime/entries/services.inc.
#include <windows.h>
// The headers below need the types of windows.h.
#include <objbase.h>
#include <shlobj.h>
#include <wincrypt.h>

#include "runtime/winapi/wrapper_rows.h"

#define QV_ENTRY(...)
#define QV_CALL QV_REGULAR_WRAPPER
#include "runtime/entries/services.inc"
#undef QV_CALL
#undef QV_ENTRY
