// The server's taking of the time with the day change it may bring: the banner in the log, the
// jobs' minutes of the day kept comparable across midnight, and the daily question to the maker's
// update server whether a newer version was published (only when QVSERVER.INI names one).
#pragma once

namespace qv::server {

struct Server;

// Takes the time; in the first two minutes of a new date the day change runs.
void takeTime(Server& s);
// The date the day changes from: the start's.
void startDay(Server& s);

}  // namespace qv::server
