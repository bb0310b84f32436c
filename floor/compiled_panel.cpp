// The items of a compiled panel's areas and its panel call.
#include "floor/compiled_panel.h"

#include <algorithm>
#include <cstring>

#include "common/fixed_text.h"
#include "floor/qv_stub.h"

namespace qv {

// An occurrence outside the table is held to its nearest end: 0 reads as 1, and 9 of a table of 5
// as 5; a count of 0 is treated as 1. With offset 100 and length 8, occurrence 3 starts at byte
// 116 of its area.
unsigned char* CompiledPanel::at(const copybook::Item& item, std::uint32_t k) const {
  const std::uint32_t n = std::clamp<std::uint32_t>(k, 1, std::max<std::uint32_t>(item.count, 1));
  return area(item.area) + item.offset + (n - 1) * item.length;
}

unsigned char* CompiledPanel::inRow(const copybook::Item& field, const copybook::Item& row, std::uint32_t k) const {
  return at(rowItem(field, row, k));
}

std::string CompiledPanel::bytes(const copybook::Item& item, std::uint32_t k) const {
  return std::string(reinterpret_cast<const char*>(at(item, k)), item.length);
}

// The span aliases the panel area, so writes through it change the item at once, while bytes()
// returns a copy.
std::span<char> CompiledPanel::field(const copybook::Item& item, std::uint32_t k) const {
  return {reinterpret_cast<char*>(at(item, k)), item.length};
}

std::string CompiledPanel::text(const copybook::Item& item, std::uint32_t k) const {
  return std::string(trimmed(untilNul(reinterpret_cast<const char*>(at(item, k)), item.length)));
}

// Text that fills the item exactly leaves no room for a pad or a closing X'00', so readers must go
// by the item's length.
void CompiledPanel::put(const copybook::Item& item, std::string_view text, std::uint32_t k, char pad) const {
  unsigned char* p = at(item, k);
  const std::size_t n = std::min<std::size_t>(text.size(), item.length);
  std::memcpy(p, text.data(), n);
  std::memset(p + n, pad, item.length - n);
}

void CompiledPanel::fill(const copybook::Item& item, char byte, std::uint32_t k) const {
  std::memset(at(item, k), byte, item.length);
}

// The bytes are copied out because an item may lie at any alignment. Two bytes go through a 16-bit
// value to keep their sign: X'FFFF' gives -1, not 65535.
std::int32_t CompiledPanel::number(const copybook::Item& item, std::uint32_t k) const {
  if (item.length == 2) {
    std::int16_t v = 0;
    std::memcpy(&v, at(item, k), sizeof v);
    return v;
  }
  std::int32_t v = 0;
  std::memcpy(&v, at(item, k), std::min<std::size_t>(item.length, sizeof v));
  return v;
}

// A 2-byte item keeps only the low 16 bits of the value, so 70000 is stored as 4464.
void CompiledPanel::setNumber(const copybook::Item& item, std::int32_t value, std::uint32_t k) const {
  if (item.length == 2) {
    const auto v = static_cast<std::int16_t>(value);
    std::memcpy(at(item, k), &v, sizeof v);
    return;
  }
  std::memcpy(at(item, k), &value, std::min<std::size_t>(item.length, sizeof value));
}

// Fields count from 1 and are not held to the table as at() does, so the caller must pass a valid
// one. Field 3 starts 10 bytes after the table's offset.
unsigned char* CompiledPanel::attributes(const copybook::Item& attributeTable, int field) const {
  return areas_[0] + attributeTable.offset + static_cast<std::uint32_t>(field - 1) * 5;
}

void CompiledPanel::message(std::string_view text, std::int16_t destination) const {
  setText(fixed().MESSAGE_TEXT, text);
  fixed().MESSAGE_DESTINATION = destination;
}

void CompiledPanel::messageBox(std::string_view text, char icon, char buttons) const {
  setText(fixed().MESSAGE_TEXT, text);
  const char digits[2] = {icon, buttons};
  // The two characters overlay both bytes of the binary item that message() sets as a number.
  std::memcpy(&fixed().MESSAGE_DESTINATION, digits, sizeof digits);
}

std::int16_t CompiledPanel::show(std::int16_t option) const {
  fixed().DISPLAY_OPTION = option;
  return call();
}

std::int16_t CompiledPanel::call() const {
  QV(areas_[0], areas_[1], areas_[2], panel4_);
  return fixed().EVENT_ID;
}

std::int16_t CompiledPanel::showOnce(std::int16_t option) const {
  // The event is kept before the option is reset, and the reset must follow the call, which reads
  // the option from panel-1.
  const std::int16_t event = show(option);
  fixed().DISPLAY_OPTION = DisplayOption::kDisplay;
  return event;
}

}  // namespace qv
