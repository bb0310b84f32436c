// The tables under the panel-level dialogs, case by case: the style option table type by type (a
// new panel's words, an existing panel's words read into the options and rebuilt), the moves of
// the two lists, and the cell usages' texts and the codes they give back.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "editor/dialogs/cell_usages.h"
#include "editor/dialogs/style_options.h"
#include "editor/dialogs/two_lists.h"

namespace qv::dialogs {
namespace {

TEST(StyleOptionTable, ANewPanelsOptionsGiveTheWordsOfItsType) {
  struct Case {
    int type;
    StyleWords words;
  } cases[] = {
      {1, {0x10800000, 0x208, 0x20}},       // visible, border; on top and sunken; state saved
      {2, {0x10C00000, 0x109, 0xA0}},       // caption; modal frame, on top, raised; state saved, modal
      {3, {0x10CF0000, 0x20140, 0x20}},     // the whole title bar; MDI child, raised, static edge
      {4, {0x10000000, 0x8, 0x200}},        // on top, the exact position
      {5, {0x2000600, 0, 0x20}},            // modeless sheet with Help, Apply, no context help
      {6, {0x10CF0000, 0x400, 0x21}},       // the main window centred, context help
      {7, {0x10CF0000, 0x400, 0x21}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("type " + std::to_string(c.type));
    EXPECT_EQ(buildWords(c.type, newPanelOptions(c.type)), c.words);
  }
}

TEST(StyleOptionTable, AnExistingPanelsWordsComeBackFromItsOptions) {
  struct Case {
    const char* name;
    int type;
    StyleWords words;     // as the panel has them
    StyleWords rebuilt;   // what OK stores
  } cases[] = {
      // Radios of one group exclude each other: context help over the title-bar buttons, the exact
      // position over the centre, Enter always over Enter in edits.
      {"a popup keeps what it may have", 2, {0x10CB0800, 0x20539, 0x7AE1}, {0x10C80000, 0x20539, 0x62E0}},
      {"a popup without a caption: No title bar", 2, {0x10000000, 0x1, 0}, {0x10000000, 0x1, 0}},
      {"bits no type may have are cleared", 1, {0x5FFF0000, 0x7FFFF, 0x7FFF}, {0x10800000, 0x218, 0x6020}},
      {"a wizard with Finish and wizard 97", 5, {0x3030, 0, 0}, {0x3430, 0, 0}},
      {"a sheet without Apply and with context help", 5, {0x480, 0, 0}, {0x480, 0, 0}},
      {"a main window at its exact place", 6, {0x10CF0000, 0x410, 0x1220}, {0x10CF0000, 0x410, 0x1220}},
      {"an MDI main window without context help", 7, {0x10CF0000, 0, 0x20}, {0x10CF0000, 0, 0x20}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const OptionStates s = existingOptions(c.type, c.words);
    EXPECT_EQ(buildWords(c.type, s), c.rebuilt);
    EXPECT_EQ(buildWords(c.type, existingOptions(c.type, c.rebuilt)), c.rebuilt) << "a second OK changes nothing";
  }
  EXPECT_TRUE(existingOptions(2, {0x10000000, 0x1, 0}).on(9)) << "no caption: No title bar checked";
  EXPECT_TRUE(existingOptions(2, {0x10C00000, 0x1, 0}).on(10)) << "no title-bar buttons: the first radio";
  EXPECT_TRUE(existingOptions(6, {0x10CF0000, 0, 0x1}).on(24)) << "a main window centred by its switch";
  EXPECT_TRUE(existingOptions(2, {0x10C00800, 0, 0x200}).on(27)) << "the exact position over the centre";
  EXPECT_TRUE(existingOptions(3, {0x10CF0000, 0x40, 0}).on(23)) << "no position bits: Default";
}

TEST(StyleOptionTable, TheTypeDecidesWhichOptionsAreOffered) {
  EXPECT_TRUE(offered(9, 2));
  EXPECT_FALSE(offered(9, 3)) << "an MDI window always has its caption";
  EXPECT_TRUE(offered(55, 5));
  EXPECT_FALSE(offered(55, 2));
  EXPECT_TRUE(offered(35, 2));
  EXPECT_FALSE(offered(35, 1)) << "only a popup is modal";
  EXPECT_TRUE(offered(10, 2)) << "No buttons goes with the title-bar radios";
  EXPECT_TRUE(offered(65, 6));
  EXPECT_FALSE(offered(65, 7));
}

ListColumn listOf(int rows, int capacity) {
  ListColumn l(static_cast<std::size_t>(capacity));
  for (int k = 1; k <= rows; ++k) l.append({true, false, std::to_string(k), k});
  return l;
}

std::vector<int> tags(const ListColumn& l) {
  std::vector<int> t;
  for (const ListRow& r : l.rows())
    if (r.used) t.push_back(r.tag);
  return t;
}

void mark(ListColumn& l, std::initializer_list<int> tagsToMark) {
  for (ListRow& r : l.rows())
    for (const int t : tagsToMark)
      if (r.used && r.tag == t) r.marked = true;
}

TEST(TwoLists, MarkedRowsMoveInListOrderAndBothWaysAtOnce) {
  ListColumn left = listOf(20, 20), right(20);
  mark(left, {5, 2});
  moveMarked(left, right);
  left.closeUp();
  EXPECT_EQ(tags(right), (std::vector<int>{2, 5})) << "list order, not the order of marking";
  std::vector<int> rest = tags(left);
  rest.insert(rest.begin(), {2, 5});
  EXPECT_EQ(rest, (std::vector<int>{2, 5, 1, 3, 4, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20}));
  // Marked rows of both lists change sides in one press.
  mark(left, {1});
  mark(right, {5});
  moveMarked(left, right);
  left.closeUp();
  moveMarked(right, left);
  right.closeUp();
  EXPECT_EQ(tags(right), (std::vector<int>{2, 1}));
  EXPECT_EQ(tags(left).back(), 5);
}

TEST(TwoLists, AMoveKeepsGapsUntilItWouldPassTheLastRow) {
  ListColumn left = listOf(4, 4), right(4);
  mark(left, {2});
  moveMarked(left, right);
  EXPECT_EQ(left.nextFree(), 4u) << "the emptied row stays a gap";
  EXPECT_FALSE(left.rows()[1].used);
  mark(right, {2});
  moveMarked(right, left);
  EXPECT_EQ(tags(left), (std::vector<int>{1, 3, 4, 2})) << "gaps closed first, order kept";
  EXPECT_EQ(left.used(), 4u);
}

TEST(CellUsages, EveryListedTextGivesItsCodeBack) {
  for (const CellUsage& u : cellUsages()) {
    const std::string shown = listedUsage(u.code, "ORDERS  ", 3);
    EXPECT_EQ(usageOfListed(shown + "      "), u.code) << shown;
  }
  EXPECT_EQ(listedUsage(15, "ORDERS  ", 3), "ORDERS-SB-CELL-03");
  EXPECT_EQ(listedUsage(9, "ORDERS", 1), "undefined");
  EXPECT_EQ(usageOfListed("undefined"), -1);
  EXPECT_EQ(cellUsages()[11].code, 13) << "menu item 12";
  EXPECT_EQ(cellUsages()[13].code, 15) << "menu item 14";
}

}  // namespace
}  // namespace qv::dialogs
