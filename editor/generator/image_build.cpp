// Each body table is copied to the offset the layout gave it; a control entry gets its type
// record's offset, font, mask and its record's subclass code, a type record its list block's
// panel-3 offset and sizes and its entries' mask numbers, a menu element its switch pointer.
#include "editor/generator/image_build.h"

#include <algorithm>
#include <cstring>

#include "editor/model/control_types.h"
#include "runtime/records/control_entries.h"

namespace qv::generator {
namespace {

using namespace qv::model;

constexpr std::int16_t kFlagLeftOutOfTests = 32;
constexpr std::size_t kListViewWorkArea = 234;  // the runtime's part of a list view's record

// A zero-filled byte buffer that the functions below write into at absolute offsets. Bytes that no
// put() reaches stay zero, so gaps between tables need no code of their own.
class Image {
 public:
  explicit Image(std::size_t length) : bytes_(length, 0) {}
  // An offset below zero or at the end drops the write, and data that crosses the end is cut, so
  // the buffer keeps its length: with 100 bytes, 10 bytes put at 96 leave only their first 4.
  void put(std::int64_t at, const void* data, std::size_t n) {
    if (at < 0 || static_cast<std::size_t>(at) >= bytes_.size()) return;
    n = std::min(n, bytes_.size() - static_cast<std::size_t>(at));
    std::memcpy(bytes_.data() + at, data, n);
  }
  template <class T>
  void put(std::int64_t at, const T& value) {
    put(at, &value, sizeof value);
  }
  std::vector<std::uint8_t> take() { return std::move(bytes_); }

