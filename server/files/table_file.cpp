// The table behind one record file: opening, the mode rules, reads by key and in key order, and
// writes that each are one transaction.
#include "server/files/table_file.h"

#include <algorithm>
#include <cstring>

#include "server/files/file_names.h"

namespace qv::files {

// The statements of one table, made once from its name; their texts stay where they are, so the
// connection's prepared statements are found again by address.
struct TableFile::Sql {
  // In next, previous and their From forms, ?1 is the starting key and ?2 the row limit. In
  // anyAbove, anyFrom and bounds, ?2 is the upper key, which itself counts as inside.
  std::string create, empty, read, insert, update, erase, next, nextFrom, previous, previousFrom, anyAbove,
      anyFrom, bounds;

  explicit Sql(const TableDescription& d) {
    const std::string t = d.table;
    const std::string k = d.numberedRows ? "record_number" : "record_key";
    // An INTEGER PRIMARY KEY is the rowid itself in SQLite, so numbered rows need no separate
    // index. Tables with byte keys get the same effect from WITHOUT ROWID, which stores the rows
    // in key order.
    create = "CREATE TABLE IF NOT EXISTS " + t + "(" + k + (d.numberedRows ? " INTEGER" : " BLOB") +
             " PRIMARY KEY NOT NULL, record BLOB NOT NULL)" + (d.numberedRows ? "" : " WITHOUT ROWID");
    empty = "DELETE FROM " + t;
    read = "SELECT record FROM " + t + " WHERE " + k + " = ?1";
    insert = "INSERT INTO " + t + "(" + k + ", record) VALUES(?1, ?2)";
    update = "UPDATE " + t + " SET record = ?2 WHERE " + k + " = ?1";
    erase = "DELETE FROM " + t + " WHERE " + k + " = ?1";
    // For the table SUSERS, next becomes SELECT record_key, record FROM SUSERS WHERE record_key >
    // ?1 ORDER BY record_key LIMIT ?2.
    const std::string row = "SELECT " + k + ", record FROM " + t + " WHERE " + k;
    next = row + " > ?1 ORDER BY " + k + " LIMIT ?2";
    nextFrom = row + " >= ?1 ORDER BY " + k + " LIMIT ?2";
    // The descending order makes the limit keep the rows nearest below the key; step turns them
    // round afterwards.
    previous = row + " < ?1 ORDER BY " + k + " DESC LIMIT ?2";
    previousFrom = row + " <= ?1 ORDER BY " + k + " DESC LIMIT ?2";
    anyAbove = "SELECT 1 FROM " + t + " WHERE " + k + " > ?1 AND " + k + " <= ?2 LIMIT 1";
    anyFrom = "SELECT 1 FROM " + t + " WHERE " + k + " >= ?1 AND " + k + " <= ?2 LIMIT 1";
    bounds = "SELECT min(" + k + "), max(" + k + ") FROM " + t + " WHERE " + k + " BETWEEN ?1 AND ?2";
  }
};

// Sql is complete here, where the shared pointer takes its deleter, so the header can do with a
// forward declaration.
TableFile::TableFile(const TableDescription& d) : d_(d), sql_(std::make_shared<Sql>(d)) {}

// Hands the status back so that a caller can record the detail and return in one statement.
FileStatus TableFile::fail(FileStatus status, std::string detail) {
  detail_ = std::move(detail);
  return status;
}

// Without a connection there is no message to ask for, so the general text of the code is used.
FileStatus TableFile::failedCode(int code) {
  return fail(statusOfCode(code), db_ ? db_->message() : sqlite3_errstr(code));
}

// The mode is set last: a return before that leaves it kClosed, and mayRead, mayWrite and
// mayUpdate then refuse. Opening again first closes what was open, which also gives up the record
// locks held through it.
FileStatus TableFile::open(const CioControlBlock& block, OpenMode mode) {
  close();
  const std::optional<std::string> folder = folderOf(block);
  if (!folder) return fail(FileStatus::kBadFolder, "folder over 160 or with a control byte");
  int code = SQLITE_OK;
  db_ = Database::open(*folder + kDatabaseName, mode == OpenMode::kOutput, code);
  if (!db_) return fail(statusOfCode(code), std::string(kDatabaseName) + ": " + sqlite3_errstr(code));
  if (mode == OpenMode::kOutput) {
    // Pages of 8 KiB hold a user's record whole (a new database only takes this before its first table).
    db_->run("PRAGMA page_size=8192");
    // Creating the table, emptying it and removing the verifiers of its passwords are committed
    // together, so no verifier outlives the rows it belonged to and no row loses its verifier when
    // a step fails.
    WriteTransaction t(*db_);
    if (!t.begun()) return failedCode(t.beginCode());
    if ((code = db_->run(sql_->create.c_str())) != SQLITE_OK) return failedCode(code);
    if ((code = db_->run(sql_->empty.c_str())) != SQLITE_OK) return failedCode(code);
    if (d_.passwordAt && (code = removeVerifiers(*db_, d_.passwordKind)) != SQLITE_OK)
      return failedCode(code);
    if ((code = t.commit()) != SQLITE_OK) return failedCode(code);
  } else if (!db_->hasTable(d_.table, code)) {
    // hasTable answers false both for a missing table and for a failed query; the code tells them
    // apart. The status is made before the reset, since failedCode reads its message from the
    // connection.
    const FileStatus status = code == SQLITE_OK
                                  ? fail(FileStatus::kMissing, std::string("no table ") + d_.table)
                                  : failedCode(code);
    db_.reset();
    return status;
  }
  if (!locks_.open(*folder + kLockFileName, d_.table)) {
    // Without its lock file the table is not left open, because reads and rewrites depend on
    // testing the locks of other processes.
    db_.reset();
    return fail(FileStatus::kRefused, std::string(kLockFileName) + " cannot be opened");
  }
  mode_ = mode;
  return FileStatus::kOk;
}

void TableFile::close() {
  locks_.close();
  db_.reset();
  mode_ = OpenMode::kClosed;
}

// A file opened for output can be written but not read, and one opened for input only read; update
// allows both. These tests are for the caller to make first: the reads and writes below use the
// connection without looking at the mode.
FileStatus TableFile::mayRead() const {
  return mode_ == OpenMode::kInput || mode_ == OpenMode::kUpdate ? FileStatus::kOk
                                                                 : FileStatus::kNotOpenForReading;
}

FileStatus TableFile::mayWrite() const {
  return mode_ == OpenMode::kOutput || mode_ == OpenMode::kUpdate ? FileStatus::kOk
                                                                  : FileStatus::kNotOpenForWriting;
}

// Rewrites and deletes need update mode; output mode allows new records only.
FileStatus TableFile::mayUpdate() const {
  return mode_ == OpenMode::kUpdate ? FileStatus::kOk : FileStatus::kNotOpenForUpdate;
}

// Only the key's bytes enter the offset, so a numbered key must carry the same bytes each time to
// meet the same lock.
std::uint64_t TableFile::offsetOf(const RowKey& key) const {
  return lockOffsetOf(d_.table, key.bytes);
}

// Binds ?1 only, as a number for the settings and as a blob otherwise; a second parameter is the
// caller's to bind. A statement that failed to prepare is returned as it is, so each caller tests
// prepared() first.
Statement TableFile::bound(const char* sql, const RowKey& key) {
  Statement s = db_->statement(sql);
  if (!s.prepared()) return s;
  if (key.number) {
    s.bind(1, *key.number);
  } else {
    s.bind(1, std::span<const char>(key.bytes.data(), key.bytes.size()));
  }
  return s;
}

bool TableFile::lockedElsewhere(const RowKey& key) {
  return locks_.lockedElsewhere(offsetOf(key));
}

// A finished statement without a row means the key is missing, which is kept apart from a database
// error. The record is assigned only when its length fits, so the caller's string is unchanged on
// failure.
FileStatus TableFile::readStored(const RowKey& key, std::string& record) {
  Statement s = bound(sql_->read.c_str(), key);
  if (!s.prepared()) return failedCode(db_->lastCode());
  const int step = s.step();
  if (step == SQLITE_DONE) return fail(FileStatus::kNotFound, "no such key");
  if (step != SQLITE_ROW) return failedCode(db_->lastCode());
  const std::string_view bytes = s.bytes(0);
  if (bytes.size() != d_.recordSize)
    return fail(FileStatus::kRecordLength, "stored record of " + std::to_string(bytes.size()) + " bytes");
  // The bytes belong to the statement, which ends with this method, so they are copied.
  record.assign(bytes);
  return FileStatus::kOk;
}

// The lock is taken before the row is read, so another process that keeps to the locks cannot
// change the record in between. Without a lock wanted, a lock held elsewhere still refuses the
// read.
FileStatus TableFile::read(const RowKey& key, bool withLock, std::string& record) {
  const std::uint64_t offset = offsetOf(key);
  // Remembered so that a failed read gives up only a lock this call took, not one held from an
  // earlier read.
  const bool heldBefore = locks_.holds(offset);
  if (withLock ? !locks_.lock(offset) : locks_.lockedElsewhere(offset))
    return fail(FileStatus::kLocked, "held by another process");
  const FileStatus status = readStored(key, record);
  // A lock taken for a record that could not be read is not kept.
  if (status != FileStatus::kOk && withLock && !heldBefore) locks_.release(offset);
  return status;
}

// With keys A, B, C and D, a descending step from D, not inclusive and at most 2, meets C and B
// and returns them as B and C.
FileStatus TableFile::step(std::string_view from, bool ascending, bool inclusive, std::size_t most,
                           RowRun& run) {
  run.count = 0;
  run.version.reset();
  const std::string& sql = ascending ? (inclusive ? sql_->nextFrom : sql_->next)
                                     : (inclusive ? sql_->previousFrom : sql_->previous);
  Statement s = bound(sql.c_str(), RowKey{from, std::nullopt});
  if (!s.prepared()) return failedCode(db_->lastCode());
  s.bind(2, static_cast<std::int64_t>(most));
  int step;
  while ((step = s.step()) == SQLITE_ROW) {
    // No commit can move the counter while the statement holds its read lock.
    if (run.count == 0) run.version = db_->changeCounter();
    // The vector grows only when a run is longer than those before it; otherwise the old strings
    // are filled again. Entries past count are leftovers and must not be read.
    if (run.rows.size() == run.count) run.rows.emplace_back();
    Row& row = run.rows[run.count++];
    row.key.assign(s.bytes(0));
    row.record.assign(s.bytes(1));
  }
  if (step != SQLITE_DONE) {
    // Rows met before an error are dropped, so a caller never takes part of a run for the whole.
    run.count = 0;
    return failedCode(db_->lastCode());
  }
  // Only the first count rows are turned round; a plain reverse of the vector would mix in
  // leftovers of a longer run.
  if (!ascending) std::reverse(run.rows.begin(), run.rows.begin() + static_cast<std::ptrdiff_t>(run.count));
  return run.count == 0 ? FileStatus::kAtEnd : FileStatus::kOk;
}

// Needs byte keys, as no number is given to bound. found is set only when the status is kOk.
FileStatus TableFile::anyFrom(std::string_view from, bool inclusive, std::string_view high, bool& found) {
  Statement s = bound((inclusive ? sql_->anyFrom : sql_->anyAbove).c_str(), RowKey{from, std::nullopt});
  if (!s.prepared()) return failedCode(db_->lastCode());
  s.bind(2, std::span<const char>(high.data(), high.size()));
  const int step = s.step();
  if (step != SQLITE_ROW && step != SQLITE_DONE) return failedCode(db_->lastCode());
  found = step == SQLITE_ROW;
  return FileStatus::kOk;
}

// An aggregate without GROUP BY gives one row even when nothing matches, so a missing row here is
// an error and not an empty range.
FileStatus TableFile::bounds(std::string_view low, std::string_view high, std::string& first,
                             std::string& last) {
  Statement s = bound(sql_->bounds.c_str(), RowKey{low, std::nullopt});
  if (!s.prepared()) return failedCode(db_->lastCode());
  s.bind(2, std::span<const char>(high.data(), high.size()));
  if (s.step() != SQLITE_ROW) return failedCode(db_->lastCode());
  first.assign(s.bytes(0));
  last.assign(s.bytes(1));
  return FileStatus::kOk;
}

std::string_view TableFile::passwordId(const RowKey& key) const {
  return key.bytes;
}

// Without a passwordRow every record of the table holds a password. With passwordRow 1, as for the
// settings, a key with number 1 does and one with number 2 does not.
bool TableFile::holdsPassword(const RowKey& key) const {
  return d_.passwordAt && (!d_.passwordRow || key.number == d_.passwordRow);
}

// Shared by write and rewrite, which differ in the statement and in mustChange. The row and its
// verifier are committed in one transaction, so neither is stored without the other.
FileStatus TableFile::writeRow(const char* sql, const RowKey& key, std::span<char> record, bool mustChange) {
  // The stored form is made on a copy: the caller's field keeps its password until the write is done.
  std::string stored(record.data(), record.size());
  const bool password = holdsPassword(key);
  PasswordWrite passwordWrite;
  if (password &&
      !preparePasswordWrite(PasswordField(stored.data() + *d_.passwordAt, kPasswordSize), passwordWrite))
    return fail(FileStatus::kBroken, "no password verifier could be made");
  // The verifier has been derived by now, so the transaction is not kept open during that slow
  // work.
  WriteTransaction t(*db_);
  if (!t.begun()) return failedCode(t.beginCode());
  {
    Statement s = bound(sql, key);
    if (!s.prepared()) return failedCode(db_->lastCode());
    s.bind(2, std::span<const char>(stored.data(), stored.size()));
    if (s.step() != SQLITE_DONE) return failedCode(db_->lastCode());
  }
  // An update that matches no row still finishes normally, so only the change count shows a
  // missing key. It must be read before storePasswordWrite runs statements of its own.
  if (mustChange && db_->changes() == 0) return fail(FileStatus::kNotFound, "no such key");
  int code = SQLITE_OK;
  if (password &&
      (code = storePasswordWrite(*db_, d_.passwordKind, passwordId(key), passwordWrite)) != SQLITE_OK)
    return failedCode(code);
  if ((code = t.commit()) != SQLITE_OK) return failedCode(code);
  // Only the password field is copied back, and only after the commit: after a failure the caller
  // still has the password to try again.
  if (password) std::memcpy(record.data() + *d_.passwordAt, stored.data() + *d_.passwordAt, kPasswordSize);
  return FileStatus::kOk;
}

FileStatus TableFile::write(const RowKey& key, std::span<char> record) {
  return writeRow(sql_->insert.c_str(), key, record, false);
}

// Only locks of other processes refuse the rewrite; one held by this process does not.
FileStatus TableFile::rewrite(const RowKey& key, std::span<char> record) {
  if (lockedElsewhere(key)) return fail(FileStatus::kLocked, "held by another process");
  return writeRow(sql_->update.c_str(), key, record, true);
}

FileStatus TableFile::erase(const RowKey& key) {
  if (lockedElsewhere(key)) return fail(FileStatus::kLocked, "held by another process");
  WriteTransaction t(*db_);
  if (!t.begun()) return failedCode(t.beginCode());
  {
    Statement s = bound(sql_->erase.c_str(), key);
    if (!s.prepared()) return failedCode(db_->lastCode());
    if (s.step() != SQLITE_DONE) return failedCode(db_->lastCode());
  }
  // The count is that of the deletion above, so it is read before the verifier's statement runs.
  if (db_->changes() == 0) return fail(FileStatus::kNotFound, "no such key");
  int code = SQLITE_OK;
  if (holdsPassword(key)) {
    PasswordWrite none;
    // The verifier goes with the record, so a new record under the same key does not meet an old
    // password.
    none.action = PasswordWrite::Action::kClear;
    if ((code = storePasswordWrite(*db_, d_.passwordKind, passwordId(key), none)) != SQLITE_OK)
      return failedCode(code);
  }
  if ((code = t.commit()) != SQLITE_OK) return failedCode(code);
  return FileStatus::kOk;
}

// The password is prepared before the transaction begins; the record is read, compared and updated
// inside it, so no other writer can come between. Record locks are not tested here.
FileStatus TableFile::changePassword(const RowKey& key, ConstPasswordField field,
                                     std::optional<ConstPasswordField> expected) {
  if (!holdsPassword(key)) return fail(FileStatus::kNotFound, "record holds no password");
  std::string newField(field.data(), field.size());
  PasswordWrite password;
  if (!preparePasswordWrite(PasswordField(newField.data(), kPasswordSize), password))
    return fail(FileStatus::kBroken, "no password verifier could be made");
  WriteTransaction t(*db_);
  if (!t.begun()) return failedCode(t.beginCode());
  std::string record;
  const FileStatus status = readStored(key, record);
  if (status != FileStatus::kOk) return status;
  char* stored = record.data() + *d_.passwordAt;
  if (expected && std::memcmp(stored, expected->data(), kPasswordSize) != 0)
    return fail(FileStatus::kOk, "password changed meanwhile");
  // Only the password field is replaced in the record just read, so the other fields keep their
  // stored values.
  std::memcpy(stored, newField.data(), kPasswordSize);
  {
    Statement s = bound(sql_->update.c_str(), key);
    if (!s.prepared()) return failedCode(db_->lastCode());
    s.bind(2, std::span<const char>(record.data(), record.size()));
    if (s.step() != SQLITE_DONE) return failedCode(db_->lastCode());
  }
  int code = storePasswordWrite(*db_, d_.passwordKind, passwordId(key), password);
  if (code != SQLITE_OK || (code = t.commit()) != SQLITE_OK) return failedCode(code);
  return FileStatus::kOk;
}

// A missing record leaves check at kRefused, as a wrong password does, and any other read error
// gives kFailed. The status tells the two refusals apart.
FileStatus TableFile::checkPassword(const RowKey& key, ConstPasswordField offered, PasswordCheck& check) {
  check = PasswordCheck::kRefused;
  detail_.clear();
  if (!holdsPassword(key)) return fail(FileStatus::kNotFound, "record holds no password");
  std::string record;
  const FileStatus status = readStored(key, record);
  if (status != FileStatus::kOk) {
    deriveForNothing(offered);  // an unknown ID costs what a known one costs
    if (status != FileStatus::kNotFound) check = PasswordCheck::kFailed;
    return status;
  }
  const ConstPasswordField stored(record.data() + *d_.passwordAt, kPasswordSize);
  const CheckOutcome outcome = checkField(*db_, d_.passwordKind, passwordId(key), stored, offered);
  check = outcome.check;
  if (check == PasswordCheck::kFailed) return fail(FileStatus::kBroken, "no verifier for the marker");
  if (!outcome.migrate) return FileStatus::kOk;
  // The first successful check of a plain password replaces it by its verifier; the login stands
  // even when that fails (a trace line says so).
  const std::string plain(stored.data(), kPasswordSize);
  // The plain field just compared is passed as the expected one, so a password set by someone else
  // since the read is not overwritten.
  if (changePassword(key, offered, ConstPasswordField(plain.data(), kPasswordSize)) != FileStatus::kOk)
    detail_ = "plain password kept: " + detail_;
  return FileStatus::kOk;
}

}  // namespace qv::files
