// The regular wrappers of memory, atoms, processes, environment, system information, files and profile files: each body is its row in
// runtime/entries/system.inc.
#include <windows.h>

#include "runtime/winapi/wrapper_rows.h"

// Windows's PROCESS_HEAP_ENTRY lies at the start of the caller's 30-byte heap-walk area.
static_assert(sizeof(PROCESS_HEAP_ENTRY) == 28, "a heap-walk step fills 28 bytes of the caller's area");

#define QV_ENTRY(...)
#define QV_CALL QV_REGULAR_WRAPPER
#include "runtime/entries/system.inc"
#undef QV_CALL
#undef QV_ENTRY
