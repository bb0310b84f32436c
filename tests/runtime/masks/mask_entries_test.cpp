// QV_MASK and QV_DEMASK as an application or the editor calls them through the DLL: results, return
// codes, the trace lines of the mask program and of the wrappers it calls, and the invalid-definition
// box.
#include <gtest/gtest.h>
#include <windows.h>

#include <cstdio>

#include "tests/runtime/masks/mask_test_support.h"
#include "tests/support/box_watcher.h"
#include "tests/support/child_process.h"
#include "tests/support/event_log_reader.h"
#include "tests/support/traced_run.h"

namespace {

using qv::test::dateTimeMask;
using qv::test::Mask;
using qv::test::pinnedLocale;
namespace type = qv::mask::type;

// The DLL keeps its own sign tables: its first call takes them from the locale block it gets.
std::int32_t call(bool format, char* text, char dataType, std::int16_t length, const Mask& mask) {
  // Type and length are this function's own copies, passed by address as the entries require.
  // Changes the DLL made to them would not reach the test.
  const qv::LocaleInfo locale = pinnedLocale();
  return format ? QV_MASK(text, &dataType, &length, &locale, &mask.bytes)
                : QV_DEMASK(text, &dataType, &length, &locale, &mask.bytes);
}

// Type 2 means two decimal places, so nine digits "000123456" show as "1,234.56" and parse back to
// the full nine with their leading zeros.
TEST(MaskEntries, FormatAndParseThroughTheDll) {
  qv::test::TextItem t("000123456");
  EXPECT_EQ(call(true, t.data(), 2, 9, {}), 0);
  EXPECT_STREQ(t.data(), "1,234.56");
  EXPECT_EQ(call(false, t.data(), 2, 9, {}), 0);
  // Ten bytes are compared, so that the X'00' after the nine digits is checked too.
  EXPECT_EQ(std::string(t.data(), 10), std::string("000123456\0", 10));

  qv::test::TextItem typed(std::string("13/45/2024\0", 11));
  // The codes are written as numbers because callers of the DLL see them so: 16 for an impossible
  // date, whose field becomes zeros, and 8 for parsing with no length. Formatting with no length
  // returns 0.
  EXPECT_EQ(call(false, typed.data(), type::kDate, 8, dateTimeMask(qv::mask::date::kYearFirst)), 16);
  EXPECT_STREQ(typed.data(), "00000000");
  EXPECT_EQ(call(false, typed.data(), type::kDate, 0, {}), 8);
  EXPECT_EQ(call(true, typed.data(), type::kDate, -3, {}), 0);
}

// TraceLines counts and indexes the lines of these calls, so their number and order matter: three
// format calls with lengths 9, 8 and 0, and two parse calls with 7 and -1. Just one of them
// formats a date through Windows.
QV_CHILD_CASE(traced_masks) {
  qv::test::TextItem number("000123456");
  call(true, number.data(), 2, 9, {});
  qv::test::TextItem date("20241231");
  call(true, date.data(), type::kDate, 8, dateTimeMask(qv::mask::date::kYearFirst));
  qv::test::TextItem typed(std::string("1,234.5\0", 8));
  call(false, typed.data(), 2, 7, {});
  call(true, typed.data(), 2, 0, {});
  call(false, typed.data(), 2, -1, {});
  return 0;
}

// Writes the value as two halves of four hex digits: 0x0409 gives " 0000 0409h". These are 11
// characters, which the caller pads with 9 blanks to the 20 of a trace value.
std::string hexValue(std::uint32_t v) {
  char text[16];
  std::snprintf(text, sizeof text, " %04X %04Xh", v >> 16, v & 0xFFFF);
  return text;
}

TEST(MaskEntries, TraceLines) {
  const qv::test::TracedRun traced = qv::test::runTraced("traced_masks");
  const qv::test::ChildResult& r = traced.result;
  // These stop the test at once, since the lines indexed below exist only if the child ran to its
  // end.
  ASSERT_TRUE(r.finished);
  ASSERT_EQ(r.exitCode, 0u);
  const auto lines = traced.lines;

  const auto out = qv::test::withLabel(lines, "Masker OutBound (FldLng)           ");
  ASSERT_EQ(out.size(), 3u);
  EXPECT_EQ(out[0].routine, "QV_MASK ");
  EXPECT_EQ(out[0].value(1), "+0000000009         ");
  // The call with length 0 still writes its opening line; the length is checked after it.
  EXPECT_EQ(out[2].value(1), "+0000000000         ");
  const auto in = qv::test::withLabel(lines, "Masker InBound (FldLng)            ");
  ASSERT_EQ(in.size(), 2u);
  EXPECT_EQ(in[0].value(1), "+0000000007         ");
  EXPECT_EQ(in[1].value(1), "-0000000001         ");

  const auto results = qv::test::withLabel(lines, "Masker Result (Rc,FldLng)          ");
  ASSERT_EQ(results.size(), 3u) << "a call with no length ends before its result line";
  EXPECT_EQ(results[0].value(1), "+0000000000         ");
  EXPECT_EQ(results[0].value(2), "+0000000009    ");
  EXPECT_EQ(results[2].value(2), "+0000000007    ");
  EXPECT_EQ(qv::test::withLabel(lines, "MASK called with zero length !!    ").size(), 1u);
  // A length of -1 is reported with the same words as zero, and the line carries no values.
  const auto zero = qv::test::withLabel(lines, "DEMASK Called with zero length !!  ");
  ASSERT_EQ(zero.size(), 1u);
  EXPECT_EQ(zero[0].values, std::string(80, ' '));

  // The wrappers name the mask program as their caller.
  const auto lcid = qv::test::withLabel(lines, "GetUserDefaultLCID            (ID) ");
  // Numbers do not ask for the locale id, so the one date call accounts for the single line.
  ASSERT_EQ(lcid.size(), 1u);
  EXPECT_EQ(lcid[0].caller, "QV_MASK ");
  EXPECT_EQ(lcid[0].value(1), hexValue(GetUserDefaultLCID()) + std::string(9, ' '));
  const auto dateLine = qv::test::withLabel(lines, "GetDateFormat          (Formatted) ");
  ASSERT_EQ(dateLine.size(), 1u);
  SYSTEMTIME d{};
  d.wYear = 2024;
  d.wMonth = 12;
  d.wDay = 31;
  char shown[64] = {};
  GetDateFormatA(GetUserDefaultLCID(), LOCALE_NOUSEROVERRIDE | DATE_SHORTDATE, &d, nullptr, shown,
                 sizeof shown);
  // A trace value is 20 characters wide: a shorter date is filled with blanks and a longer one is
  // cut.
  EXPECT_EQ(dateLine[0].value(1), (std::string(shown) + std::string(20, ' ')).substr(0, 20));
}

// Type 5 asks for five decimal places in a field of three characters. The length is then used as
// the decimal places, so ".25" becomes .250 and is stored as "250".
QV_CHILD_CASE(invalid_definition) {
  qv::test::TextItem typed(std::string(".25\0", 4));
  call(false, typed.data(), 5, 3, {});
  return std::string(typed.data()) == "250" ? 0 : 1;
}

TEST(MaskEntries, InvalidDefinitionBox) {
  qv::test::ChildProcess child("invalid_definition", qv::test::withEnvironment({{"QV", ""}}));
  ASSERT_TRUE(child.started());
  // The watcher must run before the wait below, because the child stands still until its box is
  // answered.
  qv::test::BoxWatcher watcher(child.processId());
  const auto r = child.wait();
  ASSERT_TRUE(r.finished) << "the box was not answered";
  EXPECT_EQ(r.exitCode, 0u) << "parsing goes on with the length as the decimal places";
  const auto boxes = watcher.seen();
  ASSERT_EQ(boxes.size(), 1u) << "the services call showed no box";
  EXPECT_EQ(boxes[0].title, "GUI Quorvel (QV_MASK) version 254");
  std::string text = boxes[0].text;
  // However the service joins the lines, each starts a line of its own.
  for (std::size_t at; (at = text.find("\r\n")) != std::string::npos;) text.replace(at, 2, "\n");
  // Pairs of CR and LF are replaced first. Done the other way round, each pair would become two
  // line ends.
  for (char& c : text) c = c == '\r' ? '\n' : c;
  // What stands for the empty fourth line is the service's own affair.
  while (!text.empty() && (text.back() == ' ' || text.back() == '\n')) text.pop_back();
  EXPECT_EQ(
      text,
      "The definition for the current field is invalid; please\n examine it in the panel editor.  Data in "
      "this\nfield may be incorrect or invalid!");
}

}  // namespace
