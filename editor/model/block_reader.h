// Reading a clipboard block that came from outside: its header checked against the kind and the
// real size, then its items one by one, none of them read past the end of the data.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "editor/model/clipboard_block.h"

namespace qv::model {

class BlockReader {
 public:
  struct Item {
    std::int16_t tag = 0;
    std::span<const std::uint8_t> data;
  };

  BlockReader() = default;

  // kWrongBlock when the block is not of the kind, or its header is one no writer makes
  // (languages outside 1 to 10, a negative item count, a length below the header's); kDone
  // otherwise, the items then ending where both the header's length and the real size allow.
  std::int16_t open(std::span<const std::uint8_t> block, std::string_view magic);
  const ClipboardBlockHeader& header() const { return header_; }
  int languages() const { return header_.LANGUAGE_COUNT; }

  // The next item; nothing at the end of the data or of the item count, or when the item would
  // run past the data (cut() tells which).
  std::optional<Item> next();
  // The next item when its tag passes the test; otherwise nothing, and the item stays unread.
  template <class Test>
  std::optional<Item> nextIf(Test test) {
    const std::size_t at = position_;
    const int read = itemsRead_;
    std::optional<Item> item = next();
    if (item && !test(item->tag)) {
      position_ = at;
      itemsRead_ = read;
      return std::nullopt;
    }
    return item;
  }
  std::optional<Item> nextWithTag(std::int16_t tag) {
    return nextIf([tag](std::int16_t t) { return t == tag; });
  }
  // Whether the block ends inside an item or is shorter than its header says.
  bool cut() const { return cut_ || shorter_; }

 private:
  ClipboardBlockHeader header_{};
  std::span<const std::uint8_t> data_;
  std::size_t position_ = 0;
  int itemsRead_ = 0;
  bool cut_ = false;
  bool shorter_ = false;
};

}  // namespace qv::model
