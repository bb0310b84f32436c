// The wrapper frame: registration, trace lines, the outside-call bracket and the kept error.
#include "runtime/winapi/wrapper_frame.h"

#include <cstring>
#include <string>

#include "common/display_number.h"
#include "common/fixed_text.h"
#include "runtime/entries.h"
#include "runtime/winapi/dialog_errors.h"

namespace qv::winapi {
namespace {

// Keeps one kept error and one caller block for the process, and keeps them right when Windows
// calls back into entries. A Frame counts itself and settles tracing in its constructor; around
// the outside call an OutsideCall saves the kept state, and its destructor restores it if the
// count moved. Failure capture runs after that bracket closes, so the outer entry's own error
// stays. It uses the code taken right after the call, because later work may change the thread's
// error.
constexpr const char* kRevision = "958";
constexpr int kFatalExitCode = 16;

}  // namespace

WrapperState::WrapperState() {
  prepareDebugBlock(own, "QV_API", kRevision, QV_BUILD_STAMP);
  // Blanks mean that no caller is known yet: write() then passes an empty caller name.
  std::memset(&callerCopy, ' ', sizeof callerCopy);
  callerCopy.DEBUG_STATE = '0';
}

WrapperState& wrapperState() {
  static WrapperState s;
  return s;
}

void registerWrapperProgram() {
  WrapperState& s = wrapperState();
  if (s.own.REGISTRATION_FLAG == 'Y') QX_DB(&s.own);
}

bool ownTracing() { return isTraceState(wrapperState().own.DEBUG_STATE, '2'); }

CallFault& callFault() {
  static CallFault fault = nullptr;
  return fault;
}

void entryFailed(Entry entry) noexcept {
  WrapperState& s = wrapperState();
  s.keptCode = ERROR_NOT_ENOUGH_MEMORY;
  s.lastErrorCode = s.keptCode;
  // Windows may fill 512 of the 1024 bytes. A failed lookup empties the text, so an older message
  // cannot stand beside the new code.
  if (FormatMessageA(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr,
                     ERROR_NOT_ENOUGH_MEMORY, 0, s.keptText, 512, nullptr) == 0)
    s.keptText[0] = '\0';
  if (!ownTracing()) return;
  LogRecord r;
  blankRecord(r);
  char label[sizeof r.LABEL] = {};
  const std::string_view name = entryInfo(entry).name;
  const std::string_view tail = " failed: out of memory";
  std::size_t n = 0;
  label[n++] = '>';
  // Both loops stop at the field's end: a 10-letter name needs 1 + 10 + 22 = 33 positions.
  for (std::size_t i = 0; i < name.size() && n < sizeof label; ++i) label[n++] = name[i];
  for (std::size_t i = 0; i < tail.size() && n < sizeof label; ++i) label[n++] = tail[i];
  setLabel(r, std::string_view(label, n));
  // An exception that left this noexcept function would end the process, so a failing trace line
  // is dropped.
  try {
    writeLine(r, s.own, {});
  } catch (...) {
  }
}

Frame::Frame(const DebugBlock* caller, Entry entry) : entry_(entry), keep_(entryInfo(entry).keep) {
  WrapperState& s = wrapperState();
  ++s.activations;
  // Comes before the tracing test, because QX_DB is handed the very block whose DEBUG_STATE that
  // test reads.
  if (caller) registerWrapperProgram();
  blankRecord(record_);
  tracing_ = ownTracing();
  if (caller && tracing_) std::memcpy(&s.callerCopy, caller, sizeof s.callerCopy);
  // Without a caller, or while not tracing, this is the block copied last, so a QK_ line can carry
  // an earlier QX_ caller's name.
  caller_ = s.callerCopy;
}

void Frame::preCall(std::string_view functionName) {
  if (!tracing_) return;
  label(functionName);
  if (record_.LABEL[0] == ' ') return;
  value(1, TraceValue::text("Pre-Call"));
  write();
}

void Frame::write() {
  if (!callerTracing() && !tracing_) return;
  const std::string_view callerId(caller_.PROGRAM_ID, sizeof caller_.PROGRAM_ID);
  writeLine(record_, wrapperState().own, isBlank(callerId) ? std::string_view() : callerId);
}

void Frame::keepWindowsError() {
  WrapperState& s = wrapperState();
  s.keptCode = 0;
  s.keptText[0] = '\0';
  const DWORD code = windowsError_;
  s.keptCode = static_cast<std::int32_t>(code);
  s.lastErrorCode = s.keptCode;
  const DWORD length = FormatMessageA(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, code,
                                      0, s.keptText, 512, nullptr);
  if (length == 0) s.keptText[0] = '\0';

  if (!valuesBlank(record_)) {
    // The entry's own failure line with its values comes first.
    char saved[sizeof record_.LABEL];
    std::memcpy(saved, record_.LABEL, sizeof saved);
    write();
    std::memcpy(record_.LABEL, saved, sizeof saved);
    if (errorLineFirstWord_) {
      const std::string_view whole(saved, sizeof saved);
      // "QX_A failed" becomes "QX_A"; a label without a blank stays whole, since find then returns
      // npos.
      label(whole.substr(0, whole.find(' ')));
    }
  }

  char* area = valueArea(record_);
  std::memset(area, ' ', kValueAreaWidth);
  std::memset(record_.FORMAT_FLAGS, ' ', sizeof record_.FORMAT_FLAGS);
  if (length > 0) {
    // The system text, each CR LF pair as one blank, at most 79 positions.
    int out = 0;
    for (const char* p = s.keptText; *p && out < kValueAreaWidth - 1; ++p) {
      if (p[0] == '\r' && p[1] == '\n') {
        area[out++] = ' ';
        ++p;
      } else {
        area[out++] = *p;
      }
    }
  } else {
    const std::string_view fallback = "FormatMessage: Unspecified Windows error.";
    std::memcpy(area, fallback.data(), fallback.size());
  }
  // The kept code is signed, so an HRESULT such as 0x80070005 is shown from the value -2147024891.
  setText(record_.VALUE_5, signedDisplay(s.keptCode) + "(Rc)");
  if (callerTracing()) write();
}

void Frame::keepDialogError(std::uint32_t code) {
  WrapperState& s = wrapperState();
  s.keptCode = static_cast<std::int32_t>(code);
  const std::string_view sentence = dialogErrorText(code);
  copyTerminated(s.keptText, sentence);

  char* area = valueArea(record_);
  std::memset(area, ' ', kValueAreaWidth);
  std::memset(record_.FORMAT_FLAGS, ' ', sizeof record_.FORMAT_FLAGS);
  const std::string digits = zeroPadded(code, 10);
  std::memcpy(area, digits.data(), digits.size());
  // The code fills positions 0 to 9. The sentence starts at 23 and is cut at 57 characters,
  // because 23 + 57 = 80 is the area's width.
  std::memcpy(area + 23, sentence.data(), std::min<std::size_t>(sentence.size(), 57));
  if (callerTracing()) write();
}

void Frame::keepCodeOnly() {
  WrapperState& s = wrapperState();
  s.keptCode = static_cast<std::int32_t>(windowsError_);
  s.keptText[0] = '\0';
  s.lastErrorCode = s.keptCode;
}

void Frame::fatal(std::string_view entryName, std::string_view detail) {
  std::string text(firstWord(std::string_view(caller_.PROGRAM_ID, sizeof caller_.PROGRAM_ID)));
  text += " called ";
  text += firstWord(entryName);
  text += "\rThe active window is:  , set .\r\rPlease contact the application developer with details.";
  text += detail;
  MessageBoxA(nullptr, text.c_str(), "QX_API detected a (Fatal) Internal Error", MB_OK | MB_ICONHAND);
  ExitProcess(kFatalExitCode);
}

// Only the used part of the kept text is saved: every wrapper call passes through here.
OutsideCall::OutsideCall() {
  const WrapperState& s = wrapperState();
  activations_ = s.activations;
  keptCode_ = s.keptCode;
  // The search stops at 1023, which leaves room for the NUL in the 1024-byte copy.
  keptTextLength_ = untilNul(s.keptText, sizeof s.keptText - 1).size();
  std::memcpy(keptText_, s.keptText, keptTextLength_);
  keptText_[keptTextLength_] = '\0';
  callerCopy_ = s.callerCopy;
}

OutsideCall::~OutsideCall() {
  WrapperState& s = wrapperState();
  // An equal count means that no entry ran inside the call, so nothing needs restoring. The count
  // itself is not put back: if it went from 5 to 6, brackets further out must see that too.
  if (s.activations == activations_) return;
  s.keptCode = keptCode_;
  std::memcpy(s.keptText, keptText_, keptTextLength_ + 1);
  s.callerCopy = callerCopy_;
}

}  // namespace qv::winapi
