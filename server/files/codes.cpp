// The two lists of codes the file program reads and answers: operations and file statuses, each
// one table that the entries and the trace lines share.
#include <array>
#include <string>
#include <string_view>

#include "server/files/control_block.h"
#include "server/files/file_status.h"
#include "server/files/files_trace.h"

namespace qv::files {
namespace {

// Translates between the two-character codes in the control block and the Operation and FileStatus
// values, and records how a call ended. Both directions search the same two tables from the top,
// so a code and its value are paired in one place. answer stores the status in the block and, for
// a failure, writes a trace line with the code and a text. Values without a row have fixed
// fallbacks: the unknown operation, a blank code or the broken status.
struct OperationRow {
  std::string_view code;
  Operation operation;
};

// "13" has no row, so operationOf answers kUnknown for it.
constexpr std::array kOperations{
    OperationRow{"01", Operation::kOpenInput},     OperationRow{"02", Operation::kCreate},
    OperationRow{"03", Operation::kOpenUpdate},    OperationRow{"04", Operation::kClose},
    OperationRow{"05", Operation::kRelease},       OperationRow{"06", Operation::kRead},
    OperationRow{"07", Operation::kReadNext},      OperationRow{"08", Operation::kReadPrevious},
    OperationRow{"09", Operation::kReadLocked},    OperationRow{"10", Operation::kWrite},
    OperationRow{"11", Operation::kRewrite},       OperationRow{"12", Operation::kDelete},
    OperationRow{"14", Operation::kStartEqual},    OperationRow{"15", Operation::kStartNotLess},
    OperationRow{"16", Operation::kStartAnywhere}, OperationRow{"17", Operation::kStartAtPosition},
};

struct StatusRow {
  FileStatus status;
  std::string_view code;
  std::string_view meaning;
};

constexpr std::array kStatuses{
    StatusRow{FileStatus::kOk, "00", "done"},
    StatusRow{FileStatus::kAtEnd, "10", "no further record"},
    StatusRow{FileStatus::kDuplicateKey, "22", "the key exists"},
    StatusRow{FileStatus::kNotFound, "23", "no record with the key"},
    StatusRow{FileStatus::kBadPosition, "24", "position not 0 to 100000000"},
    StatusRow{FileStatus::kBroken, "30", "database failed"},
    StatusRow{FileStatus::kBadFolder, "31", "folder name not usable"},
    StatusRow{FileStatus::kMissing, "35", "file missing"},
    StatusRow{FileStatus::kRefused, "37", "access refused"},
    StatusRow{FileStatus::kRecordLength, "39", "stored record length differs"},
    StatusRow{FileStatus::kNotOpenForReading, "47", "not open for reading"},
    StatusRow{FileStatus::kNotOpenForWriting, "48", "not open for writing"},
    StatusRow{FileStatus::kNotOpenForUpdate, "49", "not open for update"},
    StatusRow{FileStatus::kLocked, "9L", "record locked by another process"},
};

// The row is part of a constant table, so the views that codeOf and meaningOf take from it stay
// valid as long as the process runs.
const StatusRow& rowOf(FileStatus status) {
  for (const StatusRow& row : kStatuses)
    if (row.status == status) return row;
  // Indexes the table by the enum's own number, so kBroken's value must equal the place of the
  // "30" row, which is index 5. Keep both in step when adding or moving rows.
  return kStatuses[static_cast<std::size_t>(FileStatus::kBroken)];
}

}  // namespace

Operation operationOf(const CioControlBlock& block) {
  // The field has no terminator; without the length of 2 the view would run on into
  // CIO_FILE_STATUS.
  const std::string_view code(block.CIO_OPERATION, 2);
  for (const OperationRow& row : kOperations)
    if (row.code == code) return row.operation;
  return Operation::kUnknown;
}

void setOperation(CioControlBlock& block, Operation operation) {
  for (const OperationRow& row : kOperations)
    if (row.operation == operation) {
      block.CIO_OPERATION[0] = row.code[0];
      block.CIO_OPERATION[1] = row.code[1];
      return;
    }
  // An operation without a row, such as kUnknown, becomes two spaces, which operationOf reads back
  // as kUnknown.
  block.CIO_OPERATION[0] = block.CIO_OPERATION[1] = ' ';
}

FileStatus fileStatusOf(const CioControlBlock& block) {
  const std::string_view code(block.CIO_FILE_STATUS, 2);
  for (const StatusRow& row : kStatuses)
    if (row.code == code) return row.status;
  // A code outside the table, blanks for instance, counts as a failure rather than as done.
  return FileStatus::kBroken;
}

std::string_view codeOf(FileStatus status) {
  return rowOf(status).code;
}

void answer(CioControlBlock& block, FileStatus status, std::string_view entry, std::string_view detail) {
  setStatus(block, status);
  if (isSuccess(status)) return;
  const std::string where = std::string(entry) + " " + std::string(block.CIO_OPERATION, 2);
  // The caller's detail wins over the general meaning. A "07" of USR-IO that ends in kBroken
  // without a detail is traced as "USR-IO 07", "30", "database failed".
  traceLine("QVCIO operation failed", where, codeOf(status), detail.empty() ? meaningOf(status) : detail);
}
std::string_view meaningOf(FileStatus status) {
  return rowOf(status).meaning;
}

}  // namespace qv::files
