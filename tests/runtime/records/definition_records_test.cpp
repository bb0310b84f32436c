// The readers of the definition image and of panel-3 list blocks, the control numbering and field
// flags, the bounded packing functions with known area sizes, and the dump's naming of bytes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <regex>
#include <vector>

#include "runtime/records/definition_packing.h"
#include "runtime/records/definition_view.h"
#include "runtime/records/string_lookup.h"
#include "tests/support/image_dump.h"
#include "tools/panelforge/panel_builder.h"

namespace {

using Bytes = std::vector<std::uint8_t>;
using qv::DefinitionView;
using qv::builder::BuiltPanel;
using qv::builder::PanelBuilder;
namespace ControlType = qv::ControlType;

// Builds the popup that several tests below share. Of its six controls, 1, 3 and 6 have a type
// record that begins with a list header, 5 has a record without one, and 2 and 4 have no record at
// all. The offsets, block lengths and control numbers those tests expect follow from this order
// and these sizes, so a change here has to be carried into them.
BuiltPanel listPanel() {
  PanelBuilder b(qv::PanelType::kPopup, "PLISTS");
  b.title({"Lists"});
  // mask() returns the number by which controls refer to the mask. Numbers count from 1, so this
  // first mask is the 1 later found in LIST_MASK_NUMB.
  const auto digits = static_cast<std::uint8_t>(b.mask({0x40, '9', '9', '9', 0}));
  b.control(ControlType::kListBox).at(5, 5, 80, 80).field(2).list(150, 100).items('9', digits);
  b.control(ControlType::kHorizontalLine).at(0, 90, 200, 1);
  b.control(ControlType::kTreeView)
      .at(90, 5, 80, 80)
      .field(3)
      .tree({.valueLength = 10, .extraLength = 4, .sort = 'A'}, 5);
  b.control(ControlType::kRichEdit);
  b.control(ControlType::kStaticImage).field(40).recordBytes({1, 2, 3});
  b.control(ControlType::kListView).field(2).list(4, 30).recordBytes({9, 8});
  return b.build();
}

TEST(ControlEntries, AFirstListBoxHasItsRecordAndBlockAtOffset0) {
  const BuiltPanel p = listPanel();
  const DefinitionView v(p.image);
  ASSERT_EQ(v.controls().size(), 6u);
  const qv::ControlOffsetEntry& list = *v.control(1);
  // The offset counts from the start of the control definitions, not of the image, so 0 is a real
  // place and must not be read as "no record".
  EXPECT_EQ(list.P2_C_CTRL_OFFSET, 0u);
  const auto* r = v.typeRecord<qv::ListboxRuntimeRecord>(list);
  ASSERT_NE(r, nullptr);
  EXPECT_EQ(reinterpret_cast<const std::uint8_t*>(r),
            p.image.data() + p.header().PANEL_2_OFFSETS.OFFSET_2_CONTROL_DEFINITIONS);
  // The block is a 2-byte word, one selection byte for each entry, then the entries: selections
  // start at 2, items at 2 + 150 = 152, and the length is 152 + 150 * 100 = 15152.
  EXPECT_EQ(r->LIST_HEADER.LIST_OFFSET, 0);
  EXPECT_EQ(r->LIST_HEADER.LIST_OFST_SELS, 2);
  EXPECT_EQ(r->LIST_HEADER.LIST_OFST_ITMS, 152);
  EXPECT_EQ(r->LIST_HEADER.LIST_LENGTH, 15152);
  EXPECT_EQ(r->LIST_DATA_TYPE, '9');
  EXPECT_EQ(r->LIST_MASK_NUMB, 1) << "the mask of its entries, the panel's first";

  std::vector<char> p3 = p.panel3();
  // The block is a view over p3 and not a copy: the pointers compared below lie inside p3, which
  // therefore has to outlive the block.
  const qv::ListBlock block(std::span(reinterpret_cast<const std::uint8_t*>(p3.data()), p3.size()),
                            r->LIST_HEADER);
  ASSERT_TRUE(block.valid());
  EXPECT_EQ(block.maxWord(), 150);
  EXPECT_EQ(block.selection(1), reinterpret_cast<const std::uint8_t*>(p3.data()) + 2);
  EXPECT_EQ(block.item(1).data(), reinterpret_cast<const std::uint8_t*>(p3.data()) + 152);
  // Entries count from 1, so the last one ends exactly where the block does, at 152 + 150 * 100 =
  // 15152. Number 151 gives an empty span instead of bytes of the next control's block.
  EXPECT_EQ(block.item(150).data() + 100, reinterpret_cast<const std::uint8_t*>(p3.data()) + 15152);
  EXPECT_TRUE(block.item(151).empty());
  EXPECT_TRUE(block.emptySlot(1));
}

TEST(ControlEntries, EveryTypeRecordLiesWhereItsEntrySays) {
  const BuiltPanel p = listPanel();
  const DefinitionView v(p.image);
  const auto* tree = v.typeRecord<qv::TreeviewRuntimeRecord>(*v.control(3));
  ASSERT_NE(tree, nullptr);
  // The horizontal line between the two has no record and takes no room, so the tree's record
  // follows the list box's directly.
  EXPECT_EQ(v.control(3)->P2_C_CTRL_OFFSET, sizeof(qv::ListboxRuntimeRecord));
  EXPECT_EQ(tree->TREE_DATA_LNGH, 10);
  EXPECT_EQ(tree->TREE_EXRTA_LNG, 4);
  EXPECT_EQ(tree->TREE_SORT_SWIT, 'A');
  // A tree slot is 3 bytes of its own, then the value and the extra data: 3 + 10 + 4 = 17. With
  // its selection byte each slot takes 18 bytes of panel 3, so the tree's block is 2 + 5 * 18 = 92
  // bytes long and starts where the list box's block ends.
  EXPECT_EQ(tree->LIST_HEADER.LIST_ITEM_SIZE, 17);
  EXPECT_EQ(tree->LIST_HEADER.LIST_OFFSET, 15152);
  EXPECT_EQ(v.typeRecordBytes(*v.control(2)).size(), 0u) << "lines have no record";
  EXPECT_EQ(v.typeRecordBytes(*v.control(4)).size(), 0u) << "nor do rich edits";
  const auto image = v.typeRecordBytes(*v.control(5));
  // The record has its full fixed size although the builder was given three bytes for it; those
  // three come first.
  ASSERT_EQ(image.size(), qv::kImageRecordSize);
  EXPECT_EQ(image[0], 1);
  EXPECT_EQ(image[2], 3);
  EXPECT_EQ(v.listHeader(*v.control(5)), nullptr) << "an image has no list header";
  const auto view = v.typeRecordBytes(*v.control(6));
  ASSERT_EQ(view.size(), qv::kListviewRecordSize);
  EXPECT_EQ(view[20], 9) << "the list view's own fields follow its list header";
  ASSERT_NE(v.listHeader(*v.control(6)), nullptr);
  EXPECT_EQ(v.listHeader(*v.control(6))->LIST_MAX_ITEMS, 4);
  // A list view's block: the -MAX word and its 21-byte work part, then its rows, which have no
  // selection bytes; each row here only its own 10 bytes, as the view has no columns of length.
  EXPECT_EQ(p.panel3Length, 15152u + 2 + 5 * 18 + 23 + 4 * 10);
}

// Lookups have to answer with null or an empty span when the image's own numbers are wrong. The
// view is mutable and writes straight into p.image, so each step damages the image further and the
// order of the steps matters: the count is spoiled last, because after that no control can be
// reached.
TEST(ControlEntries, ARecordOfAnotherTypeOrOutsideTheImageIsNotHandedOut) {
  BuiltPanel p = listPanel();
  qv::MutableDefinitionView v(p.image);
  EXPECT_EQ(v.typeRecord<qv::TreeviewRuntimeRecord>(*v.control(1)), nullptr)
      << "a list box record is too small";
  // An offset as large as the whole image, added to the start of the definitions, points past the
  // end whatever precedes it.
  v.control(3)->P2_C_CTRL_OFFSET = static_cast<std::uint32_t>(p.image.size());
  EXPECT_EQ(v.typeRecord<qv::TreeviewRuntimeRecord>(*v.control(3)), nullptr);
  // An entry is 53 bytes, so 200 of them would need 10600. The table is refused as a whole; it is
  // not shortened to the entries that would fit.
  v.header().P2_CONTROL_COUNT = 200;
  EXPECT_TRUE(v.controls().empty()) << "a table longer than the image";
  v.header().P2_CONTROL_COUNT = -1;
  EXPECT_TRUE(v.controls().empty());
  EXPECT_EQ(v.control(1), nullptr);
}

// The block has to fit to its last byte: it starts at 10 and is 17 bytes long, so 27 bytes of
// panel 3 are just enough and 26 are not.
TEST(ControlEntries, AListBlockOutsidePanel3IsNotValid) {
  qv::ListHeader h{};
  h.LIST_OFFSET = 10;
  h.LIST_MAX_ITEMS = 3;
  h.LIST_ITEM_SIZE = 4;  // 2 + 3 + 12 = 17 bytes
  std::vector<std::uint8_t> p3(27);
  EXPECT_TRUE(qv::ListBlock(p3, h).valid());
  p3.pop_back();
  EXPECT_FALSE(qv::ListBlock(p3, h).valid());
  h.LIST_OFFSET = -1;
  // With 100 bytes there is ample room, so only the negative offset can be the reason for the
  // refusal.
  EXPECT_FALSE(qv::ListBlock(std::vector<std::uint8_t>(100), h).valid());
}

// A slot holds the expand byte, the level, one further byte, then the value and the extra data,
// here 3 + 4 + 2 = 9 bytes. A level of 0 or 100 gives depth 0 without making the item empty.
// Emptiness depends on the value: a space or a zero as its first byte is enough, even when other
// characters follow.
TEST(ControlEntries, TreeItemsHaveLevelValueAndExtraData) {
  qv::TreeviewRuntimeRecord r{};
  r.TREE_DATA_LNGH = 4;
  r.TREE_EXRTA_LNG = 2;
  struct Case {
    std::vector<std::uint8_t> slot;
    int depth;
    bool empty;
  } cases[] = {
      {{'E', 2, 0, 'a', 'b', 'c', 'd', 'x', 'y'}, 2, false},
      {{0, 100, 0, 'a', 'b', 'c', 'd', 0, 0}, 0, false},
      {{0, 0, 0, 'a', 'b', 'c', 'd', 0, 0}, 0, false},
      {{0, 1, 0, ' ', 'b', 'c', 'd', 0, 0}, 1, true},
      {{0, 1, 0, 0, 'b', 'c', 'd', 0, 0}, 1, true},
  };
  for (const Case& c : cases) {
    const qv::TreeItem t(c.slot, r);
    ASSERT_TRUE(t.valid());
    EXPECT_EQ(t.depth(), c.depth);
    EXPECT_EQ(t.empty(), c.empty);
  }
  // The item reads its slot in place, so it is built on cases[0], which lives to the end of the
  // test. Value and extra data are cut by the lengths in the record: 4 bytes from +3, then 2 bytes
  // from +7.
  const qv::TreeItem first(cases[0].slot, r);
  EXPECT_EQ(first.expand(), qv::kTreeNodeExpanded);
  EXPECT_EQ(std::string(first.value().begin(), first.value().end()), "abcd");
  EXPECT_EQ(std::string(first.extra().begin(), first.extra().end()), "xy");
  EXPECT_FALSE(qv::TreeItem(std::vector<std::uint8_t>(8), r).valid()) << "a slot shorter than its parts";
}

// Flag n is bit 0x80 >> ((n - 1) % 8) of byte (n - 1) / 8. Flag 11, for example, gives 10 / 8 = 1
// and 10 % 8 = 2, which is 0x20 in the second byte.
TEST(ControlEntries, FieldFlagsCountFromTheFirstBytesHighBit) {
  struct Case {
    unsigned char bytes[2];
    int onlyFlag;
  } cases[] = {{{0x80, 0x00}, 1},  {{0x40, 0x00}, 2},  {{0x02, 0x00}, 7},
               {{0x00, 0x20}, 11}, {{0x00, 0x08}, 13}, {{0x00, 0x01}, 16}};
  for (const Case& c : cases) {
    // Asking for all sixteen flags shows that the one set bit answers to its own number and to no
    // other.
    for (int n = 1; n <= 16; ++n)
      EXPECT_EQ(qv::fieldFlag(c.bytes, n), n == c.onlyFlag) << c.onlyFlag << " " << n;
  }
  // Both bytes are full, so a false answer for 0 or 17 comes from the range check and not from a
  // bit that happens to be clear.
  const unsigned char all[2] = {0xFF, 0xFF};
  EXPECT_FALSE(qv::fieldFlag(all, 0));
  EXPECT_FALSE(qv::fieldFlag(all, 17));
}

// An identifier is 100 plus the entry number, except that both kinds of line get 0. The way back
// takes the number of controls and gives 0 for whatever lies outside 101 to 100 + count. With six
// controls 106 is entry 6, while 107, 100 and the bare entry number 1 give 0.
TEST(ControlEntries, ControlsAreNumberedByEntryWithLinesAt0) {
  EXPECT_EQ(qv::controlIdentifier(1, ControlType::kEdit), 101);
  EXPECT_EQ(qv::controlIdentifier(4, ControlType::kRichEdit), 104) << "types without a control still count";
  EXPECT_EQ(qv::controlIdentifier(2, ControlType::kHorizontalLine), 0);
  EXPECT_EQ(qv::controlIdentifier(3, ControlType::kVerticalLine), 0);
  EXPECT_EQ(qv::entryOfIdentifier(101, 6), 1);
  EXPECT_EQ(qv::entryOfIdentifier(106, 6), 6);
  EXPECT_EQ(qv::entryOfIdentifier(107, 6), 0);
  EXPECT_EQ(qv::entryOfIdentifier(100, 6), 0);
  EXPECT_EQ(qv::entryOfIdentifier(1, 6), 0);
}

TEST(DefinitionView, AbsentTablesAreEmpty) {
  PanelBuilder b(qv::PanelType::kPopup, "PBARE");
  // The editor places its empty tables where they would start; an image may leave them at 0.
  b.adjust([](qv::PanelDefinitionHeader& h) {
    for (std::int32_t* table :
         {&h.PANEL_2_OFFSETS.OFFSET_2_MASK_POINTER_TABLE, &h.PANEL_2_OFFSETS.OFFSET_2_CONTROL_OFFSET_TABLE,
          &h.PANEL_2_OFFSETS.OFFSET_2_PSPAGE_TABLE, &h.PANEL_2_OFFSETS.OFFSET_2_CONTROL_DEFINITIONS,
          &h.PANEL_2_OFFSETS.OFFSET_2_MENU_DEFINITIONS, &h.PANEL_2_OFFSETS.OFFSET_2_MASK_DEFINITIONS,
          &h.PANEL_2_OFFSETS.OFFSET_2_STATUS_BAR_DEF, &h.PANEL_2_OFFSETS.OFFSET_2_FONT_TABLE,
          &h.PANEL_2_OFFSETS.OFFSET_2_ARRAY_TABLE, &h.PANEL_2_OFFSETS.OFFSET_2_COLOR_TABLE})
      *table = 0;
  });
  const BuiltPanel p = b.build();
  const DefinitionView v(p.image);
  // Confirms that build() kept a zero written by adjust(). Had it put the offset back, the checks
  // below would be about empty tables at their usual places.
  EXPECT_EQ(p.header().PANEL_2_OFFSETS.OFFSET_2_CONTROL_OFFSET_TABLE, 0);
  EXPECT_TRUE(v.controls().empty());
  EXPECT_TRUE(v.menuElements().empty());
  EXPECT_TRUE(v.maskPointers().empty());
  EXPECT_TRUE(v.fonts().empty());
  EXPECT_TRUE(v.arrays().empty());
  EXPECT_EQ(v.colorTableHead(), nullptr);
  EXPECT_TRUE(v.brushSlots().empty());
  // A view cut to 305 bytes reports itself as not valid, so callers can ask valid() before they
  // read from a short image.
  EXPECT_FALSE(DefinitionView(std::span(p.image).first(305)).valid());
}

// Puts one or two entries into each small table and reads them back through the view. The values
// differ from each other, so that a reader working from a wrong offset or with a wrong entry size
// shows up.
TEST(DefinitionView, ReadsTheSmallTables) {
  PanelBuilder b(qv::PanelType::kMain, "PTABLES");
  b.page({"One"}, 9);
  b.statusCell(12, 13);
  b.font({-11, 0, 0, 0, 700, 0x80, 0, 0, 0, 0, 0, "Arial", 0});
  b.arrayEntry({1, 10, 0, 3, 1});
  b.color(1, 2, 3);
  b.color(4, 5, 6);
  b.backgroundOffset(216);
  const int m = b.mask({0x40, 'X', '-', 'X', 'X'});
  // The panel's fonts and masks are those its controls use.
  b.control(ControlType::kStaticText).at(5, 5, 60, 10).font(1).label({"Bold"});
  b.control(ControlType::kEdit).at(5, 20, 60, 12).field(1).mask(static_cast<std::uint8_t>(m));
  const BuiltPanel p = b.build();
  const DefinitionView v(p.image);
  ASSERT_EQ(v.pages().size(), 1u);
  EXPECT_EQ(v.pages()[0].P2_PSPT_FLAGS, 9u);
  ASSERT_EQ(v.statusBarCells().size(), 1u);
  EXPECT_EQ(v.statusBarCells()[0].SBC_USAGE, 13);
  ASSERT_EQ(v.fonts().size(), 1u);
  EXPECT_EQ(v.fonts()[0].FNT_WEIGHT, 700);
  EXPECT_STREQ(v.fonts()[0].FNT_FACENAME, "Arial");
  ASSERT_EQ(v.arrays().size(), 1u);
  EXPECT_EQ(v.arrays()[0].ARRAY_OCCUR_LV_1, 10);
  ASSERT_NE(v.colorTableHead(), nullptr);
  EXPECT_EQ(v.colorTableHead()->BG_OFFSET, 216);
  ASSERT_EQ(v.colors().size(), 2u);
  EXPECT_EQ(v.colors()[1].BLUE, 6);
  ASSERT_EQ(v.brushSlots().size(), 2u);
  // The brush slots close the image: one 4-byte slot for each of the two colors, hence the last 8
  // bytes.
  EXPECT_EQ(reinterpret_cast<const std::uint8_t*>(v.brushSlots().data()),
            p.image.data() + p.image.size() - 8);
  const auto stored = v.storedMask(m);
  // The stored mask comes back whole, with the leading 0x40 byte that precedes its characters,
  // which is why '-' is at index 2. Number 2 is one past the only mask and gives an empty span.
  ASSERT_EQ(stored.size(), 5u);
  EXPECT_EQ(stored[2], '-');
  EXPECT_TRUE(v.storedMask(2).empty());
  EXPECT_EQ(p.panel4Length, 388u + 1) << "a main panel's global items, then the masked field";
  EXPECT_EQ(p.panel3Length, 6u) << "a main panel's sign characters";
}

// The packing functions with the sizes of the areas known, as the runtime's own callers use them.
TEST(BoundedPacking, RefusesAreasTooSmallForTheImage) {
  const Bytes image = listPanel().image;
  Bytes packed(image.size() + 2000, 0);
  // The area is measured against the most that a body of this length can need, not against what
  // this one packs to. For a 4-byte body that is 24 + 4 + 2 = 30 bytes. One byte less than the
  // bound is refused.
  EXPECT_EQ(qv::packDefinition(image, std::span(packed).first(qv::packedLengthBound(image.size(), -9) - 1)),
            qv::PackingOutcome::AreaTooSmall);
  // Here the target is large enough and the source is the short one: it ends a byte before the
  // length its own header claims. The outcome is the same, so AreaTooSmall does not tell which
  // area it was.
  EXPECT_EQ(qv::packDefinition(std::span(image).first(image.size() - 1), packed),
            qv::PackingOutcome::AreaTooSmall);
  ASSERT_EQ(qv::packDefinition(image, packed), qv::PackingOutcome::Done);
  std::uint32_t packedLength;
  // Offset 6 is not a multiple of 4, so the length is copied out and not read through a pointer.
  std::memcpy(&packedLength, packed.data() + 6, 4);

  // The 0xCC filling makes a stray write visible: both refusals below must come before the first
  // byte of the target is written.
  Bytes out(image.size(), 0xCC);
  EXPECT_EQ(qv::unpackDefinition(std::span(packed).first(packedLength - 1), out),
            qv::PackingOutcome::AreaTooSmall)
      << "a packed record shorter than its 2-PACKED-LENGTH";
  EXPECT_EQ(qv::unpackDefinition(packed, std::span(out).first(image.size() - 1)),
            qv::PackingOutcome::AreaTooSmall);
  EXPECT_TRUE(std::all_of(out.begin(), out.end(), [](std::uint8_t x) { return x == 0xCC; }));
  // The successful call gets a zeroed target, so the comparison with the image does not show
  // whether the unpacker writes the zeros of a run itself or relies on finding them there.
  std::fill(out.begin(), out.end(), 0);
  EXPECT_EQ(qv::unpackDefinition(std::span(packed).first(packedLength), out), qv::PackingOutcome::Done);
  EXPECT_EQ(out, image);
}

TEST(BoundedPacking, NamesWhatIsWrongWithAPackedImage) {
  const Bytes image = listPanel().image;
  Bytes packed(image.size() + 2000, 0);
  ASSERT_EQ(qv::packDefinition(image, packed), qv::PackingOutcome::Done);
  // The target is larger than any accepted image, so AreaTooSmall cannot hide the outcome that
  // each damaged header should give.
  Bytes out(40000, 0);
  // Puts one 4-byte value into a fresh copy of the packed image and unpacks that, so no case sees
  // the damage of another. Offset 2 holds the unpacked length and offset 6 the packed length.
  auto withWord = [&](std::size_t at, std::uint32_t v) {
    Bytes p = packed;
    std::memcpy(p.data() + at, &v, 4);
    return qv::unpackDefinition(p, out);
  };
  // 32307 is one above the largest length and 23 one below the 24-byte header.
  EXPECT_EQ(withWord(2, 32307), qv::PackingOutcome::LengthOutOfRange);
  EXPECT_EQ(withWord(2, 23), qv::PackingOutcome::LengthOutOfRange);
  EXPECT_EQ(withWord(6, 23), qv::PackingOutcome::PackedLengthOutOfRange);
  EXPECT_EQ(withWord(6, 30000), qv::PackingOutcome::PackedLengthOutOfRange);
  // The items are intact but yield one byte more than the header now allows.
  EXPECT_EQ(withWord(2, static_cast<std::uint32_t>(image.size() - 1)), qv::PackingOutcome::BodyTooLong);
  // A packed length that ends after the code and first byte of the first longer literal.
  std::uint32_t cutLength = 24;
  while (packed[cutLength] < 0x82) cutLength += packed[cutLength] > 0x80 ? 2 : 1;
  // The loop has stepped over zero runs, one byte each, and single-byte literals, two bytes each,
  // and stands on a code of 0x82 or more. Adding 2 keeps that code and one of its bytes: a code
  // 0x85 at 24 gives a length of 26, with four of its five bytes cut off.
  cutLength += 2;
  Bytes cut = packed;
  std::memcpy(cut.data() + 6, &cutLength, 4);
  EXPECT_EQ(qv::unpackDefinition(cut, out), qv::PackingOutcome::ItemCrossesEnd)
      << qv::builder::dumpImage(packed);
}

TEST(ImageDump, NamesEveryByteByItsField) {
  const BuiltPanel p = listPanel();
  const auto& h = p.header();
  // Table positions come from the header, so the checks below need only the sizes inside a table:
  // 53 bytes for a control entry, 22 for the list box's record and 20 for a list header.
  const std::size_t controls = static_cast<std::size_t>(h.PANEL_2_OFFSETS.OFFSET_2_CONTROL_OFFSET_TABLE);
  EXPECT_EQ(qv::builder::byteName(p.image, 200), "2-CONTROL-COUNT");
  EXPECT_EQ(qv::builder::byteName(p.image, 3), "2-LENGTH +1");
  EXPECT_EQ(qv::builder::byteName(p.image, 150), "OFFSET-2-SPARE-1 +2");
  // One whole entry is skipped to reach control 2. Its data pointer begins 8 bytes in, so byte 9
  // is named with +1; the first byte of a field is named without a suffix.
  EXPECT_EQ(qv::builder::byteName(p.image, controls + 53 + 9), "control 2 -2-C-DATA-POINTER +1");
  EXPECT_EQ(qv::builder::byteName(
                p.image, static_cast<std::size_t>(h.PANEL_2_OFFSETS.OFFSET_2_CONTROL_DEFINITIONS) + 22 + 20),
            "type record of control 3 -TREE-DATA-LNGH");
  EXPECT_EQ(
      qv::builder::byteName(p.image, static_cast<std::size_t>(h.PANEL_2_OFFSETS.OFFSET_2_SPT_TITLE) + 4),
      "string pointer language 0 title 1 length");

  Bytes changed = p.image;
  // Skipping two entries reaches control 3, and flipping the lowest bit of its byte 12 turns 04
  // into 05. The report has to name that control and field and show both values in hexadecimal.
  changed[controls + 53 * 2 + 12] ^= 1;
  const std::string diff = qv::builder::imageDifferences(p.image, changed);
  EXPECT_NE(diff.find("control 3 -2-C-DATA-LENGTH: expected 04, got 05"), std::string::npos) << diff;
  EXPECT_EQ(qv::builder::imageDifferences(p.image, p.image), "");
}

TEST(ImageDump, ShowsHeaderTablesAndPackedItems) {
  const BuiltPanel p = listPanel();
  const std::string plain = qv::builder::dumpImage(p.image);
  // A pattern is used because the number of spaces between the columns is left open. The newline
  // after 6 keeps a count such as 60 from matching.
  EXPECT_TRUE(std::regex_search(plain, std::regex("\\+200 +2-CONTROL-COUNT +6\n"))) << plain;
  EXPECT_NE(plain.find("control 3 (tree view): -2-C-CONTROL-TYPE=17"), std::string::npos) << plain;
  EXPECT_NE(plain.find("-LIST-LENGTH=15152"), std::string::npos) << plain;
  // The dump of a packed image lists the packed items and then the image unpacked from them, so
  // one text shows both forms.
  const std::string packed = qv::builder::dumpImage(p.packed());
  EXPECT_NE(packed.find("packed definition image"), std::string::npos) << packed;
  EXPECT_NE(packed.find("literal"), std::string::npos) << packed;
  EXPECT_NE(packed.find("zeros"), std::string::npos) << packed;
  EXPECT_NE(packed.find("unpacked: definition image"), std::string::npos) << packed;
}

// The internal lookup, where QV_GETSTRING's outside checks sit.
TEST(StringPointers, AreFoundPerLanguageKindAndIndex) {
  PanelBuilder b(qv::PanelType::kPopup, "PSTR");
  b.languages(2).title({"a", "b"});
  // The two texts differ in length, so an entry taken from the wrong language shows in
  // STRING_LENGTH as well as in the text.
  b.extraString({"x", "yy"});
  const BuiltPanel p = b.build();
  const DefinitionView v(p.image);
  // Languages count from 0 and strings from 1: this asks for the first extra string in the second
  // language, "yy". The entry only locates the text, whose characters are in panel 1.
  const auto e = qv::stringPointer(v, 1, qv::StringKind::kExtraString, 1);
  ASSERT_TRUE(e.has_value());
  EXPECT_EQ(e->STRING_LENGTH, 2);
  EXPECT_EQ(qv::stringText(v, p.panel1.data(), *e), "yy");
  EXPECT_FALSE(qv::stringPointer(v, 0, qv::StringKind::kExtraString, 2).has_value());
  EXPECT_FALSE(qv::stringPointer(v, 0, static_cast<qv::StringKind>(9), 1).has_value());
}

}  // namespace
