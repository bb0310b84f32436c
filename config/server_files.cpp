// The tool's calls of QVCIO: the operation put into the shared block, the entry called, the
// status read back; a failure other than the end of a file gets a line of the tool's trace.
#include "config/server_files.h"

#include <cstdio>
#include <cstring>

#include "common/fixed_text.h"
#include "config/tool_trace.h"

namespace qv::config {
namespace {

// A close or a release answers no status: the block keeps the one before.
FileStatus answered(const files::CioControlBlock& block, std::string_view entry) {
  // The operation is read back from the block, so this must run straight after the entry, before
  // another call sets a new one.
  const Operation done = files::operationOf(block);
  if (done == Operation::kClose || done == Operation::kRelease) return FileStatus::kOk;
  const FileStatus status = files::fileStatusOf(block);
  if (!files::isSuccess(status))
    toolTrace().line("File operation failed (Entry/Op/St)", TraceValue::text(entry),
                     TraceValue::text(std::string_view(block.CIO_OPERATION, 2)),
                     TraceValue::text(std::string_view(block.CIO_FILE_STATUS, 2)));
  return status;
}

}  // namespace

ServerFiles::ServerFiles() {
  // Blanks in the whole block also make position() answer 0 until a position is stored, since a
  // blank is no digit.
  std::memset(&block, ' ', sizeof block);
  std::memset(&record1, 0, sizeof record1);
  std::memset(&record2, 0, sizeof record2);
  std::memset(&record3, 0, sizeof record3);
}

// The text is cut at its first X'00' and trimmed before its length is measured, so padding does
// not count against the limit. A folder that is too long leaves the block's present one in place.
bool ServerFiles::setFolder(std::string_view folder) {
  const std::string_view shown = trimmed(untilNul(folder.data(), folder.size()));
  if (shown.size() > kLongestFolder) return false;
  setText(block.CIO_DIRECTORY, shown);
  return true;
}

std::string ServerFiles::folder() const {
  return std::string(trimmed(block.CIO_DIRECTORY));
}

FileStatus ServerFiles::settings(Operation operation, int recordNumber) {
  files::setOperation(block, operation);
  // Two digits, tens first: 7 goes in as "07" and 12 as "12". The number must lie in 0 to 99, as
  // 100 would put a character past '9' in the first byte.
  block.CIO_RECORD_NUMBER[0] = static_cast<char>('0' + recordNumber / 10);
  block.CIO_RECORD_NUMBER[1] = static_cast<char>('0' + recordNumber % 10);
  files::CFG_IO(block, record1, record2, record3);
  return answered(block, "CFG-IO");
}

// All the entries share one block, so a caller that needs the position or status code of this call
// takes it before the next one, as editRecord does with the position before it opens the dialog.
FileStatus ServerFiles::applications(Operation operation, files::ApplicationArea& application) {
  files::setOperation(block, operation);
  files::MNU_IO(block, application);
  return answered(block, "MNU-IO");
}

FileStatus ServerFiles::users(Operation operation, files::UserRecord& user) {
  files::setOperation(block, operation);
  files::USR_IO(block, user);
  return answered(block, "USR-IO");
}

FileStatus ServerFiles::addresses(Operation operation, files::SubnetRecord& address) {
  files::setOperation(block, operation);
  files::SUB_IO(block, address);
  return answered(block, "SUB-IO");
}

void ServerFiles::reads(Operation operation, files::ApplicationArea& application, int most, const ReadEach& each) {
  files::setOperation(block, operation);
  // The operation is set once for the whole run, and the status is taken from the block anew at
  // each read. The callback's answer is handed back: RecordList::fill returns false once its block
  // is full or a read fails.
  files::readsInOrder(block, application, most, [&] { return each(answered(block, "MNU-IO")); });
}

void ServerFiles::reads(Operation operation, files::UserRecord& user, int most, const ReadEach& each) {
  files::setOperation(block, operation);
  files::readsInOrder(block, user, most, [&] { return each(answered(block, "USR-IO")); });
}

void ServerFiles::reads(Operation operation, files::SubnetRecord& address, int most, const ReadEach& each) {
  files::setOperation(block, operation);
  files::readsInOrder(block, address, most, [&] { return each(answered(block, "SUB-IO")); });
}

std::int32_t ServerFiles::position() const {
  std::int32_t value = 0;
  for (char c : block.CIO_POSITION) {
    // One character that is no digit makes the whole position 0, not the part read so far.
    if (c < '0' || c > '9') return 0;
    value = value * 10 + (c - '0');
  }
  return value;
}

void ServerFiles::setPosition(std::int32_t position) {
  char digits[10];
  // Zero-padded to nine digits: 42 becomes "000000042", and the lists' highest position,
  // 100000000, just fills them. A negative value would put a minus sign first and read back as 0,
  // so RecordList::startAt clamps before it calls this.
  std::snprintf(digits, sizeof digits, "%09d", static_cast<int>(position));
  std::memcpy(block.CIO_POSITION, digits, sizeof block.CIO_POSITION);
}

void ServerFiles::releaseLocks() {
  // The empty areas serve only as arguments the entries require.
  files::ApplicationArea application{};
  files::UserRecord user{};
  files::SubnetRecord address{};
  applications(Operation::kRelease, application);
  users(Operation::kRelease, user);
  addresses(Operation::kRelease, address);
  settings(Operation::kRelease);
  // Cleared unconditionally, since answered() gives kOk for every release and leaves nothing to
  // test.
  editLock = false;
}

void ServerFiles::closeAll() {
  files::ApplicationArea application{};
  files::UserRecord user{};
  files::SubnetRecord address{};
  applications(Operation::kClose, application);
  users(Operation::kClose, user);
  addresses(Operation::kClose, address);
  settings(Operation::kClose);
  editLock = false;
}

}  // namespace qv::config
