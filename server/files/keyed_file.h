// The keyed files behind MNU-IO, USR-IO, SUB-IO and SER-IO: reads by key and in key order from a
// remembered position, the starts that callers rely on, writes, and the key range from which reads
// report their relative position. The address file's type letter keeps each entry to its records.
#pragma once

#include <map>
#include <span>
#include <string>
#include <string_view>

#include "server/files/control_block.h"
#include "server/files/relative_position.h"
#include "server/files/table_file.h"

namespace qv::files {

struct KeyedFileKind {
  TableDescription table;
  std::size_t keySize;
  bool typed;  // the key's first byte is a type letter ('N' addresses, 'S' reserved)
};

class KeyedFile {
 public:
  explicit KeyedFile(const KeyedFileKind& kind);

  // Runs the block's operation on the caller's area (the record, and for MNU-IO its filler byte);
  // `letter` is the entry's type letter of a typed file.
  void run(CioControlBlock& block, std::span<char> area, char letter, std::string_view entry);

  TableFile& table() { return table_; }
  const KeyRange& range(char letter) { return ranges_[letter]; }

 private:
  // Where "07" and "08" go on from: after the key (a record was read there) or from it (a start).
  struct Position {
    std::string key;
    bool inclusive = true;
  };

  FileStatus open(const CioControlBlock& block, OpenMode mode);
  FileStatus readByKey(std::span<char> area, bool withLock, std::string& metKey);
  FileStatus readInOrder(std::span<char> area, bool ascending, char letter, std::string& metKey);
  FileStatus start(CioControlBlock& block, std::span<char> area, Operation operation, char letter);
  void reportPosition(CioControlBlock& block, std::string_view key);
  void recomputeRanges();
  void takeRecord(std::span<char> area, const std::string& record);
  std::string keyOf(std::span<const char> area) const { return std::string(area.data(), kind_.keySize); }
  std::string highestKey(char letter) const;
  std::size_t numberFrom() const { return kind_.typed ? 1 : 0; }

  KeyedFileKind kind_;
  TableFile table_;
  Position position_;
  std::map<char, KeyRange> ranges_;  // by type letter; X'00' for a file without one
};

}  // namespace qv::files
