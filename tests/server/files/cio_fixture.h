// What the tests of the file program share: a scratch folder of server files with its control
// block, calls of the entries that return the status, records made from a few values, and a plain
// SQLite connection for looking at SERVER.DB and planting what an older or damaged file holds.
#pragma once

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <windows.h>

#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "common/fixed_text.h"
#include "server/files/cio_entries.h"
#include "tests/support/scratch_directory.h"

namespace qv::test {

using namespace qv::files;

inline std::string statusOf(const CioControlBlock& b) {
  return std::string(b.CIO_FILE_STATUS, 2);
}
inline std::string positionOf(const CioControlBlock& b) {
  return std::string(b.CIO_POSITION, 9);
}

// The three settings records as CFG-IO takes them.
struct Settings {
  ServerConfigRecord r1;
  ServerConfigFarmRecord r2;
  ServerConfigLanRecord r3;
};

inline void callEntry(CioControlBlock& b, Settings& s) {
  CFG_IO(b, s.r1, s.r2, s.r3);
}
inline void callEntry(CioControlBlock& b, ApplicationArea& a) {
  MNU_IO(b, a);
}
inline void callEntry(CioControlBlock& b, UserRecord& u) {
  USR_IO(b, u);
}
inline void callEntry(CioControlBlock& b, SubnetRecord& s) {
  SUB_IO(b, s);
}
inline void callEntry(CioControlBlock& b, LogLine& l) {
  LOG_IO(b, l);
}

inline UserRecord user(std::string_view id, std::string_view lastName = "SMITH",
                       std::string_view password = "") {
  UserRecord u;
  std::memset(&u, ' ', sizeof u);
  setText(u.USR_ID, id);
  setText(u.USR_LAST_NAME, lastName);
  setText(u.USR_PASSWORD, password);
  return u;
}

inline ApplicationArea application(std::string_view item, std::string_view name = "ORDERS") {
  ApplicationArea a;
  std::memset(&a, ' ', sizeof a);
  setText(a.APP_RECORD.APP_ITEM, item);
  setText(a.APP_RECORD.APP_NAME, name);
  a.APP_AREA_FILLER = 'x';
  return a;
}

inline SubnetRecord address(char type, std::string_view text, std::string_view userId = "") {
  SubnetRecord s;
  std::memset(&s, ' ', sizeof s);
  s.SUB_TYPE = type;
  setText(s.SUB_ADDRESS, text);
  setText(s.SUB_USER_ID, userId);
  return s;
}

template <class Record>
std::string bytesOf(const Record& r) {
  return std::string(reinterpret_cast<const char*>(&r), sizeof r);
}

// A folder of server files and the control block that names it. The files the process keeps open
// are closed before the folder is removed.
class CioFolder {
 public:
  explicit CioFolder(const std::string& name) : dir(name) {
    std::memset(&block, ' ', sizeof block);
    setText(block.CIO_DIRECTORY, dir.path() + "\\");
  }
  ~CioFolder() {
    Settings s{};
    ApplicationArea a{};
    UserRecord u{};
    SubnetRecord n{};
    LogLine l{};
    cfg("04", 1, s);
    io("04", a);
    io("04", u);
    io("04", n);
    io("04", l);
  }
  CioFolder(const CioFolder&) = delete;
  CioFolder& operator=(const CioFolder&) = delete;

  // Runs an operation of the entry that takes the record; its status.
  template <class Record>
  std::string io(std::string_view operation, Record& record) {
    std::memcpy(block.CIO_OPERATION, operation.data(), 2);
    callEntry(block, record);
    return statusOf(block);
  }
  // The same on settings record n.
  std::string cfg(std::string_view operation, int n, Settings& s) {
    block.CIO_RECORD_NUMBER[0] = static_cast<char>('0' + n / 10);
    block.CIO_RECORD_NUMBER[1] = static_cast<char>('0' + n % 10);
    return io(operation, s);
  }
  std::string sub(std::string_view operation, SubnetRecord& r) { return io(operation, r); }
  std::string ser(std::string_view operation, SubnetRecord& r) {
    std::memcpy(block.CIO_OPERATION, operation.data(), 2);
    SER_IO(block, r);
    return statusOf(block);
  }
  std::string database() const { return dir.file("SERVER.DB"); }

