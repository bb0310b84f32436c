// The console's job list through the server's own parts in the test's process: each job's row of
// 125 bytes (colour key, place, texts) by the first rule that applies, the five filters, the
// hundred rows, and the minute's synchronisation that gives a lost status link a "Lost" entry
// while a link still in its hand-off is left alone.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "common/fixed_text.h"
#include "server/console.h"
#include "server/job_list.h"
#include "server/server_state.h"

namespace qv::test {
namespace {

using namespace qv::server;

// The entry starts zeroed, and tests change only what they need. The byte counts are nine digits
// of text without a terminator, hence the memcpy; the process number is binary and becomes digits
// only in the row.
JobEntry job(const char* user, const char* address, const char* panel, char encrypt = ' ') {
  JobEntry j{};
  setText(j.JOB_USER_ID, user);
  setText(j.JOB_CLIENT_IP, address);
  setText(j.JOB_PANEL, panel);
  std::memcpy(j.JOB_BYTES_OUT, "000001234", 9);
  std::memcpy(j.JOB_BYTES_IN, "000000042", 9);
  setText(j.JOB_APP_NAME, "ORDERS");
  j.JOB_PROCESS_ID = 4711;
  j.JOB_ENCRYPT = encrypt;
  return j;
}

std::string column(const std::uint8_t* row, int at, int width) {
  return std::string(reinterpret_cast<const char*>(row) + at, static_cast<std::size_t>(width));
}

// The numbers in a row start at offsets such as 6 and 10, which are not aligned for a 32-bit read,
// so the bytes are copied out.
std::int32_t word(const std::uint8_t* row, int at) {
  std::int32_t v = 0;
  std::memcpy(&v, row + at, 4);
  return v;
}

// The order of the rules shows in the first case: 20 idle minutes also pass the limit of 15, but
// the overdue keep-alive wins and changes both panel and application. An idle job has its user
// name cut at the double blank and "-IDLE" added, then the whole cut at 20: 18 letters leave room
// for "-I". The machine's own address and an encrypted link share one colour pair.
TEST(JobList, EachRowTakesTheColourKeyAndTextsOfTheFirstRuleThatApplies) {
  struct Case {
    const char* name;
    JobEntry entry;
    std::int64_t idle;
    std::uint8_t background, text;
    const char* user;
    const char* panel;
    const char* application;
  } cases[] = {
      {"keep-alive overdue", job("ANNE", "10.1.2.3", "-KA-ORD"), 20, 4, 2, "ANNE", "TimeOut!", "Lost Contact!!"},
      {"idle over 15", job("ANNE SMITH  X", "10.1.2.3", "ORDMAIN"), 16, 7, 1, "ANNE SMITH-IDLE", "ORDMAIN", "ORDERS"},
      {"idle cut at 20", job("ABCDEFGHIJKLMNOPQR", "10.1.2.3", "ORDMAIN"), 30, 7, 1, "ABCDEFGHIJKLMNOPQR-I",
       "ORDMAIN", "ORDERS"},
      {"15 minutes is not idle", job("ANNE", "10.1.2.3", "ORDMAIN"), 15, 5, 4, "ANNE", "ORDMAIN", "ORDERS"},
      {"the machine itself", job("ANNE", "127.0.0.1", "ORDMAIN"), 0, 8, 4, "ANNE", "ORDMAIN", "ORDERS"},
      {"encrypted", job("ANNE", "10.1.2.3", "ORDMAIN", 'T'), 0, 8, 4, "ANNE", "ORDMAIN", "ORDERS"},
      {"plain", job("ANNE", "10.1.2.3", "ORDMAIN"), 1, 5, 4, "ANNE", "ORDMAIN", "ORDERS"},
  };
  for (const Case& c : cases) {
    std::uint8_t row[kJobRowLength];
    // The row is filled with 0xEE beforehand, so a byte that fillJobRow leaves out shows up as a
    // wrong value and not as a lucky zero or blank.
    std::memset(row, 0xEE, sizeof row);
    fillJobRow(row, {&c.entry, 7, c.idle});
    EXPECT_EQ(row[0], 0) << c.name << ": not selected";
    EXPECT_EQ(row[1], c.background) << c.name;
    EXPECT_EQ(row[2], c.text) << c.name;
    EXPECT_EQ(word(row, 10), 7) << c.name << ": the row's key is the job's place";
    // From offset 14 the columns follow one another without gaps: 14 + 20 = 34, then 49, 57, 66,
    // 75, 84 and 104, where 20 blanks run up to 124. A changed width moves every column after it.
    EXPECT_EQ(trimmed(column(row, 14, 20)), c.user) << c.name;
    EXPECT_EQ(trimmed(column(row, 34, 15)), trimmed(c.entry.JOB_CLIENT_IP)) << c.name;
    EXPECT_EQ(trimmed(column(row, 49, 8)), c.panel) << c.name;
    EXPECT_EQ(column(row, 57, 9), "000001234") << c.name;
    EXPECT_EQ(column(row, 66, 9), "000000042") << c.name;
    EXPECT_EQ(column(row, 75, 9), "000004711") << c.name;
    EXPECT_EQ(trimmed(column(row, 84, 20)), c.application) << c.name;
    EXPECT_EQ(column(row, 104, 20), std::string(20, ' ')) << c.name;
  }
}

// The idle filters want more than their minutes and the active ones at most theirs. A job idle for
// exactly 15 minutes is therefore not in the idle list, and one at exactly 10 is still active.
TEST(JobList, TheFiltersChooseByIdleMinutes) {
  struct Case {
    JobFilter filter;
    std::int64_t idle;
    bool listed;
  } cases[] = {
      {JobFilter::kAll, 500, true},      {JobFilter::kIdle15, 15, false},  {JobFilter::kIdle15, 16, true},
      {JobFilter::kIdle30, 30, false},   {JobFilter::kIdle30, 31, true},   {JobFilter::kActive1, 1, true},
      {JobFilter::kActive1, 2, false},   {JobFilter::kActive10, 10, true}, {JobFilter::kActive10, 11, false},
      {JobFilter::kActive10, 20, false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(admits(c.filter, c.idle), c.listed) << static_cast<int>(c.filter) << " " << c.idle;
}

// A filter lists a subset: each row keeps its job's own place, which the kill dialog acts on.
TEST(JobList, RowsCarryTheirJobsPlacesAndAHundredRowsHoldTheLastJobInRow100) {
  // The vector gets its full size here and does not grow afterwards; listed holds pointers into
  // it, which a reallocation would leave dangling.
  std::vector<JobEntry> entries(120, job("ANNE", "10.1.2.3", "ORDMAIN"));
  std::vector<ListedJob> listed;
  for (int k = 0; k < 120; ++k) {
    entries[k].JOB_PROCESS_ID = 1000 + k;
    // Places count from 1. Even k gets idle 0 and odd k gets 20, so the 60 idle jobs are those in
    // places 2, 4, 6 up to 120.
    listed.push_back({&entries[k], k + 1, k % 2 == 0 ? 0 : 20});
  }
  std::vector<std::uint8_t> table(kJobRows * kJobRowLength);
  EXPECT_EQ(fillJobRows(table, listed, JobFilter::kIdle15), 60);
  EXPECT_EQ(word(table.data(), 10), 2) << "the first idle job is the table's second";
  EXPECT_EQ(word(table.data() + kJobRowLength, 10), 4);
  EXPECT_EQ(word(table.data(), 6), 0) << "the first row's percent";
  EXPECT_EQ(word(table.data() + kJobRowLength, 6), 20000);
  // The last filled row holds 100000000 whether it is row 60, as here, or row 100, as further
  // down.
  EXPECT_EQ(word(table.data() + 59 * kJobRowLength, 6), 100000000) << "the last row filled";
  EXPECT_EQ(table[60 * kJobRowLength + 14], 0) << "rows after the last stay empty";

  // 120 jobs pass the filter but the table has 100 rows. The count stops at 100, and row 100 ends
  // up with job 120, whose process number is 1000 + 119 = 1119.
  EXPECT_EQ(fillJobRows(table, listed, JobFilter::kAll), 100);
  const std::uint8_t* last = table.data() + 99 * kJobRowLength;
  EXPECT_EQ(word(last, 10), 120) << "row 100 shows the last job in table order";
  EXPECT_EQ(column(last, 75, 9), "000001119");
  EXPECT_EQ(word(last, 6), 100000000);
  EXPECT_EQ(fillJobRows(table, listed, JobFilter::kActive10), 60);
  EXPECT_EQ(fillJobRows(table, {}, JobFilter::kAll), 0);
}

TEST(JobList, TheSyncGivesALostStatusLinkAnEntryAndLeavesOneInItsHandOff) {
  auto s = std::make_unique<Server>();
  files::ConsoleLogList list{};
  char refresh = 0;
  // No clock is passed in here, so the time of an entry is not known beforehand. The check on the
  // console line below skips the nine characters of time and blank for that reason.
  s->log = std::make_unique<files::ServerLog>(s->files.block, list, refresh);
  startConsole(*s);
  ASSERT_TRUE(s->tables.allocate(5));
  s->tables.setSocketCount(2);
  // Adds one status link to the connection table. The process number tells the cases apart: 0
  // means that the hand-off is not finished, and the thread number is one higher so that a mix-up
  // of the two would be noticed.
  const auto link = [&](std::uint32_t socket, std::int32_t process) {
    ConnectionEntry& e = s->tables.connection(s->tables.addSocket(socket));
    setText(e.CON_ADDRESS, "127.0.0.1");
    e.CON_KIND = ConnectionKind::kStatusLink;
    std::memset(e.CON_MEMBER, '0', sizeof e.CON_MEMBER);
    e.CON_PROCESS = process;
    e.CON_THREAD = process + 1;
  };
  link(500, 0x40);   // its job's "A" came, its entry is gone
  link(600, 0);      // still in its hand-off
  link(700, 0x80);   // a running job
  JobEntry* running = s->tables.addJob();
  // The socket number is what ties a job to its link. Link 700 finds its job this way, while
  // nothing points to 500.
  running->JOB_STATUS_SOCKET = 700;
  // Three links against one job: this mismatch sets off the synchronisation. Of the two links
  // without a job, only 500 gets an entry, because 600 has no process yet.
  s->statusLinks = 3;
  syncJobList(*s);
  ASSERT_EQ(s->tables.jobCount(), 2);
  // Jobs are counted from 1. The running job keeps place 1 and the lost one is added after it.
  const JobEntry& lost = s->tables.job(2);
  EXPECT_EQ(lost.JOB_STATUS_SOCKET, 500);
  EXPECT_EQ(trimmed(lost.JOB_USER_ID), "Lost");
  EXPECT_EQ(trimmed(lost.JOB_CLIENT_IP), "127.0.0.1");
  EXPECT_EQ(std::string(lost.JOB_PANEL, 8), "unknown ");
  EXPECT_EQ(std::string(lost.JOB_BYTES_OUT, 9), "000000000");
  EXPECT_EQ(trimmed(lost.JOB_APP_NAME), "unknown");
  EXPECT_EQ(lost.JOB_PROCESS_HANDLE, 0x40) << "its process is watched from now on";
  EXPECT_EQ(lost.JOB_THREAD_HANDLE, 0x41);
  EXPECT_EQ(lost.JOB_TRACE_LOG, '\0');
  EXPECT_EQ(trimmed(std::string_view(list.LOG_LIST_LINE[files::kConsoleLogLines - 1], files::kConsoleLogWidth)).substr(9),
            "Syncing Job List");
  // The link count now equals the two jobs, so the second call leaves the table alone, even though
  // link 600 is still without an entry.
  s->statusLinks = 2;
  syncJobList(*s);
  EXPECT_EQ(s->tables.jobCount(), 2) << "counts that agree change nothing";
  s->tables.free();
}

}  // namespace
}  // namespace qv::test
