// The controls of the image: each control entry becomes a control record, its definition block
// goes into the definition area at the length the editor keeps (older revisions' shorter blocks
// widened), list sizes are checked, masks and fonts are given their bytes; and after the whole
// copybook the records get what the design surface needs.
#include <algorithm>
#include <cstring>

#include "common/fixed_text.h"
#include "editor/model/control_types.h"
#include "editor/model/list_data.h"
#include "editor/model/list_segments.h"
#include "editor/model/reader/load_run.h"
#include "runtime/records/panel_definition.h"

namespace qv::reader {
namespace {

using namespace qv::model;

// The part of a list header from LIST_LENGTH to its end; takeBlock compares and copies back just
// this part.
constexpr std::size_t kSizesAt = offsetof(ListHeader, LIST_LENGTH);
constexpr std::size_t kSizesLength = sizeof(ListHeader) - kSizesAt;
constexpr std::int32_t kGroupStart = 0x00020000;
// Colour numbers 1 to 16 of revisions before 17, in the palette of 216.
constexpr std::uint8_t kOldColors[16] = {1, 4, 145, 148, 37, 40, 169, 179, 172, 6, 121, 126, 61, 66, 91, 96};

// Halves go away from zero, since the cast alone would cut towards it: 2.5 gives 3 and -2.5 gives
// -3.
int rounded(double v) {
  return static_cast<int>(v < 0 ? v - 0.5 : v + 0.5);
}

// The stored length of a type's block at an older revision: the corrections add up.
int storedBlockLength(int type, int imageLength, std::int16_t rev) {
  int length = imageLength;
  const auto shorter = [&](int by) { length -= by; };
  if (type == kTypeEdit) {
    if (rev < 4) shorter(1);
    // A negative correction lengthens. An edit control, if its image length is 0, thus has 12
    // stored bytes at revision 4 and 11 at revision 3.
    if (rev < 5) shorter(-12);
  }
  // Revision 12 takes one of the two passes and earlier ones take both. With the corrections
  // below, a list view is 15 + 15 + 12 + 48 = 90 bytes shorter at revision 11 and 75 shorter at
  // revision 12.
  for (int pass : {12, 13}) {
    if (rev >= pass) continue;
    if (type == kTypeListBox) shorter(1);
    if (type == kTypeTreeView) shorter(2);
    if (type == kTypeListView) shorter(15);
  }
  if (rev < 14 && imageLength > 0) shorter(12);
  if (rev < 21 && type == kTypeListView) shorter(48);
  return length;
}

}  // namespace

void LoadRun::takeControls() {
  PanelHeaderRecord& h = r.header;
  const std::int16_t rev = h.PACKER_REVISION;
  // The step from one control entry to the next. Older entries are shorter and fill only the front
  // part of the record.
  const int entry = rev >= 5 ? 53 : rev == 4 ? 49 : rev == 3 ? 46 : 42;
  // takeBlock appends at this mark, so it has to be zero before the first control.
  h.DEFINITION_AREA_USED = 0;
  std::int64_t at = h.PANEL_2_OFFSETS.OFFSET_2_CONTROL_OFFSET_TABLE;
  for (int i = 1; i <= h.P2_CONTROL_COUNT && !ended_; ++i, at += entry) takeControl(i, at, entry);
}

void LoadRun::takeControl(int i, std::int64_t at, int entryLength) {
  const std::int16_t rev = r.header.PACKER_REVISION;
  ControlRecord& c = control(r.controls, i);
  imageRead(at, &c, entryLength);
  c.CTL_ORDER_KEY = static_cast<std::int16_t>(i);
  setText(c.CTL_DATA_NAME, "");
  setText(c.CTL_PICTURE, "");
  setText(c.CTL_VALUE, "");
  // The array code that the Panel-4 items look at comes from here.
  if (rev >= 6) std::memcpy(c.CTL_SUBCLASS_CODE, c.P2_C_SUBCLASS_WNDPROC, sizeof c.CTL_SUBCLASS_CODE);
  // Only the horizontal values are scaled, by 50/6: an x of 12 becomes 100. This has to precede
  // the undo position, which copies the result.
  if (rev < 9) {
    c.P2_C_X = static_cast<std::uint32_t>(rounded(static_cast<std::int32_t>(c.P2_C_X) * 5.0 * 10.0 / 6.0));
    c.P2_C_CXDLGUNITS = rounded(c.P2_C_CXDLGUNITS * 5.0 * 10.0 / 6.0);
  }
  // resolveColors counts the first colour from the table's leading value and the second from its
  // start, so the order matters.
  if (rev < 26) std::swap(c.P2_C_COLOR_DATA[0], c.P2_C_COLOR_DATA[1]);
  c.CTL_UNDO_POSITION = {static_cast<std::int32_t>(c.P2_C_X), static_cast<std::int32_t>(c.P2_C_Y),
                         c.P2_C_CXDLGUNITS, c.P2_C_CYDLGUNITS};
  const ControlTypeCapabilities caps = capabilitiesOf(c.P2_C_CONTROL_TYPE);
  if (caps.IMAGE_BLOCK_LENGTH > 0) {
    takeBlock(c);
    if (ended_) return;
  } else {
    // The offset into the image is saved before the field is cleared, as the read below still
    // needs it.
    const std::int64_t stored = c.P2_C_CTRL_OFFSET;
    c.P2_C_CTRL_OFFSET = 0;
    const int length = storedBlockLength(c.P2_C_CONTROL_TYPE, 0, rev);
    if (c.P2_C_CONTROL_TYPE == kTypeEdit && rev <= 4 && length > 0) {
      // The field description of an old edit control: b1 the data type, b9 b10 b2..b7 the options.
      std::uint8_t b[12];
      imageRead(r.header.PANEL_2_OFFSETS.OFFSET_2_CONTROL_DEFINITIONS + stored, b, std::min(length, 12));
      c.P2_C_DATA_TYPE = static_cast<char>(b[0]);
      std::memset(c.CTL_EDIT_OPTIONS, 0, sizeof c.CTL_EDIT_OPTIONS);
      const std::uint8_t options[8] = {b[8], b[9], b[1], b[2], b[3], b[4], b[5], b[6]};
      std::memcpy(c.CTL_EDIT_OPTIONS, options, sizeof options);
      c.P2_C_FLD_PROC_OP[0] = static_cast<char>(b[10]);
      c.P2_C_FLD_PROC_OP[1] = static_cast<char>(b[11]);
      c.P2_C_MASK_NUMB = 0;
    }
  }
  // The mask's bytes take the place of whatever options the entry had.
  if (c.P2_C_MASK_NUMB > 0 && rev > 4) {
    std::memset(c.CTL_EDIT_OPTIONS, 0, sizeof c.CTL_EDIT_OPTIONS);
    maskInto(c.P2_C_MASK_NUMB, c.CTL_EDIT_OPTIONS);
  }
  // The number is taken out before the field is reset. A font outside the image's table, or a
  // revision below 16, leaves the control with an empty font entry.
  const int font = c.P2_C_FONT_NUMBER;
  std::memset(&c.FONT_ENTRY, 0, sizeof c.FONT_ENTRY);
  c.P2_C_FONT_NUMBER = 0;
  const std::int16_t fonts = imageWord(offsetof(PanelDefinitionHeader, P2_FONT_COUNT));
  if (font > 0 && rev >= 16 && font <= fonts) {
    imageRead(r.header.PANEL_2_OFFSETS.OFFSET_2_FONT_TABLE + std::int64_t{font - 1} * sizeof(model::FontEntry), &c.FONT_ENTRY,
              sizeof(model::FontEntry));
    c.FONT_ENTRY.FNT_HFONT = 0;  // a handle of another process means nothing here
  }
  // Moves the flag from bit 0x80 to bit 0x40 and keeps the others: 0x81 becomes 0x41.
  if (rev < 30 && c.P2_C_CONTROL_TYPE == 2 && (c.P2_C_FLD_PROC_OP[0] & 0x80) != 0)
    c.P2_C_FLD_PROC_OP[0] = static_cast<char>((c.P2_C_FLD_PROC_OP[0] & 0x7F) | 0x40);
  if (rev < 17)
    for (std::uint8_t& v : c.P2_C_COLOR_DATA)
      if (v >= 1 && v <= 16) v = kOldColors[v - 1];
  const int field = c.P2_C_ATTRIB_NUMB;
  // Notes which control holds the field and whether it has list data. When two controls carry the
  // same field number, the later one counts.
  if (field >= 1 && field <= kFieldNumberLimit && hasDataItem(caps)) owners_[field] = {i, hasListData(caps)};
}

// Brings one definition block from its stored length to the image's current layout and then to the
// editor's, and appends it to the definition area. On return the control's offset counts within
// that area, no longer within the image.
void LoadRun::takeBlock(ControlRecord& c) {
  PanelHeaderRecord& h = r.header;
  const std::int16_t rev = h.PACKER_REVISION;
  const ControlTypeCapabilities caps = capabilitiesOf(c.P2_C_CONTROL_TYPE);
  const int R = caps.IMAGE_BLOCK_LENGTH, E = caps.EDITOR_BLOCK_LENGTH;
  // The corrections can exceed a short block's length, so the result is held at zero.
  const int L = std::max(storedBlockLength(c.P2_C_CONTROL_TYPE, R, rev), 0);
  const std::int64_t from = std::int64_t{h.PANEL_2_OFFSETS.OFFSET_2_CONTROL_DEFINITIONS} + c.P2_C_CTRL_OFFSET;
  std::vector<std::uint8_t> stored(static_cast<std::size_t>(L));
  imageRead(from, stored.data(), L);
  std::vector<std::uint8_t> block;
  if (rev < 14) {
    block.assign(stored.begin(), stored.begin() + std::min(L, 4));
    // Twelve zero bytes go in after the first four, the same twelve that storedBlockLength takes
    // off below revision 14: 28 stored bytes become 40, and the old byte 4 moves to 16.
    block.resize(block.size() + 12, 0);
    if (L > 4) block.insert(block.end(), stored.begin() + 4, stored.end());
  } else {
    block = stored;
    // Bytes the older revision did not store are blanks here, such as the last 48 of a list view
    // at revision 20.
    block.resize(static_cast<std::size_t>(R), ' ');
  }
  // The block has at least E bytes from here on, so the copy below fills its place in the area
  // completely.
  if (static_cast<int>(block.size()) < E) block.resize(static_cast<std::size_t>(E), 0);
  if (hasListData(caps)) {
    ListDefinition d = definitionFrom(block, static_cast<int>(block.size()));
    // applySizes corrects the header in place; this copy shows whether it changed anything.
    const ListHeader before = d.HEAD;
    applySizes(c, d);
    if (std::memcmp(reinterpret_cast<const char*>(&before) + kSizesAt, reinterpret_cast<const char*>(&d.HEAD) + kSizesAt,
                    kSizesLength) != 0) {
      std::memcpy(block.data() + kSizesAt, reinterpret_cast<const char*>(&d.HEAD) + kSizesAt, kSizesLength);
      // Below revision 23 a list view's work part was counted shorter: growing it is no damage.
      const bool older = c.P2_C_CONTROL_TYPE == kTypeListView && rev < 23 &&
                         d.HEAD.LIST_OFST_ITMS > before.LIST_OFST_ITMS && d.HEAD.LIST_MAX_ITEMS == before.LIST_MAX_ITEMS;
      if (!older) repair({"Lists definitions were found to be inaccurate and repaired"});
    }
  }
  if (caps.TYPED_ENTRIES == 'Y' || caps.TYPED_ENTRIES == 'M') describeEntries(c, block.data());
  const std::int64_t used = h.DEFINITION_AREA_USED;
  // Tested before the copy, so nothing is written past the area; a block that ends exactly at its
  // end still fits. ended_ then stops takeControl and the loop in takeControls.
  if (used + E > kDefinitionAreaSize) {
    // The editor's blocks of this panel do not fit its definition area: the model cannot hold it.
    r.file.PFB_LOAD_STATUS = kLoadUnreadable;
    ended_ = true;
    return;
  }
  std::memcpy(r.definitions.BYTES + used, block.data(), std::min<std::size_t>(block.size(), static_cast<std::size_t>(E)));
  c.P2_C_CTRL_OFFSET = static_cast<std::uint32_t>(used);
  h.DEFINITION_AREA_USED = static_cast<std::int32_t>(used + E);
}

void LoadRun::maskInto(std::uint8_t mask, char* options) {
  // Masks count from 1. With zero or an unknown number the options keep their present content.
  if (mask < 1 || mask > masks_.size()) return;
  const MaskText& m = masks_[mask - 1];
  imageRead(m.at, options, std::clamp(m.length, 0, static_cast<int>(sizeof(ControlRecord::CTL_EDIT_OPTIONS))));
}

// The data type and mask number of each list entry kind go into its field description.
void LoadRun::describeEntries(ControlRecord& c, std::uint8_t* block) {
  // Before revision 13 the entry has no type byte: the mask number stands in its place, and the
  // type is taken as 'A'.
  const bool old = r.header.PACKER_REVISION < 13;
  // A description begins with the type byte, and the mask's bytes follow it.
  const auto describe = [&](std::size_t description, char type, std::uint8_t mask) {
    block[description] = static_cast<std::uint8_t>(type);
    maskInto(mask, reinterpret_cast<char*>(block + description + 1));
  };
  switch (c.P2_C_CONTROL_TYPE) {
    case kTypeListBox:
      describe(22, old ? 'A' : static_cast<char>(block[20]), old ? block[20] : block[21]);
      break;
    case kTypeTreeView:
      describe(37, old ? 'A' : static_cast<char>(block[33]), old ? block[33] : block[34]);
      describe(76, old ? 'A' : static_cast<char>(block[35]), old ? block[35] : block[36]);
      break;
    case kTypeListView: {
      describe(358, static_cast<char>(block[32]), block[33]);
      std::int16_t columns;
      // Copied out because the block is plain bytes and need not be aligned for a 16-bit read.
      std::memcpy(&columns, block + 20, sizeof columns);
      // The count comes from the copybook, so it is limited before it is used for offsets. Column
      // 0 has its description at 417 and its type at 38, column 1 at 476 and 51.
      for (int k = 0; k < std::clamp<int>(columns, 0, kListViewColumnLimit); ++k)
        describe(397 + 59 * static_cast<std::size_t>(k) + 20, static_cast<char>(block[34 + 13 * k + 4]),
                 block[34 + 13 * k + 5]);
      break;
    }
    default:
      break;
  }
}

void LoadRun::completeControls() {
  PanelHeaderRecord& h = r.header;
  int group = 0;
  for (int i = 1; i <= h.P2_CONTROL_COUNT; ++i) {
    ControlRecord& c = control(r.controls, i);
    if (c.P2_C_CONTROL_TYPE == 4) {
      // The controls of type 4 are numbered by group in control order; those before the first
      // group start keep group 0.
      if ((c.P2_C_STYLE & kGroupStart) != 0) ++group;
      c.CTL_GROUP_NUMBER = static_cast<std::int16_t>(group);
    }
    c.CTL_SELECTED = '\0';
    c.CTL_DESIGN_WINDOW = 0;
    c.CTL_DESIGN_NUMBER = static_cast<std::int16_t>(i);
    const bool helped = hasDataItem(capabilitiesOf(c.P2_C_CONTROL_TYPE)) || c.P2_C_CONTROL_TYPE == kTypePushButton;
    c.CTL_HELP_NUMBER = static_cast<std::int16_t>(helped ? i : 0);
    // If several controls name the same menu element, the last one becomes its owner.
    if (c.P2_C_MENU_ELEMENT > 0 && c.P2_C_MENU_ELEMENT <= h.P2_MENU_ITEM_COUNT)
      element(r.menus, c.P2_C_MENU_ELEMENT).OWNER_CONTROL = static_cast<std::int16_t>(i);
  }
  // heapAt_ is the next free position counted from 1, so one less is in use; the limit is applied
  // before narrowing to 32 bits.
  h.HEAP_USED = static_cast<std::int32_t>(std::min<std::int64_t>(heapAt_ - 1, kControlHeapSize));
  refreshHelp();
}

}  // namespace qv::reader
