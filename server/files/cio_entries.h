// QVCIO, the server's file program: the only code that opens, reads and writes the server's files.
// The server and the configuration tool link it and call its six entries with one control block:
//   CFG_IO(block, record1, record2, record3);  MNU_IO(block, application);  USR_IO(block, user);
//   SUB_IO(block, address);  SER_IO(block, address);  LOG_IO(block, line);
// and read CIO-FILE-STATUS afterwards. The state of the open files lives as long as the process.
#pragma once

#include <functional>
#include <string_view>

#include "server/files/control_block.h"
#include "server/files/server_records.h"
#include "server/files/verifiers.h"

namespace qv::files {

// The settings file: record CIO-RECORD-NUMBER (1 to 3) of the three areas.
void CFG_IO(CioControlBlock& block, ServerConfigRecord& record1, ServerConfigFarmRecord& record2,
            ServerConfigLanRecord& record3);
// The registered applications, keyed by APP-ITEM; the area's filler byte becomes a space on reads.
void MNU_IO(CioControlBlock& block, ApplicationArea& application);
// The registered users, keyed by USR-ID.
void USR_IO(CioControlBlock& block, UserRecord& user);
// The permitted addresses (type 'N'), keyed by the type letter and the address.
void SUB_IO(CioControlBlock& block, SubnetRecord& address);
// The same file for the reserved records (type 'S'); its "12" deletes the area's whole key.
void SER_IO(CioControlBlock& block, SubnetRecord& address);
// The server's log, "SERVER.LOG" or with the farm member's two digits before it.
void LOG_IO(CioControlBlock& block, LogLine& line);

// Up to `most` reads in key order of MNU-IO, USR-IO or SUB-IO (the block's "07" or "08"), each
// as one call of the entry would make it, with one probe of the other processes' record locks for
// all of them: after each, with its status and position in the block and its record in the area,
// `each` answers whether to read on. A lock taken after the first read began may go unseen.
using ReadEach = std::function<bool()>;
void readsInOrder(CioControlBlock& block, ApplicationArea& application, int most, const ReadEach& each);
void readsInOrder(CioControlBlock& block, UserRecord& user, int most, const ReadEach& each);
void readsInOrder(CioControlBlock& block, SubnetRecord& address, int most, const ReadEach& each);

// Checks a password offered at login: a user's (USR-IO open) or the default one of settings
// record 1 (CFG-IO open, `userId` unused). A plain password of an older file that matches is
// replaced by its verifier. CIO-FILE-STATUS tells why a check could not be made.
PasswordCheck checkPassword(CioControlBlock& block, PasswordKind kind, std::string_view userId,
                            const char (&offered)[kPasswordSize]);

// Sets a password of a stored record (the file open for update): a verifier and the marker in one
// transaction; spaces or X'00' keep no verifier. True on "00".
bool setPassword(CioControlBlock& block, PasswordKind kind, std::string_view userId,
                 const char (&password)[kPasswordSize]);

}  // namespace qv::files
