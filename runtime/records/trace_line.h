// Building trace lines: the values of a LOG-RECORD, the line handed to the event log, and the
// trace that every tracing program keeps beside its two records, the runtime's programs and the
// programs outside QV32 alike (which link qv_trace_line).
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "runtime/records/debug_records.h"

namespace qv {

// One value of a trace line: blank, a number as a sign and ten digits (optionally shown in
// hexadecimal by the event log), a text up to its first NUL, or bytes copied as they stand.
class TraceValue {
 public:
  enum class Kind { Blank, Number, Hex, Text, Bytes };
  TraceValue() = default;
  static TraceValue number(std::int64_t v) { return TraceValue(Kind::Number, v, {}); }
  static TraceValue hex(std::int64_t v) { return TraceValue(Kind::Hex, v, {}); }
  static TraceValue text(std::string_view t) { return TraceValue(Kind::Text, 0, t); }
  // A text item of the caller, shown up to its first NUL.
  static TraceValue textItem(const char* item, std::size_t max = 20);
  static TraceValue bytes(const void* data, std::size_t n) {
    return TraceValue(Kind::Bytes, 0, std::string_view(static_cast<const char*>(data), n));
  }

  Kind kind() const { return kind_; }
  std::int64_t numberValue() const { return number_; }
  std::string_view textValue() const { return text_; }

 private:
  TraceValue(Kind k, std::int64_t n, std::string_view t) : kind_(k), number_(n), text_(t) {}
  Kind kind_ = Kind::Blank;
  std::int64_t number_ = 0;
  std::string_view text_;
};

inline constexpr TraceValue kBlankValue{};

// The value field n (1 to 5) of a record.
std::span<char> valueField(LogRecord& r, int n);

void blankRecord(LogRecord& r);
void setLabel(LogRecord& r, std::string_view label);
// Puts the value into field n and sets its format flag ('H' for Hex, blank otherwise).
void setValue(LogRecord& r, int n, const TraceValue& v);
bool valuesBlank(const LogRecord& r);

// Completes the parts of a line that name the writing program and hands it to QX_DB_LOG.
void writeLine(LogRecord& r, const DebugBlock& writer, std::string_view callerId);

// What the Calling column of a program's lines shows: blank, as for the runtime's programs, or the
// program's own id, as for the editor's.
enum class CallerColumn { Blank, Own };

// The tracing equipment of one program: its DEBUG-BLOCK, registered on first use, and the
// LOG-RECORD it builds lines in. Lines are written while its debug state is a digit from `from` on.
class ProgramTrace {
 public:
  ProgramTrace(std::string_view programId, std::string_view revision, BuildStamp stamp, char from = '1',
               CallerColumn caller = CallerColumn::Blank);

  DebugBlock& block() { return block_; }
  LogRecord& record() { return record_; }
  void registerOnce() {
    if (block_.REGISTRATION_FLAG == 'Y') registerNow();
  }
  bool on() const { return isTraceState(block_.DEBUG_STATE, from_); }

  // Writes one line (when tracing is on) with a label and up to five values. The test is inline and
  // the values left out are one constant, so that a call made while tracing is off costs little.
  void line(std::string_view label, const TraceValue& v1 = kBlankValue, const TraceValue& v2 = kBlankValue,
            const TraceValue& v3 = kBlankValue, const TraceValue& v4 = kBlankValue,
            const TraceValue& v5 = kBlankValue) {
    if (on()) write(label, v1, v2, v3, v4, v5);
  }

 private:
  void registerNow();
  void write(std::string_view label, const TraceValue& v1, const TraceValue& v2, const TraceValue& v3,
             const TraceValue& v4, const TraceValue& v5);

  DebugBlock block_;
  LogRecord record_;
  char from_;
  CallerColumn caller_;
};

// The trace registered, as a program hands it out at each use: a registration the debug registry
// refused (its table full) is asked for again.
ProgramTrace& registered(ProgramTrace& trace);

}  // namespace qv
