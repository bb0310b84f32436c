// The checked reader of clipboard blocks: lengths are compared with what is really there before
// any byte behind them is touched.
#include "editor/model/block_reader.h"

#include <cstring>

#include "editor/model/panel_records.h"
#include "editor/model/store_results.h"

namespace qv::model {

std::int16_t BlockReader::open(std::span<const std::uint8_t> block, std::string_view magic) {
  if (block.size() < magic.size() || std::memcmp(block.data(), magic.data(), magic.size()) != 0)
    return kWrongBlock;
  if (block.size() < sizeof header_) return kBlockCut;
  std::memcpy(&header_, block.data(), sizeof header_);
  if (header_.LANGUAGE_COUNT < 1 || header_.LANGUAGE_COUNT > kLanguageLimit || header_.ITEM_COUNT < 0 ||
      header_.TOTAL_LENGTH < kBlockHeaderLength)
    return kWrongBlock;
  shorter_ = static_cast<std::size_t>(header_.TOTAL_LENGTH) > block.size();
  const std::size_t end = shorter_ ? block.size() : static_cast<std::size_t>(header_.TOTAL_LENGTH);
  data_ = block.subspan(kBlockHeaderLength, end - kBlockHeaderLength);
  position_ = 0;
  itemsRead_ = 0;
  cut_ = false;
  return kDone;
}

std::optional<BlockReader::Item> BlockReader::next() {
  if (cut_ || itemsRead_ >= header_.ITEM_COUNT) return std::nullopt;
  const std::size_t left = data_.size() - position_;
  // Fewer bytes than an item header are no item (a cut block is known by its length already).
  if (left < static_cast<std::size_t>(kItemHeaderLength)) return std::nullopt;
  ClipboardItemHeader head;
  std::memcpy(&head, data_.data() + position_, sizeof head);
  if (head.LENGTH < 0 || static_cast<std::size_t>(head.LENGTH) > left - kItemHeaderLength) {
    cut_ = true;
    return std::nullopt;
  }
  Item item{head.TAG, data_.subspan(position_ + kItemHeaderLength, static_cast<std::size_t>(head.LENGTH))};
  position_ += kItemHeaderLength + static_cast<std::size_t>(head.LENGTH);
  ++itemsRead_;
  return item;
}

}  // namespace qv::model