  // Reads in order ("07" or "08") up to `most` or the first "10": one call each, or all at one
  // call of readsInOrder; each read as " status@position" and, on "00", the area's first 20 bytes.
  template <class Record>
  std::string readsOneByOne(std::string_view operation, Record& record, int most) {
    std::string out;
    for (int n = 0; n < most; ++n) {
      io(operation, record);
      out += seen(record);
      if (statusOf(block) == "10") break;
    }
    return out;
  }
  template <class Record>
  std::string readsAtOneCall(std::string_view operation, Record& record, int most) {
    std::memcpy(block.CIO_OPERATION, operation.data(), 2);
    std::string out;
    readsInOrder(block, record, most, [&] {
      out += seen(record);
      return statusOf(block) != "10";
    });
    return out;
  }

  ScratchDirectory dir;
  CioControlBlock block;

 private:
  template <class Record>
  std::string seen(const Record& record) const {
    const std::string status = statusOf(block);
    std::string out = " " + status + "@" + positionOf(block);
    if (status == "00") out += ":" + std::string(reinterpret_cast<const char*>(&record), 20);
    return out;
  }
};

// A plain connection to a database file, beside the file program's own; like the file program, it
// waits for another process's write to end.
class RawDatabase {
 public:
  explicit RawDatabase(const std::string& path) {
    sqlite3_open(path.c_str(), &db_);
    sqlite3_busy_timeout(db_, 10000);
  }
  ~RawDatabase() { sqlite3_close(db_); }
  RawDatabase(const RawDatabase&) = delete;
  RawDatabase& operator=(const RawDatabase&) = delete;

  sqlite3* handle() { return db_; }
  bool exec(const std::string& sql) {
    char* error = nullptr;
    const bool ok = sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, &error) == SQLITE_OK;
    if (!ok) ADD_FAILURE() << sql << ": " << (error ? error : "?");
    sqlite3_free(error);
    return ok;
  }
  // A row of blobs (or numbers when `number` is given) as an older or damaged file holds it.
  void put(const std::string& table, const std::string& key, const std::string& record, bool number = false) {
    const std::string keyColumn = number ? "record_number" : "record_key";
    sqlite3_stmt* s = nullptr;
    sqlite3_prepare_v2(
        db_, ("INSERT OR REPLACE INTO " + table + "(" + keyColumn + ", record) VALUES(?1, ?2)").c_str(), -1,
        &s, nullptr);
    if (number) {
      sqlite3_bind_int64(s, 1, std::stoll(key));
    } else {
      sqlite3_bind_blob(s, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    }
    sqlite3_bind_blob(s, 2, record.data(), static_cast<int>(record.size()), SQLITE_TRANSIENT);
    EXPECT_EQ(sqlite3_step(s), SQLITE_DONE) << sqlite3_errmsg(db_);
    sqlite3_finalize(s);
  }
  // The first column of every row of a query, as bytes.
  std::vector<std::string> column(const std::string& sql) {
    std::vector<std::string> out;
    sqlite3_stmt* s = nullptr;
    if (sqlite3_prepare_v2(db_, sql.c_str(), -1, &s, nullptr) != SQLITE_OK) {
      ADD_FAILURE() << sql << ": " << sqlite3_errmsg(db_);
      return out;
    }
    while (sqlite3_step(s) == SQLITE_ROW) {
      const char* p = static_cast<const char*>(sqlite3_column_blob(s, 0));
      out.emplace_back(p ? p : "", static_cast<std::size_t>(sqlite3_column_bytes(s, 0)));
    }
    sqlite3_finalize(s);
    return out;
  }

 private:
  sqlite3* db_ = nullptr;
};

// The tables as the file program makes them, for planting rows before it opens them.
inline const char* kTablesSql =
    "CREATE TABLE IF NOT EXISTS SCONFIG(record_number INTEGER PRIMARY KEY NOT NULL, record BLOB NOT NULL);"
    "CREATE TABLE IF NOT EXISTS SMENUS(record_key BLOB PRIMARY KEY NOT NULL, record BLOB NOT NULL) WITHOUT "
    "ROWID;"
    "CREATE TABLE IF NOT EXISTS SUSERS(record_key BLOB PRIMARY KEY NOT NULL, record BLOB NOT NULL) WITHOUT "
    "ROWID;"
    "CREATE TABLE IF NOT EXISTS SSERIAL(record_key BLOB PRIMARY KEY NOT NULL, record BLOB NOT NULL) WITHOUT "
    "ROWID;";

}  // namespace qv::test
