// The users file the benchmarks of the server's files read: 10000 users of known keys, written in
// one transaction of a plain connection (the set-up, not what is measured).
#pragma once

#include <sqlite3.h>

#include <cstring>
#include <string>

#include "common/display_number.h"
#include "common/fixed_text.h"
#include "server/files/server_records.h"

namespace qv::bench {

inline std::string userKey(int i) {
  std::string key = "USER" + zeroPadded(i, 5);
  key.resize(20, ' ');
  return key;
}

inline files::UserRecord userOf(int i) {
  files::UserRecord u;
  std::memset(&u, ' ', sizeof u);
  setText(u.USR_ID, userKey(i));
  setText(u.USR_LAST_NAME, "LAST " + std::to_string(i));
  return u;
}

// The users 0 to count - 1 into the SUSERS table of the database (made by the file program's "02").
inline bool fillUsers(const std::string& database, int count) {
  sqlite3* db = nullptr;
  if (sqlite3_open(database.c_str(), &db) != SQLITE_OK) return false;
  sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
  sqlite3_stmt* s = nullptr;
  sqlite3_prepare_v2(db, "INSERT INTO SUSERS(record_key, record) VALUES(?1, ?2)", -1, &s, nullptr);
  for (int i = 0; i < count; ++i) {
    const files::UserRecord u = userOf(i);
    sqlite3_bind_blob(s, 1, u.USR_ID, 20, SQLITE_STATIC);
    sqlite3_bind_blob(s, 2, &u, sizeof u, SQLITE_STATIC);
    sqlite3_step(s);
    sqlite3_reset(s);
  }
  sqlite3_finalize(s);
  const bool ok = sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK;
  sqlite3_close(db);
  return ok;
}

}  // namespace qv::bench
