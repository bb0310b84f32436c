// CIO-CONTROL-BLOCK, the first argument of every entry of the file program: the operation, the
// file status it answers, the folder of the files and the relative position of keyed reads.
#pragma once

#include "common/record_layout.h"

namespace qv::files {

#pragma pack(push, 1)

struct CioControlBlock {
  char CIO_OPERATION[2];              // "01" to "17"
  char CIO_FILE_STATUS[2];            // set by every operation that reports one
  char CIO_DIRECTORY[161];            // ends with a backslash; trailing bytes up to X'20' ignored
  union {
    char CIO_POSITION[9];             // 9(9) keyed files: 000000000 first key to 100000000 last
    char CIO_RECORD_NUMBER[2];        // 9(2) settings: "01" to "03"
  };
  char CIO_LOG_PREFIX[2];             // two digits put before the log's name
};
QV_RECORD_SIZE(CioControlBlock, 176);
QV_FIELD_AT(CioControlBlock, CIO_FILE_STATUS, 2);
QV_FIELD_AT(CioControlBlock, CIO_DIRECTORY, 4);
QV_FIELD_AT(CioControlBlock, CIO_POSITION, 165);
QV_FIELD_AT(CioControlBlock, CIO_RECORD_NUMBER, 165);
QV_FIELD_AT(CioControlBlock, CIO_LOG_PREFIX, 174);

#pragma pack(pop)

// The operations of CIO-OPERATION, "01" to "17"; each entry accepts those of its own list.
enum class Operation {
  kOpenInput,        // "01"
  kCreate,           // "02", an existing file is emptied
  kOpenUpdate,       // "03"
  kClose,            // "04", no status
  kRelease,          // "05" the record locks of this process, no status
  kRead,             // "06" by key (settings: by record number)
  kReadNext,         // "07"
  kReadPrevious,     // "08"
  kReadLocked,       // "09" by key, locking the record
  kWrite,            // "10" a new record
  kRewrite,          // "11"
  kDelete,           // "12"
  kStartEqual,       // "14" at the key: both directions read that record first
  kStartNotLess,     // "15"
  kStartAnywhere,    // "16" at the key, records or none: all X'00' then "07", all X'FF' then "08"
  kStartAtPosition,  // "17" at the key of CIO-POSITION
  kUnknown,
};

Operation operationOf(const CioControlBlock& block);
// Puts the operation's code into CIO-OPERATION, as a caller asks for it.
void setOperation(CioControlBlock& block, Operation operation);

// The relative position of the last key and its width.
inline constexpr long long kLastPosition = 100000000;

}  // namespace qv::files
