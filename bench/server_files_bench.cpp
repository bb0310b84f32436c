// The server's users file through QVCIO: a scan of 10000 users with "07" and 10000 keyed reads
// "06", each against the plain SQLite query that reads the same row on a connection of its own in
// the same run (the next key after the last, the key itself); medians and their ratios, goal 2.
#include <sqlite3.h>
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "bench/bench_folder.h"
#include "bench/bench_timing.h"
#include "bench/bench_watchdog.h"
#include "bench/users_file.h"
#include "common/fixed_text.h"
#include "server/files/cio_entries.h"

namespace {

using namespace qv::files;

// Sizes the filled table and the loops, and is also the divisor for the time per row in report.
constexpr int kUsers = 10000;
constexpr int kRuns = 7;

using qv::bench::fillUsers;
using qv::bench::userOf;

std::string keyOf(int i) { return qv::bench::userKey(i); }

std::string status(const CioControlBlock& b) { return std::string(b.CIO_FILE_STATUS, 2); }

// The operation is two characters without a terminator. The same record carries the key in and the
// row out, so each call sees what the one before left in it.
void call(CioControlBlock& b, const char* operation, UserRecord& u) {
  std::memcpy(b.CIO_OPERATION, operation, 2);
  USR_IO(b, u);
}

// One query of the baseline: the row's record copied out as QVCIO copies it into the caller's area.
bool stepInto(sqlite3_stmt* s, int column, UserRecord& u, std::string* key) {
  if (sqlite3_step(s) != SQLITE_ROW) return false;
  // Both copies come before the reset, because the pointers from sqlite3_column_blob are valid
  // only until the statement is stepped again, reset or finalized.
  std::memcpy(&u, sqlite3_column_blob(s, column), sizeof u);
  if (key) key->assign(static_cast<const char*>(sqlite3_column_blob(s, 0)), 20);
  sqlite3_reset(s);
  return true;
}

// Takes the seconds of a whole pass over kUsers rows: 0.02 s prints as 20.00 ms and 2.00 us a row.
void report(const char* what, double seconds, double baseline) {
  std::printf("%-34s median %8.2f ms  %7.2f us a row  %5.2f x plain\n", what, seconds * 1e3,
              seconds * 1e6 / kUsers, seconds / baseline);
}

}  // namespace

