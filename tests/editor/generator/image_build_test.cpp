// The image builder over panels made in the model: the layout of an empty panel, fields placed in
// field order (behind a main panel's global items), shared fonts and masks, list blocks in
// panel-3, radio groups, menus and their switches, the arrays' limit, strings in every language,
// and a panel too large for the runtime refused instead of cut. Every result is read back through
// the runtime's readers and its packer.
#include <gtest/gtest.h>

#include <cstring>

#include "editor/generator/image_packing.h"
#include "editor/generator/save_status.h"
#include "editor/generator/string_compaction.h"
#include "tests/editor/generator/image_test_support.h"

namespace qv::test {
namespace {

namespace PT = qv::PanelType;

// Builds small panels from the model and checks the image and the initial areas through the
// runtime's own readers, so writer and reader are held to the same layout. Most tests fill a
// PanelMaker, call build() and ask the result for its header, view, texts or areas; build() also
// writes positions back into the model, which some tests read there. The refusal and compaction
// tests call preparePanel directly because they need its status or its result. Offsets into an
// area count from 0, while data pointers, switch pointers and the numbers of controls, fields and
// fonts count from 1.
TEST(ImageBuild, AnEmptyPanelsLayout) {
  PanelMaker p(PT::kPopup, "PEMPTY");
  const Built b = build(p.m);
  const PanelDefinitionHeader& h = b.header();
  EXPECT_EQ(h.P2_STRUCTURE_TYPE, -9);
  EXPECT_EQ(h.P2_LENGTH, b.image.size());
  EXPECT_EQ(h.PANEL_2_OFFSETS.OFFSET_2_MASK_POINTER_TABLE, 306);
  // An empty table takes no room, so the titles begin at the same offset as the mask table.
  EXPECT_EQ(h.PANEL_2_OFFSETS.OFFSET_2_SPT_TITLE, 306) << "no masks";
  EXPECT_EQ(h.PANEL_1_OFFSETS.OFFSET_1_VARIABLE, 174);
  EXPECT_EQ(h.PANEL_1_OFFSETS.OFFSET_1_FIELD_ATTRIBUTES, 174);
  // Without fields, the variable part, the attributes and the strings all start at 174, directly
  // behind the fixed part.
  EXPECT_EQ(h.PANEL_1_OFFSETS.OFFSET_1_STRINGS, 174);
  EXPECT_EQ(h.PANEL_1_OFFSETS.OFFSET_1_COLOR_NAMES, 0);
  EXPECT_EQ(h.PANEL_1_OFFSETS.OFFSET_1_MENU_SWITCHES, 0);
  const int title = static_cast<int>(std::string("PEMPTY title 1").size());
  // The title has 14 characters, which puts the timeouts at 188; their 6 bytes end the area at
  // 194.
  EXPECT_EQ(h.PANEL_1_OFFSETS.OFFSET_1_TIMEOUTS, 174 + title);
  EXPECT_EQ(h.P1_LENGTH, 174u + title + 6);
  EXPECT_EQ(h.P3_LENGTH, 1u);
  EXPECT_EQ(h.P4_LENGTH, 1u);
  EXPECT_EQ(h.PANEL_2_OFFSETS.OFFSET_2_COLOR_TABLE, 0);
  EXPECT_GT(h.PANEL_2_OFFSETS.OFFSET_2_ARRAY_TABLE, 0) << "the array table is always there";
  EXPECT_EQ(b.text(StringKind::kTitle, 1), "PEMPTY title 1");
  EXPECT_EQ(std::memcmp(&p.m.header.PANEL_1_OFFSETS, &h.PANEL_1_OFFSETS.OFFSET_1_TIMEOUTS, 164), 0)
      << "the model keeps the image's offsets";
  EXPECT_EQ(std::string(b.areas.panel1.data(), 8), "PEMPTY  ");
}

TEST(ImageBuild, FieldsTakePanel4PositionsInFieldOrder) {
  for (const std::int16_t type : {PT::kPopup, PT::kMain}) {
    PanelMaker p(type, "PFIELDS");
    const int a = p.edit({10, 10, 60, 12}, "FIELD-A", 5, "ABC");
    const int b = p.edit({10, 30, 60, 12}, "FIELD-B", 7, "ZERO");
    const int c = p.edit({10, 50, 60, 12}, "FIELD-C", 3, "LOW-VALUES");
    // The last control is the first field.
    control(p.m.controls, a).P2_C_ATTRIB_NUMB = 3;
    control(p.m.controls, c).P2_C_ATTRIB_NUMB = 1;
    const Built built = build(p.m);
    // A main panel's global items fill the first 388 bytes, so its fields start at position 389; a
    // popup's start at 1.
    const std::uint32_t base = type == PT::kMain ? 389 : 1;
    EXPECT_EQ(control(p.m.controls, c).P2_C_DATA_POINTER, base);
    EXPECT_EQ(control(p.m.controls, b).P2_C_DATA_POINTER, base + 3);
    // A comes behind C's 3 characters and B's 7, so it starts 10 further on.
    EXPECT_EQ(control(p.m.controls, a).P2_C_DATA_POINTER, base + 10);
    EXPECT_EQ(built.view().control(a)->P2_C_DATA_POINTER, base + 10);
    // The fields take 3 + 7 + 5 = 15 bytes, which gives 15 for the popup and 403 for the main
    // panel.
    EXPECT_EQ(built.header().P4_LENGTH, base - 1 + 15);
    const std::string p4(built.areas.panel4.begin(), built.areas.panel4.end());
    // LOW-VALUES and ZERO are taken as COBOL constants and fill the whole field, while ABC is an
    // ordinary text padded to its 5 characters.
    EXPECT_EQ(p4.substr(base - 1), std::string(3, '\0') + "0000000" + "ABC  ");
    if (type == PT::kMain) {
      EXPECT_EQ(p4[4], 'N') << "single instance unless the application says otherwise";
      EXPECT_EQ(built.header().P3_LENGTH, 6u);
      // The six sign characters stand for -10, -9, +10 and +9.
      EXPECT_EQ(std::string(built.areas.panel3.data(), 6), "1py109");
    }
    // Three attribute entries of 5 bytes and a title of 15 characters make 30.
    EXPECT_EQ(built.header().PANEL_1_OFFSETS.OFFSET_1_TIMEOUTS -
                  built.header().PANEL_1_OFFSETS.OFFSET_1_FIELD_ATTRIBUTES,
              3 * 5 + static_cast<int>(std::string("PFIELDS title 1").size()))
        << "an attribute entry per field, then the title";
  }
}

TEST(ImageBuild, EqualFontsAndMasksAreShared) {
  PanelMaker p(PT::kPopup, "PFONTS");
  const int a = p.edit({10, 10, 60, 12}, "FIELD-A", 5);
  const int b = p.edit({10, 30, 60, 12}, "FIELD-B", 5);
  const int c = p.edit({10, 50, 60, 12}, "FIELD-C", 5);
  for (int n : {a, c}) {
    model::FontEntry& f = control(p.m.controls, n).FONT_ENTRY;
    f.FNT_HEIGHT = -13;
    std::memcpy(f.FNT_FACENAME, "Arial", 5);
    f.FNT_HFONT = 0x1234;  // a handle of the editor's own, never stored
    // The literal is split after \x80 because the 9 that follows would otherwise be read as
    // another hex digit. The 8 bytes are that one and the seven characters of the mask.
    std::memcpy(control(p.m.controls, n).CTL_EDIT_OPTIONS,
                "\x80"
                "9(3).99",
                8);
  }
  const Built built = build(p.m);
  const DefinitionView v = built.view();
  // A and C have equal fonts, so one entry serves both and both carry number 1. B set none and
  // carries 0. Masks follow the same rule.
  ASSERT_EQ(v.fonts().size(), 1u);
  EXPECT_EQ(v.fonts()[0].FNT_HFONT, 0u);
  EXPECT_EQ(std::string(v.fonts()[0].FNT_FACENAME, 5), "Arial");
  EXPECT_EQ(v.control(a)->P2_C_FONT_NUMBER, 1);
  EXPECT_EQ(v.control(b)->P2_C_FONT_NUMBER, 0);
  EXPECT_EQ(v.control(c)->P2_C_FONT_NUMBER, 1);
  ASSERT_EQ(v.maskPointers().size(), 1u);
  EXPECT_EQ(v.control(a)->P2_C_MASK_NUMB, 1);
  EXPECT_EQ(v.control(b)->P2_C_MASK_NUMB, 0);
  const auto mask = v.storedMask(1);
  EXPECT_EQ(std::string(mask.begin(), mask.end()),
            "\x80"
            "9(3).99");
  EXPECT_EQ(v.control(a)->P2_C_CTRL_OFFSET, 0u) << "an edit has no type record";
}

TEST(ImageBuild, ListBlocksLieInPanel3InFieldOrder) {
  for (const std::int16_t type : {PT::kPopup, PT::kMain}) {
    PanelMaker p(type, "PLISTS");
    const int tree = p.treeView({10, 10, 80, 60}, "TREE", 5, 12);
    const int box = p.listBox({100, 10, 80, 60}, "BOX", 4, 10, {"One", "Two"});
    const int view = p.listView({10, 80, 160, 60}, "VIEW", 8, {10, 6}, 3);
    const int combo = p.comboBox({100, 80, 80, 40}, "COMBO", 2, 6, {"Red", "Green"});
    const Built built = build(p.m);
    const DefinitionView v = built.view();
    const std::span<const std::uint8_t> p3(reinterpret_cast<const std::uint8_t*>(built.areas.panel3.data()),
                                           built.areas.panel3.size());
    // In a main panel the list blocks start behind the six sign characters; in a popup they start
    // at once.
    std::int32_t expected = type == PT::kMain ? 6 : 0;
    for (int n : {tree, box, view, combo}) {
      const ListHeader* h = v.listHeader(*v.control(n));
      ASSERT_NE(h, nullptr) << n;
      EXPECT_EQ(h->LIST_OFFSET, expected) << "control " << n;
      // Each block must begin exactly where the one before ends, so a gap or an overlap shows at
      // the next control. The final sum is also the length of panel-3.
      expected += h->LIST_LENGTH;
    }
    EXPECT_EQ(built.header().P3_LENGTH, static_cast<std::uint32_t>(expected));
    const ListBlock boxBlock(p3, *v.listHeader(*v.control(box)));
    ASSERT_TRUE(boxBlock.valid());
    EXPECT_EQ(boxBlock.maxWord(), 4);
    // Two texts were given for 4 entries of 10 characters: the second is padded to its full width
    // and the third slot stays empty.
    EXPECT_EQ(std::string(boxBlock.item(2).begin(), boxBlock.item(2).end()), "Two       ");
    EXPECT_TRUE(boxBlock.emptySlot(3));
    const ListHeader& viewHeader = *v.listHeader(*v.control(view));
    EXPECT_EQ(viewHeader.LIST_OFST_ITMS, 23 + 5 * 8 + 10);
    EXPECT_EQ(built.areas.panel3[static_cast<std::size_t>(viewHeader.LIST_OFFSET + 5)], '\xFF')
        << "the scroll key starts as HIGH-VALUES";
    std::int16_t rows = 0;
    // The row count is the two bytes just before the items. It is copied out because the position
    // need not be aligned for a 16-bit read.
    std::memcpy(&rows, built.areas.panel3.data() + viewHeader.LIST_OFFSET + viewHeader.LIST_OFST_ITMS - 2, 2);
    EXPECT_EQ(rows, 3);
    // Here 0 is the place of the first type record. An edit, which has no record, carries 0 as
    // well, so the offset alone does not tell the two apart.
    EXPECT_EQ(v.control(tree)->P2_C_CTRL_OFFSET, 0u);
    EXPECT_EQ(v.control(box)->P2_C_CTRL_OFFSET, 37u) << "behind the tree view's 37-byte record";
  }
}

TEST(ImageBuild, TheGroupStartGoesToTheButtonNearestTheOrigin) {
  PanelMaker p(PT::kPopup, "PRADIO");
  const int farthest = p.radio({10, 50, 60, 10}, "R-1", "One", 1);
  const int nearest = p.radio({10, 10, 60, 10}, "R-2", "Two", 1);
  const int other = p.radio({10, 30, 60, 10}, "R-3", "Three", 1);
  const int alone = p.radio({100, 10, 60, 10}, "S-1", "Four", 2);
  // The value of WS_GROUP, the style bit that marks the first control of a group.
  constexpr std::int32_t kGroup = 0x20000;
  // Puts the bit on the wrong button, so the build must move it to the one at (10, 10) and clear
  // it here.
  control(p.m.controls, farthest).P2_C_STYLE |= kGroup;
  control(p.m.controls, alone).P2_C_STYLE &= ~kGroup;
  const Built built = build(p.m);
  EXPECT_EQ(built.view().control(nearest)->P2_C_STYLE & kGroup, static_cast<std::uint32_t>(kGroup));
  EXPECT_EQ(built.view().control(farthest)->P2_C_STYLE & kGroup, 0u);
  EXPECT_EQ(built.view().control(other)->P2_C_STYLE & kGroup, 0u);
  EXPECT_EQ(built.view().control(alone)->P2_C_STYLE & kGroup, 0u) << "a group without the bit keeps none";
}

TEST(ImageBuild, MenusGetTheirSwitchPointersAndRepairs) {
  PanelMaker p(PT::kMain, "PMENUS");
  const int file = p.menu(kMenuBar, '1', 0, "&File", "MENU-FILE", false, 0x10);
  const int open = p.menu(kMenuBar, '2', 101, "&Open", "MENU-OPEN", true);
  const int bad = p.menu(kMenuBar, '2', 102, "&Bad", "MENU-BAD", true);
  element(p.m.menus, bad).P2_ME_TYPE = 'X';
  const int button = p.pushButton({10, 10, 50, 14}, "OK", 201, "PUSH-OK");
  const int text = p.staticText({10, 40, 50, 10}, "Label");
  control(p.m.controls, text).P2_C_MENU_ELEMENT = static_cast<std::uint16_t>(file);  // no context menus
  const Built built = build(p.m);
  const DefinitionView v = built.view();
  const std::int32_t switches = built.header().PANEL_1_OFFSETS.OFFSET_1_MENU_SWITCHES;
  ASSERT_GT(switches, 0);
  EXPECT_EQ(v.menuElement(file)->P2_ME_SWITCH_PNTR, 0);
  // The area's offset counts from 0 and the pointers from 1. With the area at 200, the three
  // elements that have switches would point to 201, 203 and 205. The popup &File has none and
  // keeps 0.
  EXPECT_EQ(v.menuElement(open)->P2_ME_SWITCH_PNTR, switches + 1);
  EXPECT_EQ(v.menuElement(bad)->P2_ME_SWITCH_PNTR, switches + 3) << "two characters per element";
  EXPECT_EQ(v.menuElement(bad)->P2_ME_TYPE, '9') << "an unknown kind becomes a blind element";
  // The push button has a menu element of its own, the fourth, behind the three of the menu bar.
  EXPECT_EQ(v.control(button)->P2_C_MENU_ELEMENT, 4u);
  EXPECT_EQ(v.menuElement(4)->P2_ME_SWITCH_PNTR, switches + 5);
  EXPECT_EQ(v.control(text)->P2_C_MENU_ELEMENT, 0u);
  // Three elements with two characters each, blank at the start.
  EXPECT_EQ(std::string(built.areas.panel1.data() + switches, 6), "      ");
  EXPECT_EQ(built.text(StringKind::kMenu, open), "&Open");
}

TEST(ImageBuild, MoreThanNineArraysGiveNone) {
  PanelMaker p(PT::kPopup, "PARRAYS");
  p.m.header.ARRAY_COUNT = 2;
  p.m.header.ARRAYS[1].ROW_COUNT = 5;
  EXPECT_EQ(build(p.m).view().arrays().size(), 2u);
  EXPECT_EQ(build(p.m).view().arrays()[1].ARRAY_OCCUR_LV_1, 5);
  p.m.header.ARRAY_COUNT = 10;
  // Past the limit the table is left empty; it is not cut to the first nine.
  EXPECT_TRUE(build(p.m).view().arrays().empty());
}

TEST(ImageBuild, StringsOfEveryLanguage) {
  PanelMaker p(PT::kPopup, "PLANGS", 3);
  const int label = p.staticText({10, 10, 80, 10}, "Name");
  const int field = p.edit({10, 30, 80, 12}, "NAME", 20);
  // The maker counts languages from 1 and the reader from 0, so language 2 here is index 1 in the
  // check below.
  p.put(kClassFieldHelp, 1, "Help two", 2);
  const Built built = build(p.m);
  EXPECT_EQ(built.header().P2_LANGUAGE_COUNT, 3);
  for (std::int16_t l = 0; l < 3; ++l) {
    EXPECT_EQ(built.text(StringKind::kTitle, 1, l), "PLANGS title " + std::to_string(l + 1));
    EXPECT_EQ(built.text(StringKind::kControlLabel, static_cast<std::int16_t>(label), l),
              l == 0 ? std::string("Name") : "Name " + std::to_string(l + 1));
  }
  EXPECT_EQ(built.text(StringKind::kFieldHelp, 1, 1), "Help two");
  // The edit is the second control but the first field, which is why its help is stored under
  // number 1.
  EXPECT_EQ(built.view().control(field)->P2_C_ATTRIB_NUMB, 1);
}

TEST(ImageBuild, APanelTooLargeForTheRuntimeIsRefused) {
  PanelMaker p(PT::kPopup, "PLARGE");
  // The labels are empty, so it is the number of controls that makes the image too large.
  for (int i = 0; i < 650; ++i) p.staticText({i % 40, i / 40, 10, 8}, "");
  generator::SaveRecords r = generator::SaveRecords::of(p.m);
  const generator::PreparedPanel prepared = generator::preparePanel(r);
  EXPECT_EQ(prepared.status, generator::kSaveTooLarge);
  EXPECT_NE(prepared.problem.find("panel image"), std::string::npos) << prepared.problem;
}

TEST(ImageBuild, PacksWithinThePackersBoundAndUnpacksToTheImage) {
  PanelMaker p(PT::kPopup, "PPACK");
  for (int i = 0; i < 40; ++i) p.edit({10, 10 + 14 * i, 60, 12}, "F-" + std::to_string(i), 8);
  const Built built = build(p.m);
  std::string problem;
  const auto packed = generator::packImage(built.image, problem);
  ASSERT_TRUE(packed.has_value()) << problem;
  EXPECT_LT(packed->size(), built.image.size());
  // QK_UNPACK is given no size for its target, so the buffer has the largest size an image may
  // have and is cut to the real length afterwards.
  std::vector<std::uint8_t> unpacked(kLargestImage, 0);
  QK_UNPACK(packed->data(), unpacked.data());
  unpacked.resize(built.image.size());
  EXPECT_EQ(unpacked, built.image);
}

TEST(ImageBuild, ATestBuildLeavesFlag32OutOfTheImageOnly) {
  PanelMaker p(PT::kPopup, "PFLAGS");
  p.m.header.P2_PRIVATE_STYLES = 32 | 1;
  // The test build runs first: if it cleared the flag in the model as well, the ordinary build
  // after it would no longer find 33.
  EXPECT_EQ(build(p.m, true).header().P2_PRIVATE_STYLES, 1);
  EXPECT_EQ(build(p.m, false).header().P2_PRIVATE_STYLES, 33);
  EXPECT_EQ(p.m.header.P2_PRIVATE_STYLES, 33);
}

TEST(StringCompaction, PutsEveryTextInCellOrderWhereTheImageSaysItIs) {
  PanelMaker p(PT::kPopup, "PPOOL", 2);
  p.staticText({10, 10, 80, 10}, "First");
  p.title({"A much longer title than before", "Lang"});  // the old title texts stay behind
  generator::SaveRecords r = generator::SaveRecords::of(p.m);
  const generator::PreparedPanel prepared = generator::preparePanel(r);
  // Needs the result of preparePanel, whose stringsLength is the pool's size afterwards. The
  // records refer to the model itself, so the checks below read the compacted texts straight from
  // it.
  generator::compactStringPool(r, prepared);
  EXPECT_EQ(p.m.header.STRING_POOL_USED, prepared.stringsLength);
  EXPECT_EQ(stringText(p.m.header, p.m.strings, p.m.pool, kClassTitle, 1, 1),
            "A much longer title than before");
  EXPECT_EQ(stringText(p.m.header, p.m.strings, p.m.pool, kClassLabel, 1, 2), "First 2");
  // Offsets in the pool count from 1, so the first cell's text opens the pool and the old titles
  // no longer lie before it.
  EXPECT_EQ(p.m.strings.CELLS[0].OFFSET, 1);
}

}  // namespace
}  // namespace qv::test