 private:
  std::vector<std::uint8_t> bytes_;
};

void putMasks(Image& image, const PreparedPanel& p) {
  const PanelDefinitionHeader& h = p.header;
  std::int64_t at = h.PANEL_2_OFFSETS.OFFSET_2_MASK_DEFINITIONS;
  // Masks lie one after another without gaps. The pointer table holds 1-based positions while
  // put() counts from 0: masks of 3 and 5 bytes from offset 500 get the pointers 501 and 504.
  for (std::size_t k = 0; k < p.masks.size(); ++k) {
    const MaskPointerEntry pointer{static_cast<std::int32_t>(at + 1),
                                   static_cast<std::int16_t>(p.masks[k].size())};
    image.put(h.PANEL_2_OFFSETS.OFFSET_2_MASK_POINTER_TABLE + std::int64_t(k * sizeof pointer), pointer);
    image.put(at, p.masks[k].data(), p.masks[k].size());
    at += static_cast<std::int64_t>(p.masks[k].size());
  }
}

void putStrings(Image& image, const PreparedPanel& p) {
  for (std::size_t c = 0; c < p.strings.size(); ++c) {
    // Only place and length go into the image; the offset is 1-based within the strings of
    // panel-1, where buildInitialAreas copies the texts.
    const StringPointerEntry e{p.strings[c].offset, p.strings[c].length};
    image.put(p.header.PANEL_2_OFFSETS.OFFSET_2_SPT_TITLE + std::int64_t(c * sizeof e), e);
  }
}

void putControls(Image& image, const SaveRecords& r, const PreparedPanel& p) {
  for (int n = 1; n <= r.controlCount(); ++n) {
    const ControlRecord& c = control(r.controls, n);
    const ControlPlan& plan = p.controls[static_cast<std::size_t>(n - 1)];
    ControlOffsetEntry e;
    static_assert(sizeof e == kImageControlEntryLength);
    // The entry begins as the leading bytes of the saved control, so both structures must agree
    // over that length. The subclass code and the plan's values come afterwards, because the copy
    // would overwrite them.
    std::memcpy(&e, &c, sizeof e);
    std::memcpy(&e.P2_C_SUBCLASS_WNDPROC, c.CTL_SUBCLASS_CODE, sizeof e.P2_C_SUBCLASS_WNDPROC);
    // A negative definition offset marks a control without a type record; its entry holds 0, and
    // putTypeRecords skips it.
    e.P2_C_CTRL_OFFSET = plan.definition >= 0 ? static_cast<std::uint32_t>(plan.definition) : 0;
    e.P2_C_FONT_NUMBER = plan.font;
    e.P2_C_MASK_NUMB = plan.mask;
    image.put(
        p.header.PANEL_2_OFFSETS.OFFSET_2_CONTROL_OFFSET_TABLE + std::int64_t(n - 1) * std::int64_t(sizeof e),
        e);
  }
}

void putTypeRecords(Image& image, const SaveRecords& r, const PreparedPanel& p) {
  const std::int64_t used = std::clamp<std::int64_t>(r.header.DEFINITION_AREA_USED, 0, kDefinitionAreaSize);
  for (int n = 1; n <= r.controlCount(); ++n) {
    const ControlRecord& c = control(r.controls, n);
    const ControlPlan& plan = p.controls[static_cast<std::size_t>(n - 1)];
    if (plan.definition < 0) continue;
    const int length = capabilitiesOf(c.P2_C_CONTROL_TYPE).IMAGE_BLOCK_LENGTH;
    std::vector<std::uint8_t> record(static_cast<std::size_t>(length), 0);
    const std::int64_t from = c.P2_C_CTRL_OFFSET;
    // The saved offset counts within the saved definition area, plan.definition within that of the
    // image. Bytes beyond the used part stay zero: a 120-byte block saved at 1000 with 1050 bytes
    // used gets 50 copied bytes and 70 zeros.
    if (from < used) {
      const auto n2 = static_cast<std::size_t>(std::min<std::int64_t>(length, used - from));
      std::memcpy(record.data(), r.definitions.BYTES + from, n2);
    }
    // The list header replaces the start of the copied record, so this step must follow the copy.
    if (plan.listOffset >= 0) {
      const auto list =
          std::find_if(p.lists.begin(), p.lists.end(), [n](const ListPlan& l) { return l.control == n; });
      const ListSizes& s = list->sizes;
      const ListHeader head{plan.listOffset, s.TOTAL_LENGTH, s.OFST_CUST, s.OFST_SELS,
                            s.OFST_ITMS,     s.OFST_FUTR,    s.MAX_ITEMS, s.ITEM_SIZE};
      std::memcpy(record.data(), &head, sizeof head);
    }
    // Cleared after the copy, so no saved bytes of that part reach the image; mask numbers are
    // written later and are kept.
    if (c.P2_C_CONTROL_TYPE == kTypeListView && record.size() > kListViewWorkArea)
      std::fill(record.begin() + kListViewWorkArea, record.end(), 0);
    for (const auto& [offset, mask] : plan.recordMasks)
      if (offset >= 0 && static_cast<std::size_t>(offset) < record.size())
        record[static_cast<std::size_t>(offset)] = mask;
    image.put(p.header.PANEL_2_OFFSETS.OFFSET_2_CONTROL_DEFINITIONS + plan.definition, record.data(),
              record.size());
  }
}

void putMenus(Image& image, const SaveRecords& r, const PreparedPanel& p) {
  std::vector<std::int32_t> pointers(static_cast<std::size_t>(r.menuCount()), 0);
  // Switch plans number their elements from 1; an element without a plan keeps the pointer 0.
  for (const SwitchPlan& s : p.switches) pointers[static_cast<std::size_t>(s.element - 1)] = s.pointer;
  for (int e = 1; e <= r.menuCount(); ++e) {
    qv::MenuElement m;
    std::memcpy(&m, &element(r.menus, e), offsetof(qv::MenuElement, P2_ME_SWITCH_PNTR));
    m.P2_ME_SWITCH_PNTR = pointers[static_cast<std::size_t>(e - 1)];
    image.put(
        p.header.PANEL_2_OFFSETS.OFFSET_2_MENU_DEFINITIONS + std::int64_t(e - 1) * std::int64_t(sizeof m), m);
  }
}

void putPanelTables(Image& image, const SaveRecords& r, const PreparedPanel& p) {
  const PanelDefinitionHeader& h = p.header;
  for (int k = 0; k < r.pageCount(); ++k)
    image.put(h.PANEL_2_OFFSETS.OFFSET_2_PSPAGE_TABLE + 4 * k, r.pages.PAGE_FLAGS[k]);
  for (int k = 0; k < h.P2_STATUSBAR_CELLS; ++k)
    image.put(h.PANEL_2_OFFSETS.OFFSET_2_STATUS_BAR_DEF + std::int64_t(k) * 6, r.header.STATUS_BAR_CELLS[k]);
  for (std::size_t k = 0; k < p.fonts.size(); ++k)
    image.put(h.PANEL_2_OFFSETS.OFFSET_2_FONT_TABLE + std::int64_t(k * sizeof(qv::FontEntry)), p.fonts[k]);
  // A count outside 0 to 9 is taken as 0, both in the stored count and in the length copied, so
  // the two agree.
  const std::int16_t arrays =
      r.header.ARRAY_COUNT >= 0 && r.header.ARRAY_COUNT <= 9 ? r.header.ARRAY_COUNT : 0;
  image.put(h.PANEL_2_OFFSETS.OFFSET_2_ARRAY_TABLE, arrays);
  image.put(h.PANEL_2_OFFSETS.OFFSET_2_ARRAY_TABLE + 2, r.header.ARRAYS,
            sizeof(ArrayDefinition) * static_cast<std::size_t>(arrays));
  // Without a positive offset there is no colour table. Otherwise the triples start 2 bytes in, 3
  // bytes a colour: 4 colours fill bytes 2 to 13 of the table.
  if (h.PANEL_2_OFFSETS.OFFSET_2_COLOR_TABLE > 0) {
    image.put(h.PANEL_2_OFFSETS.OFFSET_2_COLOR_TABLE, r.header.COLOR_TABLE_LEAD);
    image.put(h.PANEL_2_OFFSETS.OFFSET_2_COLOR_TABLE + 2, r.header.COLOR_TRIPLES,
              3 * static_cast<std::size_t>(h.P2_24BIT_COLOR_COUNT));
  }
}

}  // namespace

std::vector<std::uint8_t> buildImage(const SaveRecords& r, const PreparedPanel& p, bool testBuild) {
  Image image(p.header.P2_LENGTH);
  PanelDefinitionHeader header = p.header;
  // Clears the one bit in a copy of the header, so p is unchanged: styles of 40 become 8.
  if (testBuild) header.P2_PRIVATE_STYLES &= static_cast<std::int16_t>(~kFlagLeftOutOfTests);
  image.put(0, header);
  putMasks(image, p);
  putStrings(image, p);
  putControls(image, r, p);
  putMenus(image, r, p);
  putTypeRecords(image, r, p);
  putPanelTables(image, r, p);
  return image.take();
}

}  // namespace qv::generator
