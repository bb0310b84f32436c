// Wrappers of the shell calls: folder browsing, special-folder paths, item identifier lists and the
// desktop folder, deleting a registry key tree, and the universal name of a redirected drive path.
#include <windows.h>
// The headers below need the types of windows.h.
#include <shlobj.h>
#include <shlwapi.h>
#include <winnetwk.h>

#include <algorithm>
#include <cstring>

#include "common/fixed_text.h"
#include "runtime/entries.h"
#include "runtime/winapi/system_library.h"
#include "runtime/winapi/wrapper_frame.h"
#include "runtime/winapi/wrapper_names.h"

using qv::winapi::SystemFunction;

namespace {

// What WNetGetUniversalNameA fills at information level 2: the three text addresses and the texts.
constexpr DWORD kRemoteNameLevel = REMOTE_NAME_INFO_LEVEL;
constexpr DWORD kRemoteNameBufferSize = 712;
constexpr std::size_t kLongestText = 32767;
// Widths of the caller's three name items.
constexpr std::size_t kUniversalNameWidth = 400;
constexpr std::size_t kConnectionNameWidth = 250;
constexpr std::size_t kRemainingPathWidth = 120;

// Copies a text of the universal-name record into a caller's item of `width` bytes: cut at the
// width, followed by one X'00' when shorter. A text that Windows did not give counts as empty.
void copyName(char* item, std::size_t width, const char* text) {
  if (!item) return;
  const std::string_view t = text ? qv::untilNul(text, kLongestText) : std::string_view();
  const std::size_t n = std::min(t.size(), width);
  std::memcpy(item, t.data(), n);
  if (n < width) item[n] = '\0';
}

}  // namespace

// A dialog closed without a choice gives no item identifier list.
extern "C" void QX_SHBROWSEFORFOLDER(const DebugBlock* caller, void* browseInfo, std::int32_t* pidl) {
  Frame f(caller, Entry::QX_SHBROWSEFORFOLDER);
  f.preCall("SHBrowseForFolderA");
  *pidl = qv::winapi::resultItem(f.call<&SHBrowseForFolderA>(browseInfo));
  const bool ok = *pidl != 0;
  f.complete(ok, "SHBrowseForFolderA      pidl", ">SHBrowseForFolderA", [&] {
    if (ok) f.value(1, TraceValue::number(*pidl));
  });
}

// Like the registry functions, SHDeleteKey reports its error through its status, which is what a
// failure keeps.
extern "C" void QX_SHDELETEKEY(const DebugBlock* caller, const std::int32_t* key, const char* subkey,
                               std::int32_t* status) {
  static const SystemFunction<decltype(&SHDeleteKeyA)> deleteKey(qv::winapi::kShellUtilities, "SHDeleteKeyA");
  Frame f(caller, Entry::QX_SHDELETEKEY);
  f.preCall("SHDeleteKey");
  *status = static_cast<std::int32_t>(
      f.callReturningCode([&] { return deleteKey(static_cast<LONG>(deleteKey.loadError()), key, subkey); },
                          static_cast<LONG>(ERROR_SUCCESS)));
  f.complete(*status == 0, "SHDeleteKey", ">SHDeleteKey");
}

extern "C" void QX_SHGETDESKTOPFOLDER(const DebugBlock* caller, std::int32_t* folder, std::int32_t* result) try {
  Frame f(caller, Entry::QX_SHGETDESKTOPFOLDER);
  f.preCall("SHGetDesktopFolder");
  *result =
      f.callReturningCode([&] { return qv::winapi::invokeWithItems<&SHGetDesktopFolder>(folder); }, S_OK);
  f.complete(*result == S_OK, "SHGetDesktopFolder", ">SHGetDesktopFolder");
} catch (...) {
  qv::winapi::entryFailed(Entry::QX_SHGETDESKTOPFOLDER);
}

// S_FALSE, a valid folder id whose folder does not exist, counts as a failure too.
extern "C" void QX_SHGETFOLDERPATH(const DebugBlock* caller, const std::int32_t* owner,
                                   const std::int32_t* folder, const std::int32_t* token,
                                   const std::int32_t* flags, char* path, std::int32_t* result) try {
  Frame f(caller, Entry::QX_SHGETFOLDERPATH);
  f.preCall("SHGetFolderpathA");
  *result = f.callReturningCode(
      [&] { return qv::winapi::invokeWithItems<&SHGetFolderPathA>(owner, folder, token, flags, path); },
      S_OK);
  f.complete(*result == S_OK, "SHGetFolderPathA", ">SHGetFolderPathA");
} catch (...) {
  qv::winapi::entryFailed(Entry::QX_SHGETFOLDERPATH);
}

// The list is the caller's and is not freed here.
extern "C" void QX_SHGETPATHFROMIDLIST(const DebugBlock* caller, const std::int32_t* pidl, char* path,
                                       std::int32_t* result) {
  Frame f(caller, Entry::QX_SHGETPATHFROMIDLIST);
  f.value(2, TraceValue::number(*pidl));
  f.preCall("SHGetPathFromIDListA    pidl");
  *result =
      f.callOut([&] { return SHGetPathFromIDListA(qv::winapi::handleOf<PCIDLIST_ABSOLUTE>(*pidl), path); });
  const bool ok = *result != 0;
  f.complete(ok, "SHGetPathFromIDListA", ">SHGetPathFromIDListA", [&] {
    if (!ok) {
      f.value(1, TraceValue::text("INVALID PIDL"));
    } else if (path) {
      // The first 50 bytes of the path item, as they stand.
      f.value(1, TraceValue::bytes(path, 20));
      f.value(2, TraceValue::bytes(path + 20, 15));
      f.value(3, TraceValue::bytes(path + 35, 15));
    }
  });
}

// The status is the Windows error itself; the entry keeps none and tries no larger buffer.
extern "C" void QX_WNETGETUNIVERSALNAME(const DebugBlock* caller, const char* localPath, char* universalName,
                                        char* connectionName, char* remainingPath, std::int32_t* status) {
  static const SystemFunction<decltype(&WNetGetUniversalNameA)> universalNameOf(qv::winapi::kNetworkRouter,
                                                                                "WNetGetUniversalNameA");
  Frame f(caller, Entry::QX_WNETGETUNIVERSALNAME);
  const DWORD level = kRemoteNameLevel;
  DWORD size = kRemoteNameBufferSize;
  alignas(REMOTE_NAME_INFOA) char buffer[kRemoteNameBufferSize] = {};
  f.value(2, TraceValue::number(level));
  f.value(3, TraceValue::number(size));
  f.preCall("WNetGetUniversalName");
  *status = static_cast<std::int32_t>(f.callOut([&] {
    return universalNameOf(universalNameOf.loadError(), localPath, &level, qv::winapi::address(buffer),
                           &size);
  }));
  if (*status == NO_ERROR) {
    const auto& names = *reinterpret_cast<const REMOTE_NAME_INFOA*>(buffer);
    copyName(universalName, kUniversalNameWidth, names.lpUniversalName);
    copyName(connectionName, kConnectionNameWidth, names.lpConnectionName);
    copyName(remainingPath, kRemainingPathWidth, names.lpRemainingPath);
    return;
  }
  if (!f.tracing()) return;
  // A plain line: this entry keeps no error.
  qv::blankRecord(f.record());
  f.label(">>WNetGetUniversalNameA");
  f.value(1, TraceValue::text("ERROR:"));
  f.value(2, TraceValue::number(*status));
  f.value(3, TraceValue::number(size));
  f.write();
}
