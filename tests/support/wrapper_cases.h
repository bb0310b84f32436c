// The runner of the wrapper entries' case tables. A case calls entries with the caller's block and
// says what it expects: results (checked at once), the lines written while tracing and the error
// kept afterwards (both checked when the case is done). A table runs untraced in the test process
// and traced in a child started with QV=9F, which reports what went wrong in a file.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "runtime/records/debug_records.h"

namespace qv::test::cases {

// A value field as the log shows it: a sign and ten digits, or a value flagged "H".
std::string dec(std::int64_t value);
std::string hex(std::int64_t value);
template <class Handle>
std::string hexOf(Handle h) {
  return hex(static_cast<std::int32_t>(reinterpret_cast<std::intptr_t>(h)));
}

struct Line {
  std::string label;                      // compared over all 35 characters
  std::vector<std::string> values;        // fields 1 to 5; fields not given are blank
  std::optional<std::int32_t> errorCode;  // a line with the system text: only its code is compared
  std::optional<std::string> area;        // the five fields as one 80-character text
  std::optional<std::string> pattern;     // the 80 characters, '?' matching any character
  bool anyValues = false;                 // only the label is compared
  bool anyRoutine = false;                // written by any routine, not only the wrapper program's
};
Line line(std::string label, std::vector<std::string> values = {});
Line pre(std::string label, std::vector<std::string> moreValues = {});  // "Pre-Call" in value 1
Line errorLine(std::string label, std::int32_t code);
Line areaLine(std::string label, std::string text);
// A failure label by the usual rule: ">" before the name and one blank fewer before the legend.
std::string failed(const std::string& successLabel);

// The error kept before every case: the code of an always-keeping entry's failure.
enum class Seed { ClassExists, NoWindow };
std::int32_t seedCode(Seed seed);

class Run {
 public:
  Run(bool traced, const DebugBlock& caller) : traced_(traced), caller_(&caller) {}

  bool traced() const { return traced_; }
  const DebugBlock* caller() const { return caller_; }

  void check(bool ok, const std::string& what);
  template <class Actual, class Expected>
  void equal(const Actual& actual, const Expected& expected, const std::string& what) {
    if (actual == expected) return;
    std::ostringstream s;
    s << what << ": expected " << expected << ", got " << actual;
    failures_.push_back(s.str());
  }

  // Every line the case writes while tracing, in order; not checked untraced (the log is off).
  void lines(std::vector<Line> expected) { lines_ = std::move(expected); }
  // The kept codes after the case; nothing: the seed stays.
  void keeps(std::optional<std::int32_t> rcInfo, std::optional<std::int32_t> lastError);
  void keepsNothing() { keeps(std::nullopt, std::nullopt); }
  void keepsAlways(std::int32_t code) { keeps(code, code); }
  void keepsWhileTracing(std::int32_t code);

  // Used by the runner.
  const std::vector<Line>& expectedLines() const { return lines_; }
  std::optional<std::int32_t> expectedRcInfo() const { return rcInfo_; }
  std::optional<std::int32_t> expectedLastError() const { return lastError_; }
  std::vector<std::string>& failures() { return failures_; }

 private:
  bool traced_;
  const DebugBlock* caller_;
  std::vector<Line> lines_;
  std::optional<std::int32_t> rcInfo_, lastError_;
  std::vector<std::string> failures_;
};

struct Case {
  std::string name;
  std::function<void(Run&)> body;
  Seed seed = Seed::ClassExists;
};

// The block of the programs that call the entries in the cases: it traces, so failures also
// write the line with the system text.
const DebugBlock& caseCaller();

// `caller` calls the entries of every case of the table.
void runUntraced(const std::vector<Case>& cases, const DebugBlock& caller = caseCaller());
int runTracedChild(const std::vector<Case>& cases, const DebugBlock& caller = caseCaller());
void runTraced(const std::string& childCase);

}  // namespace qv::test::cases

// A table's two tests, and the child case that runs it traced. `table` is a function that
// returns the cases.
#define QV_WRAPPER_CASE_TABLE(Suite, table)            \
  QV_CHILD_CASE(Suite##_traced) {                      \
    return ::qv::test::cases::runTracedChild(table()); \
  }                                                    \
  TEST(Suite, Untraced) {                              \
    ::qv::test::cases::runUntraced(table());           \
  }                                                    \
  TEST(Suite, Traced) {                                \
    ::qv::test::cases::runTraced(#Suite "_traced");    \
  }
