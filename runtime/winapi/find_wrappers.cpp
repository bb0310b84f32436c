// Wrappers of the file search. The search handle belongs to the caller, who closes it with
// QX_FINDCLOSE, unless QX_FINDNEXTFILE has ended the search itself.
#include <cstddef>
#include <cstring>

#include "runtime/entries.h"
#include "runtime/winapi/system_wrappers.h"
#include "runtime/winapi/wrapper_frame.h"
#include "runtime/winapi/wrapper_names.h"

namespace {

// The caller's find record holds the fields of WIN32_FIND_DATAA without its last two bytes of
// alignment, which Windows writes all the same.
constexpr std::size_t kFindRecordSize = 318;
static_assert(sizeof(WIN32_FIND_DATAA) == kFindRecordSize + 2);
static_assert(offsetof(WIN32_FIND_DATAA, cFileName) == 44);
static_assert(offsetof(WIN32_FIND_DATAA, cAlternateFileName) == 304);

// Windows fills a whole record of its own; only the caller's 318 bytes go back, so nothing past
// the caller's record is ever written.
class FindRecord {
 public:
  explicit FindRecord(void* callerRecord) : callerRecord_(callerRecord) {
    std::memcpy(&data_, callerRecord, kFindRecordSize);
  }
  WIN32_FIND_DATAA* windows() { return &data_; }
  void giveBack() const { std::memcpy(callerRecord_, &data_, kFindRecordSize); }
  const WIN32_FIND_DATAA& data() const { return data_; }

 private:
  void* callerRecord_;
  WIN32_FIND_DATAA data_{};
};

void findValues(Frame& f, const FindRecord& record, std::int32_t handle) {
  qv::blankRecord(f.record());
  f.value(1, TraceValue::textItem(record.data().cFileName, 20));
  f.value(2, TraceValue::textItem(record.data().cAlternateFileName, sizeof record.data().cAlternateFileName));
  f.value(3, TraceValue::hex(handle));
}

}  // namespace

// A failure is kept at once, and kept again with the line's values while tracing; both keep the
// code that Windows gave right after the search, not one changed by the lines written between.
extern "C" void QX_FINDFIRSTFILE(const DebugBlock* caller, const char* pattern, void* findData,
                                 std::int32_t* handle) {
  Frame f(caller, Entry::QX_FINDFIRSTFILE);
  f.preCall("FindFirstFile");
  FindRecord record(findData);
  *handle = resultItem(f.callOut([&] { return FindFirstFileA(pattern, record.windows()); }));
  record.giveBack();
  const bool failed = *handle == resultItem(INVALID_HANDLE_VALUE);
  if (failed) f.keepWindowsError();
  if (!f.tracing()) return;
  findValues(f, record, *handle);
  if (failed) {
    // The label is one character longer than the field and loses its closing parenthesis.
    f.label(">FindFirstFile (LongName/DOS/Handle)");
    f.keepWindowsError();
    return;
  }
  f.label("FindFirstFile (LongName/DOS/Handle)");
  f.write();
}

// A result of 0, the end of the list included, ends the search: the handle is closed and the
// caller's handle item is set to INVALID_HANDLE_VALUE, so that a later QX_FINDCLOSE cannot close
// a handle that Windows has given out again meanwhile.
extern "C" void QX_FINDNEXTFILE(const DebugBlock* caller, std::int32_t* handle, void* findData,
                                std::int32_t* result) {
  Frame f(caller, Entry::QX_FINDNEXTFILE);
  f.preCall("FindNextFile");
  const std::int32_t search = *handle;
  FindRecord record(findData);
  *result = f.callOut([&] { return FindNextFileA(handleOf<HANDLE>(search), record.windows()); });
  record.giveBack();
  if (*result == 0) {
    f.keepWindowsError();
    f.callOut([&] { FindClose(handleOf<HANDLE>(search)); });
    *handle = resultItem(INVALID_HANDLE_VALUE);
  }
  if (!f.tracing()) return;
  findValues(f, record, search);
  f.label(*result == 0 ? ">FindNextFile (LongName/DOS/Handle)" : "FindNextFile (LongName/DOS/Handle)");
  f.write();
}
