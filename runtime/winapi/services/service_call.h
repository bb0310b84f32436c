// One call of the services program as its services see it: the control record, the six buffers,
// the program's trace equipment and the runtime record kept at start-up.
#pragma once

#include <cstdint>
#include <string_view>

#include "common/fixed_text.h"
#include "runtime/records/trace_line.h"
#include "runtime/records/winapi_record.h"

namespace qv::services {

// What a service leaves for the common end of the call.
enum class Outcome {
  Done,       // the common end completes code and message from the status
  OwnResult,  // the service set status, code and message itself
};

struct ServiceCall {
  WinapiRecord& record;
  void* buffers[6];          // A to F
  ProgramTrace& trace;       // QVWAPI's own; lines from debug state '1'
  char* runtimeGlobals;      // RUNTIME-GLOBAL-DATA, or nullptr before the display manager started
  // The status the caller passed, before the call set it to 1.
  std::int32_t callerStatus;

  template <class T>
  T& buffer(int index) const {
    return *static_cast<T*>(buffers[index]);
  }
};

using Service = Outcome (*)(ServiceCall& call);

// Ends a service with a failure text of its own: status 0 and the text, blank-padded; the code
// field keeps what it holds.
inline Outcome fail(ServiceCall& call, std::string_view message) {
  call.record.STATUS = 0;
  setText(call.record.MESSAGE, message);
  return Outcome::OwnResult;
}

}  // namespace qv::services
