// The calling stub QV: the names under which applications call the runtime's two main exports. Each
// entry passes the caller's items on unchanged; results are in the caller's own storage.
#include "floor/qv_stub.h"

#include "runtime/entries.h"

extern "C" void QV(void* panel1, void* panel2, void* panel3, void* panel4) { QV32(panel1, panel2, panel3, panel4); }

namespace {

void forwardServices(void* record, void* a, void* b, void* c, void* d, void* e, void* f) {
  QVWAPI(record, a, b, c, d, e, f);
}

}  // namespace

extern "C" void QVWINAPI(void* record, void* a, void* b, void* c, void* d, void* e, void* f) {
  forwardServices(record, a, b, c, d, e, f);
}

extern "C" void QV_WINAPI(void* record, void* a, void* b, void* c, void* d, void* e, void* f) {
  forwardServices(record, a, b, c, d, e, f);
}
