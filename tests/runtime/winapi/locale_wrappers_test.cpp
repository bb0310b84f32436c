// The locale wrappers: what reaches Windows and comes back, the kept error (only while tracing), and
// their golden trace lines.
#include <gtest/gtest.h>
#include <windows.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "common/display_number.h"
#include "runtime/entries.h"
#include "tests/support/child_process.h"
#include "tests/support/event_log_reader.h"
#include "tests/support/kept_error.h"
#include "tests/support/records.h"
#include "tests/support/traced_run.h"

namespace {

// Calls each QX_ locale entry through small helpers that return its result code and text together,
// then compares both with fixed values or with what Windows answers directly. The untraced cases
// run in the test process itself, while the traced ones run as child cases in a process of their
// own and are judged by their trace lines or exit code. The kept error outlives a single call, so
// cases that look at it first plant a known failure and then see whether it was replaced.
const DebugBlock kCaller = qv::test::programBlock("LOCTEST", '9');
constexpr std::int32_t kEnglishUs = 0x0409;
constexpr std::int32_t kFrenchCanada = 0x0C0C;
constexpr std::int32_t kNoSuchType = 0x7777;

// The result starts at -1 so that an entry that never sets it is not mistaken for one that reports
// failure with 0.
struct Call {
  std::int32_t result = -1;
  std::string text;
};

// The buffer is filled with '#', so a call that writes nothing gives back 80 of them; with no
// terminator then present, strnlen stops at the end. A size above 80 would promise the entry more
// room than the buffer has.
Call localeInfo(std::int32_t locale, std::int32_t type, std::int32_t size = 80) {
  char buffer[80];
  std::memset(buffer, '#', sizeof buffer);
  Call c;
  QX_GETLOCALEINFO(&kCaller, &locale, &type, buffer, &size, &c.result);
  c.text.assign(buffer, strnlen(buffer, sizeof buffer));
  return c;
}

// wDayOfWeek stays 0, yet the trace case expects "Tuesday" for this date, so the weekday must come
// from the date itself.
SYSTEMTIME sample() {
  SYSTEMTIME st{};
  st.wYear = 2024;
  st.wMonth = 12;
  st.wDay = 31;
  st.wHour = 13;
  st.wMinute = 45;
  st.wSecond = 7;
  return st;
}

// A null picture leaves the choice of format to the flags and the locale. The zeroed output makes
// the text empty if the call writes nothing.
Call dateFormat(std::int32_t locale, std::int32_t flags, const SYSTEMTIME& st, const char* picture) {
  char out[64] = {};
  const std::int32_t size = sizeof out;
  Call c;
  QX_GETDATEFORMAT(&kCaller, &locale, &flags, &st, picture, out, &size, &c.result);
  c.text = out;
  return c;
}

Call timeFormat(std::int32_t locale, std::int32_t flags, const SYSTEMTIME& st, const char* picture) {
  char out[64] = {};
  const std::int32_t size = sizeof out;
  Call c;
  QX_GETTIMEFORMAT(&kCaller, &locale, &flags, &st, picture, out, &size, &c.result);
  c.text = out;
  return c;
}

std::int32_t keptCode() {
  return qv::test::keptError().code;
}

// A failure kept by an entry that always keeps: ERROR_INVALID_WINDOW_HANDLE.
void keepAnEarlierFailure() {
  const std::int32_t hwnd = 0x7FFF0000, message = WM_USER, zero = 0;
  std::int32_t result = 0;
  QX_POSTMESSAGE(&kCaller, &hwnd, &message, &zero, &zero, &result);
}

TEST(LocaleWrappers, UserDefaultLocale) {
  std::int32_t id = 0;
  QX_GETUSERDEFAULTLCID(&kCaller, &id);
  EXPECT_EQ(id, static_cast<std::int32_t>(GetUserDefaultLCID()));
}

TEST(LocaleWrappers, LocaleInformation) {
  const Call decimal = localeInfo(kEnglishUs, LOCALE_SDECIMAL);
  EXPECT_EQ(decimal.result, 2) << "the characters written, the terminator included";
  EXPECT_EQ(decimal.text, ".");
  // "Monday" has six letters, and the terminator makes seven.
  const Call needed = localeInfo(kEnglishUs, LOCALE_SDAYNAME1, 0);
  EXPECT_EQ(needed.result, 7) << "a size of 0 asks for the size needed";
  EXPECT_EQ(needed.text.substr(0, 3), "###") << "and writes nothing";
}

TEST(LocaleWrappers, AFailureKeepsNoErrorWithoutTracing) {
  keepAnEarlierFailure();
  ASSERT_EQ(keptCode(), ERROR_INVALID_WINDOW_HANDLE);
  EXPECT_EQ(localeInfo(kEnglishUs, kNoSuchType).result, 0);
  // A zeroed SYSTEMTIME has month 0 and day 0, which is no valid date, so the call fails.
  EXPECT_EQ(dateFormat(kEnglishUs, 0, SYSTEMTIME{}, nullptr).result, 0);
  SYSTEMTIME noHour = sample();
  noHour.wHour = 25;
  EXPECT_EQ(timeFormat(kEnglishUs, 0, noHour, "HH").result, 0);
  EXPECT_EQ(keptCode(), ERROR_INVALID_WINDOW_HANDLE);
  EXPECT_EQ(qv::test::lastErrorCode(kCaller), ERROR_INVALID_WINDOW_HANDLE);
}

TEST(LocaleWrappers, DatesAndTimes) {
  const SYSTEMTIME st = sample();
  const Call picture = dateFormat(kEnglishUs, 0, st, "yyyy'-'MM'-'dd");
  EXPECT_EQ(picture.text, "2024-12-31");
  EXPECT_EQ(picture.result, 11);
  EXPECT_EQ(dateFormat(kEnglishUs, DATE_SHORTDATE, st, nullptr).text, "12/31/2024")
      << "the locale's own format";
  EXPECT_EQ(timeFormat(kEnglishUs, 0, st, "hh':'mm' 'tt").text, "01:45 PM");
  // The flags win over the picture: "ss" and the colon before it are dropped, giving "13:45" and
  // not "13:45:07".
  EXPECT_EQ(
      timeFormat(kEnglishUs, TIME_NOSECONDS | TIME_FORCE24HOURFORMAT | TIME_NOTIMEMARKER, st, "HH':'mm':'ss")
          .text,
      "13:45");
  SYSTEMTIME bad = st;
  bad.wHour = 25;
  EXPECT_EQ(timeFormat(kEnglishUs, 0, bad, "HH").result, 0);
}

// TraceLines counts lines by label, so adding or removing a call here changes the sizes it
// expects. The results are not checked here.
QV_CHILD_CASE(traced_locale_calls) {
  std::int32_t id = 0;
  QX_GETUSERDEFAULTLCID(&kCaller, &id);
  localeInfo(kFrenchCanada, LOCALE_S1159);  // "a.m.": four characters
  localeInfo(kEnglishUs, kNoSuchType);
  const SYSTEMTIME st = sample();
  dateFormat(kEnglishUs, DATE_LONGDATE, st, nullptr);  // longer than the 20 characters shown
  timeFormat(kEnglishUs, 0, st, "HH':'mm");
  return 0;
}

// The number takes 11 characters, so width must be at least 11 or the unsigned subtraction wraps.
// For 0x0C0C and width 15 the text is " 0000 0C0Ch" and four blanks.
std::string hexValue(std::uint32_t v, std::size_t width) {
  char text[16];
  std::snprintf(text, sizeof text, " %04X %04Xh", v >> 16, v & 0xFFFF);
  return text + std::string(width - 11, ' ');
}

// The text must not be longer than width, for the same reason as in hexValue.
std::string padded(const std::string& text, std::size_t width) {
  return text + std::string(width - text.size(), ' ');
}

TEST(LocaleWrappers, TraceLines) {
  const qv::test::TracedRun traced = qv::test::runTraced("traced_locale_calls");
  const qv::test::ChildResult& r = traced.result;
  ASSERT_TRUE(r.finished);
  ASSERT_EQ(r.exitCode, 0u);
  const auto lines = traced.lines;

  for (const char* name : {"GetUserDefaultLCID", "GetLocaleInfo", "GetDateFormat", "GetTimeFormat"}) {
    const auto pre = qv::test::withLabel(lines, padded(name, 35));
    ASSERT_FALSE(pre.empty()) << name;
    EXPECT_EQ(pre[0].value(1), padded("Pre-Call", 20)) << name;
    EXPECT_EQ(pre[0].caller, "LOCTEST ");
  }
  const auto lcid = qv::test::withLabel(lines, "GetUserDefaultLCID            (ID)");
  ASSERT_EQ(lcid.size(), 1u);
  EXPECT_EQ(lcid[0].value(1), hexValue(GetUserDefaultLCID(), 20));

  // Two GetLocaleInfo calls were traced, but the failed one has a label starting with '>', so one
  // line is left here.
  const auto info = qv::test::withLabel(lines, "GetLocaleInfo       (Info/ID/Type)");
  ASSERT_EQ(info.size(), 1u);
  EXPECT_EQ(info[0].value(1), padded("a.m.", 20));
  EXPECT_EQ(info[0].value(2), hexValue(kFrenchCanada, 15));
  EXPECT_EQ(info[0].value(3), hexValue(LOCALE_S1159, 15));

  const auto failed = qv::test::withLabel(lines, ">GetLocaleInfo      (Info/ID/Type)");
  ASSERT_EQ(failed.size(), 2u) << "the values line, then the system text line";
  EXPECT_EQ(failed[0].value(3), hexValue(kNoSuchType, 15));
  // The same bad request is made directly to learn the code Windows gives, after clearing any
  // older one.
  SetLastError(0);
  char none[8];
  GetLocaleInfoA(kEnglishUs, kNoSuchType, none, sizeof none);
  EXPECT_EQ(failed[1].value(5), qv::signedDisplay(static_cast<std::int32_t>(GetLastError())) + "(Rc)");

  const auto date = qv::test::withLabel(lines, "GetDateFormat          (Formatted)");
  ASSERT_EQ(date.size(), 1u);
  // The full text goes on with the year; the first 20 characters end after "31".
  EXPECT_EQ(date[0].value(1), "Tuesday, December 31");
  const auto time = qv::test::withLabel(lines, "GetTimeFormat          (Formatted)");
  ASSERT_EQ(time.size(), 1u);
  EXPECT_EQ(time[0].value(1), padded("13:45", 20));
}

QV_CHILD_CASE(traced_failure_is_kept) {
  keepAnEarlierFailure();
  localeInfo(kEnglishUs, kNoSuchType);
  SetLastError(0);
  char none[8];
  GetLocaleInfoA(kEnglishUs, kNoSuchType, none, sizeof none);
  const auto expected = static_cast<std::int32_t>(GetLastError());
  const std::int32_t code = qv::test::lastErrorCode(kCaller);
  // The last condition rules out an empty pass: if both failures had the same code, an unreplaced
  // error would look like a kept one.
  return keptCode() == expected && code == expected && expected != ERROR_INVALID_WINDOW_HANDLE ? 0 : 1;
}

TEST(LocaleWrappers, WhileTracingAFailureIsKept) {
  EXPECT_EQ(qv::test::runChild("traced_failure_is_kept", qv::test::withEnvironment({{"QV", "9F"}})).exitCode,
            0u);
}

}  // namespace
