// A stand-in for the runtime's two main exports that keeps the addresses of the items it was
// called with, so that a test can see exactly what the stub passed on.
#include <cstring>

namespace {

struct Recorded {
  int calls;
  void* items[7];
};
Recorded recorded;

}  // namespace

extern "C" void QV32(void* p1, void* p2, void* p3, void* p4) {
  recorded = {recorded.calls + 1, {p1, p2, p3, p4, nullptr, nullptr, nullptr}};
}

extern "C" void QVWAPI(void* record, void* a, void* b, void* c, void* d, void* e, void* f) {
  recorded = {recorded.calls + 1, {record, a, b, c, d, e, f}};
}

extern "C" const Recorded* recordedAddresses() { return &recorded; }
