// The values a list box or combo box starts with, as the value list dialog holds them: 150 entries
// of up to 100 bytes, read from and written to the control's list data area (each value followed
// by X'FF'), never past the area's size.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace qv::dialogs {

constexpr int kValueEntries = 150;
constexpr int kValueWidth = 100;
constexpr std::int32_t kValueAreaLimit = 32767;
constexpr std::uint8_t kValueEnd = 0xFF;

class ValueList {
 public:
  // Values of `itemSize` bytes, 1 to 100.
  explicit ValueList(int itemSize);

  int itemSize() const { return itemSize_; }
  bool spacesLegal() const { return spacesLegal_; }
  void setSpacesLegal(bool legal) { spacesLegal_ = legal; }

  // The first `count` values of the area (at most 150), read within its first `size` bytes; a
  // blank value makes spaces legal.
  void load(const std::uint8_t* area, std::int32_t size, int count);
  // Every entry as item-size bytes and X'FF' (a free or unwanted blank entry as X'00' bytes) while
  // it fits within `size` (and 32767). The values written, and those that did not fit.
  struct Saved {
    int values = 0;
    int lost = 0;
  };
  Saved save(std::uint8_t* area, std::int32_t size) const;

  // The entry's 100 bytes; a free entry's first item-size bytes are X'00'.
  std::string entry(int index) const;
  bool isFree(int index) const;
  // Whether the value may be stored: not blank, or blank while spaces are legal; `bytes` of it
  // are looked at.
  bool acceptable(std::string_view value, int bytes) const;
  // Into the first entry that is free or equal to the value; false when the list is full.
  bool add(std::string_view value);
  void update(int index, std::string_view value);
  // The later entries move up; the last becomes free.
  void remove(int index);

 private:
  bool blankEntry(int index) const;

  int itemSize_;
  bool spacesLegal_ = false;
  std::array<std::array<char, kValueWidth>, kValueEntries> entries_{};
};

// A numeric list's entry as the dialog shows it: the first run of digits within its first
// `itemSize` characters, right-aligned in itemSize digits with leading zeros.
std::string digitDisplay(std::string_view entry, int itemSize);

}  // namespace qv::dialogs
