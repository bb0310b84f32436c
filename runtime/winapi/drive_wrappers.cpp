// Wrappers of the drive list and of the targets of a device name. Neither tests its result: 0 is a
// failure, and a result above the size is the room needed.
#include "runtime/entries.h"
#include "runtime/winapi/wrapper_frame.h"
#include "runtime/winapi/wrapper_names.h"

namespace {

// The one line comes before the call and carries only the function's name.
void nameLine(Frame& f, std::string_view function) {
  if (!f.tracing()) return;
  f.label(function);
  f.write();
}

}  // namespace

// One root path per drive, each ended by a NUL, and one more NUL after the last.
extern "C" void QX_GETLOGICALDRIVESTRINGS(const DebugBlock* caller, const std::int32_t* size, char* drives,
                                          std::int32_t* result) {
  Frame f(caller, Entry::QX_GETLOGICALDRIVESTRINGS);
  nameLine(f, "GetLogicalDriveStrings");
  *result = static_cast<std::int32_t>(f.call<&GetLogicalDriveStringsA>(size, drives));
}

// The device name is always an address, so the list of all device names is never asked for.
extern "C" void QX_QUERYDOSDEVICE(const DebugBlock* caller, const char* device, char* targets,
                                  const std::int32_t* size, std::int32_t* result) {
  Frame f(caller, Entry::QX_QUERYDOSDEVICE);
  nameLine(f, "QueryDosDevice");
  *result = static_cast<std::int32_t>(f.call<&QueryDosDeviceA>(device, targets, size));
}
