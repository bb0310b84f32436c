// Bounded readers of an unpacked definition image and of the panel-3 list blocks: every table,
// entry and type record is handed out only when it lies wholly inside the image (or the area).
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <type_traits>

#include "runtime/records/control_entries.h"
#include "runtime/records/panel_definition.h"

namespace qv {

// Byte is std::uint8_t for the runtime's private copy (which it writes work state into) or
// const std::uint8_t for an image that is only read.
template <class Byte>
class BasicDefinitionView {
  template <class T>
  using Rec = std::conditional_t<std::is_const_v<Byte>, const T, T>;

 public:
  // The image in an area of known size; it is read as far as its own 2-LENGTH and the area go.
  explicit BasicDefinitionView(std::span<Byte> area) : bytes_(area) {
    if (area.size() < sizeof(PanelDefinitionHeader)) {
      bytes_ = {};
      return;
    }
    std::uint32_t claimed;
    std::memcpy(&claimed, area.data() + offsetof(PanelDefinitionHeader, P2_LENGTH), sizeof claimed);
    if (claimed < sizeof(PanelDefinitionHeader)) {
      bytes_ = {};
      return;
    }
    if (claimed < area.size()) bytes_ = area.first(claimed);
  }
  // An image whose area has no known size: bounded by its 2-LENGTH, at most the largest image.
  static BasicDefinitionView ofImage(Byte* image) {
    return BasicDefinitionView(std::span<Byte>(image, kLargestImage));
  }

  // False when the image does not even hold its header; every table is then empty.
  bool valid() const { return !bytes_.empty(); }
  std::size_t length() const { return bytes_.size(); }
  std::span<Byte> bytes() const { return bytes_; }
  Rec<PanelDefinitionHeader>& header() const {
    return *reinterpret_cast<Rec<PanelDefinitionHeader>*>(bytes_.data());
  }

  // count records of T at the 0-based image offset; empty when the table is absent (offset 0),
  // the count is not positive or the table does not lie inside the image.
  template <class T>
  std::span<Rec<T>> table(std::int64_t offset, std::int64_t count) const {
    if (!valid() || offset <= 0 || count <= 0) return {};
    const auto end = static_cast<std::uint64_t>(offset) + static_cast<std::uint64_t>(count) * sizeof(T);
    if (end > bytes_.size()) return {};
    return {reinterpret_cast<Rec<T>*>(bytes_.data() + offset), static_cast<std::size_t>(count)};
  }
  // Bytes [offset, offset + n) of the image, empty when they do not lie inside it.
  std::span<Byte> range(std::int64_t offset, std::int64_t n) const {
    if (!valid() || offset < 0 || n < 0 || static_cast<std::uint64_t>(offset + n) > bytes_.size()) return {};
    return bytes_.subspan(static_cast<std::size_t>(offset), static_cast<std::size_t>(n));
  }

  std::span<Rec<ControlOffsetEntry>> controls() const {
    if (!valid()) return {};
    return table<ControlOffsetEntry>(header().PANEL_2_OFFSETS.OFFSET_2_CONTROL_OFFSET_TABLE,
                                     header().P2_CONTROL_COUNT);
  }
  // Control n, 1-based; nullptr outside the table.
  Rec<ControlOffsetEntry>* control(int n) const { return nth(controls(), n); }

  std::span<Rec<MenuElement>> menuElements() const {
    if (!valid()) return {};
    return table<MenuElement>(header().PANEL_2_OFFSETS.OFFSET_2_MENU_DEFINITIONS,
                              header().P2_MENU_ITEM_COUNT);
  }
  Rec<MenuElement>* menuElement(int n) const { return nth(menuElements(), n); }

  std::span<Rec<MaskPointerEntry>> maskPointers() const {
    if (!valid()) return {};
    return table<MaskPointerEntry>(header().PANEL_2_OFFSETS.OFFSET_2_MASK_POINTER_TABLE,
                                   header().P2_MASK_COUNT);
  }
  // The stored bytes of field mask k (1-based); empty when k names no mask or the mask lies outside.
  std::span<Byte> storedMask(int k) const {
    const auto* p = nth(maskPointers(), k);
    return p == nullptr ? std::span<Byte>{} : range(std::int64_t{p->P2_MPTR} - 1, p->P2_MLNG);
  }

