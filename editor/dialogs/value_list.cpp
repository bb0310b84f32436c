// The value list of the list box and combo box dialogs: reading the list data area, writing it
// back within its size, and the entries' add, update and delete.
#include "editor/dialogs/value_list.h"

#include <algorithm>
#include <cctype>
#include <cstring>

namespace qv::dialogs {
namespace {

// The value's first `n` bytes as an entry compares them: cut, or filled with spaces.
std::string padded(std::string_view value, int n) {
  std::string s(value.substr(0, std::min<std::size_t>(value.size(), n)));
  s.resize(n, ' ');
  return s;
}

bool blank(std::string_view s) {
  return std::all_of(s.begin(), s.end(), [](char c) { return c == ' '; });
}

}  // namespace

ValueList::ValueList(int itemSize) : itemSize_(std::clamp(itemSize, 1, kValueWidth)) {}

// An entry is read up to its X'FF', so stored values may differ in length. Reading stops at
// `count`, at 150 entries or at the end of the area, whichever comes first, and the entries not
// reached stay free.
void ValueList::load(const std::uint8_t* area, std::int32_t size, int count) {
  for (auto& e : entries_) e.fill('\0');
  spacesLegal_ = false;
  const std::int32_t end = std::clamp<std::int32_t>(size, 0, kValueAreaLimit);
  std::int32_t at = 0;
  for (int k = 0; k < std::min(count, kValueEntries) && at < end; ++k) {
    const auto* from = area + at;
    const auto* stop = static_cast<const std::uint8_t*>(std::memchr(from, kValueEnd, end - at));
    // A last value without its X'FF' runs to the end of the usable area.
    const std::int32_t length = stop ? static_cast<std::int32_t>(stop - from) : end - at;
    std::array<char, kValueWidth>& e = entries_[k];
    e.fill(' ');
    std::memcpy(e.data(), from, std::min(length, kValueWidth));
    // The step uses the full length, not the 100 bytes kept, so the next value still starts behind
    // its own X'FF'.
    at += length + 1;
    if (blank({e.data(), e.size()})) spacesLegal_ = true;
  }
}

ValueList::Saved ValueList::save(std::uint8_t* area, std::int32_t size) const {
  Saved saved;
  const std::int32_t end = std::clamp<std::int32_t>(size, 0, kValueAreaLimit);
  std::int32_t at = 0;
  for (int k = 0; k < kValueEntries; ++k) {
    // A blank entry counts as a value only while spaces are legal; otherwise its place is filled
    // with X'00' like a free one.
    const bool value = !isFree(k) && (!blankEntry(k) || spacesLegal_);
    // Each entry takes item size plus one byte: with items of 10 bytes and a size of 32, entries
    // start at 0 and 11, and a third would need 33. `at` then stays put, so every later entry
    // fails here too, and only real values add to `lost`.
    if (at + itemSize_ + 1 > end) {
      saved.lost += value;
      continue;
    }
    if (value) {
      std::memcpy(area + at, entries_[k].data(), itemSize_);
      ++saved.values;
    } else {
      std::memset(area + at, 0, itemSize_);
    }
    area[at + itemSize_] = kValueEnd;
    at += itemSize_ + 1;
  }
  return saved;
}

std::string ValueList::entry(int index) const { return {entries_[index].data(), entries_[index].size()}; }

bool ValueList::isFree(int index) const {
  const auto& e = entries_[index];
  // Only the item-size bytes decide, because load fills the bytes behind a stored X'00' item with
  // spaces.
  return std::all_of(e.begin(), e.begin() + itemSize_, [](char c) { return c == '\0'; });
}

bool ValueList::blankEntry(int index) const {
  return blank({entries_[index].data(), static_cast<std::size_t>(itemSize_)});
}

bool ValueList::acceptable(std::string_view value, int bytes) const {
  const std::string_view looked = value.substr(0, std::min<std::size_t>(value.size(), bytes));
  // A value counts when its first byte that is no space is above one; a blank one when spaces are legal.
  const auto first = std::find_if(looked.begin(), looked.end(), [](char c) { return c != ' '; });
  if (first == looked.end()) return spacesLegal_;
  // The cast keeps bytes from X'80' up above the space where char is signed; a value whose first
  // non-space byte is X'00' is refused.
  return static_cast<unsigned char>(*first) > ' ';
}

bool ValueList::add(std::string_view value) {
  const std::string wanted = padded(value, kValueWidth);
  for (int k = 0; k < kValueEntries; ++k) {
    // An equal entry met before a free one is overwritten with the same value, so the add succeeds
    // without a second copy, even in a full list.
    if (!isFree(k) && padded(entry(k).substr(0, itemSize_), kValueWidth) != wanted) continue;
    std::memcpy(entries_[k].data(), wanted.data(), kValueWidth);
    return true;
  }
  return false;
}

void ValueList::update(int index, std::string_view value) {
  const std::string v = padded(value, itemSize_);
  entries_[index].fill(' ');
  std::memcpy(entries_[index].data(), v.data(), itemSize_);
}

void ValueList::remove(int index) {
  // Removing the last entry moves nothing; the fill below alone frees it.
  std::move(entries_.begin() + index + 1, entries_.end(), entries_.begin() + index);
  entries_.back().fill('\0');
}

// With an item size of 4, "AB12C3" gives the run "12" and shows "0012"; an entry without digits
// shows "0000".
std::string digitDisplay(std::string_view entry, int itemSize) {
  const std::string_view looked = entry.substr(0, std::min<std::size_t>(entry.size(), itemSize));
  const auto isDigit = [](char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; };
  const auto from = std::find_if(looked.begin(), looked.end(), isDigit);
  const auto to = std::find_if_not(from, looked.end(), isDigit);
  std::string run(from, to);
  if (static_cast<int>(run.size()) > itemSize) run = run.substr(run.size() - itemSize);
  return std::string(itemSize - run.size(), '0') + run;
}

}  // namespace qv::dialogs
