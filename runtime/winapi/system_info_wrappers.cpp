// Wrappers of system and program information: the Windows version, the start-up information, and
// the program's modules and their file names.
#include <cstring>

#include "runtime/entries.h"
#include "runtime/winapi/system_wrappers.h"
#include "runtime/winapi/wrapper_frame.h"
#include "runtime/winapi/wrapper_names.h"

namespace {

constexpr std::size_t kFileNameWidth = 1024;

}  // namespace

// Windows always fills the 148-byte form of the record, whatever size the caller put first.
extern "C" void QX_GETVERSIONEX(const DebugBlock* caller, void* versionInfo, std::int32_t* result) try {
  auto* info = static_cast<OSVERSIONINFOA*>(versionInfo);
  static_assert(sizeof(OSVERSIONINFOA) == 148, "the caller's version record is 148 bytes");
  info->dwOSVersionInfoSize = sizeof(OSVERSIONINFOA);
  Frame f(caller, Entry::QX_GETVERSIONEX);
  f.preCall("GetVersionEx");
  *result = f.call<&GetVersionExA>(versionInfo);
  if (*result == 0) {
    qv::blankRecord(f.record());
    f.label(">GetVersionEx");
    f.keepWindowsError();
    return;
  }
  f.complete(true, "GetVersionEx (Maj/Min/Bld/Plat/SP)", {}, [&] {
    f.value(1, TraceValue::number(info->dwMajorVersion));
    f.value(2, TraceValue::number(info->dwMinorVersion));
    f.value(3, TraceValue::number(info->dwBuildNumber));
    f.value(4, TraceValue::number(info->dwPlatformId));
    f.value(5, TraceValue::textItem(info->szCSDVersion, 15));
  });
} catch (...) {
  qv::winapi::entryFailed(qv::Entry::QX_GETVERSIONEX);
}

// The "Pre-Call" line is the only line.
extern "C" void QX_GETSTARTUPINFO(const DebugBlock* caller, void* startupInfo) {
  Frame f(caller, Entry::QX_GETSTARTUPINFO);
  f.preCall("GetStartupInfo");
  f.call<&GetStartupInfoA>(startupInfo);
}

extern "C" void QX_GETMODULEFILENAME(const DebugBlock* caller, const std::int32_t* module, char* fileName,
                                     const std::int32_t* size, std::int32_t* result) {
  Frame f(caller, Entry::QX_GETMODULEFILENAME);
  f.preCall("GetModuleFileName");
  *result = static_cast<std::int32_t>(f.call<&GetModuleFileNameA>(module, fileName, size));
  if (!f.tracing()) return;
  if (*result == 0) {
    qv::blankRecord(f.record());
    f.label(">GetModuleFileName");
    f.keepWindowsError();
    return;
  }
  // The name runs across the five value fields.
  qv::winapi::setPathValues(f, qv::winapi::itemText(fileName, kFileNameWidth));
  f.label("GetModuleFileName       (Filename)");
  f.write();
}

// A null name asks for the program file that started the process.
extern "C" void QX_GETMODULEHANDLE(const DebugBlock* caller, const char* moduleName,
                                   std::int32_t* module) try {
  Frame f(caller, Entry::QX_GETMODULEHANDLE);
  f.preCall("GetModuleHandle");
  *module = qv::winapi::resultItem(f.call<&GetModuleHandleA>(moduleName));
  if (!f.tracing()) return;
  f.value(1, moduleName ? TraceValue::textItem(moduleName) : TraceValue::text("NULL"));
  if (*module == 0) {
    f.label(">GetModuleHandle            (Name)");
    f.keepWindowsError();
    return;
  }
  f.value(2, TraceValue::hex(*module));
  f.label("GetModuleHandle       (Name/hInst)");
  f.write();
} catch (...) {
  qv::winapi::entryFailed(qv::Entry::QX_GETMODULEHANDLE);
}