  std::span<Rec<PropertySheetPageEntry>> pages() const {
    if (!valid()) return {};
    return table<PropertySheetPageEntry>(header().PANEL_2_OFFSETS.OFFSET_2_PSPAGE_TABLE,
                                         header().P2_PAGE_COUNT);
  }
  std::span<Rec<StatusBarCell>> statusBarCells() const {
    if (!valid()) return {};
    return table<StatusBarCell>(header().PANEL_2_OFFSETS.OFFSET_2_STATUS_BAR_DEF,
                                header().P2_STATUSBAR_CELLS);
  }
  std::span<Rec<FontEntry>> fonts() const {
    if (!valid()) return {};
    return table<FontEntry>(header().PANEL_2_OFFSETS.OFFSET_2_FONT_TABLE, header().P2_FONT_COUNT);
  }
  // The array table's entries, counted by its own first field.
  std::span<Rec<ArrayEntry>> arrays() const {
    if (!valid()) return {};
    const std::int64_t at = header().PANEL_2_OFFSETS.OFFSET_2_ARRAY_TABLE;
    const auto head = table<ArrayTableHead>(at, 1);
    if (head.empty()) return {};
    return table<ArrayEntry>(at + std::int64_t{sizeof(ArrayTableHead)}, head[0].ARRAY_COUNT);
  }
  // The colour table: its head, the RGB entries and the brush slots, each empty when outside.
  Rec<ColorTableHead>* colorTableHead() const {
    if (!valid()) return nullptr;
    const auto head = table<ColorTableHead>(header().PANEL_2_OFFSETS.OFFSET_2_COLOR_TABLE, 1);
    return head.empty() ? nullptr : &head[0];
  }
  std::span<Rec<ColorRgb>> colors() const {
    if (colorTableHead() == nullptr) return {};
    return table<ColorRgb>(colorsAt(), header().P2_24BIT_COLOR_COUNT);
  }
  std::span<Rec<std::uint32_t>> brushSlots() const {
    if (colorTableHead() == nullptr) return {};
    const std::int64_t count = header().P2_24BIT_COLOR_COUNT;
    const std::int64_t at = colorsAt() + count * std::int64_t{sizeof(ColorRgb)};
    if (count <= 0 || range(at, count * 4).empty()) return {};
    return {reinterpret_cast<Rec<std::uint32_t>*>(bytes_.data() + at), static_cast<std::size_t>(count)};
  }

  // The type record of a control, as T; nullptr when the control's type has no record, T is
  // larger than that type's record, or the record does not lie inside the image.
  template <class T>
  Rec<T>* typeRecord(const ControlOffsetEntry& c) const {
    if (sizeof(T) > typeRecordSize(c.P2_C_CONTROL_TYPE)) return nullptr;
    const auto r = typeRecordBytes(c);
    return r.empty() ? nullptr : reinterpret_cast<Rec<T>*>(r.data());
  }
  // The whole type record of a control (its size by type); empty as for typeRecord.
  std::span<Byte> typeRecordBytes(const ControlOffsetEntry& c) const {
    const std::uint32_t size = typeRecordSize(c.P2_C_CONTROL_TYPE);
    if (size == 0 || !valid() || header().PANEL_2_OFFSETS.OFFSET_2_CONTROL_DEFINITIONS <= 0) return {};
    return range(std::int64_t{header().PANEL_2_OFFSETS.OFFSET_2_CONTROL_DEFINITIONS} + c.P2_C_CTRL_OFFSET,
                 size);
  }
  // The list header of a list-type control.
  Rec<ListHeader>* listHeader(const ControlOffsetEntry& c) const {
    return hasListBlock(c.P2_C_CONTROL_TYPE) ? typeRecord<ListHeader>(c) : nullptr;
  }

 private:
  std::int64_t colorsAt() const {
    return std::int64_t{header().PANEL_2_OFFSETS.OFFSET_2_COLOR_TABLE} + std::int64_t{sizeof(ColorTableHead)};
  }

  template <class T>
  static T* nth(std::span<T> s, int n) {
    return n >= 1 && static_cast<std::size_t>(n) <= s.size() ? &s[static_cast<std::size_t>(n - 1)] : nullptr;
  }

