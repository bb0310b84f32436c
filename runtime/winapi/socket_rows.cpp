// The regular Winsock wrappers: each body is its row in runtime/entries/sockets.inc.
#include "runtime/winapi/socket_rows.h"

#include "runtime/entries.h"

#define QV_ENTRY(...)
#define QV_SOCKET_CALL QV_REGULAR_SOCKET_WRAPPER
#include "runtime/entries/sockets.inc"
#undef QV_SOCKET_CALL
#undef QV_ENTRY
