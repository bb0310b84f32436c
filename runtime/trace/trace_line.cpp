// Trace line building shared by the runtime's programs.
#include "runtime/trace/trace_line.h"

#include <cstring>

#include "common/display_number.h"
#include "common/fixed_text.h"
#include "runtime/entries.h"

namespace qv {

// Lines of the trace log are built here in fixed-width records. A record is blanked, given a label
// and up to five values with a format flag for each, then stamped from the writer's debug block
// and handed to QX_DB_LOG. ProgramTrace owns one block and one record and reuses the record for
// every line, so write blanks it first. A null text item becomes an empty text.
TraceValue TraceValue::textItem(const char* item, std::size_t max) {
  return item ? text(untilNul(item, max)) : text({});
}

// Numbers start at 1, and anything outside 1 to 4 gives the fifth field; setValue also indexes the
// flags with n - 1, so it needs 1 to 5.
std::span<char> valueField(LogRecord& r, int n) {
  switch (n) {
    case 1: return r.VALUE_1;
    case 2: return r.VALUE_2;
    case 3: return r.VALUE_3;
    case 4: return r.VALUE_4;
    default: return r.VALUE_5;
  }
}

void blankRecord(LogRecord& r) { std::memset(&r, ' ', sizeof r); }

void setLabel(LogRecord& r, std::string_view label) { setText(r.LABEL, label); }

void setValue(LogRecord& r, int n, const TraceValue& v) {
  std::span<char> field = valueField(r, n);
  char& flag = r.FORMAT_FLAGS[n - 1];
  // Cleared first, so that an 'H' from an earlier value in this place does not stay.
  flag = ' ';
  switch (v.kind()) {
    case TraceValue::Kind::Blank:
      fillText(field, ' ');
      break;
    case TraceValue::Kind::Hex:
      // The field gets the same signed decimal digits as a plain number; only this flag marks the
      // value as hexadecimal.
      flag = 'H';
      [[fallthrough]];
    case TraceValue::Kind::Number:
      setText(field, signedDisplay(v.numberValue()));
      break;
    case TraceValue::Kind::Text:
      setText(field, v.textValue());
      break;
    case TraceValue::Kind::Bytes: {
      // Binary data is shown as it stands, without looking for an end.
      const std::string_view data = v.textValue();
      fillText(field, ' ');
      // Longer data is cut at the field's width; shorter data leaves the blanks just filled in
      // behind it.
      std::memcpy(field.data(), data.data(), std::min(field.size(), data.size()));
      break;
    }
  }
}

bool valuesBlank(const LogRecord& r) {
  // Reads on from VALUE_1 across the whole value area, so the value fields must lie in one run in
  // the record.
  return isBlank(std::string_view(r.VALUE_1, kValueAreaWidth));
}

namespace {

// "Dec 21 2026" -> "DEC 21, 2026"; "09:05:03" -> "09.05.03".
void formatStamp(BuildStamp stamp, char (&time)[8], char (&date)[12]) {
  std::string t(stamp.compilerTime, 8);
  for (char& c : t) c = c == ':' ? '.' : c;
  setText(time, t);
  std::string d(stamp.compilerDate);
  std::string month = d.substr(0, 3);
  for (char& c : month) c = static_cast<char>(c >= 'a' && c <= 'z' ? c - 32 : c);
  std::string day = d.substr(4, 2);
  // The compiler pads a one-digit day with a blank: "Dec  1 2026" becomes "DEC 01, 2026", which
  // fills the 12 characters exactly.
  if (day[0] == ' ') day[0] = '0';
  setText(date, month + " " + day + ", " + d.substr(7, 4));
}

}  // namespace

void prepareDebugBlock(DebugBlock& block, std::string_view programId, std::string_view revision,
                       BuildStamp stamp) {
  std::memset(&block, ' ', sizeof block);
  block.REGISTRATION_FLAG = 'Y';
  block.REGISTRATION_NUMBER = 0;
  setText(block.PROGRAM_ID, programId);
  block.OPEN_PAREN = '(';
  formatStamp(stamp, block.BUILD_TIME, block.BUILD_DATE);
  block.CLOSE_PAREN = ')';
  block.DEBUG_STATE = '0';
  setText(block.VERSION, "0.1.");
  setText(block.REVISION, revision);
}

// Fills in only the heading fields, so label and values must already be set.
void writeLine(LogRecord& r, const DebugBlock& writer, std::string_view callerId) {
  setText(r.CALLER_ID, callerId);
  r.FILLER_1 = ' ';
  // The record's field sets the length, so the block's program id must be at least as wide.
  std::memcpy(r.ROUTINE_ID, writer.PROGRAM_ID, sizeof r.ROUTINE_ID);
  std::memcpy(r.VERSION_TEXT, writer.VERSION, sizeof r.VERSION_TEXT);
  r.FILLER_2 = ' ';
  QX_DB_LOG(&r);
}

ProgramTrace::ProgramTrace(std::string_view programId, std::string_view revision, BuildStamp stamp,
                           char from)
    : from_(from) {
  prepareDebugBlock(block_, programId, revision, stamp);
  blankRecord(record_);
}

void ProgramTrace::registerNow() {
  QX_DB(&block_);
  blankRecord(record_);
}

void ProgramTrace::write(std::string_view label, const TraceValue& v1, const TraceValue& v2,
                         const TraceValue& v3, const TraceValue& v4, const TraceValue& v5) {
  blankRecord(record_);
  setLabel(record_, label);
  const TraceValue* values[] = {&v1, &v2, &v3, &v4, &v5};
  for (int i = 0; i < 5; ++i) setValue(record_, i + 1, *values[i]);
  writeLine(record_, block_, {});
}

}  // namespace qv
