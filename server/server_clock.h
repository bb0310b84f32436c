// The server's clock: the time of day and the date last taken, the minute of the day that the
// console, the log and the tables show, and one minute count that never goes back, by which every
// age is measured. QV_SERVER_CLOCK may name a file holding YYYYMMDDhhmm[ss]; while it does, that
// file is the clock, read whenever the time is taken (it exists for tests).
#pragma once

#include <cstdint>
#include <string>

#include "server/files/server_log.h"

namespace qv::server {

class ServerClock {
 public:
  ServerClock();

  // Takes the time: the file the variable names, else the machine's local time.
  void take();

  const files::LogTime& now() const { return now_; }
  // hh x 60 + mm of the time last taken.
  std::int16_t minuteOfDay() const { return static_cast<std::int16_t>(now_.hour * 60 + now_.minute); }
  // Minutes since a fixed point, never lower than the count taken before.
  std::int64_t minutes() const { return minutes_; }
  // Seconds on the same count, never lower than taken before: for ages shorter than a few minutes.
  std::int64_t seconds() const { return seconds_; }
  // CCYYMMDD and hhmmsscc.
  std::string date() const;
  std::string timeOfDay() const;
  bool moved() const { return !file_.empty(); }

 private:
  bool readFile(files::LogTime& t, std::int64_t& minutes) const;

  std::string file_;
  files::LogTime now_{};
  int hundredths_ = 0;
  std::int64_t minutes_ = 0;
  std::int64_t seconds_ = 0;
};

// Milliseconds of the machine's clock, for the few-second limits that a moved clock does not move.
std::int64_t nowMs();

}  // namespace qv::server
