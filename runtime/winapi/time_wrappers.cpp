// Wrappers of the system time, the times of an open file and the conversions between a system
// time (SYSTEMTIME, 16 bytes) and a file time (FILETIME, 8 bytes, UTC).
#include "runtime/entries.h"
#include "runtime/winapi/wrapper_frame.h"
#include "runtime/winapi/wrapper_names.h"

namespace {

// The file time's two halves, each as an unsigned number.
void fileTimeLine(Frame& f, std::string_view label, const void* fileTime) {
  const auto* t = static_cast<const FILETIME*>(fileTime);
  f.complete(true, label, {}, [&] {
    f.value(1, TraceValue::number(t->dwHighDateTime));
    f.value(2, TraceValue::number(t->dwLowDateTime));
  });
}

}  // namespace

// The current date and time in UTC; the entry writes no line, tracing or not.
extern "C" void QX_GETSYSTEMTIME(const DebugBlock* caller, void* systemTime) try {
  Frame f(caller, Entry::QX_GETSYSTEMTIME);
  f.call<&GetSystemTime>(systemTime);
} catch (...) {
  qv::winapi::entryFailed(qv::Entry::QX_GETSYSTEMTIME);
}

// The local date and time, and the time zone that the Date line of a mail is written with; no line.
extern "C" void QX_GETLOCALTIME(const DebugBlock* caller, void* systemTime) try {
  Frame f(caller, Entry::QX_GETLOCALTIME);
  f.call<&GetLocalTime>(systemTime);
} catch (...) {
  qv::winapi::entryFailed(qv::Entry::QX_GETLOCALTIME);
}

extern "C" void QX_GETTIMEZONEINFORMATION(const DebugBlock* caller, void* zone, std::int32_t* result) try {
  Frame f(caller, Entry::QX_GETTIMEZONEINFORMATION);
  *result = static_cast<std::int32_t>(f.call<&GetTimeZoneInformation>(zone));
} catch (...) {
  qv::winapi::entryFailed(qv::Entry::QX_GETTIMEZONEINFORMATION);
}

// A null address leaves that time of the file unchanged. A traced success repeats the "Pre-Call"
// line under the same label.
extern "C" void QX_SETFILETIME(const DebugBlock* caller, const std::int32_t* file, const void* creation,
                               const void* lastAccess, const void* lastWrite, std::int32_t* result) {
  Frame f(caller, Entry::QX_SETFILETIME);
  f.preCall("SetFileTime");
  *result = f.call<&SetFileTime>(file, creation, lastAccess, lastWrite);
  if (!f.tracing()) return;
  qv::blankRecord(f.record());
  if (*result == 0) {
    f.label(">SetFileTime");
    f.keepWindowsError();
    return;
  }
  f.preCall("SetFileTime");
}

// No time-zone conversion; a file time that Windows rejects gives 0 and the usual line.
extern "C" void QX_FILETIMETOSYSTEMTIME(const DebugBlock* caller, const void* fileTime, void* systemTime,
                                        std::int32_t* result) {
  Frame f(caller, Entry::QX_FILETIMETOSYSTEMTIME);
  f.preCall("FileTimeToSystemTime");
  *result = f.call<&FileTimeToSystemTime>(fileTime, systemTime);
  fileTimeLine(f, "FileTimeToSystemTime   (FTHi/FTLo)", fileTime);
}

// The result is not 0 when the system time is a valid date and time.
extern "C" void QX_SYSTEMTIMETOFILETIME(const DebugBlock* caller, const void* systemTime, void* fileTime,
                                        std::int32_t* result) {
  Frame f(caller, Entry::QX_SYSTEMTIMETOFILETIME);
  f.preCall("SystemTimeToFileTime");
  *result = f.call<&SystemTimeToFileTime>(systemTime, fileTime);
  fileTimeLine(f, "SystemTimeToFileTime   (FTHi/FTLo)", fileTime);
}