  std::span<Byte> bytes_;
};

using DefinitionView = BasicDefinitionView<const std::uint8_t>;
using MutableDefinitionView = BasicDefinitionView<std::uint8_t>;

// A LIST-BLOCK in panel-3: the -MAX word, one selection flag per slot, then the item slots.
// Valid only when the whole block as the list header describes it lies inside the area.
template <class Byte>
class BasicListBlock {
 public:
  BasicListBlock(std::span<Byte> panel3, const ListHeader& h) {
    if (h.LIST_OFFSET < 0 || h.LIST_MAX_ITEMS < 0 || h.LIST_ITEM_SIZE < 0) return;
    const std::uint64_t size = 2 + std::uint64_t(h.LIST_MAX_ITEMS) * (1 + std::uint64_t(h.LIST_ITEM_SIZE));
    if (std::uint64_t(h.LIST_OFFSET) + size > panel3.size()) return;
    block_ = panel3.subspan(static_cast<std::size_t>(h.LIST_OFFSET), static_cast<std::size_t>(size));
    slots_ = h.LIST_MAX_ITEMS;
    itemSize_ = h.LIST_ITEM_SIZE;
  }
  bool valid() const { return !block_.empty(); }
  int slots() const { return slots_; }
  int itemSize() const { return itemSize_; }
  std::int16_t maxWord() const {
    std::int16_t v = 0;
    if (valid()) std::memcpy(&v, block_.data(), sizeof v);
    return v;
  }
  void setMaxWord(std::int16_t v) const requires(!std::is_const_v<Byte>) {
    if (valid()) std::memcpy(block_.data(), &v, sizeof v);
  }
  // Selection flag and item of slot i, 1-based; nullptr / empty outside the block.
  Byte* selection(int i) const { return inRange(i) ? &block_[1 + static_cast<std::size_t>(i)] : nullptr; }
  std::span<Byte> item(int i) const {
    if (!inRange(i)) return {};
    return block_.subspan(2 + static_cast<std::size_t>(slots_) + static_cast<std::size_t>(i - 1) * itemSize_,
                          static_cast<std::size_t>(itemSize_));
  }
  // A slot whose first byte is X'00' is empty.
  bool emptySlot(int i) const {
    const auto s = item(i);
    return s.empty() || s[0] == 0;
  }

 private:
  bool inRange(int i) const { return valid() && i >= 1 && i <= slots_; }
  std::span<Byte> block_;
  int slots_ = 0;
  int itemSize_ = 0;
};

using ListBlock = BasicListBlock<const std::uint8_t>;
using MutableListBlock = BasicListBlock<std::uint8_t>;

// A TREE-ITEM slot read through its tree view's record.
template <class Byte>
class BasicTreeItem {
 public:
  BasicTreeItem(std::span<Byte> slot, const TreeviewRuntimeRecord& r) {
    const std::int64_t value = r.TREE_DATA_LNGH, extra = r.TREE_EXRTA_LNG;
    if (value < 0 || extra < 0 ||
        std::int64_t{sizeof(TreeItemHead)} + value + extra > std::int64_t(slot.size()))
      return;
    slot_ = slot;
    valueLength_ = static_cast<std::size_t>(value);
    extraLength_ = static_cast<std::size_t>(extra);
  }
  bool valid() const { return !slot_.empty(); }
  char expand() const { return valid() ? static_cast<char>(slot_[0]) : '\0'; }
  std::int16_t level() const {
    std::int16_t v = 0;
    if (valid()) std::memcpy(&v, slot_.data() + 1, sizeof v);
    return v;
  }
  // The nesting level, or 0 for an item that goes to the root (any level outside 1 to 99).
  int depth() const {
    const int l = level();
    return l >= 1 && l <= 99 ? l : 0;
  }
  std::span<Byte> value() const {
    return valid() ? slot_.subspan(sizeof(TreeItemHead), valueLength_) : std::span<Byte>{};
  }
  std::span<Byte> extra() const {
    return valid() ? slot_.subspan(sizeof(TreeItemHead) + valueLength_, extraLength_) : std::span<Byte>{};
  }
  // A value whose first byte is X'00' or blank makes the slot empty.
  bool empty() const {
    const auto v = value();
    return v.empty() || v[0] == 0 || v[0] == ' ';
  }

 private:
  std::span<Byte> slot_;
  std::size_t valueLength_ = 0;
  std::size_t extraLength_ = 0;
};

using TreeItem = BasicTreeItem<const std::uint8_t>;
using MutableTreeItem = BasicTreeItem<std::uint8_t>;

}  // namespace qv
