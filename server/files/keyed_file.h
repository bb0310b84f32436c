// The keyed files behind MNU-IO, USR-IO, SUB-IO and SER-IO: reads by key and in key order from a
// remembered position, the starts that callers rely on, writes, and the key range from which reads
// report their relative position. The address file's type letter keeps each entry to its records.
#pragma once

#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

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

  // Rows read ahead by one statement for the reads in order that follow: only for reads in one
  // direction one after the other, dropped by any other operation and once a few milliseconds old,
  // so that a row is no older than the time one statement gives it.
  struct ReadAhead {
    std::vector<Row> rows;
    std::size_t next = 0;
    bool ascending = true;
    std::uint32_t tick = 0;
    void drop() { rows.clear(), next = 0; }
  };

  FileStatus open(const CioControlBlock& block, OpenMode mode);
  // The row a read in order meets next, read ahead when none is left; readInOrder passes it.
  FileStatus nextRow(bool ascending, Row& row);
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
  ReadAhead ahead_;
  std::map<char, KeyRange> ranges_;  // by type letter; X'00' for a file without one
};

}  // namespace qv::files
