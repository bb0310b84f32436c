// The console's job list: the rows, the filter, the reload and the minute's synchronisation.
#include "server/job_list.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "common/display_number.h"
#include "common/fixed_text.h"
#include "server/console_fields.h"
#include "server/log_texts.h"
#include "server/panels/ASERVER.h"
#include "server/server_state.h"

namespace qv::server {
namespace {

// The rows are built here byte by byte and copied over the panel's table in one piece, so a change
// to the panel's layout has to stop the build.
static_assert(ASERVER::SRV_JOB_LIST_ROW.length == kJobRowLength && ASERVER::SRV_JOB_LIST_ROW.count == kJobRows);
static_assert(ASERVER::SRV_JOB_LIST_SEL1_KEY.length == 4);

// The row's places in the list view's row layout.
constexpr int kSelect = 0, kColours = 1, kPercent = 6, kKey = 10, kUser = 14, kAddress = 34, kPanel = 49,
              kBytesOut = 57, kBytesIn = 66, kPid = 75, kApplication = 84, kJobColumn = 104;
constexpr std::int32_t kRowStep = 10000, kLastPercent = 100000000;

// The colour keys of the console's "Job Color Key": background, then text.
struct ColourKey {
  std::uint8_t background, text;
};
constexpr ColourKey kTimedOut{4, 2}, kIdle{7, 1}, kSecure{8, 4}, kPlain{5, 4};
constexpr std::int64_t kIdleRowMinutes = 15;

void put(std::uint8_t* row, int at, std::string_view text, std::size_t width) {
  setText(std::span<char>(reinterpret_cast<char*>(row + at), width), text);
}

// Copied bytewise because places such as kPercent, at 6, are not aligned for a 32-bit store.
void put32(std::uint8_t* row, int at, std::int32_t value) { std::memcpy(row + at, &value, 4); }

// The list as last built: each row's place and the job number it stood for.
struct Listed {
  std::int32_t position, job;
  bool operator==(const Listed&) const = default;
};
// Both are replaced together at the end of refreshJobList, which compares against them to see
// whether anything changed. selectedJob needs the first to turn a row's place back into a job.
std::vector<Listed> shown;
std::vector<std::uint8_t> shownRows;

JobFilter consoleFilter() {
  // The order must follow the enumerators of JobFilter, because the index of the first field that
  // holds '1' is cast to it. With none set, all jobs are shown.
  const copybook::Item* fields[] = {&ASERVER::SRV_SHOW_ALL, &ASERVER::SRV_SHOW_IDLE_15, &ASERVER::SRV_SHOW_IDLE_30,
                                    &ASERVER::SRV_SHOW_ACTIVE_1, &ASERVER::SRV_SHOW_ACTIVE_10};
  for (int f = 0; f < 5; ++f)
    if (*ASERVER::at(*fields[f]) == '1') return static_cast<JobFilter>(f);
  return JobFilter::kAll;
}

std::int64_t idleOf(Server& s, const JobEntry& j) {
  const auto side = s.jobs.find(static_cast<std::uint32_t>(j.JOB_STATUS_SOCKET));
  // A job whose status socket has no entry in s.jobs counts as active, with 0 minutes idle.
  return side == s.jobs.end() ? 0 : s.clock.minutes() - side->second.lastMinutes;
}

}  // namespace

// The limits are exact: at 15 minutes a job is not yet under kIdle15, at 16 it is. kActive1 takes
// 0 and 1, kActive10 takes 0 to 10.
bool admits(JobFilter filter, std::int64_t idle) {
  switch (filter) {
    case JobFilter::kAll: return true;
    case JobFilter::kIdle15: return idle > 15;
    case JobFilter::kIdle30: return idle > 30;
    case JobFilter::kActive1: return idle < 2;
    case JobFilter::kActive10: return idle < 11;
  }
  return true;
}

// One state wins per row: overdue contact before idle, idle before secure. An encrypted job idle
// for 16 minutes therefore shows the idle colours.
void fillJobRow(std::uint8_t* row, const ListedJob& listed) {
  const JobEntry& j = *listed.job;
  std::memset(row, 0, kJobRowLength);
  put32(row, kKey, listed.position);
  std::string user(textOf(j.JOB_USER_ID));
  std::string panel(textOf(j.JOB_PANEL));
  std::string application(textOf(j.JOB_APP_NAME));
  ColourKey colours = kPlain;
  if (panel.starts_with("-KA-")) {
    // The job reports that its client's keep-alive is overdue.
    colours = kTimedOut;
    panel = "TimeOut!";
    application = "Lost Contact!!";
  } else if (listed.idle > kIdleRowMinutes) {
    colours = kIdle;
    // The suffix follows the ID directly instead of its padding, and the result is cut to the
    // column's 20 characters, so a very long ID loses part of the suffix.
    user = (std::string(untilDoubleBlank(user)) + "-IDLE").substr(0, 20);
  } else if (trimmed(textOf(j.JOB_CLIENT_IP)) == "127.0.0.1" || j.JOB_ENCRYPT == 'T') {
    colours = kSecure;
  }
  row[kColours] = colours.background;
  row[kColours + 1] = colours.text;
  put(row, kUser, user, 20);
  put(row, kAddress, textOf(j.JOB_CLIENT_IP), 15);
  put(row, kPanel, panel, 8);
  put(row, kBytesOut, textOf(j.JOB_BYTES_OUT), 9);
  put(row, kBytesIn, textOf(j.JOB_BYTES_IN), 9);
  put(row, kPid, zeroPadded(j.JOB_PROCESS_ID, 9), 9);
  put(row, kApplication, application, 20);
  put(row, kJobColumn, "", 20);
}

int fillJobRows(std::span<std::uint8_t> table, const std::vector<ListedJob>& jobs, JobFilter filter) {
  std::memset(table.data(), 0, table.size());
  int rows = 0;
  for (const ListedJob& j : jobs) {
    if (!admits(filter, j.idle)) continue;
    // The count stops at kJobRows, so no write leaves the table; each further admitted job is then
    // written over the last row.
    rows = std::min(rows + 1, kJobRows);
    std::uint8_t* row = table.data() + static_cast<std::size_t>(rows - 1) * kJobRowLength;
    fillJobRow(row, j);
    put32(row, kPercent, rows == 1 ? 0 : kRowStep * rows);
  }
  // The last row gets the end value whatever it had before. Three rows carry 0, 20000 and
  // 100000000; a single row carries 100000000.
  if (rows > 0) put32(table.data() + static_cast<std::size_t>(rows - 1) * kJobRowLength, kPercent, kLastPercent);
  return rows;
}

std::int32_t selectedJob() {
  const auto count = digitsValue(std::string_view(reinterpret_cast<const char*>(ASERVER::at(ASERVER::SRV_JOB_LIST)),
                                                  ASERVER::SRV_JOB_LIST.length));
  if (!count || *count <= 0) return 0;
  std::int32_t place = 0;
  std::memcpy(&place, ASERVER::at(ASERVER::SRV_JOB_LIST_SEL1_KEY), 4);
  // Looked up in the list as it was built, not in the job table, where jobs may have moved to
  // other places since.
  for (const Listed& l : shown)
    if (l.position == place) return l.job;
  return 0;
}

// Gives the job's present place, counted from 1, or 0 when it is not in the table. Job number 0
// finds nothing.
int findListedJob(Server& s, std::int32_t job) {
  for (int k = 1; job != 0 && k <= s.tables.jobCount(); ++k)
    if (s.tables.job(k).JOB_TICKET == job) return k;
  return 0;
}

void refreshJobList(Server& s) {
  if (!s.tables.allocated()) return;
  // The selected row stands for the job it showed when the list was built.
  const std::int32_t selected = selectedJob();
  std::vector<ListedJob> jobs;
  for (int k = 1; k <= s.tables.jobCount(); ++k) {
    const JobEntry& j = s.tables.job(k);
    jobs.push_back({&j, k, idleOf(s, j)});
  }
  // Built apart from the panel, so the panel's table is touched only once a difference is known.
  std::vector<std::uint8_t> rows(static_cast<std::size_t>(kJobRows) * kJobRowLength);
  const int count = fillJobRows(rows, jobs, consoleFilter());
  std::vector<Listed> listing;
  for (int r = 0; r < count; ++r) {
    std::int32_t place = 0;
    // The place is read back from the row, since filtered jobs make the row number differ from the
    // place in the job table.
    std::memcpy(&place, rows.data() + static_cast<std::size_t>(r) * kJobRowLength + kKey, 4);
    listing.push_back({place, s.tables.job(place).JOB_TICKET});
  }
  if (listing == shown && rows == shownRows) return;
  std::uint8_t* table = ASERVER::at(ASERVER::SRV_JOB_LIST_TBL);
  std::memcpy(table, rows.data(), rows.size());
  if (listing != shown) {
    // Another set of jobs: the list is loaded anew, the selected job's row selected again.
    *ASERVER::at(ASERVER::SRV_JOB_LIST_INIT) = 'R';
    // The selection follows the job number, not the row: a job that moved from row 4 to row 3 is
    // marked on row 3. The mark goes into the panel's table only; in rows it would look like a
    // change at the next comparison.
    for (int r = 0; r < count; ++r)
      if (selected != 0 && listing[static_cast<std::size_t>(r)].job == selected)
        table[static_cast<std::size_t>(r) * kJobRowLength + kSelect] = 'S';
  }
  *ASERVER::at(ASERVER::SRV_JOB_LIST_M) = 'C';
  shown = std::move(listing);
  shownRows = std::move(rows);
}

// Gives each status link without a job an entry of its own, so that the console can show it. The
// work starts only when the number of links differs from the number of jobs.
void syncJobList(Server& s) {
  if (!s.tables.allocated() || s.statusLinks == s.tables.jobCount()) return;
  logText(s, "Syncing Job List");
  for (int k = 3; k <= s.tables.socketCount(); ++k) {
    const ConnectionEntry& c = s.tables.connection(k);
    // A link in its hand-off has no job yet; only one taken over (its process known) can be lost.
    if (c.CON_KIND != ConnectionKind::kStatusLink || c.CON_PROCESS == 0) continue;
    const std::uint32_t socket = s.tables.socket(k);
    bool owned = false;
    for (int j = 1; j <= s.tables.jobCount() && !owned; ++j)
      owned = static_cast<std::uint32_t>(s.tables.job(j).JOB_STATUS_SOCKET) == socket;
    if (owned) continue;
    JobEntry* j = s.tables.addJob();
    // No room for another entry: the remaining links wait for a later pass.
    if (j == nullptr) return;
    // This ties the entry to its link; the next pass finds the link owned and adds no second
    // entry.
    j->JOB_STATUS_SOCKET = static_cast<std::int32_t>(socket);
    setText(j->JOB_USER_ID, "Lost");
    std::memcpy(j->JOB_CLIENT_IP, c.CON_ADDRESS, sizeof j->JOB_CLIENT_IP);
    setText(j->JOB_PANEL, "unknown ");
    std::memset(j->JOB_BYTES_OUT, '0', 9);
    std::memset(j->JOB_BYTES_IN, '0', 9);
    setText(j->JOB_APP_NAME, "unknown");
    setText(j->JOB_PROGRAM, "unknown");
    std::memcpy(j->JOB_RESERVED, c.CON_MEMBER, sizeof j->JOB_RESERVED);
    j->JOB_PROCESS_HANDLE = c.CON_PROCESS;
    j->JOB_THREAD_HANDLE = c.CON_THREAD;
    j->JOB_TRACE_LOG = '\0';
    j->JOB_START_MINUTE = j->JOB_LAST_MINUTE = s.clock.minuteOfDay();
    std::memset(j->JOB_IDLE_MINUTES, '0', 9);
    j->JOB_STOP_ORDERS = '0';
    // Same key as the entry's socket, so idleOf finds it and counts its idle time from this
    // minute.
    s.jobs[socket] = {0, s.clock.minutes()};
  }
}

}  // namespace qv::server
