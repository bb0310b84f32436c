// The graphics tables in the terms of the wrapper-case runner: each golden line becomes a pattern
// of its value fields, each case a body that judges the result and names what stays kept.
#include "tests/runtime/winapi/graphics/graphics_cases.h"

#include "common/display_number.h"
#include "tests/support/records.h"
#include "tests/support/trace_values.h"
#include "tests/support/wrapper_cases.h"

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

std::vector<cases::Case> runnerCases(const std::vector<WrapperCase>& table) {
  std::vector<cases::Case> converted;
  for (const WrapperCase& c : table) {
    std::vector<cases::Line> lines;
    for (const GoldenLine& g : c.traced) {
      cases::Line l = cases::line(g.label);
      l.pattern = valuePattern(g);
      l.anyValues = g.anyValues;
      l.anyRoutine = true;
      lines.push_back(std::move(l));
    }
    converted.push_back({c.name,
                         [c, lines](cases::Run& r) {
                           r.check(c.run(*r.caller()), "result");
                           r.lines(lines);
                           const Kept& kept = r.traced() ? c.tracedKeeps : c.untracedKeeps;
                           r.keeps(kept.rcInfo, kept.lastError);
                         },
                         cases::Seed::NoWindow});
  }
  return converted;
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

void runUntraced(const std::vector<WrapperCase>& table) {
  cases::runUntraced(runnerCases(table), tracingCaller());
}

int runTracedChild(const std::vector<WrapperCase>& table) {
  return cases::runTracedChild(runnerCases(table), tracingCaller());
}

void checkTraced(const std::string& childCase) {
  cases::runTraced(childCase);
}

}  // namespace qv::test::graphics
