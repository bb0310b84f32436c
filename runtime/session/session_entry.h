// What the panel call asks of the job side of a remote session: its connection record (handed to
// the display manager at the job's start), the start of the session and one panel call.
#pragma once

#include <cstdint>

#include "runtime/records/connection_record.h"
#include "runtime/records/trace_line.h"

namespace qv {

struct SessionStart {
  char mode = 'L';                  // 'R' server job, 'D' direct listener
  std::uint16_t port = 0;           // mode 'D'
  char ticket[9] = {};              // mode 'R', display digits
  char statusPort[5] = {};          // mode 'R', display digits
  char runtimeVersion[5] = {};      // RUNTIME-VERSION, for the status link
};

// The job's connection record to the client; the display manager keeps its address.
NioConnectionRecord& jobConnection();

// Opens the session; false when the link is down afterwards.
bool startJobSession(ProgramTrace& trace, const SessionStart& start);

// One panel call of the application, shipped to the client and answered from its reply.
void jobPanelCall(void* panel1, void* panel2, void* panel3, void* panel4);

}  // namespace qv
