// Trace line building shared by the runtime's programs and the programs outside QV32.
#include "runtime/records/trace_line.h"

#include <cstring>

#include "common/display_number.h"
#include "common/fixed_text.h"
#include "runtime/entries.h"

namespace qv {

TraceValue TraceValue::textItem(const char* item, std::size_t max) {
  // A null item becomes an empty text, so a caller may pass an optional pointer unchecked;
  // otherwise at most max characters are taken.
  return item ? text(untilNul(item, max)) : text({});
}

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

// n must be 1 to 5: valueField sends any other number to VALUE_5, but the flag index n - 1 has no
// such fallback.
void setValue(LogRecord& r, int n, const TraceValue& v) {
  std::span<char> field = valueField(r, n);
  char& flag = r.FORMAT_FLAGS[n - 1];
  flag = ' ';
  switch (v.kind()) {
    case TraceValue::Kind::Blank:
      fillText(field, ' ');
      break;
    case TraceValue::Kind::Hex:
      // Hex stores the same decimal digits as Number and differs only in the flag: hex(255) in
      // field 2 puts 'H' in FORMAT_FLAGS[1] and the digits of 255 in VALUE_2.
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
      // Data longer than the field is cut at its width; shorter data keeps the blanks just filled
      // in behind it.
      std::memcpy(field.data(), data.data(), std::min(field.size(), data.size()));
      break;
    }
  }
}

bool valuesBlank(const LogRecord& r) {
  // The view starts at VALUE_1 and runs on through the whole value area, so it relies on the value
  // fields lying side by side.
  return isBlank(std::string_view(r.VALUE_1, kValueAreaWidth));
}

// Label, values and format flags must be set before this call, which adds only the identifying
// columns and fillers and then hands the record over.
void writeLine(LogRecord& r, const DebugBlock& writer, std::string_view callerId) {
  setText(r.CALLER_ID, callerId);
  r.FILLER_1 = ' ';
  std::memcpy(r.ROUTINE_ID, writer.PROGRAM_ID, sizeof r.ROUTINE_ID);
  std::memcpy(r.VERSION_TEXT, writer.VERSION, sizeof r.VERSION_TEXT);
  r.FILLER_2 = ' ';
  QX_DB_LOG(&r);
}

ProgramTrace::ProgramTrace(std::string_view programId, std::string_view revision, BuildStamp stamp,
                           char from, CallerColumn caller)
    : from_(from), caller_(caller) {
  prepareDebugBlock(block_, programId, revision, stamp);
  blankRecord(record_);
}

void ProgramTrace::registerNow() {
  QX_DB(&block_);
  // Anything already built in the record is lost here, so register before filling it.
  blankRecord(record_);
}

void ProgramTrace::write(std::string_view label, const TraceValue& v1, const TraceValue& v2,
                         const TraceValue& v3, const TraceValue& v4, const TraceValue& v5) {
  blankRecord(record_);
  setLabel(record_, label);
  const TraceValue* values[] = {&v1, &v2, &v3, &v4, &v5};
  for (int i = 0; i < 5; ++i) setValue(record_, i + 1, *values[i]);
  const std::string_view callerId =
      caller_ == CallerColumn::Own ? std::string_view(block_.PROGRAM_ID, sizeof block_.PROGRAM_ID) : std::string_view();
  writeLine(record_, block_, callerId);
}

ProgramTrace& registered(ProgramTrace& trace) {
  trace.registerOnce();
  return trace;
}

}  // namespace qv
