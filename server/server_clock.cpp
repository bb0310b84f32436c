// The server's clock, from the machine or from the file a test moves.
#include "server/server_clock.h"

#include <windows.h>

#include <algorithm>

#include "common/display_number.h"
#include "runtime/entries/win.h"
#include "server/server_trace.h"

namespace qv::server {
namespace {

constexpr char kClockVariable[] = "QV_SERVER_CLOCK";
constexpr std::int64_t kTicksPerMinute = 600000000;  // FILETIME counts 100 ns

// Whole minutes since the start of 1601, the origin of FILETIME. A failed conversion gives 0,
// which readFile takes as an unusable time.
std::int64_t minutesOf(const SYSTEMTIME& s) {
  FILETIME f{};
  if (!win::systemTimeToFileTime(serverBlock(), &s, &f)) return 0;
  const std::int64_t ticks = (static_cast<std::int64_t>(f.dwHighDateTime) << 32) | f.dwLowDateTime;
  return ticks / kTicksPerMinute;
}

// Digits of a text at a place, or -1 when they are not all digits.
int digitsAt(const std::string& text, std::size_t at, std::size_t count) {
  // A text that ends before the field is full also gives -1, which is how readFile notices absent
  // seconds.
  if (text.size() < at + count) return -1;
  const auto value = digitsValue(std::string_view(text).substr(at, count));
  return value ? static_cast<int>(*value) : -1;
}

}  // namespace

ServerClock::ServerClock() {
  char path[MAX_PATH] = {};
  // When the buffer is too small the call returns the size it needs, so a path counts only when
  // the result is below the buffer's size. Otherwise file_ stays empty and the machine is the
  // clock.
  const std::int32_t n =
      win::getEnvironmentVariable(serverBlock(), kClockVariable, path, static_cast<std::int32_t>(sizeof path));
  if (n > 0 && n < static_cast<std::int32_t>(sizeof path)) file_ = path;
  take();
}

// On false, t is left as it was and take uses the machine's time for that turn; the file is tried
// again the next time.
bool ServerClock::readFile(files::LogTime& t, std::int64_t& minutes) const {
  const std::int32_t access = static_cast<std::int32_t>(GENERIC_READ);
  // Full sharing lets another process rewrite, replace or delete the file while it is being read.
  const std::int32_t share = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;
  const HANDLE h = win::createFile(serverBlock(), file_.c_str(), access, share, nullptr, OPEN_EXISTING, 0, 0);
  if (h == nullptr || h == INVALID_HANDLE_VALUE) return false;
  char bytes[32] = {};
  std::int32_t got = 0;
  win::readFile(serverBlock(), h, bytes, static_cast<std::int32_t>(sizeof bytes - 1), &got, nullptr);
  win::closeHandle(serverBlock(), h);
  const std::string text(bytes, static_cast<std::size_t>(std::max(got, 0)));
  SYSTEMTIME s{};
  const int year = digitsAt(text, 0, 4), month = digitsAt(text, 4, 2), day = digitsAt(text, 6, 2);
  const int hour = digitsAt(text, 8, 2), minute = digitsAt(text, 10, 2);
  // Seconds are optional: "202403151230" gives -1 here, which becomes 0, while a missing hour or
  // minute is refused below.
  const int second = std::max(0, digitsAt(text, 12, 2));
  if (year < 1601 || month < 1 || month > 12 || day < 1 || day > 31 || hour < 0 || hour > 23 || minute < 0 ||
      minute > 59 || second > 59)
    return false;
  s.wYear = static_cast<WORD>(year), s.wMonth = static_cast<WORD>(month), s.wDay = static_cast<WORD>(day);
  s.wHour = static_cast<WORD>(hour), s.wMinute = static_cast<WORD>(minute), s.wSecond = static_cast<WORD>(second);
  // The range check lets a date such as 30 February through; the conversion refuses it and returns
  // 0, so the file is not used.
  minutes = minutesOf(s);
  if (minutes == 0) return false;
  t = files::LogTime{year, month, day, hour, minute, second};
  return true;
}

// Sets the displayed time and the two age counts together. With a file, the counts come from its
// digits as they stand, with no time zone applied.
void ServerClock::take() {
  files::LogTime t{};
  std::int64_t minutes = 0;
  if (file_.empty() || !readFile(t, minutes)) {
    SYSTEMTIME local{}, universal{};
    win::getLocalTime(serverBlock(), &local);
    win::getSystemTime(serverBlock(), &universal);
    t = files::LogTime{local.wYear, local.wMonth, local.wDay, local.wHour, local.wMinute, local.wSecond};
    hundredths_ = local.wMilliseconds / 10;
    // Ages count universal minutes: the local clock goes back an hour once a year.
    minutes = minutesOf(universal);
  } else {
    hundredths_ = 0;
  }
  now_ = t;
  // Only the counts are held back. If the clock moves from 12:30 to 12:00, now_ shows 12:00 while
  // minutes_ stays at the 12:30 value until time passes it, so no age turns negative.
  minutes_ = std::max(minutes_, minutes);
  seconds_ = std::max(seconds_, minutes * 60 + t.second);
}

std::string ServerClock::date() const {
  return zeroPadded(now_.year, 4) + zeroPadded(now_.month, 2) + zeroPadded(now_.day, 2);
}

std::string ServerClock::timeOfDay() const {
  // 09:05:07 and 380 ms gives "09050738".
  return zeroPadded(now_.hour, 2) + zeroPadded(now_.minute, 2) + zeroPadded(now_.second, 2) +
         zeroPadded(hundredths_, 2);
}

// Reads the machine even when a file is the server's clock. 10000 units of 100 ns make a
// millisecond. Unlike minutes(), the result can go back when the machine's clock is set back.
std::int64_t nowMs() {
  SYSTEMTIME t{};
  FILETIME f{};
  win::getSystemTime(serverBlock(), &t);
  win::systemTimeToFileTime(serverBlock(), &t, &f);
  return ((static_cast<std::int64_t>(f.dwHighDateTime) << 32) | f.dwLowDateTime) / 10000;
}

}  // namespace qv::server
