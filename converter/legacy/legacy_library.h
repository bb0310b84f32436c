// The legacy panel library as the converter's steps read it: a file of 200-byte records in any
// order, checked whole when it is opened and then sorted by the 13-byte key, so that a step reads
// it from a key on, in key order, and by key.
//
//   LegacyLibrary library;
//   if (library.open(path) != LibraryOpen::Opened) report(library.status(), library.fault());
//   library.start(key);
//   while (library.readNext(record)) ...
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "converter/legacy/legacy_records.h"

namespace qv::legacy {

// The largest library taken: a shop's panels fill a few megabytes at most.
constexpr std::size_t kLibraryLimit = 64u * 1024 * 1024;

enum class LibraryOpen {
  Opened,
  Missing,  // it could not be opened; status() gives the file status
  Refused,  // it was read but is no library of this form; fault() says where and why
};

// Why a library was refused: the record's number in the file (1 for the first, 0 for the file as
// a whole) and what is wrong with it.
struct LibraryFault {
  std::size_t record = 0;
  std::string text;
};

// The fault as a refusal's box line: "Record <n>: <why>", or "The file: <why>" for the whole file.
std::string faultLine(const LibraryFault& fault);

class LegacyLibrary {
 public:
  using Record = std::array<char, kRecordLength>;
  using Key = std::array<char, kKeyLength>;

  LibraryOpen open(const std::string& path);
  void close();
  bool isOpen() const { return open_; }
  // The two-character file status of the last operation: "00", "10" at the end, "23" no such
  // key, "35" no such file, "37" refused, "30" a failed read.
  std::string_view status() const { return status_; }
  const LibraryFault& fault() const { return fault_; }
  std::size_t size() const { return order_.size(); }

  // Positions before the first record whose key is not below `key` (blank-padded to 13); false,
  // with status "23", when there is none.
  bool start(std::string_view key);
  // The next record in key order; false, with status "10", after the last.
  bool readNext(Record& record);
  // The record with the key; the next readNext() goes on after it. False, status "23", when none.
  bool read(std::string_view key, Record& record);

  static Key keyOf(std::string_view text);

 private:
  const char* recordAt(std::size_t place) const { return bytes_.data() + order_[place] * kRecordLength; }
  bool check();

  std::vector<char> bytes_;
  std::vector<std::size_t> order_;  // record numbers (0-based) in key order
  std::size_t next_ = 0;            // the place in order_ that readNext() gives
  bool open_ = false;
  std::string status_ = "00";
  LibraryFault fault_;
};

}  // namespace qv::legacy
