// The typed calls of QVCIO: the operation put into the shared block, the entry called, the status
// read back; a failure other than the end of a file gets a line of the caller's trace.
#include "server/files/server_files.h"

#include <cstdio>
#include <cstring>

#include "common/fixed_text.h"

namespace qv::files {

// Runs every file operation through the one public block. A typed call puts its operation there,
// calls the entry for its file, and lets answered() turn what the entry left into the status it
// returns. Folder and position stay in that same block between calls, so a caller sets them before
// the operation that needs them. The block starts as all spaces, which makes the folder empty and
// the position 0 until something fills them.
FileCalls::FileCalls(ProgramTrace& trace) : trace_(&trace) { std::memset(&block, ' ', sizeof block); }

// A close or a release answers no status: the block keeps the one before.
FileStatus FileCalls::answered(std::string_view entry) {
  const Operation done = operationOf(block);
  // Reading the status here would report and trace the failure of an earlier operation a second
  // time.
  if (done == Operation::kClose || done == Operation::kRelease) return FileStatus::kOk;
  const FileStatus status = fileStatusOf(block);
  if (!isSuccess(status))
    trace_->line("File operation failed (Entry/Op/St)", TraceValue::text(entry),
                 TraceValue::text(std::string_view(block.CIO_OPERATION, 2)),
                 TraceValue::text(std::string_view(block.CIO_FILE_STATUS, 2)));
  return status;
}

bool FileCalls::setFolder(std::string_view folder) {
  const std::string_view shown = trimmed(untilNul(folder.data(), folder.size()));
  // The length is tested after the cut at the NUL and the trim, so padding does not count, and
  // before the block is touched, so a refusal leaves the earlier folder in force.
  if (shown.size() > kLongestFolder) return false;
  setText(block.CIO_DIRECTORY, shown);
  return true;
}

std::string FileCalls::folder() const { return std::string(trimmed(block.CIO_DIRECTORY)); }

FileStatus FileCalls::settings(Operation operation, int recordNumber, ServerConfigRecord& record1,
                               ServerConfigFarmRecord& record2, ServerConfigLanRecord& record3) {
  setOperation(block, operation);
  // Two digits, tens first: record 3 goes in as "03". Only 0 to 99 gives digits.
  block.CIO_RECORD_NUMBER[0] = static_cast<char>('0' + recordNumber / 10);
  block.CIO_RECORD_NUMBER[1] = static_cast<char>('0' + recordNumber % 10);
  CFG_IO(block, record1, record2, record3);
  return answered("CFG-IO");
}

// One keyed entry's call of an operation on its area.
template <class Area>
FileStatus FileCalls::keyed(Operation operation, void (&entry)(CioControlBlock&, Area&), std::string_view name,
                            Area& area) {
  setOperation(block, operation);
  entry(block, area);
  return answered(name);
}

FileStatus FileCalls::applications(Operation operation, ApplicationArea& application) {
  return keyed(operation, MNU_IO, "MNU-IO", application);
}

FileStatus FileCalls::users(Operation operation, UserRecord& user) { return keyed(operation, USR_IO, "USR-IO", user); }

FileStatus FileCalls::addresses(Operation operation, SubnetRecord& address) {
  return keyed(operation, SUB_IO, "SUB-IO", address);
}

FileStatus FileCalls::reserved(Operation operation, SubnetRecord& address) {
  return keyed(operation, SER_IO, "SER-IO", address);
}

void FileCalls::reads(Operation operation, ApplicationArea& application, int most, const ReadEach& each) {
  setOperation(block, operation);
  // The operation is set once for the whole run; the status is taken from the block anew after
  // each read, before the caller's function sees it.
  readsInOrder(block, application, most, [&] { return each(answered("MNU-IO")); });
}

void FileCalls::reads(Operation operation, UserRecord& user, int most, const ReadEach& each) {
  setOperation(block, operation);
  readsInOrder(block, user, most, [&] { return each(answered("USR-IO")); });
}

void FileCalls::reads(Operation operation, SubnetRecord& address, int most, const ReadEach& each) {
  setOperation(block, operation);
  readsInOrder(block, address, most, [&] { return each(answered("SUB-IO")); });
}


PasswordCheck FileCalls::checkPassword(PasswordKind kind, std::string_view userId,
                                       const char (&offered)[kPasswordSize]) {
  // The qualifier is needed: inside the class the plain name would find this method, not the free
  // function.
  const PasswordCheck check = files::checkPassword(block, kind, userId, offered);

  return check;
}

std::int32_t FileCalls::position() const {
  std::int32_t value = 0;
  for (char c : block.CIO_POSITION) {
    // One byte that is no digit makes the whole position 0, as in a block still blank; "012500000"
    // gives 12500000.
    if (c < '0' || c > '9') return 0;
    value = value * 10 + (c - '0');
  }
  return value;
}

void FileCalls::setPosition(std::int32_t position) {
  // Room for nine digits and the closing NUL; the copy below takes just the field's size.
  char digits[10];
  std::snprintf(digits, sizeof digits, "%09d", static_cast<int>(position));
  std::memcpy(block.CIO_POSITION, digits, sizeof block.CIO_POSITION);
}

ServerFiles::ServerFiles(ProgramTrace& trace) : FileCalls(trace) {}

void ServerFiles::releaseLocks() {
  ApplicationArea application{};
  UserRecord user{};
  SubnetRecord address{};
  // The empty areas serve only as arguments. A release answers kOk whatever happened, so no result
  // is tested.
  applications(Operation::kRelease, application);
  users(Operation::kRelease, user);
  addresses(Operation::kRelease, address);
  settings(Operation::kRelease);
  editLock = false;
}

void ServerFiles::closeAll() {
  ApplicationArea application{};
  UserRecord user{};
  SubnetRecord address{};
  applications(Operation::kClose, application);
  users(Operation::kClose, user);
  addresses(Operation::kClose, address);
  // The record number defaults to 1, since the settings entry wants one even for a close.
  settings(Operation::kClose);
  editLock = false;
}

}  // namespace qv::files
