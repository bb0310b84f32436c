// Running the wrapper cases: the seed error, the log lines each case wrote, the kept error after
// it, and the report of the traced child.
#include "tests/support/wrapper_cases.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <cstring>

#include "common/display_number.h"
#include "runtime/entries.h"
#include "tests/support/child_process.h"
#include "tests/support/event_log_reader.h"
#include "tests/support/kept_error.h"
#include "tests/support/records.h"
#include "tests/support/trace_values.h"

namespace qv::test::cases {
namespace {

// Runs wrapper cases and checks what each one leaves behind: its log lines when traced, and the
// two kept error codes. runCase plants a known error, runs the case's body against a Run that
// collects expectations and failures, then compares. runUntraced does this in the test's own
// process. runTraced starts a child with tracing on and names a report file in this environment
// variable; runTracedChild writes the failing cases there, and the parent shows them when the
// child's exit code is not 0.
constexpr const char* kReportVariable = "QV_WRAPPER_CASE_REPORT";
constexpr const char* kSeedClass = "QvWrapperCaseSeed";
// Serves as the window handle in plantSeed's post, which has to fail with
// ERROR_INVALID_WINDOW_HANDLE.
constexpr std::int32_t kNoWindow = 0x7FFF0000;

std::string expectedValues(const Line& l) {
  if (l.area) return padded(*l.area, 80);
  std::string v;
  // One field of 20 and four of 15 make the same 80 characters as an area. Missing values become
  // blanks, a value too long for its field is cut, and values after the fifth are ignored.
  for (std::size_t n = 0; n < 5; ++n) v += padded(n < l.values.size() ? l.values[n] : "", n == 0 ? 20 : 15);
  return v;
}

// A '?' stands for exactly one character: "A?C" takes "ABC" but not "AC", because the lengths must
// agree.
bool matchesPattern(const std::string& pattern, const std::string& text) {
  if (pattern.size() != text.size()) return false;
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    if (pattern[i] != '?' && pattern[i] != text[i]) return false;
  }
  return true;
}

bool matches(const Line& expected, const LogLine& actual) {
  if (actual.label != padded(expected.label, 35)) return false;
  if (!expected.anyRoutine && actual.routine != "QV_API  ") return false;
  if (expected.anyValues) return true;
  // Only the fifth field is compared, as the text before it comes from the system. A sign, ten
  // digits and "(Rc)" fill its 15 characters exactly.
  if (expected.errorCode) return actual.value(5) == padded(dec(*expected.errorCode) + "(Rc)", 15);
  if (expected.pattern) return matchesPattern(padded(*expected.pattern, 80), actual.values);
  return actual.values == expectedValues(expected);
}

// Tests the kinds of line in the same order as matches, so a report shows the rule that was
// applied; a new kind belongs in both.
std::string shown(const Line& l) {
  if (l.anyValues) return "[" + padded(l.label, 35) + "] <any values>";
  if (l.errorCode) return "[" + padded(l.label, 35) + "] <system text> " + dec(*l.errorCode) + "(Rc)";
  if (l.pattern) return "[" + padded(l.label, 35) + "][" + padded(*l.pattern, 80) + "]";
  return "[" + padded(l.label, 35) + "][" + expectedValues(l) + "]";
}

std::string shown(const LogLine& l) {
  return "[" + l.label + "][" + l.values + "] by " + l.routine;
}

// The error is raised through the wrappers themselves, so that both codes runCase reads afterwards
// start from the seed. The code each seed leaves must agree with seedCode.
void plantSeed(Seed seed, const DebugBlock& caller) {
  if (seed == Seed::NoWindow) {
    const std::int32_t hwnd = kNoWindow, message = WM_USER, zero = 0;
    std::int32_t result = 0;
    QX_POSTMESSAGE(&caller, &hwnd, &message, &zero, &zero, &result);
    return;
  }
  WNDCLASSEXA wc{};
  wc.cbSize = sizeof wc;
  wc.lpfnWndProc = DefWindowProcA;
  wc.hInstance = GetModuleHandleA(nullptr);
  wc.lpszClassName = kSeedClass;
  RegisterClassExA(&wc);  // the first time only; then QX_REGISTERCLASSEX finds it registered
  std::int16_t atom = 0;
  QX_REGISTERCLASSEX(&caller, &wc, &atom);
}

std::vector<std::string> runCase(const Case& c, bool traced, const DebugBlock& caller) {
  plantSeed(c.seed, caller);
  // Taken after the seed is planted, so the seed's own log lines do not count as the case's.
  const EventLogCursor tail;
  Run run(traced, caller);
  c.body(run);

  if (traced) {
    const std::vector<LogLine> actual = tail.newLines();
    const std::vector<Line>& expected = run.expectedLines();
    bool same = actual.size() == expected.size();
    // Stops at the first line that differs; the report then lists both sides in full.
    for (std::size_t i = 0; same && i < actual.size(); ++i) {
      same = matches(expected[i], actual[i]) && actual[i].caller == std::string(caller.PROGRAM_ID, 8);
    }
    if (!same) {
      std::string text = "lines differ\n    expected:";
      for (const Line& l : expected) text += "\n      " + shown(l);
      text += "\n    written:";
      for (const LogLine& l : actual) text += "\n      " + shown(l);
      run.failures().push_back(text);
    }
  }

  const std::int32_t kept = keptError().code, last = lastErrorCode(caller);
  // A case that states no code expects the seed still to be there, which shows that its calls left
  // the kept error alone.
  const std::int32_t seedKept = seedCode(c.seed);
  run.equal(kept, run.expectedRcInfo().value_or(seedKept), "code kept for QK_GET_RC_INFO");
  run.equal(last, run.expectedLastError().value_or(seedKept), "code kept for QX_GETLASTERROR");
  return run.failures();
}

std::string report(const std::string& name, const std::vector<std::string>& failures) {
  std::string text = name + (failures.empty() ? "" : ":");
  for (const std::string& f : failures) text += "\n  " + f;
  return text + "\n";
}

}  // namespace

