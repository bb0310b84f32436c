// The entries of QVCIO over the process's one set of open files; nothing thrown leaves an entry.
#include "server/files/cio_entries.h"

#include <string>

#include "common/fixed_text.h"
#include "server/files/files_trace.h"
#include "server/files/keyed_file.h"
#include "server/files/log_file.h"
#include "server/files/settings_file.h"

namespace qv::files {
namespace {

// Passes each call, with its control block, to the file object behind it and hands the caller's
// records over as plain bytes. The file objects sit in one static FileProgram, so a file opened by
// one call is still open for the next, and the password functions work on the same tables that
// CFG_IO and USR_IO opened. What an operation code means is left to the file objects. Every entry
// is a function-level try block whose handler answers the broken status under the entry's name.
const KeyedFileKind kApplications{
    {"SMENUS", sizeof(ApplicationRecord), false, std::nullopt, PasswordKind::kUser, std::nullopt}, 4, false};
// The only keyed kind here that names a password field, by its offset in the record; placeOf
// therefore looks up every password but the default one in this file.
const KeyedFileKind kUsers{{"SUSERS", sizeof(UserRecord), false, offsetof(UserRecord, USR_PASSWORD),
                            PasswordKind::kUser, std::nullopt},
                           20,
                           false};
// The only kind with the last flag set, and the only one whose calls below pass a type letter
// instead of X'00'.
const KeyedFileKind kAddresses{
    {"SSERIAL", sizeof(SubnetRecord), false, std::nullopt, PasswordKind::kUser, std::nullopt}, 16, true};

// The files of this process, each closed until its entry opens it.
struct FileProgram {
  SettingsFile settings;
  KeyedFile applications{kApplications};
  KeyedFile users{kUsers};
  KeyedFile addresses{kAddresses};  // SUB-IO and SER-IO share it and its open flag
  LogFile log;
};

FileProgram& program() {
  // Built at the first call, inside the try block of the entry that needs it, so a constructor
  // that throws is answered like any other failure and tried again at the next call.
  static FileProgram p;
  return p;
}

template <class Record>
std::span<char> areaOf(Record& r) {
  // A view of the caller's own bytes, not a copy: what a file object writes there is in the
  // caller's record at once.
  return std::span<char>(reinterpret_cast<char*>(&r), sizeof r);
}

// The stored record a password belongs to, and its file.
struct PasswordPlace {
  TableFile& table;
  std::string key;
  RowKey rowKey() const {
    // The default password's row is addressed by key and number 1, a user's by the key alone.
    return kind == PasswordKind::kDefault ? RowKey{key, 1} : RowKey{key, std::nullopt};
  }
  PasswordKind kind;
};

PasswordPlace placeOf(PasswordKind kind, std::string_view userId) {
  if (kind == PasswordKind::kDefault) return PasswordPlace{program().settings.table(), "01", kind};
  // The key has the full width of USR_ID and is blank before the id goes in.
  std::string key(sizeof(UserRecord::USR_ID), ' ');
  setText(key, userId);
  return PasswordPlace{program().users.table(), key, kind};
}

std::string_view entryOf(PasswordKind kind) {
  return kind == PasswordKind::kDefault ? "CFG-IO" : "USR-IO";
}

void failedCall(CioControlBlock& block, std::string_view entry) {
  answer(block, FileStatus::kBroken, entry, "unexpected failure");
}

}  // namespace

void CFG_IO(CioControlBlock& block, ServerConfigRecord& record1, ServerConfigFarmRecord& record2,
            ServerConfigLanRecord& record3) try {
  program().settings.run(block, {areaOf(record1), areaOf(record2), areaOf(record3)});
} catch (...) {
  failedCall(block, "CFG-IO");
}

void MNU_IO(CioControlBlock& block, ApplicationArea& application) try {
  program().applications.run(block, areaOf(application), '\0', "MNU-IO");
} catch (...) {
  failedCall(block, "MNU-IO");
}

void USR_IO(CioControlBlock& block, UserRecord& user) try {
  program().users.run(block, areaOf(user), '\0', "USR-IO");
} catch (...) {
  failedCall(block, "USR-IO");
}

void SUB_IO(CioControlBlock& block, SubnetRecord& address) try {
  program().addresses.run(block, areaOf(address), 'N', "SUB-IO");
} catch (...) {
  failedCall(block, "SUB-IO");
}

void SER_IO(CioControlBlock& block, SubnetRecord& address) try {
  // Same file object as SUB_IO; only the letter 'S' keeps the two sets of records apart.
  program().addresses.run(block, areaOf(address), 'S', "SER-IO");
} catch (...) {
  failedCall(block, "SER-IO");
}

void LOG_IO(CioControlBlock& block, LogLine& line) try { program().log.run(block, line); } catch (...) {
  failedCall(block, "LOG-IO");
}

void readsInOrder(CioControlBlock& block, ApplicationArea& application, int most, const ReadEach& each) try {
  program().applications.runReads(block, areaOf(application), '\0', "MNU-IO", most, each);
} catch (...) {
  failedCall(block, "MNU-IO");
}

void readsInOrder(CioControlBlock& block, UserRecord& user, int most, const ReadEach& each) try {
  program().users.runReads(block, areaOf(user), '\0', "USR-IO", most, each);
} catch (...) {
  failedCall(block, "USR-IO");
}

void readsInOrder(CioControlBlock& block, SubnetRecord& address, int most, const ReadEach& each) try {
  // A SubnetRecord area reads the 'N' records here; there is no overload for reading the 'S'
  // records in order.
  program().addresses.runReads(block, areaOf(address), 'N', "SUB-IO", most, each);
} catch (...) {
  failedCall(block, "SUB-IO");
}

PasswordCheck checkPassword(CioControlBlock& block, PasswordKind kind, std::string_view userId,
                            const char (&offered)[kPasswordSize]) try {
  PasswordPlace place = placeOf(kind, userId);
  // This function opens nothing itself: CFG_IO or USR_IO must have opened the file before.
  if (!place.table.isOpen()) {
    answer(block, FileStatus::kNotOpenForReading, entryOf(kind), "password check");
    return PasswordCheck::kFailed;
  }
  // Starts as failed, so a check that ends early cannot pass for a match.
  PasswordCheck check = PasswordCheck::kFailed;
  const FileStatus status = place.table.checkPassword(place.rowKey(), ConstPasswordField(offered), check);
  answer(block, status, entryOf(kind), place.table.detail());
  // answer traces failures only, so a detail left by a successful check is traced here.
  if (status == FileStatus::kOk && !place.table.detail().empty())
    traceLine("QVCIO password check", entryOf(kind), "00", place.table.detail());
  return check;
} catch (...) {
  failedCall(block, entryOf(kind));
  return PasswordCheck::kFailed;
}

bool setPassword(CioControlBlock& block, PasswordKind kind, std::string_view userId,
                 const char (&password)[kPasswordSize]) try {
  PasswordPlace place = placeOf(kind, userId);
  // Drops the text of an earlier call, which would otherwise be answered as this call's detail.
  place.table.clearDetail();
  // Each step runs only while the status is still good: first the right to update, then the lock
  // of another process, and only then the change itself. The first failure is the one answered.
  FileStatus status = place.table.mayUpdate();
  if (status == FileStatus::kOk && place.table.lockedElsewhere(place.rowKey()))
    status = place.table.fail(FileStatus::kLocked, "held by another process");
  if (status == FileStatus::kOk)
    status = place.table.changePassword(place.rowKey(), ConstPasswordField(password), std::nullopt);
  answer(block, status, entryOf(kind), place.table.detail());
  return status == FileStatus::kOk;
} catch (...) {
  failedCall(block, entryOf(kind));
  return false;
}

}  // namespace qv::files
