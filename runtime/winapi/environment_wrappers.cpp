// Wrappers of the environment variables and of the computer's and the user's names. They keep the
// Windows error of a failure only while tracing, and a success writes no line after the "Pre-Call".
#include "runtime/entries.h"
#include "runtime/winapi/wrapper_frame.h"
#include "runtime/winapi/wrapper_names.h"

namespace {

void keepFailureWhileTracing(Frame& f, bool ok, std::string_view failureLabel) {
  if (!f.tracing() || ok) return;
  qv::blankRecord(f.record());
  f.label(failureLabel);
  f.keepWindowsError();
}

}  // namespace

// The size item goes in as the room in characters and comes back as the name's length.
extern "C" void QX_GETCOMPUTERNAME(const DebugBlock* caller, char* name, std::int32_t* size,
                                   std::int32_t* result) {
  Frame f(caller, Entry::QX_GETCOMPUTERNAME);
  f.preCall("GetComputerName");
  *result = f.call<&GetComputerNameA>(name, size);
  keepFailureWhileTracing(f, *result != 0, ">GetComputerName");
}

// The size item comes back as the characters copied with the NUL, or as the room needed.
extern "C" void QX_GETUSERNAME(const DebugBlock* caller, char* name, std::int32_t* size,
                               std::int32_t* result) {
  Frame f(caller, Entry::QX_GETUSERNAME);
  f.preCall("GetUserName");
  *result = f.call<&GetUserNameA>(name, size);
  keepFailureWhileTracing(f, *result != 0, ">GetUserName");
}

// The count is the value's length, or the room needed when the buffer is too small (no failure),
// or 0 when the variable is not set.
extern "C" void QX_GETENVIRONMENTVARIABLE(const DebugBlock* caller, const char* name, char* value,
                                          const std::int32_t* size, std::int32_t* result) {
  Frame f(caller, Entry::QX_GETENVIRONMENTVARIABLE);
  f.preCall("GetEnvironmentVariable");
  *result = static_cast<std::int32_t>(f.call<&GetEnvironmentVariableA>(name, value, size));
  keepFailureWhileTracing(f, *result > 0, ">GetEnvironmentVariable");
}

// The variable belongs to this process and the processes it starts afterwards.
extern "C" void QX_SETENVIRONMENTVARIABLE(const DebugBlock* caller, const char* name, const char* value,
                                          std::int32_t* result) {
  Frame f(caller, Entry::QX_SETENVIRONMENTVARIABLE);
  f.preCall("SetEnvironmentVariable");
  *result = f.call<&SetEnvironmentVariableA>(name, value);
  keepFailureWhileTracing(f, *result != 0, ">SetEnvironmentVariable");
}
