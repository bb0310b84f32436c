// The keyed files behind MNU-IO, USR-IO, SUB-IO and SER-IO: reads by key and in key order from a
// remembered position, the starts that callers rely on, writes, and the key range from which reads
// report their relative position. The address file's type letter keeps each entry to its records.
#pragma once

#include <cstddef>
#include <functional>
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
  // Up to `most` reads in order (the block's "07" or "08") one after the other, each as its own
  // call would make it, the record locks of other processes probed once for all of them when none
  // is held; `each` sees each read's status and record and answers whether to go on. Another
  // operation runs once.
  void runReads(CioControlBlock& block, std::span<char> area, char letter, std::string_view entry, int most,
                const std::function<bool()>& each);

  TableFile& table() { return table_; }
  const KeyRange& range(char letter) { return ranges_[letter]; }

 private:
  // Where "07" and "08" go on from: after the key (a record was read there) or from it (a start).
  struct Position {
    std::string key;
    bool inclusive = true;
  };

  // Where the rows one statement read ahead are known to be all the rows: from a key (or just
  // above or below it), or up to the table's end.
  struct Bound {
    std::string key;
    bool inclusive = true;
    bool tableEnd = false;
  };
  // The rows read ahead for the reads in order and the starts that follow, in either direction,
  // while no commit has moved the database's change counter and for a few milliseconds at most.
  // A run of reads in one direction reads more rows at each statement.
  struct ReadAhead {
    RowRun run;
    Bound low, high;
    bool valid = false;
    bool ascending = true;
    std::size_t size = 0;
    std::uint32_t tick = 0;
    std::size_t last = 0;  // the row the last read took
  };
  static constexpr std::ptrdiff_t kBeyond = -1;  // the rows read ahead do not tell
  static constexpr std::ptrdiff_t kTableEnd = -2;

  void readOne(CioControlBlock& block, std::span<char> area, bool ascending, char letter, std::string_view entry,
               bool noLocks);
  void keepAheadIfCurrent();
  // The index of the row a read in order from the position meets among the rows read ahead.
  std::ptrdiff_t aheadIndex(const std::string& from, bool inclusive, bool ascending) const;
  std::ptrdiff_t neighbourAhead(bool ascending) const;
  FileStatus open(const CioControlBlock& block, OpenMode mode);
  // The row a read in order meets next, read ahead when the rows read ahead do not tell.
  FileStatus nextRow(bool ascending, const Row*& row);
  FileStatus readByKey(std::span<char> area, bool withLock, std::string& metKey);
  // The position then holds the key of a row met, whatever the status (`met`).
  FileStatus readInOrder(std::span<char> area, bool ascending, char letter, bool& met, bool noLocks);
  FileStatus anyFrom(const std::string& key, const std::string& high, bool& found);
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
