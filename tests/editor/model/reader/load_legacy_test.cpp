// Copybooks of older editors, each conversion its revision selects: the header without a packed
// length, panel and control sizes in old units, old colour numbers and their byte order, list
// blocks of old lengths and list sizes counted the old way; the names of an array's elements; and
// copybooks whose areas exceed what the model's records hold.
#include <gtest/gtest.h>

#include <cstring>

#include "editor/model/list_records.h"
#include "editor/model/string_store.h"
#include "tests/editor/model/reader/copybook_composer.h"
#include "tests/editor/model/reader/legacy_image.h"
#include "tests/editor/model/reader/load_fixture.h"
#include "tests/editor/model/reader/round_trip_panels.h"

namespace qv::test {
namespace {

using namespace qv::model;
namespace PT = qv::PanelType;

// Loads copybooks whose header names an old revision and checks the values the reader converts,
// then array names and areas that are too large. This function writes such a copybook around an
// image from legacyImage; the revision given here stands in the header as loader, editor and
// packer revision and must be the one the image was built for, since the reader chooses its
// conversions by it. The table of cases pairs a revision with a panel and the expected status,
// size and details. The other two tests start from a current panel and change its text.
std::string legacyCopybook(const std::string& name, int revision, const std::vector<std::uint8_t>& image) {
  CopybookOptions o;
  o.loader = o.editor = o.packer = static_cast<std::int16_t>(revision);
  o.packed = false;
  CopybookComposer c(o);
  c.header(name, "PopUp-Window", 1);
  c.areaLevel(name + "-1");
  c.item(10, name + "-STRINGS-DEFAULT.");
  c.literalItem(20, "FILLER-STRING", "Old panel");
  c.areaLevel(name + "-2");
  c.image(image);
  c.areaLevel(name + "-3");
  c.item(5, "FILLER", "PIC X.");
  c.areaLevel(name + "-4");
  c.item(5, "OLD-FIELD", "PIC X(4).");
  return c.text();
}

// The two colour bytes are passed apart so that a case can say where the old number stands: with 0
// and 3, the 3 has to be found in the second byte.
LegacyControl staticText(std::uint32_t x, std::int32_t cx, unsigned char first, unsigned char second) {
  LegacyControl c;
  c.entry.P2_C_CONTROL_TYPE = kTypeStaticText;
  c.entry.P2_C_X = x;
  c.entry.P2_C_Y = 5;
  c.entry.P2_C_CXDLGUNITS = cx;
  c.entry.P2_C_CYDLGUNITS = 10;
  c.entry.P2_C_COLOR_DATA[0] = first;
  c.entry.P2_C_COLOR_DATA[1] = second;
  return c;
}

// A list view whose sizes were counted before revision 23: its work part shorter.
LegacyControl oldListView() {
  // The stored sizes agree with each other but not with the current way of counting: the items
  // start at 40 and four of 34 bytes end at 176, while the reader is expected to move their start
  // to 63.
  ListViewDefinition v{};
  v.HEAD.LIST_MAX_ITEMS = 4;
  v.LVEW_KEY_LNGTH = 6;
  v.LVEW_COLUMNS = 2;
  v.LVEW_COLUMN[0].LVEW_COL_LNGTH = 10;
  v.LVEW_COLUMN[1].LVEW_COL_LNGTH = 8;
  v.HEAD.LIST_ITEM_SIZE = 34;
  v.HEAD.LIST_OFST_CUST = 2;
  v.HEAD.LIST_OFST_SELS = v.HEAD.LIST_OFST_ITMS = 40;
  v.HEAD.LIST_LENGTH = 40 + 4 * 34;
  LegacyControl c;
  c.entry.P2_C_CONTROL_TYPE = kTypeListView;
  c.entry.P2_C_ATTRIB_NUMB = 1;
  const auto* b = reinterpret_cast<const std::uint8_t*>(&v);
  // Only the first 358 bytes of the definition are stored as the block.
  c.block.assign(b, b + 358);
  return c;
}

// A list box of revision 12: 12 bytes of its block missing after the fourth, one at its end.
LegacyControl oldListBox() {
  LegacyControl c;
  c.entry.P2_C_CONTROL_TYPE = kTypeListBox;
  c.entry.P2_C_ATTRIB_NUMB = 1;
  // The count and the item size sit at 4 and 6 here. Once the twelve bytes are put in after the
  // fourth, they lie at 16 and 18, and with the byte at the end the nine become 22.
  const std::int16_t items = 4, size = 5;
  c.block.assign(9, 0);
  std::memcpy(c.block.data() + 4, &items, 2);
  std::memcpy(c.block.data() + 6, &size, 2);
  return c;
}

// Sets the type and the controls only. Width 60, height 26 and a title length of 9, which is the
// length of \"Old panel\", stay as the struct gives them, and the cases below count on them.
LegacyPanel legacy(std::int16_t type, std::vector<LegacyControl> controls) {
  LegacyPanel p;
  p.type = type;
  p.controls = std::move(controls);
  return p;
}

using LegacyRevisions = LoadTest;

// A case expects either a clean read or the one repair line about lists. A size of 60 by 26 means
// that the panel was left alone and 400 by 160 that it was converted, which at revision 12 happens
// to a main panel but not to a pop-up.
TEST_F(LegacyRevisions, EachRevisionsConversions) {
  struct Case {
    const char* name;
    int revision;
    LegacyPanel panel;
    std::int16_t status;
    std::int32_t width, height;
    std::function<void(PanelModel&)> check;
  };
  const Case cases[] = {
      {"revision 8: control and panel sizes, colours", 8,
       legacy(PT::kPopup, {staticText(12, 30, 0, 3)}), kLoadRead, 400, 160,
       [](PanelModel& m) {
         // Position and width grow by the same factor: 12 * 25 / 3 = 100 and 30 * 25 / 3 = 250.
         // The undo position has to follow the converted value, not the stored 12.
         const ControlRecord& c = control(m.controls, 1);
         EXPECT_EQ(c.P2_C_X, 100u);
         EXPECT_EQ(c.P2_C_CXDLGUNITS, 250);
         EXPECT_EQ(c.CTL_UNDO_POSITION.X, 100);
         EXPECT_EQ(c.P2_C_COLOR_DATA[0], 145) << "colour 3 of the old sixteen, its bytes exchanged first";
       }},
      {"revision 9: a main panel's size", 9, legacy(PT::kMain, {staticText(12, 30, 0, 0)}), kLoadRead,
       400, 160, [](PanelModel& m) { EXPECT_EQ(control(m.controls, 1).P2_C_X, 12u); }},
      {"revision 12: a pop-up keeps its size, a list box its old block widened", 12,
       legacy(PT::kPopup, {oldListBox()}), kLoadRepaired, 60, 26,
       [](PanelModel& m) {
         // The block is read through the current structure, at the offset the load gave the
         // control, so the checks hold only if the old bytes were moved to their new places. The
         // length is worked out anew: 6 + 4 * 5 = 26.
         const ControlRecord& c = control(m.controls, 1);
         const auto& d = *reinterpret_cast<const ListBoxDefinition*>(m.definitions.BYTES + c.P2_C_CTRL_OFFSET);
         EXPECT_EQ(d.HEAD.LIST_MAX_ITEMS, 4);
         EXPECT_EQ(d.HEAD.LIST_ITEM_SIZE, 5);
         EXPECT_EQ(d.HEAD.LIST_LENGTH, 6 + 4 * 5);
         EXPECT_EQ(d.ENTRY_FIELD.DATA_TYPE, 'A');
         EXPECT_EQ(m.header.DEFINITION_AREA_USED, 61);
       }},
      {"revision 12: a main panel's size", 12, legacy(PT::kMain, {}), kLoadRead, 400, 160, nullptr},
      {"revision 16: colour numbers", 16, legacy(PT::kPopup, {staticText(12, 30, 0, 3)}), kLoadRead, 60, 26,
       [](PanelModel& m) {
         // At this revision the colour number is still converted, but the position stays at 12.
         const ControlRecord& c = control(m.controls, 1);
         EXPECT_EQ(c.P2_C_COLOR_DATA[0], 145);
         EXPECT_EQ(c.P2_C_X, 12u);
         EXPECT_EQ(c.FIRST_COLOR.GREEN, 0x80) << "palette colour 145: 00 80 00";
       }},
      {"revision 22: a list view's old work part grows silently", 22, legacy(PT::kPopup, {oldListView()}),
       kLoadRead, 60, 26,
       [](PanelModel& m) {
         // The sum is 63, against the 40 that was stored. Revision 23 gets the same control and
         // differs only in that the change is reported.
         const ControlRecord& c = control(m.controls, 1);
         const auto& v = *reinterpret_cast<const ListViewDefinition*>(m.definitions.BYTES + c.P2_C_CTRL_OFFSET);
         EXPECT_EQ(v.HEAD.LIST_OFST_ITMS, 2 + 21 + 5 * 6 + 10);
       }},
      {"revision 23: the same is a repair", 23, legacy(PT::kPopup, {oldListView()}), kLoadRepaired, 60, 26,
       nullptr},
  };
  for (const Case& c : cases) {
    // A load adds its lines to the companion file instead of replacing it, and the cases share one
    // panel name. Without this the repair lines of an earlier case would be read again in a later
    // one.
    std::remove(dir.file("POLD.TXT").c_str());
    ASSERT_EQ(load("POLD", legacyCopybook("POLD", c.revision, legacyImage(c.panel, c.revision))), c.status) << c.name;
    EXPECT_EQ(m.header.P2_TYPE, c.panel.type) << c.name;
    EXPECT_EQ(m.header.P2_MAX_WIDTH, c.width) << c.name;
    EXPECT_EQ(m.header.P2_MAX_HEIGHT, c.height) << c.name;
    // The model keeps the revision the copybook came with, even after its contents were converted.
    EXPECT_EQ(m.header.PACKER_REVISION, c.revision) << c.name;
    EXPECT_EQ(stringText(m.header, m.strings, m.pool, kClassTitle, 1, 1), "Old panel") << c.name;
    if (c.status == kLoadRepaired) {
      EXPECT_EQ(repairs("POLD"), std::vector<std::string>{"Lists definitions were found to be inaccurate and repaired"})
          << c.name;
    }
    // Two cases pass nullptr, which leaves the function empty; calling it would throw.
    if (c.check) c.check(m);
  }
}

TEST_F(LegacyRevisions, TheElementsOfAnArrayAreNamedAfterItsFirst) {
  PanelMaker p(PT::kPopup, "PRARRAY");
  for (int i = 0; i < 6; ++i) {
    // Lays the six fields out in two columns and three rows, filled row by row: i = 3 stands in
    // the second row and second column.
    const int n = p.edit({10 + 20 * (i % 2), 10 + 14 * (i / 2), 18, 12}, "QTY-" + std::to_string(i), 3);
    // Copied with its length, as the four bytes contain NULs.
    std::memcpy(control(p.m.controls, n).CTL_SUBCLASS_CODE, "A\0\x01\0", 4);
  }
  p.edit({10, 60, 40, 12}, "NEXT-FIELD", 5);
  p.m.header.ARRAY_COUNT = 1;
  p.m.header.ARRAYS[0] = ArrayDefinition{0, 2, 3, 1, 1};
  std::string text = composeCopybook(p.m);
  // Cuts the composed text off before the panel-4 area and writes that area by hand, with the six
  // fields given as one item under two OCCURS levels.
  text = text.substr(0, text.find("       01  PRARRAY-4.")) +
         "       01  PRARRAY-4.\r\n"
         "           05  ORDERS.\r\n"
         "             10  ORDERS-ROW OCCURS 3\r\n"
         "                     INDEXED BY ORDERS-ROWFX.\r\n"
         "               15  ORDERS-COL OCCURS 2\r\n"
         "                     INDEXED BY ORDERS-COLFX.\r\n"
         "                 20  ORDER-QTY PIC 9(3).\r\n"
         "           05  NEXT-FIELD PIC X(5) VALUE 'ABC'.\r\n";
  ASSERT_EQ(load("PRARRAY", text), kLoadRead) << repairs("PRARRAY").front();
  // The first element has the bare name and the others add row and column in two digits, so the
  // fourth control, i = 3, is ORDER-QTY-02-02.
  const char* names[] = {"ORDER-QTY",       "ORDER-QTY-01-02", "ORDER-QTY-02-01", "ORDER-QTY-02-02",
                         "ORDER-QTY-03-01", "ORDER-QTY-03-02", "NEXT-FIELD"};
  for (int n = 1; n <= 7; ++n)
    EXPECT_EQ(std::string(trimmed(control(m.controls, n).CTL_DATA_NAME)), names[n - 1]) << n;
  // The single item describes the whole array, so its picture must reach the last element too.
  EXPECT_EQ(std::string(trimmed(control(m.controls, 6).CTL_PICTURE)), "9(3)");
  EXPECT_EQ(std::string(trimmed(control(m.controls, 7).CTL_VALUE)), "ABC") << "the next field is field 7";
  EXPECT_EQ(std::string(trimmed(m.header.ARRAY_NAME_TABLE[0].NAME)), "ORDERS");
}

using Bounds = LoadTest;

// Adds far more than fits to three areas of a sound copybook: 120 strings of 300 bytes make 36000,
// 1000 list items of 200 bytes make 200000 and 10000 image items of 80 bytes make 800000. The load
// must keep what fits, report one repair per area in two lines, and go on.
TEST_F(Bounds, AreasTooLargeForTheModelAreCutAndRepaired) {
  PanelMaker p(PT::kPopup, "PRBOUND");
  p.listBox({10, 10, 80, 40}, "CUST-LIST", 4, 3, {"ABC"});
  const std::string text = composeCopybook(p.m);
  std::string big(300, 'A');
  std::string strings, heap, image;
  for (int i = 0; i < 120; ++i) strings += "                 20  FILLER-STRING PIC X(300) VALUE '" + big.substr(0, 10) + "'.\r\n";
  // After the list's own entries, at the places their names give.
  for (int i = 0; i < 1000; ++i)
    heap += "               15  DAT--" + std::to_string(19 + 200 * i) + "-200 PIC X(200) VALUE LOW-VALUES.\r\n";
  const std::string hex(20, 'E');
  for (int i = 0; i < 10000; ++i) image += "           05  FILLER PIC X(80) VALUE X'" + hex + "'.\r\n";
  // replaceLine takes the whole line away, so the line that served as the place to insert is
  // written again behind the new ones. The next two changes do the same with the area headings,
  // which puts the image items at the end of panel-2 and the list items at the end of panel-3.
  std::string changed = replaceLine(text, "PRBOUND-TIMEOUT-TYPE", strings + "             10  PRBOUND-TIMEOUT-TYPE PIC X VALUE '0'.");
  changed = replaceLine(changed, "01  PRBOUND-3.", image + "       01  PRBOUND-3.");
  changed = replaceLine(changed, "01  PRBOUND-4.", heap + "       01  PRBOUND-4.");
  ASSERT_EQ(load("PRBOUND", changed), kLoadRepaired);
  EXPECT_EQ(repairs("PRBOUND"),
            (std::vector<std::string>{"Strings of panel-1 exceed the text pool of 32767 bytes;", "the rest was dropped.",
                                      "The panel-2 area exceeds the image buffer of 98304 bytes;", "the rest was dropped.",
                                      "List data of panel-3 exceeds the heap of 131068 bytes;", "the rest was dropped."}));
  // The heap is filled to its last byte, not given back to the last whole item.
  EXPECT_EQ(m.header.HEAP_USED, kControlHeapSize);
  // The strings have ten letters in a picture of 300, so the last byte of the pool is padding.
  EXPECT_EQ(m.pool.TEXT[kStringPoolSize - 1], ' ');
  EXPECT_EQ(m.header.P2_CONTROL_COUNT, 1) << "the image itself came whole before the extra bytes";
}

}  // namespace
}  // namespace qv::test
