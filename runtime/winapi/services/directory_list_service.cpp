// Service 1018, FUNC-DIRECTORY-LIST: one entry of a directory per call. The listing's state, its
// machine and its search handle live in the caller's DIRECTORY-LIST-RECORD between the calls.
#include <windows.h>

#include <algorithm>
#include <cstddef>
#include <cstring>

#include "runtime/entries.h"
#include "runtime/winapi/items.h"
#include "runtime/winapi/services/own_result.h"
#include "runtime/winapi/services/runtime_record.h"
#include "runtime/winapi/services/service_rows.h"
#include "runtime/winapi/services/text_closing.h"

namespace qv::services {
namespace {

constexpr char kStart = '\0';
constexpr char kOpen = 'F';
constexpr char kCloseEarly = 'C';
constexpr char kNoListing = '\0';

// The caller's search record: WIN32_FIND_DATAA as the find wrappers fill it.
struct Search {
  ServiceCall& call;
  DirectoryListRecord& list;
  WIN32_FIND_DATAA found{};

  const DebugBlock* block() const { return &call.trace.block(); }

  void copyEntry() {
    list.ATTRIBUTES = static_cast<std::int32_t>(found.dwFileAttributes);
    std::memcpy(list.FILE_NAME, found.cFileName, sizeof list.FILE_NAME);
    std::memcpy(list.SHORT_NAME, found.cAlternateFileName, sizeof list.SHORT_NAME);
    list.FILE_SIZE = static_cast<std::int64_t>((static_cast<std::uint64_t>(found.nFileSizeHigh) << 32) |
                                               found.nFileSizeLow);
    const FILETIME* times[3] = {&found.ftCreationTime, &found.ftLastAccessTime, &found.ftLastWriteTime};
    SystemTimeItem* items[3] = {&list.CREATION_TIME, &list.LAST_ACCESS_TIME, &list.LAST_WRITE_TIME};
    for (int i = 0; i < 3; ++i) {
      std::int32_t result = 0;
      QX_FILETIMETOSYSTEMTIME(block(), times[i], items[i], &result);
    }
  }

  // Ends the open search; the handle is cleared so that no later call can close it a second time.
  void close() {
    std::int32_t result = 0;
    QX_FINDCLOSE(block(), &list.SEARCH_HANDLE, &result);
    list.SEARCH_HANDLE = 0;
    list.LIST_STATE = kStart;
    list.LIST_MACHINE = kNoListing;
  }
};

bool hasWildcard(const char* path) {
  const char* end = path + sizeof DirectoryListRecord::PATH;
  return std::find_if(path, end, [](char c) { return c == '*' || c == '?'; }) != end;
}

// The first entry. A path without a wildcard names one file: the search ends at once.
Outcome start(Search& s) {
  DirectoryListRecord& list = s.list;
  closeWrittenBack(list.PATH, sizeof list.PATH);  // a path of all 1024 bytes gets its X'00' there
  std::memset(list.FILE_NAME, 0, sizeof list - offsetof(DirectoryListRecord, FILE_NAME));
  std::int32_t handle = 0;
  QX_FINDFIRSTFILE(s.block(), list.PATH, &s.found, &handle);
  if (handle == winapi::resultItem(INVALID_HANDLE_VALUE)) {
    s.call.record.STATUS = 0;
    list.LIST_STATE = kStart;
    list.LIST_MACHINE = kNoListing;
    list.SEARCH_HANDLE = 0;
    return Outcome::Done;
  }
  list.SEARCH_HANDLE = handle;
  list.LIST_STATE = kOpen;
  list.LIST_MACHINE = runModeOf(s.call);
  s.copyEntry();
  if (!hasWildcard(list.PATH)) s.close();
  s.call.record.STATUS = 1;
  return Outcome::Done;
}

// The next entry. At the end of the list the find wrapper has closed the search itself; the
// listing stays "F" with no machine and no handle, so the next call starts a new one.
Outcome next(Search& s) {
  DirectoryListRecord& list = s.list;
  std::int32_t handle = list.SEARCH_HANDLE, result = 0;
  QX_FINDNEXTFILE(s.block(), &handle, &s.found, &result);
  if (result == 0) {
    s.call.record.STATUS = 0;
    list.LIST_MACHINE = kNoListing;
    list.SEARCH_HANDLE = 0;
    return Outcome::Done;
  }
  s.copyEntry();
  s.call.record.STATUS = 1;
  return Outcome::Done;
}

}  // namespace

Outcome directoryListService(ServiceCall& call) {
  Search s{call, call.buffer<DirectoryListRecord>(0)};
  const DirectoryListRecord& list = s.list;
  if (list.LIST_STATE == kStart || list.LIST_STATE == kOpen) {
    const bool listing = list.LIST_MACHINE != kNoListing && list.SEARCH_HANDLE != 0;
    return listing ? next(s) : start(s);
  }
  if (list.LIST_STATE == kCloseEarly && list.SEARCH_HANDLE != 0) {
    s.close();
    return Outcome::Done;
  }
  return ownResult(call, 0, 0, "IMPROPER API INITIALIZATION");
}

}  // namespace qv::services
