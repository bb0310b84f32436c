// The server's side of its jobs: the status link's records (the hand-off of the client's socket,
// reports, ends), the end of a job, the minute's passes over launches, zombies and jobs, the orders
// and the stop of every job.
#pragma once

#include <cstdint>

namespace qv::server {

struct Server;

// One status record, gathered over as many turns as its 182 bytes take.
void statusLinkInput(Server& s, std::uint32_t socket);
// Closes status links that named no live launch within 30 s of their accept.
void closeSilentStatusLinks(Server& s);
// Ends the job of a status link: the entry becomes a zombie, the link is closed and released.
void endJob(Server& s, std::uint32_t statusSocket, bool terminate);
// A launch whose job will never report in becomes a zombie, watched by its process handle.
void dropLaunch(Server& s, int k);
// The minute's passes: stale launches, zombies, jobs.
void superviseJobs(Server& s);
// An order ('S', 'K', 'L', 'l') on a job's status link.
void sendOrder(Server& s, std::uint32_t statusSocket, char letter);
void stopAllJobs(Server& s);
// At the server's end: every job is told to stop and given a few seconds, then whatever still runs
// of jobs, launches and zombies is terminated, and every handle is closed.
void endAllJobs(Server& s);

}  // namespace qv::server
