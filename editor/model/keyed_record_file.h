// A keyed file of our own: records of 445 to 8445 bytes whose first 16 bytes are the key, read
// by key or in key order (byte order of the key). Every change is appended as one checked entry
// and counts only once it is complete, so a process that dies in the middle of a write leaves
// the file as it was before that write; the live records are copied into a fresh file whole
// (beside it, then renamed into place) when the superseded entries outweigh them.
//
// File layout, little-endian:
//
//   Header (32 bytes)
//   OFFSET  SIZE  DESCRIPTION
//        0     8  "QVEHLPKF", the mark of the file's kind
//        8     2  layout version, 1
//       10     2  header length, 32
//       12     2  key length, 16
//      14     2  shortest record, 445
//      16     2  longest record, 8445
//      18    10  zero
//      28     4  CRC-32 of bytes 0 to 27
//
//   Entries, back to back from offset 32; each is an 8-byte head and its payload
//   OFFSET  SIZE  DESCRIPTION
//        0     1  'W' a record (new, or replacing the record with its key), 'E' the erasure of a key
//        1     1  zero
//        2     2  payload length: 445 to 8445 for 'W', 16 for 'E'
//        4     4  CRC-32 of head bytes 0 to 3 and the payload
//        8     n  payload: the record, or the erased key
//
// The last entry of a key decides: its record is the live one, or the key has none. An entry that
// runs past the end of the file, or a last entry that fails its check, was cut short when its
// writer stopped: it is dropped on opening. Any other entry that fails its check makes the file
// unusable (status 30) rather than letting it be overwritten. While the fresh copy is made it is
// "<name>~new"; opening finishes an interrupted replacement or removes the unfinished copy.
#pragma once

#include <array>
#include <cstdint>
#include <cstdio>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace qv::model {

// File statuses as two characters, as the callers of the file see them.
namespace file_status {
constexpr std::string_view kOk = "00";
constexpr std::string_view kAtEnd = "10";
constexpr std::string_view kDuplicateKey = "22";
constexpr std::string_view kNotFound = "23";
constexpr std::string_view kBroken = "30";      // an I/O failure, or a damaged file
constexpr std::string_view kMissing = "35";     // no such file
constexpr std::string_view kRefused = "37";     // the file or its folder may not be opened
constexpr std::string_view kNotOurs = "39";     // not a file of this kind, or cut short in its header
constexpr std::string_view kNoPosition = "46";  // a read in key order without a valid position
}  // namespace file_status

class KeyedRecordFile {
 public:
  static constexpr std::size_t kKeyLength = 16;
  static constexpr std::size_t kShortestRecord = 445;
  static constexpr std::size_t kLongestRecord = 8445;
  using Key = std::array<std::uint8_t, kKeyLength>;

  KeyedRecordFile() = default;
  ~KeyedRecordFile();
  KeyedRecordFile(const KeyedRecordFile&) = delete;
  KeyedRecordFile& operator=(const KeyedRecordFile&) = delete;

  // Opens the file for update, creating it when there is none; positioned before the first record.
  std::string_view open(const std::string& path);
  void close();
  bool isOpen() const { return file_ != nullptr; }

  // `record` is the whole stored record, its key first.
  std::string_view write(std::span<const std::uint8_t> record);
  std::string_view rewrite(std::span<const std::uint8_t> record);
  std::string_view erase(const Key& key);
  // The stored bytes of the record with the key; the next read in key order follows it.
  std::string_view read(const Key& key, std::vector<std::uint8_t>& record);
  // Positions before the first record whose key is not below `key`.
  std::string_view start(const Key& key);
  std::string_view readNext(std::vector<std::uint8_t>& record);

  // Deletes a file of this kind (never another file) and any unfinished copy beside it.
  static std::string_view remove(const std::string& path);
  // Whether the file at the path begins with this kind's header.
  static bool isKeyedFile(const std::string& path);

  // The byte count of the entries that later ones superseded; a fresh copy starts at 0.
  long supersededBytes() const { return superseded_; }

 private:
  struct Place {
    long offset;  // of the payload
    std::uint16_t length;
  };
  struct Position {
    bool valid = false;
    bool inclusive = true;  // the next record is the first with a key >= key (else > key)
    Key key{};
  };

  std::string_view scan();
  std::string_view append(char kind, std::span<const std::uint8_t> payload);
  std::string_view readAt(const Place& place, std::vector<std::uint8_t>& record);
  std::string_view compactIfWorthIt();
  std::string_view writeFreshCopy(const std::string& copyPath);
  void forget();

  std::FILE* file_ = nullptr;
  std::string path_;
  std::map<Key, Place> index_;
  long end_ = 0;
  long superseded_ = 0;
  long live_ = 0;
  Position position_;
};

}  // namespace qv::model
