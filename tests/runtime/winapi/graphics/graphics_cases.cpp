// Running tables of graphics wrapper cases untraced and traced, and comparing the traced lines.
#include "tests/runtime/winapi/graphics/wrapper_cases.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <cstdio>
#include <cstring>

#include "common/display_number.h"
#include "common/fixed_text.h"
#include "runtime/entries.h"
#include "tests/support/child_process.h"
#include "tests/support/event_log_reader.h"
#include "tests/support/kept_error.h"
#include "tests/support/records.h"
#include "tests/support/trace_values.h"

namespace qv::test::graphics {
namespace {

constexpr std::size_t kFieldWidths[] = {20, 15, 15, 15, 15};

// The 80-character value pattern of a golden line.
std::string valuePattern(const GoldenLine& l) {
  std::string pattern;
  for (std::size_t i = 0; i < 5; ++i) {
    pattern += padded(i < l.values.size() ? l.values[i] : std::string(), kFieldWidths[i]);
  }
  return pattern;
}

bool matches(const std::string& pattern, const std::string& text) {
  if (pattern.size() != text.size()) return false;
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    if (pattern[i] != '?' && pattern[i] != text[i]) return false;
  }
  return true;
}

struct KeptNow {
  std::int32_t rcInfo;
  std::int32_t lastError;
};

KeptNow keptNow() {
  return {keptError().code, lastErrorCode(tracingCaller())};
}

// An entry that keeps every failure leaves the seed code in both kept codes.
void seedKeptError() {
  const std::int32_t noWindow = 0x7FFF0000, message = WM_USER, zero = 0;
  std::int32_t result = 0;
  QX_POSTMESSAGE(&tracingCaller(), &noWindow, &message, &zero, &zero, &result);
}

void expectKept(const std::string& name, const Kept& expected, const KeptNow& now, const char* how) {
  EXPECT_EQ(now.rcInfo, expected.rcInfo.value_or(kSeedError)) << name << " " << how << ": QK_GET_RC_INFO";
  EXPECT_EQ(now.lastError, expected.lastError.value_or(kSeedError))
      << name << " " << how << ": QX_GETLASTERROR";
}

// A line of the harness in the log: the case's name, and at its end the result and the kept codes.
void writeMarker(const std::string& label, const std::string& result = {}, const KeptNow* kept = nullptr) {
  LogRecord r = blankLogRecord();
  setText(r.CALLER_ID, "MARKER");
  setText(r.LABEL, label);
  setText(r.VALUE_1, result);
  if (kept) {
    setText(r.VALUE_2, signedDisplay(kept->rcInfo));
    setText(r.VALUE_3, signedDisplay(kept->lastError));
  }
  QX_DB_LOG(&r);
}

std::string describe(const LogLine& l) {
  return "[" + l.label + "|" + l.values + "]";
}

}  // namespace

const DebugBlock& tracingCaller() {
  static const DebugBlock caller = programBlock("GFXTEST", '9');
  return caller;
}

std::string dec(std::int64_t value) {
  return signedDisplay(value);
}

std::string hexOf(std::int64_t value) { return hexShown(value, 11); }

std::string anyHex() {
  return " ???? ????h";
}

std::string anyText(std::size_t width) {
  return std::string(width, '?');
}

GoldenLine line(std::string label, std::vector<std::string> values) {
  return {padded(std::move(label), 35), std::move(values), false};
}

GoldenLine errorLine(std::string label, std::optional<std::int32_t> code) {
  GoldenLine l = line(std::move(label));
  // The system text fills the value area up to the code in value 5.
  l.values = {anyText(20), anyText(15), anyText(15), anyText(15),
              code ? signedDisplay(*code) + "(Rc)" : anyText(11) + "(Rc)"};
  return l;
}

GoldenLine preCall(std::string label, std::vector<std::string> moreValues) {
  std::vector<std::string> values{"Pre-Call"};
  for (std::string& v : moreValues) values.push_back(std::move(v));
  return line(std::move(label), std::move(values));
}

void runUntraced(const std::vector<WrapperCase>& cases) {
  for (const WrapperCase& c : cases) {
    seedKeptError();
    EXPECT_TRUE(c.run(tracingCaller())) << c.name << " untraced: result";
    expectKept(c.name, c.untracedKeeps, keptNow(), "untraced");
  }
}

int runMarked(const std::vector<WrapperCase>& cases) {
  for (const WrapperCase& c : cases) {
    seedKeptError();
    writeMarker("BEGIN " + c.name);
    const bool ok = c.run(tracingCaller());
    const KeptNow now = keptNow();
    writeMarker("END " + c.name, ok ? "ok" : "bad", &now);
  }
  return 0;
}

void checkTraced(const std::vector<WrapperCase>& cases, const std::string& childCase) {
  EventLogCursor cursor;
  const ChildResult r = runChild(childCase, withEnvironment({{"QV", "9F"}}));
  ASSERT_TRUE(r.finished) << childCase << " did not end in time";
  ASSERT_EQ(r.exitCode, 0u) << childCase;
  const std::vector<LogLine> lines = cursor.newLines();

  for (const WrapperCase& c : cases) {
    const std::string begin = padded("BEGIN " + c.name, 35), end = padded("END " + c.name, 35);
    std::size_t at = 0;
    while (at < lines.size() && lines[at].label != begin) ++at;
    ASSERT_LT(at, lines.size()) << c.name << ": no marker in the log";
    std::vector<LogLine> caseLines;
    for (++at; at < lines.size() && lines[at].label != end; ++at) {
      // The kept-error reads of the harness trace too; they are not the case's.
      if (lines[at].label.rfind("GetLastError", 0) == 0) continue;
      caseLines.push_back(lines[at]);
    }
    ASSERT_LT(at, lines.size()) << c.name << ": no end marker";
    const LogLine& marker = lines[at];
    EXPECT_EQ(marker.value(1), padded("ok", 20)) << c.name << " traced: result";
    expectKept(c.name, c.tracedKeeps,
               {static_cast<std::int32_t>(signedDisplayValue(marker.value(2)).value_or(-1)),
                static_cast<std::int32_t>(signedDisplayValue(marker.value(3)).value_or(-1))},
               "traced");

    std::string written;
    for (const LogLine& l : caseLines) written += "\n  " + describe(l);
    EXPECT_EQ(caseLines.size(), c.traced.size()) << c.name << ": lines written:" << written;
    for (std::size_t i = 0; i < std::min(caseLines.size(), c.traced.size()); ++i) {
      const GoldenLine& g = c.traced[i];
      const LogLine& l = caseLines[i];
      EXPECT_EQ(l.label, g.label) << c.name << " line " << i + 1 << written;
      if (!g.anyValues) {
        EXPECT_TRUE(matches(valuePattern(g), l.values))
            << c.name << " line " << i + 1 << "\n  expected [" << valuePattern(g) << "]\n  written  ["
            << l.values << "]";
      }
      EXPECT_EQ(l.caller, "GFXTEST ") << c.name << " line " << i + 1;
    }
  }
}

}  // namespace qv::test::graphics
