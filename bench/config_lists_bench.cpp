// The configuration tool's users list over 10000 users filled block by block through its list
// requests, against one plain SQLite query of the same rows in the same run (median and ratio, goal
// 3) and against a query of each next key, which is what one read of the file program costs.
#include <sqlite3.h>
#include <windows.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "bench/bench_timing.h"
#include "bench/bench_watchdog.h"
#include "bench/users_file.h"
#include "config/list_sources.h"
#include "config/panels/PSRCONF.h"
#include "config/record_lists.h"
#include "config/server_files.h"
#include "config/tool_trace.h"

namespace {

using qv::config::FileStatus;
using qv::config::ListBlock;
using qv::config::Operation;
using qv::config::RecordList;

constexpr int kUsers = 10000;
constexpr int kRuns = 5;
constexpr std::int32_t kLast = 100000000;

std::int32_t rowPosition(ListBlock& block, int n) {
  std::int32_t p;
  std::memcpy(&p, block.row(n) + 6, 4);
  return p;
}

}  // namespace

int main() {
  qv::bench::Watchdog watchdog;
  char temp[MAX_PATH];
  GetTempPathA(sizeof temp, temp);
  const std::string folder = std::string(temp) + "qv_config_lists_bench\\";
  CreateDirectoryA(folder.c_str(), nullptr);
  for (const char* name : {"SERVER.DB", "SERVER.DB-journal", "SERVER.LCK"}) DeleteFileA((folder + name).c_str());

  qv::config::ServerFiles files{qv::config::toolTrace()};
  files.setFolder(folder);
  qv::files::UserRecord u = qv::bench::userOf(0);
  files.users(Operation::kCreate, u);
  files.users(Operation::kClose, u);
  if (!qv::bench::fillUsers(folder + "SERVER.DB", kUsers) || files.users(Operation::kOpenUpdate, u) != FileStatus::kOk) {
    std::printf("the users file could not be made\n");
    return 1;
  }

  ListBlock block(PSRCONF_P3, PSRCONF::USER_LIST_LISTVIEW, PSRCONF::USER_LIST__KEY, PSRCONF::USER_LIST_ROW);
  qv::config::UserSource source = qv::config::userRows();
  RecordList list(block, source, {PSRCONF::USER_LIST_GET_NEXT, PSRCONF::USER_LIST_START_AT});
  auto* fromKey = reinterpret_cast<char*>(PSRCONF::at(PSRCONF::USER_LIST_GET_FROM_KEY));
  int rows = 0, blocks = 0;
  const auto clearRows = [&] {
    std::memset(block.row(1), 0, static_cast<std::size_t>(block.rows()) * PSRCONF::USER_LIST_ROW.length);
  };
  const double tool = qv::bench::medianSeconds(kRuns, [&] {
    rows = blocks = 0;
    clearRows();
    list.reset(files);
    for (;;) {
      ++blocks;
      // A block after the first begins with the record of its start key, which the block before
      // ended with; the file's last record, and only that one, stands at 100000000.
      int filled = 0;
      while (filled < block.rows() && block.row(filled + 1)[ListBlock::kRowHead] != 0) ++filled;
      rows += blocks == 1 ? filled : filled - 1;
      if (filled == 0 || rowPosition(block, filled) == kLast) break;
      std::memcpy(fromKey, block.row(filled) + ListBlock::kRowHead, block.keyLength());
      clearRows();
      list.answer(files, PSRCONF::USER_LIST_GET_NEXT);
    }
  });

  // The same rows read one by one as the file program reads them: a query of the next key each.
  sqlite3* plain = nullptr;
  sqlite3_open_v2((folder + "SERVER.DB").c_str(), &plain, SQLITE_OPEN_READWRITE, nullptr);
  sqlite3_busy_timeout(plain, 10000);
  sqlite3_stmt* next = nullptr;
  sqlite3_prepare_v2(plain, "SELECT record_key, record FROM SUSERS WHERE record_key > ?1 ORDER BY record_key LIMIT 1",
                     -1, &next, nullptr);
  int oneByOne = 0;
  const double perRow = qv::bench::medianSeconds(kRuns, [&] {
    std::string key;
    for (oneByOne = 0;; ++oneByOne) {
      sqlite3_bind_blob(next, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
      const bool row = sqlite3_step(next) == SQLITE_ROW;
      if (row) {
        key.assign(static_cast<const char*>(sqlite3_column_blob(next, 0)), sqlite3_column_bytes(next, 0));
        std::memcpy(&u, sqlite3_column_blob(next, 1), sizeof u);
      }
      sqlite3_reset(next);
      if (!row) break;
    }
  });
  sqlite3_finalize(next);

  sqlite3_exec(plain, "PRAGMA cache_size=-16384", nullptr, nullptr, nullptr);
  sqlite3_stmt* all = nullptr;
  sqlite3_prepare_v2(plain, "SELECT record_key, record FROM SUSERS ORDER BY record_key", -1, &all, nullptr);
  int plainRows = 0;
  const double baseline = qv::bench::medianSeconds(kRuns, [&] {
    for (plainRows = 0; sqlite3_step(all) == SQLITE_ROW; ++plainRows)
      std::memcpy(&u, sqlite3_column_blob(all, 1), sizeof u);
    sqlite3_reset(all);
  });
  sqlite3_finalize(all);
  sqlite3_close(plain);
  files.closeAll();

  std::printf("%d users, %d runs; the list took %d rows in %d blocks, the queries %d and %d\n", kUsers, kRuns, rows,
              blocks, oneByOne, plainRows);
  std::printf("%-40s median %8.2f ms  %6.2f us a row\n", "the users list, block by block", tool * 1e3,
              tool * 1e6 / kUsers);
  std::printf("%-40s median %8.2f ms  %6.2f us a row\n", "(a plain query of each next key)", perRow * 1e3,
              perRow * 1e6 / kUsers);
  std::printf("%-40s median %8.2f ms  %6.2f us a row\n", "one plain query of the same rows", baseline * 1e3,
              baseline * 1e6 / kUsers);
  std::printf("ratio %.2f (goal at most 3); %.2f to the queries of each next key\n", tool / baseline, tool / perRow);
  return watchdog.report();
}
