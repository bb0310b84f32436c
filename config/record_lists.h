// The lists of records the tool shows: a list view whose panel-3 block it fills with one block of
// rows at each request of the runtime (START-AT at a position, GET-NEXT from a key, GET-PRIOR up to
// a key), read from one of the keyed server files in key order. Each row holds the record's
// relative position, its key and its column texts; the list never holds the whole file.
//   RecordList apps(PSRCONF::kAreas[2], applicationRows(), PSRCONF::APP_LIST_LISTVIEW,
//                   PSRCONF::APP_LIST__KEY, PSRCONF::APP_LIST_ROW, events);
//   apps.reset(files);                    // before the first display, and after an add
//   if (apps.handles(event)) apps.answer(files, event);
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "common/copybook_item.h"
#include "config/server_files.h"

namespace qv::config {

// The list view's block in panel-3: its fixed fields for keys of k bytes, then the rows.
class ListBlock {
 public:
  ListBlock(unsigned char* panel3, const copybook::Item& listView, const copybook::Item& key,
            const copybook::Item& row);

  int keyLength() const { return static_cast<int>(k_); }
  int rows() const { return static_cast<int>(rows_); }
  char& command() { return *reinterpret_cast<char*>(base_); }
  std::int32_t requestPosition() const;
  void setRequestPosition(std::int32_t position);
  std::string startKey() const;
  std::string selectedKey() const;
  // Row n (from 1): its position, key and column texts.
  unsigned char* row(int n) { return rowsAt_ + static_cast<std::size_t>(n - 1) * rowLength_; }
  std::span<char> columns(int n) {
    return {reinterpret_cast<char*>(row(n)) + kRowHead + k_, rowLength_ - kRowHead - k_};
  }
  void setRowPosition(int n, std::int32_t position);
  void setRowKey(int n, std::string_view key);

  static constexpr std::size_t kRowHead = 10;  // select, colours, font, icon, position

 private:
  unsigned char* base_;
  unsigned char* rowsAt_;
  std::size_t k_, rowLength_, rows_;
};

// One keyed file as a list reads it: a record area of its own that the file's entry reads into,
// the record's key, and the column texts of its row.
class ListSource {
 public:
  virtual ~ListSource() = default;
  virtual FileStatus call(ServerFiles& files, Operation operation) = 0;
  // Up to `most` reads in order at one call of the file program (ServerFiles::reads).
  virtual void reads(ServerFiles& files, Operation operation, int most, const ServerFiles::ReadEach& each) = 0;
  virtual void setKey(std::string_view key) = 0;
  virtual std::string_view key() const = 0;
  virtual void columns(std::span<char> row) const = 0;
};

// A list source over one record type: its entry, its key field and its columns.
template <class Record>
class FileListSource : public ListSource {
 public:
  using Entry = FileStatus (ServerFiles::*)(Operation, Record&);
  using KeyOf = std::span<char> (*)(Record&);
  using Columns = void (*)(const Record&, std::span<char>);
  FileListSource(Entry entry, KeyOf keyOf, Columns columns) : entry_(entry), keyOf_(keyOf), columns_(columns) {}

  FileStatus call(ServerFiles& files, Operation operation) override { return (files.*entry_)(operation, record); }
  void reads(ServerFiles& files, Operation operation, int most, const ServerFiles::ReadEach& each) override {
    files.reads(operation, record, most, each);
  }
  void setKey(std::string_view key) override {
    const std::span<char> field = keyOf_(record);
    for (std::size_t i = 0; i < field.size(); ++i) field[i] = i < key.size() ? key[i] : ' ';
  }
  std::string_view key() const override {
    const std::span<char> field = keyOf_(const_cast<Record&>(record));
    return std::string_view(field.data(), field.size());
  }
  void columns(std::span<char> row) const override { columns_(record, row); }

  Record record{};

 private:
  Entry entry_;
  KeyOf keyOf_;
  Columns columns_;
};

// The event ids of a list: GET-NEXT (its negative GET-PRIOR) and START-AT.
struct ListEvents {
  std::int16_t getNext, startAt;
};

class RecordList {
 public:
  RecordList(ListBlock block, ListSource& source, ListEvents events) : block_(block), source_(source), events_(events) {}

  // The list starts again from the first record: 'R', position 0 and a START-AT.
  void reset(ServerFiles& files);
  bool handles(std::int16_t event) const;
  void answer(ServerFiles& files, std::int16_t event);
  // Loads at the request position (START-AT).
  void startAt(ServerFiles& files);
  // After a record was rewritten: its row (the source's record), with the position its read gave,
  // in the slot where the last fill stopped.
  void refreshRow(std::int32_t position);
  ListSource& source() { return source_; }

  ListBlock& block() { return block_; }

 private:
  bool startAtLastRecord(ServerFiles& files);
  void fill(ServerFiles& files, bool downwards, bool fromFileEnd);
  void fromKey(ServerFiles& files, bool downwards);
  void store(int n, std::int32_t position);

  ListBlock block_;
  ListSource& source_;
  ListEvents events_;
  int lastRow_ = 1;
};

}  // namespace qv::config
