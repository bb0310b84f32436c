// The menu table through its entries: adding, the branch moves of the A A1 B B1 table with their
// strings and owner links, deletion with help texts and context menus, and the refusals.
#include <string>
#include <utility>

#include "common/fixed_text.h"
#include "editor/model/help_text_link.h"
#include "tests/editor/model/model_fixture.h"

namespace qv::test {
namespace {

// Drives the menu table through its QVE_MENU_ entries on a fresh model and compares the outcome as
// one line of text. Elements are known by their position, so a move or a delete renumbers them,
// and their strings, their help numbers and the links from controls have to follow. The add helper
// gives each element texts derived from its name, which lets the table helper notice a string left
// behind under an old number. Tests therefore fetch elements again by number after each change.
class MenuTableTest : public ModelTest {
 protected:
  std::int16_t add(const char* text, char level = '1', char kind = kMenuBar, std::int16_t id = 0) {
    MenuElement e{};
    e.P2_ME_TYPE = kind;
    e.P2_ME_ID = id;
    e.SWITCH_FLAG = ' ';
    setText(e.ME_88_NAME, text);
    std::int16_t n = 0;
    EXPECT_EQ(QVE_MENU_ADD(m.header, m.strings, m.pool, m.controls, m.menus, n, e, text,
                           std::string("tip ") + text),
              kDone);
    // The level is set directly in the stored element, so the tests can build any nesting without
    // going through a move.
    element(m.menus, n).P2_ME_LEVEL = level;
    // The second language gets a text of its own, so table() can tell when a renumbering missed
    // it.
    put(kClassMenuText, n, std::string(text) + " fr", 2);
    return n;
  }
  // A(1) A1(2) B(1) B1(2), each with its menu text and tooltip in two languages.
  void fourElements() {
    add("A", '1');
    add("A1", '2');
    add("B", '1');
    add("B1", '2');
  }
  // The table as "text(level)" per element, from the strings in language 1 and 2 and the tooltips.
  std::string table() {
    // Besides building the line, this checks that each element's texts, tooltip and name still
    // belong together, so a mere comparison of the result covers the strings as well.
    std::string out;
    for (int e = 1; e <= m.header.P2_MENU_ITEM_COUNT; ++e) {
      const std::string text = get(kClassMenuText, e, 1);
      EXPECT_EQ(get(kClassMenuText, e, 2), text + " fr") << "element " << e;
      EXPECT_EQ(get(kClassTooltip, e, 1), "tip " + text) << "element " << e;
      EXPECT_EQ(trimmed(element(m.menus, e).ME_88_NAME), text) << "element " << e;
      out += (out.empty() ? "" : " ") + text + "(" + element(m.menus, e).P2_ME_LEVEL + ")";
    }
    return out;
  }
  // On success n comes back as the branch's new number. Both entries put the branch behind the
  // whole branch of p; "below" gives it p's level, "beside" makes it a child of p, one level
  // deeper.
  std::int16_t move(std::int16_t& n, int p, bool beside) {
    auto entry = beside ? QVE_MENU_MOVE_BESIDE : QVE_MENU_MOVE_BELOW;
    return entry(m.header, m.strings, m.pool, m.controls, m.menus, n, static_cast<std::int16_t>(p));
  }
};

TEST_F(MenuTableTest, AnAddedElementStartsAsAPushButtonElementWithEmptyStrings) {
  // A title in language 2 gives the panel a second language, so the new element needs its strings
  // in both: title, menu text and tooltip, twice, make 6.
  put(kClassTitle, 1, "", 2);
  std::int16_t n = 0;
  ASSERT_EQ(QVE_MENU_ADD_EMPTY(m.header, m.strings, m.pool, m.menus, n), kDone);
  EXPECT_EQ(n, 1);
  const MenuElement& e = element(m.menus, 1);
  EXPECT_EQ(e.P2_ME_TYPE, '8');
  EXPECT_EQ(e.P2_ME_LEVEL, '1');
  // The name starts as the element's number in four digits, padded with blanks to 21 characters.
  EXPECT_EQ(textOf(e.ME_88_NAME), "0001" + std::string(17, ' '));
  EXPECT_EQ(m.header.P2_MENU_ITEM_COUNT, 1);
  EXPECT_EQ(m.header.P2_TOOL_TIP_COUNT, 1);
  EXPECT_EQ(m.header.P2_PER_LANG_SPT_COUNT, 3);
  EXPECT_EQ(m.header.P2_STRING_COUNT, 6) << "empty text and tooltip in both languages";
  EXPECT_EQ(m.header.STRING_POOL_USED, 7) << "only the title's text is in the pool";
}

// A refused move must leave n as it was, so newN equals n in those cases. A move onto any element
// of the branch itself is refused, not just onto its head.
struct MoveCase {
  const char* what;
  int n, p;
  bool beside;
  std::int16_t rc;
  int newN;
  const char* after;
};

class MenuMoves : public MenuTableTest, public testing::WithParamInterface<MoveCase> {};

TEST_P(MenuMoves, MoveBranchesWithTheirStrings) {
  const MoveCase& k = GetParam();
  fourElements();
  // The move overwrites its number, so it gets a copy of the constant parameter.
  std::int16_t n = static_cast<std::int16_t>(k.n);
  EXPECT_EQ(move(n, k.p, k.beside), k.rc);
  EXPECT_EQ(n, k.newN);
  EXPECT_EQ(table(), k.after);
}

INSTANTIATE_TEST_SUITE_P(
    ATable, MenuMoves,
    testing::Values(MoveCase{"A below B", 1, 3, false, kDone, 3, "B(1) B1(2) A(1) A1(2)"},
                    MoveCase{"A beside B", 1, 3, true, kDone, 3, "B(1) B1(2) A(2) A1(3)"},
                    MoveCase{"B below A", 3, 1, false, kDone, 3, "A(1) A1(2) B(1) B1(2)"},
                    MoveCase{"B beside A", 3, 1, true, kDone, 3, "A(1) A1(2) B(2) B1(3)"},
                    MoveCase{"B1 below A1", 4, 2, false, kDone, 3, "A(1) A1(2) B1(2) B(1)"},
                    MoveCase{"A onto A1", 1, 2, false, kMoveOntoItself, 1, "A(1) A1(2) B(1) B1(2)"},
                    MoveCase{"A onto itself", 1, 1, true, kMoveOntoItself, 1, "A(1) A1(2) B(1) B1(2)"},
                    MoveCase{"no element 5", 5, 1, false, kOutOfRange, 5, "A(1) A1(2) B(1) B1(2)"},
                    MoveCase{"no target 0", 1, 0, false, kOutOfRange, 1, "A(1) A1(2) B(1) B1(2)"}));

TEST_F(MenuTableTest, MovingBesideMakesTheTargetASubmenu) {
  fourElements();
  // Values that the move has to replace or pass on: B loses its ID when it becomes a submenu, and
  // its kind goes to the branch placed under it.
  element(m.menus, 3).P2_ME_ID = 77;
  element(m.menus, 3).SWITCH_FLAG = '\0';
  element(m.menus, 3).P2_ME_TYPE = kMenuBlind;
  std::int16_t n = 1;
  ASSERT_EQ(move(n, 3, true), kDone);
  // A and A1 have gone behind B's branch, so B is now element 1 and they are 3 and 4.
  const MenuElement& b = element(m.menus, 1);
  EXPECT_EQ(b.P2_ME_ID, 0);
  EXPECT_EQ(b.P2_ME_FLAGS & kMenuPopupFlag, kMenuPopupFlag);
  EXPECT_EQ(trimmed(b.ME_88_NAME), "NO-88-NAME-NEEDED");
  EXPECT_EQ(element(m.menus, 3).P2_ME_TYPE, kMenuBlind) << "the moved branch takes the target's kind";
  EXPECT_EQ(element(m.menus, 4).P2_ME_TYPE, kMenuBlind);
}

TEST_F(MenuTableTest, OwnerControlsFollowTheirElements) {
  for (int c = 1; c <= 2; ++c) put(kClassLabel, c, "");
  fourElements();
  // The link is held on both sides: the element names its control and the control names its
  // element. Moving A to 3 must update the control, deleting B's branch brings it back to 1, and
  // deleting A clears it to 0.
  element(m.menus, 1).OWNER_CONTROL = 2;
  control(m.controls, 2).P2_C_MENU_ELEMENT = 1;
  std::int16_t n = 1;
  ASSERT_EQ(move(n, 3, false), kDone);
  EXPECT_EQ(control(m.controls, 2).P2_C_MENU_ELEMENT, 3);
  ASSERT_EQ(QVE_MENU_DEL(m.header, m.strings, m.pool, m.controls, m.definitions, m.menus, 1), kDone);
  EXPECT_EQ(table(), "A(1) A1(2)");
  EXPECT_EQ(control(m.controls, 2).P2_C_MENU_ELEMENT, 1);
  ASSERT_EQ(QVE_MENU_DEL(m.header, m.strings, m.pool, m.controls, m.definitions, m.menus, 1), kDone);
  EXPECT_EQ(control(m.controls, 2).P2_C_MENU_ELEMENT, 0);
  EXPECT_EQ(m.header.P2_MENU_ITEM_COUNT, 0);
  EXPECT_EQ(m.header.P2_TOOL_TIP_COUNT, 0);
  EXPECT_EQ(m.header.P2_PER_LANG_SPT_COUNT, 3) << "title and two labels";
}

// The deleter below captures nothing, so its calls are collected in a static list, which has to be
// cleared before use.
std::vector<std::pair<int, int>>& helpDeletes() {
  static std::vector<std::pair<int, int>> calls;
  return calls;
}

TEST_F(MenuTableTest, DeletingABranchMarksOnlyItsOwnHelpTextsDeleted) {
  setText(m.header.PHR_PANEL_NAME, "ORDERS");
  fourElements();
  element(m.menus, 2).HELP_NUMBER = 12;
  element(m.menus, 3).HELP_NUMBER = 30;
  helpDeletes().clear();
  // The panel name arrives padded to eight characters. One call per language is expected for each
  // help number in the deleted branch, here 12 from A1; element 3 lies outside it.
  setHelpTextDeleter([](std::string_view panel, int language, std::string_view kind, int number) {
    EXPECT_EQ(panel, "ORDERS  ");
    EXPECT_EQ(kind, "ET");
    helpDeletes().emplace_back(language, number);
  });
  ASSERT_EQ(QVE_MENU_DEL(m.header, m.strings, m.pool, m.controls, m.definitions, m.menus, 1), kDone);
  // The deleter is set apart from the model and would otherwise outlive this test.
  setHelpTextDeleter(nullptr);
  EXPECT_EQ(helpDeletes(), (std::vector<std::pair<int, int>>{{1, 12}, {2, 12}}));
  EXPECT_EQ(table(), "B(1) B1(2)");
  EXPECT_EQ(element(m.menus, 1).HELP_NUMBER, 30) << "the former element 3 keeps its help texts";
}

TEST_F(MenuTableTest, AContextMenuEndsAtAnotherKindOrAnotherControl) {
  for (int c = 1; c <= 2; ++c) put(kClassLabel, c, "");
  const std::pair<const char*, char> elements[] = {
      {"C1", '1'}, {"C1a", '2'}, {"C1b", '2'}, {"C2", '1'}, {"X", '1'}};
  for (const auto& [text, level] : elements) add(text, level, kMenuControlContext);
  // Only the heads of the two context menus name an owner; C1a and C1b belong to C1 by following
  // it.
  element(m.menus, 1).OWNER_CONTROL = 1;
  element(m.menus, 4).OWNER_CONTROL = 2;
  // X is turned into a menu bar element, so the second delete has to stop at a change of kind,
  // where the first stops at another control's menu.
  element(m.menus, 5).P2_ME_TYPE = kMenuBar;
  control(m.controls, 1).P2_C_MENU_ELEMENT = 1;
  control(m.controls, 2).P2_C_MENU_ELEMENT = 4;
  ASSERT_EQ(QVE_MENU_DEL_CONTEXT(m.header, m.strings, m.pool, m.controls, m.definitions, m.menus, 1), kDone);
  EXPECT_EQ(table(), "C2(1) X(1)");
  EXPECT_EQ(control(m.controls, 1).P2_C_MENU_ELEMENT, 0);
  EXPECT_EQ(control(m.controls, 2).P2_C_MENU_ELEMENT, 1);
  // The last argument is an element number: C2 has moved up to 1, though control 2 owns it.
  ASSERT_EQ(QVE_MENU_DEL_CONTEXT(m.header, m.strings, m.pool, m.controls, m.definitions, m.menus, 1), kDone);
  EXPECT_EQ(table(), "X(1)");
}

TEST_F(MenuTableTest, AttachAndFindById) {
  fourElements();
  MenuElement e{};
  e.P2_ME_TYPE = kMenuBar;
  e.P2_ME_ID = 42;
  setText(e.ME_88_NAME, "N");
  std::int16_t n = 0;
  ASSERT_EQ(QVE_MENU_ADD_ATTACH(m.header, m.strings, m.pool, m.controls, m.menus, n, e, "N", "tip N", 1, '1'),
            kDone);
  // table() expects a language 2 text for every element, and the attach call supplied only one
  // text.
  put(kClassMenuText, n, "N fr", 2);
  EXPECT_EQ(n, 3);
  EXPECT_EQ(table(), "A(1) A1(2) N(2) B(1) B1(2)");
  MenuElement found;
  char text[100], tooltip[500];
  // The id goes in as the menu ID and comes out as the element number, so 42 becomes 3. An unknown
  // ID is no error: the call still returns kDone, with 0 as the number.
  std::int16_t id = 42;
  ASSERT_EQ(QVE_MENU_FIND_ID(m.header, m.strings, m.pool, m.menus, id, found, text, tooltip), kDone);
  EXPECT_EQ(id, 3);
  EXPECT_STREQ(text, "N");
  EXPECT_STREQ(tooltip, "tip N");
  id = 99;
  ASSERT_EQ(QVE_MENU_FIND_ID(m.header, m.strings, m.pool, m.menus, id, found, text, tooltip), kDone);
  EXPECT_EQ(id, 0);
}

TEST_F(MenuTableTest, EveryLimitIsRefusedWithoutWritingAnything) {
  fourElements();
  // Moving A beside B would take A from level 1 to 2 and so push A1 from 9 to 10.
  element(m.menus, 2).P2_ME_LEVEL = '9';
  // Compares the whole model before and after the call; n and e lie outside the model and may
  // change.
  const auto unchanged = [this](const char* what, auto call, std::int16_t rc) {
    const auto before = snapshot();
    EXPECT_EQ(call(), rc) << what;
    EXPECT_EQ(snapshot(), before) << what;
  };
  std::int16_t n = 1;
  MenuElement e{};
  unchanged(
      "levels beyond 9", [&] { return move(n = 1, 3, true); }, kOutOfRange);
  unchanged(
      "attach to a missing target",
      [&] {
        return QVE_MENU_ADD_ATTACH(m.header, m.strings, m.pool, m.controls, m.menus, n, e, "x", "", 9, '0');
      },
      kOutOfRange);
  unchanged(
      "get beyond the count",
      [&] {
        char text[100], tooltip[500];
        return QVE_MENU_GET(m.header, m.strings, m.pool, m.menus, n = 5, e, text, tooltip);
      },
      kOutOfRange);
  unchanged(
      "delete beyond the count",
      [&] { return QVE_MENU_DEL(m.header, m.strings, m.pool, m.controls, m.definitions, m.menus, 0); },
      kOutOfRange);
  // Fills the table up to the limit itself, so that the next add is the first one refused.
  while (m.header.P2_MENU_ITEM_COUNT < kMenuElementLimit)
    ASSERT_EQ(QVE_MENU_ADD_EMPTY(m.header, m.strings, m.pool, m.menus, n), kDone);
  unchanged(
      "a full table", [&] { return QVE_MENU_ADD_EMPTY(m.header, m.strings, m.pool, m.menus, n); }, kNoRoom);
}

}  // namespace
}  // namespace qv::test
