// Service 124, FUNC-WINEXEC: a command line started as it is given, at once through WinExec, or,
// for a negative show mode, through the program start that waits for its end.
#include "runtime/winapi/services/service_rows.h"

#include "runtime/entries.h"
#include "runtime/winapi/services/program_start.h"
#include "runtime/winapi/services/text_closing.h"

namespace qv::services {
namespace {

// The wrapper ends the command's padding within its first 255 characters; what lies beyond them
// is the service's to end, so that no blank of a longer command's padding reaches Windows.
constexpr std::size_t kWrapperEnds = 255;
constexpr std::int32_t kFirstStarted = 32;  // WinExec gives an error number below 32

}  // namespace

Outcome winExecService(ServiceCall& call) {
  char* command = &call.buffer<char>(0);
  const std::int32_t show = call.buffer<std::int32_t>(1);
  if (show < 0) return startAndWait(call, command);
  closeInPlace(command, kCommandLineWidth, kWrapperEnds, Closing::Padding);
  std::int32_t started = 0;
  QX_WINEXEC(&call.trace.block(), command, &show, &started);
  // The wrapper has kept the Windows error of a start that failed; the common end reports it.
  call.record.STATUS = started >= kFirstStarted ? 1 : 0;
  return Outcome::Done;
}

}  // namespace qv::services
