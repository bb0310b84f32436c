// Wrappers of directories and path names: creating a directory, the full path of a name, and the
// temporary and Windows directories. The QX_ forms of a QK_ twin add only the start and the
// "Pre-Call" line to the twin's body.
#include <algorithm>
#include <cstring>
#include <string>

#include "runtime/entries.h"
#include "runtime/winapi/system_wrappers.h"
#include "runtime/winapi/wrapper_frame.h"
#include "runtime/winapi/wrapper_names.h"

using qv::winapi::itemText;

namespace {

constexpr std::size_t kFilePartWidth = 1024;
constexpr std::size_t kDirectoryShown = 95;  // after "GetWindowsDirectory ", to fill the line
constexpr std::size_t kTempPathShown = 15;

// No more of a buffer than the caller's size says it holds.
std::size_t within(std::size_t shown, std::int32_t size) {
  return std::min(shown, static_cast<std::size_t>(std::max(size, 0)));
}

void createDirectory(Frame& f, const char* path, void* security, std::int32_t* result) {
  *result = f.call<&CreateDirectoryA>(path, security);
  qv::winapi::setPathValues(f, itemText(path, qv::kValueAreaWidth));
  qv::winapi::setRcMark(f);
  qv::winapi::setNumberOverPath(f, *result);
  f.complete(*result != 0, "CreateDirectory        (Path/Bool)", ">CreateDirectory       (Path/Bool)");
}

// The file part is the last component of the full path, inside the caller's buffer; a full path
// that ends in a backslash has none, and the item then holds an empty text.
void copyFilePart(const char* part, char* filePart) {
  const std::string_view text = itemText(part, kFilePartWidth);
  std::memcpy(filePart, text.data(), text.size());
  if (text.size() < kFilePartWidth) filePart[text.size()] = '\0';
}

// A result above the size is the room needed: Windows wrote no path, nothing is filled and no
// error is kept.
void fullPathName(Frame& f, const char* fileName, const std::int32_t* size, char* fullPath, char* filePart,
                  std::int32_t* result) {
  char* part = nullptr;
  *result = static_cast<std::int32_t>(
      f.callOut([&] { return GetFullPathNameA(fileName, static_cast<DWORD>(*size), fullPath, &part); }));
  const bool fitted = *result != 0 && *result <= *size;
  if (fitted) copyFilePart(part, filePart);
  qv::winapi::setPathValues(f, itemText(fullPath, within(qv::kValueAreaWidth, *size)));
  qv::winapi::setNumberOverPath(f, *result);
  if (*result == 0) {
    f.label(">GetFullPathName        (Filename)");
    f.keepWindowsError();
    return;
  }
  if (!f.tracing()) return;
  if (fitted) {
    f.label("GetFullPathName    (FullPath/Size)");
  } else {
    f.label(">GetFullPathName   (BufSizeNeeded)");
    qv::winapi::setPathValues(f, "Path buffer supplied is too short!");
    qv::winapi::setNumberOverPath(f, *result);
  }
  f.write();
}

}  // namespace

extern "C" void QX_CREATEDIRECTORY(const DebugBlock* caller, const char* path, void* security,
                                   std::int32_t* result) try {
  Frame f(caller, Entry::QX_CREATEDIRECTORY);
  f.preCall("CreateDirectory");
  createDirectory(f, path, security, result);
} catch (...) {
  qv::winapi::entryFailed(qv::Entry::QX_CREATEDIRECTORY);
}

extern "C" void QK_CREATEDIRECTORY(const char* path, void* security, std::int32_t* result) try {
  Frame f(Entry::QK_CREATEDIRECTORY);
  createDirectory(f, path, security, result);
} catch (...) {
  qv::winapi::entryFailed(qv::Entry::QK_CREATEDIRECTORY);
}

// The error item is the only report: 0 after a success, the Windows error after a failure.
extern "C" void QK_CREATEDIRECTORYERR(const char* path, void* security, std::int32_t* result,
                                      std::int32_t* error) try {
  Frame f(Entry::QK_CREATEDIRECTORYERR);
  *result = f.call<&CreateDirectoryA>(path, security);
  *error = *result == 0 ? static_cast<std::int32_t>(f.windowsError()) : 0;
} catch (...) {
  qv::winapi::entryFailed(qv::Entry::QK_CREATEDIRECTORYERR);
}

extern "C" void QX_GETFULLPATHNAME(const DebugBlock* caller, const char* fileName, const std::int32_t* size,
                                   char* fullPath, char* filePart, std::int32_t* result) try {
  Frame f(caller, Entry::QX_GETFULLPATHNAME);
  f.preCall("GetFullPathName");
  fullPathName(f, fileName, size, fullPath, filePart, result);
} catch (...) {
  qv::winapi::entryFailed(qv::Entry::QX_GETFULLPATHNAME);
}

extern "C" void QK_GETFULLPATHNAME(const char* fileName, const std::int32_t* size, char* fullPath,
                                   char* filePart, std::int32_t* result) try {
  Frame f(Entry::QK_GETFULLPATHNAME);
  fullPathName(f, fileName, size, fullPath, filePart, result);
} catch (...) {
  qv::winapi::entryFailed(qv::Entry::QK_GETFULLPATHNAME);
}

// A result of 0 (a failure) or above the size (the room needed) reaches the caller alone.
extern "C" void QX_GETTEMPPATH(const DebugBlock* caller, const std::int32_t* size, char* path,
                               std::int32_t* result) {
  Frame f(caller, Entry::QX_GETTEMPPATH);
  f.preCall("GetTempPath");
  *result = static_cast<std::int32_t>(f.call<&GetTempPathA>(size, path));
  f.complete(true, "GetTempPath       (Bufsize/Buffer)", {}, [&] {
    f.value(1, TraceValue::number(*size));
    f.value(5, TraceValue::text(itemText(path, within(kTempPathShown, *size))));
  });
}

// A size smaller than the directory gives the room needed, which is no failure.
extern "C" void QX_GETWINDOWSDIRECTORY(const DebugBlock* caller, char* path, const std::int32_t* size,
                                       std::int32_t* result) try {
  Frame f(caller, Entry::QX_GETWINDOWSDIRECTORY);
  f.preCall("GetWindowsDirectory");
  *result = static_cast<std::int32_t>(f.call<&GetWindowsDirectoryA>(path, size));
  if (*result == 0) {
    qv::blankRecord(f.record());
    f.label(">GetWindowsDirectory");
    f.keepWindowsError();
    return;
  }
  if (!f.tracing()) return;
  qv::winapi::setComposedText(
      f, "GetWindowsDirectory " + std::string(itemText(path, within(kDirectoryShown, *size))));
  f.write();
} catch (...) {
  qv::winapi::entryFailed(qv::Entry::QX_GETWINDOWSDIRECTORY);
}
