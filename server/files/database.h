// One connection to SERVER.DB: opened with the settings every process of the folder shares (a busy
// wait of seconds, the rollback journal, deleted bytes overwritten), its statements prepared once
// and reset after every use, so that none stays open between two calls of the file program.
#pragma once

#include <sqlite3.h>
#include <windows.h>

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "server/files/file_status.h"

namespace qv::files {

// How long a busy database is waited for before an operation reports that it failed.
inline constexpr int kBusyWaitMs = 10000;

// A prepared statement in use: its bindings and steps; reset when it goes out of scope.
class Statement {
 public:
  explicit Statement(sqlite3_stmt* s) : s_(s) {}
  ~Statement();
  Statement(Statement&& other) noexcept : s_(other.s_) { other.s_ = nullptr; }
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;

  bool prepared() const { return s_ != nullptr; }
  Statement& bind(int index, std::span<const char> bytes);
  Statement& bind(int index, std::int64_t value);
  Statement& bindText(int index, std::string_view text);
  // SQLITE_ROW, SQLITE_DONE or the failure's code.
  int step();
  std::string_view bytes(int column) const;
  std::int64_t number(int column) const;
  bool isNull(int column) const;

 private:
  sqlite3_stmt* s_;
};

class Database {
 public:
  // Opens the database; `create` makes it when missing. Nothing and the SQLite code on failure.
  static std::unique_ptr<Database> open(const std::string& ansiPath, bool create, int& code);
  ~Database();
  Database(const Database&) = delete;
  Database& operator=(const Database&) = delete;

  // The statement for the SQL text, prepared at its first use; not prepared() when it fails.
  Statement statement(const char* sql);
  // Runs statements that return no rows; SQLITE_OK or the failure's code.
  int run(const char* sql);
  bool hasTable(std::string_view table, int& code);
  int changes() const { return sqlite3_changes(db_); }
  std::string message() const { return sqlite3_errmsg(db_); }
  int lastCode() const { return sqlite3_extended_errcode(db_); }
  // The file's change counter as it stands on disk, which every commit of any connection moves;
  // read without a lock or a transaction (nothing when it cannot be read).
  std::optional<std::uint32_t> changeCounter();

 private:
  explicit Database(sqlite3* db) : db_(db) {}
  sqlite3* db_;
  HANDLE file_ = INVALID_HANDLE_VALUE;  // the database file for its change counter
  std::map<const char*, sqlite3_stmt*> statements_;
};

// One transaction that writes, begun at once (so that a busy database is waited for before any read)
// and rolled back unless it is committed.
class WriteTransaction {
 public:
  explicit WriteTransaction(Database& db);
  ~WriteTransaction();
  WriteTransaction(const WriteTransaction&) = delete;
  WriteTransaction& operator=(const WriteTransaction&) = delete;

  bool begun() const { return begun_; }
  int beginCode() const { return beginCode_; }
  int commit();

 private:
  Database& db_;
  bool begun_ = false;
  bool done_ = false;
  int beginCode_ = SQLITE_OK;
};

// The file status of a failed SQLite call.
FileStatus statusOfCode(int code);

}  // namespace qv::files
