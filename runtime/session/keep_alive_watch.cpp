// The keep-alive watch of the client link: minutes since the last record of the client, counted
// from the full date and time so that the hour, the day and the year may turn between two.
#include <windows.h>

#include <cstring>

#include "common/display_number.h"
#include "runtime/session/job_session.h"

namespace qv {
namespace {

constexpr std::int64_t kOverdueAfter = 6;   // minutes
constexpr std::int64_t kMissingAfter = 12;
constexpr std::int64_t kFileTimePerMinute = 600000000;  // 100-ns steps

std::int64_t minuteOf(const FILETIME& t) {
  ULARGE_INTEGER u;
  u.LowPart = t.dwLowDateTime;
  u.HighPart = t.dwHighDateTime;
  return static_cast<std::int64_t>(u.QuadPart / kFileTimePerMinute);
}

// QV_JOB_CLOCK, YYYYMMDDhhmm, stands in for the clock when it is set: the watch's minutes can
// then be moved without waiting for them.
bool setClock(SYSTEMTIME& t) {
  char value[16];
  const DWORD n = GetEnvironmentVariableA("QV_JOB_CLOCK", value, sizeof value);
  if (n != 12) return false;
  const auto part = [&](int at, int width) { return digitsValue(std::string_view(value + at, width)); };
  const auto year = part(0, 4), month = part(4, 2), day = part(6, 2), hour = part(8, 2), minute = part(10, 2);
  if (!year || !month || !day || !hour || !minute) return false;
  std::memset(&t, 0, sizeof t);
  t.wYear = static_cast<WORD>(*year);
  t.wMonth = static_cast<WORD>(*month);
  t.wDay = static_cast<WORD>(*day);
  t.wHour = static_cast<WORD>(*hour);
  t.wMinute = static_cast<WORD>(*minute);
  return true;
}

}  // namespace

// Read without the wrapper entries: the watch runs five times a second and would fill the trace.
std::int64_t currentMinute(const JobSession&) {
  FILETIME now;
  SYSTEMTIME set;
  if (!setClock(set) || !SystemTimeToFileTime(&set, &now)) GetSystemTimeAsFileTime(&now);
  return minuteOf(now);
}

bool keepAliveHolds(JobSession& s) {
  if (!s.stampSet) return true;
  const std::int64_t elapsed = currentMinute(s) - s.stampMinute;
  if (elapsed > kMissingAfter) {
    s.trace->line("KeepAlive Missing. COM Failure", TraceValue::number(elapsed));
    return false;
  }
  if (elapsed > kOverdueAfter && !s.lastReportOverdue) {
    s.trace->line("Overdue Keep-Alive packet", TraceValue::number(elapsed));
    sendStatusReport(s, "-KA-", '\xFF', s.bytesSent, s.bytesReceived);
  }
  return true;
}

}  // namespace qv
