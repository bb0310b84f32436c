// The connection to SERVER.DB, its statements and its write transactions.
#include "server/files/database.h"

#include "server/files/file_names.h"

namespace qv::files {

// Wraps the SQLite calls the file program needs. A Database owns the connection and a cache of
// prepared statements; a Statement only borrows one of them, and its destructor resets it and
// clears its bindings for the next use. A Statement must therefore not outlive its Database, and
// two live ones for the same SQL would share bindings and position. WriteTransaction ties a
// transaction to a scope. Failures travel as SQLite codes until statusOfCode turns them into a
// file status.
Statement::~Statement() {
  if (!s_) return;
  sqlite3_reset(s_);
  sqlite3_clear_bindings(s_);
}

Statement& Statement::bind(int index, std::span<const char> bytes) {
  // SQLITE_TRANSIENT makes SQLite copy the bytes, so the caller's buffer may change or go before
  // the step.
  sqlite3_bind_blob(s_, index, bytes.data(), static_cast<int>(bytes.size()), SQLITE_TRANSIENT);
  return *this;
}

Statement& Statement::bind(int index, std::int64_t value) {
  sqlite3_bind_int64(s_, index, value);
  return *this;
}

Statement& Statement::bindText(int index, std::string_view text) {
  sqlite3_bind_text(s_, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
  return *this;
}

int Statement::step() {
  return sqlite3_step(s_);
}

// The view points into SQLite's own memory and holds only until the next step or reset, so copy
// what must last. NULL and an empty blob both give an empty view.
std::string_view Statement::bytes(int column) const {
  const void* p = sqlite3_column_blob(s_, column);
  const int n = sqlite3_column_bytes(s_, column);
  return p ? std::string_view(static_cast<const char*>(p), static_cast<std::size_t>(n)) : std::string_view();
}

std::int64_t Statement::number(int column) const {
  return sqlite3_column_int64(s_, column);
}

bool Statement::isNull(int column) const {
  return sqlite3_column_type(s_, column) == SQLITE_NULL;
}

std::unique_ptr<Database> Database::open(const std::string& ansiPath, bool create, int& code) {
  sqlite3* db = nullptr;
  // NOMUTEX leaves out SQLite's own locking of the connection, so two threads must not use it at
  // the same time.
  const int flags = SQLITE_OPEN_READWRITE | (create ? SQLITE_OPEN_CREATE : 0) | SQLITE_OPEN_NOMUTEX;
  code = sqlite3_open_v2(utf8Of(ansiPath).c_str(), &db, flags, nullptr);
  if (code != SQLITE_OK) {
    // A failed open can still hand back a connection, which has to be closed.
    sqlite3_close(db);
    return nullptr;
  }
  sqlite3_extended_result_codes(db, 1);
  sqlite3_busy_timeout(db, kBusyWaitMs);
  std::unique_ptr<Database> d(new Database(db));
  // The rollback journal, since members of a farm may share the folder over the network; the
  // bytes of deleted records (a password before its verifier) are overwritten, not left behind.
  code = d->run(
      "PRAGMA journal_mode=DELETE; PRAGMA secure_delete=ON; PRAGMA synchronous=FULL; PRAGMA "
      "cache_size=-16384;");
  if (code != SQLITE_OK) return nullptr;
  // A second, read-only handle for changeCounter. It shares writing and deleting so that it does
  // not hinder other handles. If it cannot be opened, the database still opens and changeCounter
  // answers nothing.
  d->file_ = CreateFileA(ansiPath.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                         nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  return d;
}

Database::~Database() {
  if (file_ != INVALID_HANDLE_VALUE) CloseHandle(file_);
  // Statements go before the connection, since sqlite3_close refuses while any is left.
  for (auto& [sql, s] : statements_) sqlite3_finalize(s);
  sqlite3_close(db_);
}

// The counter is the header's big-endian word at byte 24. A seek and a plain read are served
// without a round trip to the Wine server, which a read at an offset given with it is not.
std::optional<std::uint32_t> Database::changeCounter() {
  unsigned char bytes[4] = {};
  DWORD got = 0;
  LARGE_INTEGER at;
  at.QuadPart = 24;
  // The read moves the file pointer, so each call seeks again.
  if (file_ == INVALID_HANDLE_VALUE || !SetFilePointerEx(file_, at, nullptr, FILE_BEGIN) ||
      !ReadFile(file_, bytes, sizeof bytes, &got, nullptr) || got != sizeof bytes)
    return std::nullopt;
  // Highest byte first: the bytes 0, 0, 1, 2 give 258.
  return (std::uint32_t{bytes[0]} << 24) | (std::uint32_t{bytes[1]} << 16) | (std::uint32_t{bytes[2]} << 8) |
         bytes[3];
}

Statement Database::statement(const char* sql) {
  // The map compares the pointers, not the texts. Pass string literals: a buffer refilled with
  // other SQL would get the statement prepared for its earlier content.
  const auto found = statements_.find(sql);
  if (found != statements_.end()) return Statement(found->second);
  sqlite3_stmt* s = nullptr;
  if (sqlite3_prepare_v3(db_, sql, -1, SQLITE_PREPARE_PERSISTENT, &s, nullptr) != SQLITE_OK) {
    sqlite3_finalize(s);
    // A failed preparation is not kept, so the next call tries again.
    return Statement(nullptr);
  }
  statements_.emplace(sql, s);
  return Statement(s);
}

int Database::run(const char* sql) {
  int code = sqlite3_exec(db_, sql, nullptr, nullptr, nullptr);
  return code == SQLITE_OK ? code : sqlite3_extended_errcode(db_);
}

bool Database::hasTable(std::string_view table, int& code) {
  Statement s = statement("SELECT 1 FROM sqlite_schema WHERE type = 'table' AND name = ?1");
  if (!s.prepared()) {
    code = lastCode();
    return false;
  }
  s.bindText(1, table);
  const int step = s.step();
  // No row is an answer, not a failure: false with SQLITE_OK means the table is missing, false
  // with another code that the question failed.
  code = step == SQLITE_ROW || step == SQLITE_DONE ? SQLITE_OK : lastCode();
  return step == SQLITE_ROW;
}

WriteTransaction::WriteTransaction(Database& db) : db_(db) {
  beginCode_ = db_.run("BEGIN IMMEDIATE");
  begun_ = beginCode_ == SQLITE_OK;
}

WriteTransaction::~WriteTransaction() {
  if (begun_ && !done_) db_.run("ROLLBACK");
}

int WriteTransaction::commit() {
  const int code = db_.run("COMMIT");
  // After a failed commit done_ stays false, so the destructor still rolls back.
  if (code == SQLITE_OK) done_ = true;
  return code;
}

FileStatus statusOfCode(int code) {
  // The low byte of an extended code is its primary code: 1555, a primary key violation, gives 19,
  // SQLITE_CONSTRAINT. A database still busy after the wait falls to the default, kBroken.
  switch (code & 0xFF) {
    case SQLITE_OK:
      return FileStatus::kOk;
    case SQLITE_CANTOPEN:
      return FileStatus::kMissing;
    case SQLITE_READONLY:
    case SQLITE_PERM:
    case SQLITE_AUTH:
      return FileStatus::kRefused;
    case SQLITE_CONSTRAINT:
      return FileStatus::kDuplicateKey;
    default:
      return FileStatus::kBroken;
  }
}

}  // namespace qv::files
