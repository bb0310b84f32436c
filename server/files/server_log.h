// The server's running log: every entry goes to the console's list of the last ten lines and,
// while file logging is on, as one LOG-LINE to the log file through LOG-IO. The writer owns the
// line's form (hh:mm:ss, a space, 191 characters of the pending text) and the two banners.
//   ServerLog log(block, list, refreshFlag);
//   log.loggingOn();  log.write("Syncing Job List");  log.loggingOff();
#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "common/record_layout.h"
#include "server/files/control_block.h"

namespace qv::files {

#pragma pack(push, 1)

inline constexpr int kConsoleLogLines = 10;
inline constexpr int kConsoleLogWidth = 80;

// The console's log list (ASERVER panel-3), laid out as a list box of ten entries: the count, 10,
// a selection byte per line, and ten lines; line 10 is the newest.
struct ConsoleLogList {
  std::int16_t LOG_LIST_COUNT;
  char LOG_LIST_SELECTIONS[kConsoleLogLines];
  char LOG_LIST_LINE[kConsoleLogLines][kConsoleLogWidth];
};
QV_RECORD_SIZE(ConsoleLogList, 812);
QV_FIELD_AT(ConsoleLogList, LOG_LIST_LINE, 12);

#pragma pack(pop)

// The server's version as its banners show it: "06" + "." + "7" + "." + "186".
inline constexpr std::string_view kServerVersion = "06.7.186";
inline constexpr std::size_t kPendingTextSize = 200;

struct LogTime {
  int year, month, day, hour, minute, second;
};
using LogClock = std::function<LogTime()>;
LogTime localTime();

class ServerLog {
 public:
  // `block` is the server's control block (CIO-DIRECTORY, CIO-LOG-PREFIX); `refreshFlag` the byte of
  // ASERVER panel-1 that tells the console its list changed.
  ServerLog(CioControlBlock& block, ConsoleLogList& list, char& refreshFlag, LogClock clock = localTime);

  // The pending text, X(200): a part that logs fills it and calls write().
  std::span<char, kPendingTextSize> pending() { return pending_; }
  void write();
  // Fills the pending text (cut at 200) and writes it.
  void write(std::string_view text);

  // Opens the log (made when missing) and writes the started banner; false, with nothing written,
  // when the log cannot be opened.
  bool loggingOn();
  // Writes the stopped banner (to the file when logging was on), then closes the log.
  void loggingOff();
  bool fileLogging() const { return fileLogging_; }

  // The clock step that runs before each entry (the day change may write entries of its own); the
  // pending text is kept across it.
  void setClockStep(std::function<void()> step) { clockStep_ = std::move(step); }

 private:
  void banner(std::string_view text);

  CioControlBlock& block_;
  ConsoleLogList& list_;
  char& refreshFlag_;
  LogClock clock_;
  std::function<void()> clockStep_;
  char pending_[kPendingTextSize];
  bool fileLogging_ = false;
  bool inStep_ = false;
};

}  // namespace qv::files
