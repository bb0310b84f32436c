// The frame that every QX_/QK_ entry of the wrapper program QV_API runs around its Windows call:
// registration of QV_API, the "Pre-Call" line, the outside-call bracket, the result line and, on
// failure, the kept Windows error that QK_GET_RC_INFO and QX_GETLASTERROR hand out later.
#pragma once

#include <windows.h>

#include <cstdint>
#include <string_view>

#include "runtime/entry_info.h"
#include "runtime/records/debug_records.h"
#include "runtime/records/trace_line.h"
#include "runtime/winapi/items.h"

namespace qv::winapi {

// The one state of the wrapper program for the whole process.
struct WrapperState {
  WrapperState();
  DebugBlock own;             // "QV_API"; its debug state switches wrapper tracing on
  DebugBlock callerCopy;      // the caller's block, copied at each QX_ call while tracing
  std::int32_t keptCode = 0;  // for QK_GET_RC_INFO
  char keptText[1024] = {};   // NUL-terminated system text of keptCode
  std::int32_t lastErrorCode = 0;  // for QX_GETLASTERROR: the newest code any entry kept
  char messageMark = '\0';    // noise class of the message that the latest lookup found
  unsigned activations = 0;   // entry calls so far; tells the bracket that nested calls ran
};
WrapperState& wrapperState();

// Registers QV_API with the debug registry while it is not registered.
void registerWrapperProgram();
bool ownTracing();

// A failure inside an entry's body ends the entry there, its items as they stand: the only failure
// a body can meet is a failed allocation, so the kept error becomes ERROR_NOT_ENOUGH_MEMORY, and
// while the wrapper program traces a line names the entry. Every entry's catch-all calls it.
void entryFailed(Entry entry) noexcept;

// For tests: called with the entry before each call that leaves the wrapper program; what it
// throws is a failure inside the entry's body. Never set in the DLL.
using CallFault = void (*)(Entry entry);
CallFault& callFault();

// One activation of an entry. Its trace record is its own, so a window procedure that runs inside
// this entry's Windows call and calls wrappers again cannot disturb the label and values here.
class Frame {
 public:
  // A QX_ entry: registers QV_API and, while tracing, takes a copy of the caller's block.
  Frame(const DebugBlock* caller, Entry entry);
  // A QK_ form: no debug block, no registration.
  explicit Frame(Entry entry) : Frame(nullptr, entry) {}
  // Puts the thread's last error back as it was at the entry: an entry that a window procedure
  // calls inside another entry's Windows call must not leave its own errors for that call to find.
  ~Frame() { SetLastError(threadError_); }
  Frame(const Frame&) = delete;
  Frame& operator=(const Frame&) = delete;

  bool tracing() const { return tracing_; }
  bool callerTracing() const { return isTraceState(caller_.DEBUG_STATE, '2'); }
  LogRecord& record() { return record_; }

  void label(std::string_view text) { setLabel(record_, text); }
  void value(int n, const TraceValue& v) { setValue(record_, n, v); }

  // The "Pre-Call" line with the Windows function's name, while tracing.
  void preCall(std::string_view functionName);
  // Writes the record as one line when the caller's or QV_API's state asks for tracing.
  void write();

  // Runs one call that leaves the wrapper program. Window procedures that Windows runs meanwhile
  // may call entries again; what they kept and copied is discarded when the call returns, so the
  // kept error after an entry is that of the outermost activation.
  template <class F>
  auto callOut(F&& f) -> decltype(f());

  // Runs one call whose result is its own error code (a registry return code, an HRESULT): the
  // function sets no thread error, so a result other than `success` becomes the error kept, where
  // GetLastError would report a failed call as "The operation completed successfully."
  template <class F>
  auto callReturningCode(F&& f, decltype(f()) success = {}) -> decltype(f()) {
    return callOut([&] {
      const auto code = f();
      if (code != success) SetLastError(static_cast<DWORD>(code));
      return code;
    });
  }

  // The Windows function called with the caller's items (see items.h), inside callOut.
  template <auto Fn, class... Items>
  auto call(Items... items) {
    return callOut([&] { return invokeWithItems<Fn>(items...); });
  }

  // GetLastError as it stood right after the last outside call.
  DWORD windowsError() const { return windowsError_; }

  // The usual ending: the result test, the kept error by the entry's class, the result line.
  // `values` fills the line's values; it runs only when a line can be written. An empty label
  // means the entry writes no line in that case.
  template <class Values>
  void complete(bool ok, std::string_view successLabel, std::string_view failureLabel, Values&& values);
  void complete(bool ok, std::string_view successLabel, std::string_view failureLabel) {
    complete(ok, successLabel, failureLabel, [] {});
  }

  // Failure capture with the failure label already set: GetLastError and its system text.
  void keepWindowsError();
  // The error line that follows the entry's own failure line names the entry by the failure
  // label's first word alone, as the case conversions trace it.
  void nameErrorLineByFirstWord() { errorLineFirstWord_ = true; }
  // Failure capture of the common dialogs: CommDlgExtendedError and its sentence.
  void keepDialogError(std::uint32_t code);
  // For entries that keep GetLastError themselves after every call.
  void keepCodeOnly();

  // Stops the program after a box naming the caller, the entry and the reason.
  [[noreturn]] void fatal(std::string_view entryName, std::string_view detail);

 private:
  DWORD threadError_ = GetLastError();
  Entry entry_;
  Keep keep_;
  bool tracing_;
  DebugBlock caller_;
  LogRecord record_;
  DWORD windowsError_ = 0;
  bool errorLineFirstWord_ = false;
};

// Saves what nested activations may change and puts it back when they ran.
class OutsideCall {
 public:
  OutsideCall();
  ~OutsideCall();
  OutsideCall(const OutsideCall&) = delete;
  OutsideCall& operator=(const OutsideCall&) = delete;

 private:
  unsigned activations_;
  std::int32_t keptCode_;
  std::size_t keptTextLength_;
  char keptText_[1024];
  DebugBlock callerCopy_;
};

template <class F>
auto Frame::callOut(F&& f) -> decltype(f()) {
  if (const CallFault fault = callFault()) fault(entry_);
  OutsideCall bracket;
  // A function that fails without setting an error must not report one left by our own tracing.
  SetLastError(0);
  if constexpr (std::is_void_v<decltype(f())>) {
    f();
    windowsError_ = GetLastError();
  } else {
    auto result = f();
    windowsError_ = GetLastError();
    return result;
  }
}

template <class Values>
void Frame::complete(bool ok, std::string_view successLabel, std::string_view failureLabel, Values&& values) {
  if ((keep_ == Keep::WhileTracing || keep_ == Keep::ByEntry) && !tracing_) return;
  if (ok || keep_ == Keep::Never) {
    const std::string_view lineLabel = ok ? successLabel : failureLabel;
    if (!tracing_ || lineLabel.empty()) return;
    values();
    label(lineLabel);
    write();
    return;
  }
  if (tracing_) values();
  label(failureLabel);
  keepWindowsError();
}

}  // namespace qv::winapi
