// QVWAPI: the numbered Windows services. Until its services are built every function code is
// unknown to it, and an unknown code ends the call with status 1, code 0 and an empty message.
#include <cstring>

#include "runtime/entries.h"
#include "runtime/winapi/winapi_record.h"

extern "C" void QVWAPI(void* record, void*, void*, void*, void*, void*, void*) {
  auto& r = *static_cast<qv::WinapiRecord*>(record);
  r.STATUS = 1;
  r.ERROR_CODE = 0;
  std::memset(r.MESSAGE, 0, sizeof r.MESSAGE);
}

// The same services for programs inside the runtime.
extern "C" void QX_WINAPI(void* record, void* a, void* b, void* c, void* d, void* e, void* f) {
  QVWAPI(record, a, b, c, d, e, f);
}
