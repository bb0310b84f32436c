// Tables of cases for the graphics wrappers in their own terms (one entry call, its result, golden
// lines and kept errors), run by the wrapper-case runner of tests/support untraced and traced.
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
  std::string name;
  std::function<bool(const DebugBlock&)> run;  // true when the entry's result is right
  std::vector<GoldenLine> traced;              // every line the case writes while tracing
  Kept untracedKeeps = Kept::nothing();
  Kept tracedKeeps = Kept::nothing();
};

// The error kept before each case, made by an entry that always keeps its failure.
constexpr std::int32_t kSeedError = 1400;  // ERROR_INVALID_WINDOW_HANDLE

// Runs every case in this (untraced) process and checks results and kept errors.
void runUntraced(const std::vector<WrapperCase>& cases);
// The body of the traced child case: runs every case and checks its lines, result and kept error.
int runTracedChild(const std::vector<WrapperCase>& cases);
// Starts the child case with QV=9F and reports what its cases found wrong.
void checkTraced(const std::string& childCase);

}  // namespace qv::test::graphics
