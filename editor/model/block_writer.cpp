// The bounded writer of clipboard blocks: every write is checked against the room before it is made.
#include "editor/model/block_writer.h"

#include <cstring>

namespace qv::model {

// Builds a block of header and tagged items in room_, or only measures it when counting_ is set.
// The header's bytes are reserved first, items are appended behind them, and finish stores the
// header last, when length, item count and smallest position are known. The magic must hold at
// least as many bytes as the MAGIC field.
void BlockWriter::begin(std::string_view magic, int languages) {
  std::memcpy(header_.MAGIC, magic.data(), sizeof header_.MAGIC);
  header_.TOTAL_LENGTH = 0;
  header_.ITEM_COUNT = 0;
  header_.LANGUAGE_COUNT = languages;
  header_.SMALLEST_X = kNoPosition;
  header_.SMALLEST_Y = kNoPosition;
  written_ = 0;
  overran_ = false;
  if (fits(kBlockHeaderLength)) written_ = kBlockHeaderLength;
}

bool BlockWriter::fits(std::int64_t n) {
  // After one refusal each later write is refused too, even a smaller one that would fit, so no
  // item follows a dropped one.
  if (!overran_ && (counting_ || written_ + n <= static_cast<std::int64_t>(room_.size()))) return true;
  overran_ = true;
  return false;
}

void BlockWriter::put(const void* bytes, std::size_t n) {
  if (!counting_ && n > 0) std::memcpy(room_.data() + written_, bytes, n);
  written_ += static_cast<std::int64_t>(n);
}

bool BlockWriter::item(std::int16_t tag, std::span<const std::uint8_t> data) {
  if (!fits(kItemHeaderLength + static_cast<std::int64_t>(data.size()))) return false;
  const ClipboardItemHeader head{tag, static_cast<std::int32_t>(data.size())};
  put(&head, sizeof head);
  put(data.data(), data.size());
  ++header_.ITEM_COUNT;
  return true;
}

bool BlockWriter::stringItem(std::int16_t tag, std::string_view text) {
  if (!fits(kItemHeaderLength + static_cast<std::int64_t>(text.size()) + 1)) return false;
  // The length includes the closing zero: a text of 5 characters gives 6.
  const ClipboardItemHeader head{tag, static_cast<std::int32_t>(text.size() + 1)};
  const char end = '\0';
  put(&head, sizeof head);
  put(text.data(), text.size());
  put(&end, 1);
  ++header_.ITEM_COUNT;
  return true;
}

void BlockWriter::position(std::int32_t x, std::int32_t y) {
  // Each axis keeps its own minimum: with 10 and 40 held, (30, 5) leaves 10 and 5.
  if (x < header_.SMALLEST_X) header_.SMALLEST_X = x;
  if (y < header_.SMALLEST_Y) header_.SMALLEST_Y = y;
}

std::int64_t BlockWriter::finish() {
  header_.TOTAL_LENGTH = static_cast<std::int32_t>(written_);
  if (!counting_ && room_.size() >= sizeof header_) std::memcpy(room_.data(), &header_, sizeof header_);
  return written_;
}

}  // namespace qv::model
