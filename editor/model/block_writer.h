// Writing a clipboard block item by item into the caller's room, or only counting its bytes for a
// size entry. Nothing is written past the room: the first item that does not fit ends the writing.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "editor/model/clipboard_block.h"

namespace qv::model {

class BlockWriter {
 public:
  // A writer that only counts.
  BlockWriter() = default;
  explicit BlockWriter(std::span<std::uint8_t> room) : room_(room), counting_(false) {}

  // The header of a block of the kind; its length and item count are written by finish().
  void begin(std::string_view magic, int languages);
  // One item, its 6-byte header and its data; false once the block has overrun its room.
  bool item(std::int16_t tag, std::span<const std::uint8_t> data);
  bool item(std::int16_t tag, const void* data, std::size_t length) {
    return item(tag, std::span(static_cast<const std::uint8_t*>(data), length));
  }
  // A string item: the text and one X'00'.
  bool stringItem(std::int16_t tag, std::string_view text);
  // A copied control's position lowers the smallest X and Y.
  void position(std::int32_t x, std::int32_t y);
  // Stores the header with the total length; returns the bytes written.
  std::int64_t finish();

  bool overran() const { return overran_; }
  std::int64_t written() const { return written_; }

 private:
  bool fits(std::int64_t n);
  void put(const void* bytes, std::size_t n);

  std::span<std::uint8_t> room_;
  bool counting_ = true;
  bool overran_ = false;
  std::int64_t written_ = 0;
  ClipboardBlockHeader header_{};
};

}  // namespace qv::model
