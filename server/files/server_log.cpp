// The log writer: the console list, the log line and the banners of logging on and off.
#include "server/files/server_log.h"

#include <windows.h>

#include <cstring>

#include "common/display_number.h"
#include "common/fixed_text.h"
#include "server/files/cio_entries.h"
#include "server/files/log_file.h"

namespace qv::files {
namespace {

constexpr std::string_view kStarted = "============ LOGGING STARTED =============";
constexpr std::string_view kStopped = "============ LOGGING STOPPED ===============";

std::string dateOf(const LogTime& t) {
  return zeroPadded(t.year, 4) + zeroPadded(t.month, 2) + zeroPadded(t.day, 2);
}

std::string timeOf(const LogTime& t) {
  return zeroPadded(t.hour, 2) + ":" + zeroPadded(t.minute, 2) + ":" + zeroPadded(t.second, 2);
}

void callLog(CioControlBlock& block, std::string_view operation, LogLine& line) {
  std::memcpy(block.CIO_OPERATION, operation.data(), 2);
  LOG_IO(block, line);
}

}  // namespace

LogTime localTime() {
  SYSTEMTIME s;
  GetLocalTime(&s);
  return LogTime{s.wYear, s.wMonth, s.wDay, s.wHour, s.wMinute, s.wSecond};
}

ServerLog::ServerLog(CioControlBlock& block, ConsoleLogList& list, char& refreshFlag, LogClock clock)
    : block_(block), list_(list), refreshFlag_(refreshFlag), clock_(std::move(clock)) {
  fillText(pending_, ' ');
  list_.LOG_LIST_COUNT = kConsoleLogLines;
  std::memset(list_.LOG_LIST_SELECTIONS, 0, sizeof list_.LOG_LIST_SELECTIONS);
  for (auto& line : list_.LOG_LIST_LINE) fillText(line, ' ');
}

void ServerLog::write(std::string_view text) {
  setText(pending_, text);
  write();
}

void ServerLog::write() {
  if (clockStep_ && !inStep_) {
    // The step may log entries of its own; the entry being written waits for them.
    char kept[kPendingTextSize];
    std::memcpy(kept, pending_, sizeof kept);
    inStep_ = true;
    clockStep_();
    inStep_ = false;
    std::memcpy(pending_, kept, sizeof kept);
  }
  refreshFlag_ = '\0';
  std::memmove(list_.LOG_LIST_LINE[0], list_.LOG_LIST_LINE[1],
               sizeof list_.LOG_LIST_LINE[0] * (kConsoleLogLines - 1));
  LogLine line;
  setText(line.LOG_TIME, timeOf(clock_()));
  line.LOG_FILLER = ' ';
  // Bytes that could break the line or pass for other text are replaced, in the file and on the console.
  setText(line.LOG_TEXT, printableText(std::string_view(pending_, sizeof line.LOG_TEXT)));
  std::memcpy(list_.LOG_LIST_LINE[kConsoleLogLines - 1], &line, kConsoleLogWidth);
  if (fileLogging_) callLog(block_, "10", line);  // a failed append is tried again with the next entry
  fillText(pending_, ' ');
}

void ServerLog::banner(std::string_view text) {
  write(dateOf(clock_()) + std::string(text) + std::string(kServerVersion));
}

bool ServerLog::loggingOn() {
  if (!fileLogging_) {
    LogLine unused;
    callLog(block_, "02", unused);
    if (std::string_view(block_.CIO_FILE_STATUS, 2) != "00") return false;
    fileLogging_ = true;
  }
  banner(kStarted);
  return true;
}

void ServerLog::loggingOff() {
  banner(kStopped);
  fileLogging_ = false;
  LogLine unused;
  callLog(block_, "04", unused);
}

}  // namespace qv::files
