// QVWAPI and its internal twins: one numbered Windows service per call, chosen by the function
// code of WINAPI-RECORD, run here or on the network client's machine, with the common end that
// fills the record's result fields.
#include <cstring>

#include "runtime/entries.h"
#include "runtime/winapi/services/forwarding.h"
#include "runtime/winapi/services/service_call.h"
#include "runtime/winapi/wrapper_frame.h"

namespace qv::services {
namespace {

struct ServicesState {
  ProgramTrace trace{"QVWAPI", "101", QV_BUILD_STAMP, '1'};
  char* runtimeGlobals = nullptr;
};

ServicesState& state() {
  static ServicesState s;
  return s;
}

void clearResult(WinapiRecord& r) {
  r.ERROR_CODE = 0;
  std::memset(r.MESSAGE, 0, sizeof r.MESSAGE);
}

void servicesCall(void* recordArea, void* a, void* b, void* c, void* d, void* e, void* f) {
  auto& record = *static_cast<WinapiRecord*>(recordArea);
  const std::int32_t callerStatus = record.STATUS;
  record.STATUS = 1;
  std::memset(record.MESSAGE, ' ', sizeof record.MESSAGE);

  const ServiceRow* row = serviceRowFor(record.FUNCTION_CODE);
  if (row == nullptr) {
    // A code that names no service does nothing, and is not the first call of the program.
    clearResult(record);
    return;
  }
  ServicesState& s = state();
  s.trace.registerOnce();
  ServiceCall call{record, {a, b, c, d, e, f}, s.trace, s.runtimeGlobals, callerStatus};
  if (runsOnClient(*row, call)) {
    forwardCall(*row, call);
    return;
  }
  if (row->service(call) == Outcome::OwnResult) return;

  if (record.STATUS == 0) {
    // The kept Windows error lands at +4 and +8, which match RC-INFO-RECORD.
    QK_GET_RC_INFO(reinterpret_cast<RcInfoRecord*>(&record));
  } else {
    clearResult(record);
  }
}

// A failure inside a service ends the call as a failed service, with the kept error in the record.
void callFailed(void* record, Entry entry) noexcept {
  winapi::entryFailed(entry);
  if (record == nullptr) return;
  static_cast<WinapiRecord*>(record)->STATUS = 0;
  QK_GET_RC_INFO(static_cast<RcInfoRecord*>(record));
}

}  // namespace
}  // namespace qv::services

extern "C" void QVWAPI(void* record, void* a, void* b, void* c, void* d, void* e, void* f) try {
  qv::services::servicesCall(record, a, b, c, d, e, f);
} catch (...) {
  qv::services::callFailed(record, qv::Entry::QVWAPI);
}

extern "C" void QK_WINAPI(void* record, void* a, void* b, void* c, void* d, void* e, void* f) try {
  qv::services::servicesCall(record, a, b, c, d, e, f);
} catch (...) {
  qv::services::callFailed(record, qv::Entry::QK_WINAPI);
}

extern "C" void QX_WINAPI(void* record, void* a, void* b, void* c, void* d, void* e, void* f) {
  qv::services::servicesCall(record, a, b, c, d, e, f);
}

extern "C" void QX_WINAPI_INIT(void* runtimeGlobals) {
  qv::services::state().runtimeGlobals = static_cast<char*>(runtimeGlobals);
}
