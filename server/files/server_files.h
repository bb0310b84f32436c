// The typed calls of the file program over the one CIO-CONTROL-BLOCK a process shares: each call
// names its operation and answers the file status, and a failure other than the end of a file gets
// one line of the caller's trace with the entry, the operation and the status. `ServerFiles` adds
// the three settings records as the configuration tool holds them in memory and whether its run
// holds the edit lock (the lock on settings record 1).
//   files::FileCalls calls(serverTrace());
//   if (calls.users(Operation::kRead, user) == FileStatus::kOk) ...
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "runtime/records/trace_line.h"
#include "server/files/cio_entries.h"
#include "server/files/file_status.h"

namespace qv::files {

// The folder the file program takes: 160 characters at most, ending in a backslash.
inline constexpr std::size_t kLongestFolder = 160;

class FileCalls {
 public:
  explicit FileCalls(ProgramTrace& trace);

  // The folder of the files for every later call; false (nothing changed) when it is too long.
  bool setFolder(std::string_view folder);
  std::string folder() const;

  // The settings file takes a record number 1 to 3 with every operation, an open or a close too.
  FileStatus settings(Operation operation, int recordNumber, ServerConfigRecord& record1,
                      ServerConfigFarmRecord& record2, ServerConfigLanRecord& record3);
  FileStatus applications(Operation operation, ApplicationArea& application);
  FileStatus users(Operation operation, UserRecord& user);
  FileStatus addresses(Operation operation, SubnetRecord& address);
  // The reserved records of the addresses' file (SER-IO).
  FileStatus reserved(Operation operation, SubnetRecord& address);
  // Up to `most` reads in order ("07" or "08") of one of the keyed files at one call of the file
  // program; `each` takes each read's status (the record in the area) and answers whether to go on.
  using ReadEach = std::function<bool(FileStatus)>;
  void reads(Operation operation, ApplicationArea& application, int most, const ReadEach& each);
  void reads(Operation operation, UserRecord& user, int most, const ReadEach& each);
  void reads(Operation operation, SubnetRecord& address, int most, const ReadEach& each);

  // A password offered at login against a user's verifier or the default one (the file open).
  PasswordCheck checkPassword(PasswordKind kind, std::string_view userId, const char (&offered)[kPasswordSize]);

  // The position of the last keyed read, 0 to 100000000, and the one a start "17" takes.
  std::int32_t position() const;
  void setPosition(std::int32_t position);
  std::string statusCode() const { return std::string(block.CIO_FILE_STATUS, 2); }

  CioControlBlock block{};

 private:
  FileStatus answered(std::string_view entry);
  template <class Area>
  FileStatus keyed(Operation operation, void (&entry)(CioControlBlock&, Area&), std::string_view name, Area& area);

  ProgramTrace* trace_;
};

class ServerFiles : public FileCalls {
 public:
  explicit ServerFiles(ProgramTrace& trace);

  // The settings file with the records held here.
  FileStatus settings(Operation operation, int recordNumber = 1) {
    return FileCalls::settings(operation, recordNumber, record1, record2, record3);
  }

  // Releases the record locks of this run on the four files, as "05" of each does.
  void releaseLocks();
  // Closes the four files: applications, users, addresses, settings, in this order.
  void closeAll();

  ServerConfigRecord record1{};
  ServerConfigFarmRecord record2{};
  ServerConfigLanRecord record3{};
  bool editLock = false;
};

}  // namespace qv::files
