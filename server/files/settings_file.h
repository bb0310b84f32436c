// The settings file behind CFG-IO: three numbered records of 387 bytes, read and written by record
// number, and the conversion of a file of the older layout (records 1 and 2 of 300 bytes) in one
// transaction, so that a failure keeps the old records.
#pragma once

#include <array>
#include <span>

#include "server/files/control_block.h"
#include "server/files/table_file.h"

namespace qv::files {

class SettingsFile {
 public:
  SettingsFile();

  // Runs the block's operation on record CIO-RECORD-NUMBER; `areas` are the caller's three records.
  void run(CioControlBlock& block, const std::array<std::span<char>, 3>& areas);

  TableFile& table() { return table_; }

 private:
  FileStatus open(const CioControlBlock& block, OpenMode mode, const std::array<std::span<char>, 3>& areas);
  // "39" when the stored records are not all of 387 bytes; whether they are all of 300.
  FileStatus lengthsOf(bool& older);
  FileStatus convert(const std::array<std::span<char>, 3>& areas);

  TableFile table_;
};

}  // namespace qv::files