int main() {
  qv::bench::Watchdog watchdog;
  const std::string folder = qv::bench::benchFolder("qv_server_files_bench");
  // Leftovers of an earlier run go first, the journal too, so that the fill starts from a new
  // table.
  for (const char* name : {"SERVER.DB", "SERVER.DB-journal", "SERVER.LCK"}) DeleteFileA((folder + name).c_str());

  CioControlBlock b;
  std::memset(&b, ' ', sizeof b);
  qv::setText(b.CIO_DIRECTORY, folder);
  UserRecord u = userOf(0);
  call(b, "02", u);
  call(b, "04", u);
  // The status tested is that of "04", the last call. The fill then writes through its own
  // connection, between this "04" and the "01" below.
  if (status(b) != "00" || !fillUsers(folder + "SERVER.DB", kUsers)) {
    std::printf("the users file could not be made\n");
    return 1;
  }
  call(b, "01", u);

  sqlite3* plain = nullptr;
  sqlite3_open_v2((folder + "SERVER.DB").c_str(), &plain, SQLITE_OPEN_READWRITE, nullptr);
  sqlite3_busy_timeout(plain, 10000);
  // The same page cache as QVCIO's connections, so that the ratio is what the file program adds.
  sqlite3_exec(plain, "PRAGMA cache_size=-16384", nullptr, nullptr, nullptr);
  sqlite3_stmt* next = nullptr;
  sqlite3_stmt* byKey = nullptr;
  sqlite3_stmt* all = nullptr;
  // Each execution searches for the first key above the bound one, so a scan costs one query a
  // row, unlike the single pass of the third statement.
  sqlite3_prepare_v2(plain, "SELECT record_key, record FROM SUSERS WHERE record_key > ?1 ORDER BY record_key LIMIT 1",
                     -1, &next, nullptr);
  sqlite3_prepare_v2(plain, "SELECT record FROM SUSERS WHERE record_key = ?1", -1, &byKey, nullptr);
  sqlite3_prepare_v2(plain, "SELECT record FROM SUSERS ORDER BY record_key", -1, &all, nullptr);

  std::vector<int> order(kUsers);
  for (int i = 0; i < kUsers; ++i) order[i] = i;
  // The fixed seed repeats the same shuffled order in each run, and both keyed measurements walk
  // it.
  std::shuffle(order.begin(), order.end(), std::mt19937(7));
  int rows = 0;

  const double scan = qv::bench::medianSeconds(kRuns, [&] {
    u = userOf(0);
    // Zero bytes sort below "USER00000", so the start key precedes the first user; the plain scan
    // starts from the same 20 zero bytes.
    std::memset(u.USR_ID, 0, sizeof u.USR_ID);
    call(b, "16", u);
    for (rows = 0; rows < kUsers; ++rows) {
      call(b, "07", u);
      if (status(b) != "00") break;
    }
  });
  // Kept now because the plain scans below count in the same variable; it holds the last run's
  // count.
  const int scanned = rows;
  const double scanPlain = qv::bench::medianSeconds(kRuns, [&] {
    std::string last(20, '\0');
    for (rows = 0; rows < kUsers; ++rows) {
      // SQLITE_TRANSIENT makes SQLite copy the key, as stepInto overwrites this string while it is
      // still bound.
      sqlite3_bind_blob(next, 1, last.data(), 20, SQLITE_TRANSIENT);
      if (!stepInto(next, 1, u, &last)) break;
    }
  });
  const double scanOne = qv::bench::medianSeconds(kRuns, [&] {
    for (rows = 0; rows < kUsers && sqlite3_step(all) == SQLITE_ROW; ++rows)
      std::memcpy(&u, sqlite3_column_blob(all, 0), sizeof u);
    // The loop can stop at kUsers before SQLITE_DONE; the reset ends the read and lets the next
    // run start at the first row.
    sqlite3_reset(all);
  });
  int found = 0;
  const double reads = qv::bench::medianSeconds(kRuns, [&] {
    // Cleared in each run, so the printed figure covers one pass and is at most 10000.
    found = 0;
    for (const int i : order) {
      qv::setText(u.USR_ID, keyOf(i));
      call(b, "06", u);
      found += status(b) == "00";
    }
  });
  const double readsPlain = qv::bench::medianSeconds(kRuns, [&] {
    for (const int i : order) {
      const std::string key = keyOf(i);
      sqlite3_bind_blob(byKey, 1, key.data(), 20, SQLITE_TRANSIENT);
      stepInto(byKey, 0, u, nullptr);
    }
  });

  std::printf("%d users, %d runs; %d scanned by 07, %d found by 06\n", kUsers, kRuns, scanned, found);
  report("07 scan through QVCIO", scan, scanPlain);
  // Measured against itself, so its ratio column reads 1.00.
  report("plain query of the next key", scanPlain, scanPlain);
  report("(one plain query of all rows)", scanOne, scanPlain);
  report("06 keyed reads through QVCIO", reads, readsPlain);
  report("plain query of the key", readsPlain, readsPlain);
  std::printf("ratios: scan %.2f, keyed reads %.2f (goal at most 2)\n", scan / scanPlain, reads / readsPlain);

  // Statements are finalized first, since sqlite3_close refuses with SQLITE_BUSY while any remain.
  sqlite3_finalize(next);
  sqlite3_finalize(byKey);
  sqlite3_finalize(all);
  sqlite3_close(plain);
  call(b, "04", u);
  // The exit code comes from the watchdog; the ratios are only printed.
  return watchdog.report();
}