std::string dec(std::int64_t value) {
  return signedDisplay(value);
}

// A blank, four digits, a blank, four digits and the "h" are 11 characters, so no blanks follow:
// 0x7FFF0000 gives " 7FFF 0000h".
std::string hex(std::int64_t value) { return hexShown(value, 11); }

Line line(std::string label, std::vector<std::string> values) {
  Line l;
  l.label = std::move(label);
  l.values = std::move(values);
  return l;
}

// "Pre-Call" takes the first field, which leaves room for four more values.
Line pre(std::string label, std::vector<std::string> moreValues) {
  moreValues.insert(moreValues.begin(), "Pre-Call");
  return line(std::move(label), std::move(moreValues));
}

Line errorLine(std::string label, std::int32_t code) {
  Line l;
  l.label = std::move(label);
  l.errorCode = code;
  return l;
}

Line areaLine(std::string label, std::string text) {
  Line l;
  l.label = std::move(label);
  l.area = std::move(text);
  return l;
}

// The ">" takes the place of the blank before the legend, so the length stays the same: "Post (x)"
// becomes ">Post(x)". A label without that blank grows by one.
std::string failed(const std::string& successLabel) {
  const std::size_t legend = successLabel.rfind('(');
  if (legend == std::string::npos || legend == 0 || successLabel[legend - 1] != ' ')
    return ">" + successLabel;
  return ">" + successLabel.substr(0, legend - 1) + successLabel.substr(legend);
}

std::int32_t seedCode(Seed seed) {
  return seed == Seed::NoWindow ? ERROR_INVALID_WINDOW_HANDLE : ERROR_CLASS_ALREADY_EXISTS;
}

// Failures are collected as text, not raised at once, so the case runs on and a child can hand
// them to its parent.
void Run::check(bool ok, const std::string& what) {
  if (!ok) failures_.push_back(what);
}

void Run::keeps(std::optional<std::int32_t> rcInfo, std::optional<std::int32_t> lastError) {
  rcInfo_ = rcInfo;
  lastError_ = lastError;
}

void Run::keepsWhileTracing(std::int32_t code) {
  if (traced_) {
    keepsAlways(code);
  } else {
    keepsNothing();
  }
}

const DebugBlock& caseCaller() {
  static const DebugBlock caller = programBlock("UITEST", '9');
  return caller;
}

void runUntraced(const std::vector<Case>& cases, const DebugBlock& caller) {
  for (const Case& c : cases) {
    const std::vector<std::string> failures = runCase(c, false, caller);
    EXPECT_TRUE(failures.empty()) << report(c.name, failures);
  }
}

int runTracedChild(const std::vector<Case>& cases, const DebugBlock& caller) {
  char path[MAX_PATH] = {};
  // If the variable is not set, path stays empty and no report can be opened; the exit code still
  // tells that cases failed.
  GetEnvironmentVariableA(kReportVariable, path, sizeof path);
  std::string text;
  int failing = 0;
  for (const Case& c : cases) {
    const std::vector<std::string> failures = runCase(c, true, caller);
    if (failures.empty()) continue;
    ++failing;
    text += report(c.name, failures);
  }
  HANDLE f = CreateFileA(path, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
  if (f != INVALID_HANDLE_VALUE) {
    DWORD written = 0;
    WriteFile(f, text.data(), static_cast<DWORD>(text.size()), &written, nullptr);
    CloseHandle(f);
  }
  return failing == 0 ? 0 : 1;
}

void runTraced(const std::string& childCase) {
  char directory[MAX_PATH], path[MAX_PATH];
  GetTempPathA(sizeof directory, directory);
  // With 0 as its number the call also creates the file, which reserves the name until the child
  // overwrites it.
  GetTempFileNameA(directory, "qvu", 0, path);
  ChildOptions options = withEnvironment({{"QV", "9F"}, {kReportVariable, path}});
  options.timeoutMs = 120000;
  const ChildResult r = runChild(childCase, options);

  std::string text;
  HANDLE f = CreateFileA(path, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
  if (f != INVALID_HANDLE_VALUE) {
    char buffer[65536];
    DWORD n = 0;
    while (ReadFile(f, buffer, sizeof buffer, &n, nullptr) && n > 0) text.append(buffer, n);
    CloseHandle(f);
  }
  // Deleted before the ASSERT below, which returns from the function when it fails and would leave
  // the file behind.
  DeleteFileA(path);
  ASSERT_TRUE(r.finished) << "the traced cases did not end within two minutes";
  EXPECT_EQ(r.exitCode, 0u) << text;
}

}  // namespace qv::test::cases
