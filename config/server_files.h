// The server files as the tool holds them: the one CIO-CONTROL-BLOCK every call of the file
// program shares, the three settings records in memory and whether this run holds the edit lock
// (the lock on settings record 1). Each call names its operation and answers the file status.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "server/files/cio_entries.h"
#include "server/files/file_status.h"

namespace qv::config {

using files::FileStatus;
using files::Operation;

// The folder the file program takes: 160 characters at most, ending in a backslash.
inline constexpr std::size_t kLongestFolder = 160;

class ServerFiles {
 public:
  ServerFiles();

  // The folder of the files for every later call; false (nothing changed) when it is too long.
  bool setFolder(std::string_view folder);
  std::string folder() const;

  // The settings file takes a record number 1 to 3 with every operation, an open or a close too.
  FileStatus settings(Operation operation, int recordNumber = 1);
  FileStatus applications(Operation operation, files::ApplicationArea& application);
  FileStatus users(Operation operation, files::UserRecord& user);
  FileStatus addresses(Operation operation, files::SubnetRecord& address);
  // Up to `most` reads in order ("07" or "08") of one of the keyed files at one call of the file
  // program; `each` takes each read's status (the record in the area) and answers whether to go on.
  using ReadEach = std::function<bool(FileStatus)>;
  void reads(Operation operation, files::ApplicationArea& application, int most, const ReadEach& each);
  void reads(Operation operation, files::UserRecord& user, int most, const ReadEach& each);
  void reads(Operation operation, files::SubnetRecord& address, int most, const ReadEach& each);

  // The position of the last keyed read, 0 to 100000000, and the one a start "17" takes.
  std::int32_t position() const;
  void setPosition(std::int32_t position);
  std::string statusCode() const { return std::string(block.CIO_FILE_STATUS, 2); }

  // Releases the record locks of this run on the four files, as "05" of each does.
  void releaseLocks();
  // Closes the four files: applications, users, addresses, settings, in this order.
  void closeAll();

  files::CioControlBlock block{};
  files::ServerConfigRecord record1{};
  files::ServerConfigFarmRecord record2{};
  files::ServerConfigLanRecord record3{};
  bool editLock = false;
};

// A record of all low-values: the dialogs' "nothing to write".
template <class Record>
bool allLowValues(const Record& r) {
  const auto* b = reinterpret_cast<const unsigned char*>(&r);
  for (std::size_t i = 0; i < sizeof r; ++i)
    if (b[i] != 0) return false;
  return true;
}
template <class Record>
void clearToLowValues(Record& r) {
  auto* b = reinterpret_cast<unsigned char*>(&r);
  for (std::size_t i = 0; i < sizeof r; ++i) b[i] = 0;
}

}  // namespace qv::config
