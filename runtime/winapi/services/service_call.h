// One call of the services program as its services see it: the control record, the six buffers,
// the program's trace equipment and the runtime record kept at start-up.
#pragma once

#include <cstdint>

#include "runtime/trace/trace_line.h"
#include "runtime/winapi/winapi_record.h"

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

  template <class T>
  T& buffer(int index) const {
    return *static_cast<T*>(buffers[index]);
  }
};

using Service = Outcome (*)(ServiceCall& call);

// The service of a function code; nullptr for a code that names no service.
Service serviceFor(std::int16_t functionCode);

}  // namespace qv::services
