// The console's job list: one row of 125 bytes per job the "Show jobs:" choice admits (its colour
// key, its place in JOB-TABLE as the row's key, what the job last reported), at most 100 rows,
// and the minute's synchronisation of JOB-TABLE with the status links the socket table holds.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "server/table_records.h"

namespace qv::server {

struct Server;

// The five "Show jobs:" buttons, in their order on the console.
enum class JobFilter { kAll, kIdle15, kIdle30, kActive1, kActive10 };
bool admits(JobFilter filter, std::int64_t idleMinutes);

inline constexpr int kJobRowLength = 125;
inline constexpr int kJobRows = 100;

// A job as the list shows it: its entry, its place in JOB-TABLE (from 1), its idle minutes.
struct ListedJob {
  const JobEntry* job;
  std::int32_t position;
  std::int64_t idle;
};

// The row of one job, in the list view's row layout: select byte, the two colour bytes,
// font, icon, percent, the 4-byte key (the job's place), then the columns from +14.
void fillJobRow(std::uint8_t* row, const ListedJob& j);
// The rows of the jobs the filter admits, in table order, into a table of kJobRows rows; a job
// past the last row overwrites it. The first row's percent is 0, the others 10000 x their row
// number, the last one filled 100 %. The number of rows filled.
int fillJobRows(std::span<std::uint8_t> table, const std::vector<ListedJob>& jobs, JobFilter filter);

// Builds the list anew from JOB-TABLE; the console's list takes it at its next display. Rows
// whose jobs are the same as last time replace the shown ones in place; another set of jobs
// reloads the list, keeping the selected job selected.
void refreshJobList(Server& s);
// The job number of the row the operator selected at the last display, 0 for none: the row's key
// is the job's place in JOB-TABLE when the list was built, which may have changed since.
std::int32_t selectedJob();
// The place in JOB-TABLE of the job with that number now, 0 when it has ended.
int findListedJob(Server& s, std::int32_t job);
// Once a minute: a status link whose job was taken over but has no JOB-ENTRY gets one ("Lost"),
// so that the minute's check watches its process.
void syncJobList(Server& s);

}  // namespace qv::server
