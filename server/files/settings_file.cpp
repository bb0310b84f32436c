// The operations of the settings file and the conversion of its older layout.
#include "server/files/settings_file.h"

#include <cstring>
#include <map>
#include <string>

#include "common/display_number.h"
#include "server/files/files_trace.h"
#include "server/files/server_records.h"

namespace qv::files {
namespace {

// Runs one operation of a control block on the three settings records and hands the resulting
// status, with the table's failure detail, to answer. An open for input or update also counts the
// lengths of the stored records; when all have the older size, they are converted in one
// transaction, the table is opened again and the lengths are counted once more. The caller's areas
// serve both ways: reads and a conversion fill them, writes and rewrites take from them. Single
// records go through the TableFile, which keeps the mode, the locks and the detail between calls.
constexpr const char* kEntry = "CFG-IO";
// Each comparison yields 1 or 0, so its sum counts the matching rows. A sum over no rows is NULL
// in SQL, which coalesce turns into 0 for an empty table.
const char kLengths[] =
    "SELECT count(*), coalesce(sum(length(record) = 387), 0), coalesce(sum(length(record) = 300), 0) FROM "
    "SCONFIG";
const char kRows[] = "SELECT record_number, record FROM SCONFIG ORDER BY record_number";
const char kEmpty[] = "DELETE FROM SCONFIG";
const char kInsert[] = "INSERT INTO SCONFIG(record_number, record) VALUES(?1, ?2)";

// Where a converted record's kept bytes end: record 1 keeps +0 to +291 (its last 95 bytes become
// X'00'), record 2 its 300 bytes.
constexpr std::size_t kKeptOfRecord1 = 292;

// The closing 1 limits the password handling to record 1; records 2 and 3 are stored byte for
// byte.
const TableDescription kSettings{"SCONFIG",
                                 kSettingsRecordSize,
                                 true,
                                 offsetof(ServerConfigRecord, CFG_DEFAULT_PASSWORD),
                                 PasswordKind::kDefault,
                                 1};

}  // namespace

SettingsFile::SettingsFile() : table_(kSettings) {}

void SettingsFile::run(CioControlBlock& block, const std::array<std::span<char>, 3>& areas) {
  const Operation operation = operationOf(block);
  const std::optional<std::int64_t> number = digitsValue(std::string_view(block.CIO_RECORD_NUMBER, 2));
  const bool numbered = number && *number >= 1 && *number <= 3;
  // A release is handled before the number is tested, and it sets no status.
  if (operation == Operation::kRelease) {
    table_.releaseLocks();
    return;
  }
  if (!numbered) return;  // only a release acts without a record number of 1 to 3
  table_.clearDetail();
  // The key holds only a view of these two characters, so the string must live as long as the key.
  // They also choose the record's lock, while the number chooses the row.
  const std::string text(block.CIO_RECORD_NUMBER, 2);
  const RowKey key{text, *number};
  // Record numbers start at 1 and the areas at 0: record 3 uses areas[2]. The range test above
  // keeps the index within the array.
  const std::span<char> area = areas[static_cast<std::size_t>(*number - 1)];
  FileStatus status = FileStatus::kOk;
  std::string record;
  switch (operation) {
    case Operation::kOpenInput:
      status = open(block, OpenMode::kInput, areas);
      break;
    case Operation::kCreate:
      // A create empties the table, so there are no lengths to test and nothing to convert.
      status = table_.open(block, OpenMode::kOutput);
      break;
    case Operation::kOpenUpdate:
      status = open(block, OpenMode::kUpdate, areas);
      break;
    case Operation::kClose:
      table_.close();
      return;
    case Operation::kRead:
    case Operation::kReadLocked:
      // A failed read leaves the area as it was.
      status = table_.mayRead();
      if (status == FileStatus::kOk) status = table_.read(key, operation == Operation::kReadLocked, record);
      // TableFile::read reports kOk only for a record of exactly 387 bytes, so that many are
      // copied.
      if (status == FileStatus::kOk) std::memcpy(area.data(), record.data(), record.size());
      break;
    case Operation::kWrite:
      status = table_.mayWrite();
      if (status == FileStatus::kOk) status = table_.write(key, area.first(kSettingsRecordSize));
      break;
    case Operation::kRewrite:
      status = table_.mayUpdate();
      if (status == FileStatus::kOk) status = table_.rewrite(key, area.first(kSettingsRecordSize));
      break;
    default:
      return;  // not an operation of the settings file: the status stays
  }
  answer(block, status, kEntry, table_.detail());
}

// The conversion runs for an open for input too, as convert does not look at the mode. When the
// lengths still do not fit, the table is closed again, so later reads and writes are refused by
// their mode tests.
FileStatus SettingsFile::open(const CioControlBlock& block, OpenMode mode,
                              const std::array<std::span<char>, 3>& areas) {
  FileStatus status = table_.open(block, mode);
  if (status != FileStatus::kOk) return status;
  bool older = false;
  status = lengthsOf(older);
  if (status != FileStatus::kRecordLength) return status;
  if (older && convert(areas) == FileStatus::kOk) {
    traceLine("QVCIO settings converted", kEntry, "300 to 387");
    status = table_.open(block, mode);
    if (status != FileStatus::kOk) return status;
    status = lengthsOf(older);
    if (status != FileStatus::kRecordLength) return status;
  }
  table_.close();
  return table_.fail(FileStatus::kRecordLength, older ? "conversion of 300-byte records failed"
                                                      : "records of a length other than 387 or 300");
}

// With three rows of 300 bytes the counts are 3, 0 and 3: older is true and the status is
// kRecordLength. With one row of 387 and one of 300 they are 2, 1 and 1, so older is false and no
// conversion is tried. An empty table gives 0, 0 and 0 and passes.
FileStatus SettingsFile::lengthsOf(bool& older) {
  Database& db = table_.database();
  Statement s = db.statement(kLengths);
  if (!s.prepared() || s.step() != SQLITE_ROW) return table_.fail(statusOfCode(db.lastCode()), db.message());
  const std::int64_t rows = s.number(0), current = s.number(1), previous = s.number(2);
  older = rows > 0 && previous == rows;
  return current == rows ? FileStatus::kOk : FileStatus::kRecordLength;
}

FileStatus SettingsFile::convert(const std::array<std::span<char>, 3>& areas) {
  Database& db = table_.database();
  // The code and message reach the trace line only; open reports every failed conversion as
  // kRecordLength.
  const auto failedWith = [&](int code) {
    traceLine("QVCIO settings conversion failed", kEntry, std::to_string(code), db.message());
    return statusOfCode(code);
  };
  WriteTransaction t(db);
  if (!t.begun()) return failedWith(t.beginCode());
  // The records as they are now, inside the transaction.
  std::map<std::int64_t, std::string> converted;
  {
    Statement s = db.statement(kRows);
    if (!s.prepared()) return failedWith(db.lastCode());
    int step;
    while ((step = s.step()) == SQLITE_ROW) {
      const std::int64_t n = s.number(0);
      const std::string_view old = s.bytes(1);
      // The lengths were counted before this transaction began, so each row is tested again here
      // before anything is deleted.
      if (old.size() != kOlderSettingsRecordSize) return FileStatus::kRecordLength;
      if (n != 1 && n != 2) continue;  // the older layout had records 1 and 2 only
      // Bytes past the kept ones stay zero: 95 in record 1 (387 - 292) and 87 in record 2 (387 -
      // 300).
      std::string record(kSettingsRecordSize, '\0');
      std::memcpy(record.data(), old.data(), n == 1 ? kKeptOfRecord1 : old.size());
      converted[n] = std::move(record);
    }
    if (step != SQLITE_DONE) return failedWith(db.lastCode());
  }
  // All rows go, including those skipped above, and the converted ones are inserted within the
  // same transaction.
  int code = db.run(kEmpty);
  if (code != SQLITE_OK) return failedWith(code);
  for (const auto& [n, record] : converted) {
    Statement s = db.statement(kInsert);
    if (!s.prepared()) return failedWith(db.lastCode());
    s.bind(1, n).bind(2, std::span<const char>(record.data(), record.size()));
    if (s.step() != SQLITE_DONE) return failedWith(db.lastCode());
  }
  if ((code = t.commit()) != SQLITE_OK) return failedWith(code);
  // The areas are filled only after the commit, so a failed conversion leaves them as they were.
  // The area of record 3 is not touched.
  for (const auto& [n, record] : converted)
    std::memcpy(areas[static_cast<std::size_t>(n - 1)].data(), record.data(), record.size());
  return FileStatus::kOk;
}

}  // namespace qv::files
