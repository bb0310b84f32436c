// The file statuses the file program answers in CIO-FILE-STATUS, as the usual record-file convention
// names them, with the meaning its trace lines show.
#pragma once

#include <string_view>

#include "server/files/control_block.h"

namespace qv::files {

enum class FileStatus {
  kOk,                 // "00"
  kAtEnd,              // "10" no next or previous record (for SUB-IO: a record of another type)
  kDuplicateKey,       // "22"
  kNotFound,           // "23"
  kBadPosition,        // "24" a position of "17" that is not 000000000 to 100000000
  kBroken,             // "30" the database cannot be read or written
  kBadFolder,          // "31" the folder is longer than 160 characters or holds a control byte
  kMissing,            // "35" no database, or no table for the file
  kRefused,            // "37" the database may not be opened or changed
  kRecordLength,       // "39" a stored record's length differs from the program's
  kNotOpenForReading,  // "47" a read or start on a file not open for input or update
  kNotOpenForWriting,  // "48" a write on a file not open for output or update
  kNotOpenForUpdate,   // "49" a rewrite or delete on a file not open for update
  kLocked,             // "9L" another process holds the record's lock
};

std::string_view codeOf(FileStatus status);
// The status CIO-FILE-STATUS holds, as a caller reads it after an operation; a code of no status
// of the list reads as a failed database.
FileStatus fileStatusOf(const CioControlBlock& block);
std::string_view meaningOf(FileStatus status);

inline void setStatus(CioControlBlock& block, FileStatus status) {
  const std::string_view code = codeOf(status);
  block.CIO_FILE_STATUS[0] = code[0];
  block.CIO_FILE_STATUS[1] = code[1];
}

// True for the statuses that end an operation as asked: success and the end of the records.
inline bool isSuccess(FileStatus status) {
  return status == FileStatus::kOk || status == FileStatus::kAtEnd;
}

// Sets the operation's status; any other than success or the end of the records gets a trace line
// naming the entry, the operation and what failed (the status's meaning when `detail` is empty).
void answer(CioControlBlock& block, FileStatus status, std::string_view entry, std::string_view detail);

}  // namespace qv::files
