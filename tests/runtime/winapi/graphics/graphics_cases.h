// Tables of wrapper cases for the graphics wrappers: each case makes one entry call and judges its
// result. A table runs untraced in the test process and traced in a child process (QV=9F); the
// child marks each case in the event log, so the parent compares every case's lines with its
// golden lines and the error it kept with what the case expects.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "runtime/records/debug_records.h"

namespace qv::test::graphics {

// The caller of every case: its debug state asks for the lines with the system text of a failure.
const DebugBlock& tracingCaller();

// One value field of a golden line: a pattern in which '?' matches any character, blank-padded to
// the field's width when shorter.
std::string dec(std::int64_t value);          // a sign and ten digits
std::string hexOf(std::int64_t value);        // as the log shows a value flagged "H"
std::string anyHex();                         // any value flagged "H"
std::string anyText(std::size_t width = 20);  // any characters

struct GoldenLine {
  std::string label;                // compared over all 35 characters
  std::vector<std::string> values;  // up to five field patterns; fields not given must be blank
  bool anyValues = false;           // the values are not compared (a system text, say)
};
GoldenLine line(std::string label, std::vector<std::string> values = {});
// The line with the system text that a kept failure writes: the text, then the code and "(Rc)".
GoldenLine errorLine(std::string label, std::optional<std::int32_t> code = std::nullopt);
// The "Pre-Call" line with the function's name.
GoldenLine preCall(std::string label, std::vector<std::string> moreValues = {});

// What the kept error holds after a case: nullopt = what was kept before the case stays.
struct Kept {
  std::optional<std::int32_t> rcInfo;     // QK_GET_RC_INFO's code
  std::optional<std::int32_t> lastError;  // QX_GETLASTERROR's code
  static Kept nothing() { return {}; }
  static Kept both(std::int32_t code) { return {code, code}; }
};

struct WrapperCase {
  std::string name;                            // at most 29 characters
  std::function<bool(const DebugBlock&)> run;  // true when the entry's result is right
  std::vector<GoldenLine> traced;              // every line the case writes while tracing
  Kept untracedKeeps = Kept::nothing();
  Kept tracedKeeps = Kept::nothing();
};

// The error kept before each case, made by an entry that always keeps its failure.
constexpr std::int32_t kSeedError = 1400;  // ERROR_INVALID_WINDOW_HANDLE

// Runs every case in this (untraced) process and checks results and kept errors.
void runUntraced(const std::vector<WrapperCase>& cases);
// The body of the traced child case: runs every case between marker lines; returns 0.
int runMarked(const std::vector<WrapperCase>& cases);
// Starts the child case with QV=9F and checks each case's lines, result and kept error.
void checkTraced(const std::vector<WrapperCase>& cases, const std::string& childCase);

}  // namespace qv::test::graphics
