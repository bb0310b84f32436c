// Event ids of a panel: the first automatic id of each kind, the counters taken from the panel's
// menus, list views and tree views, the ranges that never run into other ids, and the duplicate
// check with its dialog, driven here by a scripted panel call.
#include "editor/model/event_ids.h"

#include <string>
#include <vector>

#include "editor/model/dialog_call.h"
#include "tests/editor/model/box_check.h"
#include "tests/editor/model/model_fixture.h"

namespace qv::test {
namespace {

// Points the event-id functions at the fixture's panel and counters before each test.
class EventIdTest : public ModelTest {
 protected:
  EventIdTest() { point(); }
  // The scripted calls capture local variables of a test by reference, so they must be gone before
  // the next test runs.
  ~EventIdTest() override { setDialogCall({}); }

  // Hands over the parts of the panel together with the counters that belong to it. Calling it
  // again makes this panel the current one after another has been used.
  void point() {
    QVE_GVNT_POINT(m.file, m.header, m.strings, m.pool, m.controls, m.definitions, m.heap, m.pages, m.menus,
                   counters);
  }
  // A menu element of the kind with the id.
  void menuId(std::int16_t id, char kind = kMenuBar) {
    // The new element is numbered one past the count. Storing its text has to raise that count, or
    // the next call would write to the same element.
    const int e = m.header.P2_MENU_ITEM_COUNT + 1;
    ASSERT_EQ(put(kClassMenuText, e, "item"), kDone);
    element(m.menus, e).P2_ME_TYPE = kind;
    element(m.menus, e).P2_ME_ID = id;
  }
  // A list view whose block carries the view-level ids and one id per column.
  void listView(std::vector<std::int16_t> viewIds, std::vector<std::int16_t> columnIds) {
    ListViewDefinition v{};
    v.HEAD.LIST_MAX_ITEMS = 2;
    v.LVEW_KEY_LNGTH = 4;
    for (std::int16_t id : columnIds) {
      v.LVEW_COLUMN[v.LVEW_COLUMNS].LVEW_COL_LNGTH = 4;
      // The count goes up on this second use, so length and id land in the same column.
      v.LVEW_COLUMN[v.LVEW_COLUMNS++].LVEW_COL_EVENT = id;
    }
    // Ids not given become 0, so a test lists just the leading ones, in the order of the
    // assignments below.
    viewIds.resize(4, 0);
    v.LVEW_EVNT_GET = viewIds[0], v.LVEW_EVNT_STRT = viewIds[1];
    v.LVEW_EVNT_COL1 = viewIds[2], v.LVEW_EVNT_SELL = viewIds[3];
    ASSERT_GT(addControl(kTypeListView, bytesOf(&v, sizeof v)), 0);
  }
  void treeView(std::int16_t a, std::int16_t b, std::int16_t c) {
    TreeViewDefinition t{};
    t.HEAD.LIST_MAX_ITEMS = 2;
    t.TREE_DATA_LNGH = 4;
    t.TREE_EVNT_TPBT = a, t.TREE_EVNT_SNGL = b, t.TREE_EVNT_DBLC = c;
    ASSERT_GT(addControl(kTypeTreeView, bytesOf(&t, sizeof t)), 0);
  }
  // An id of 0 asks for an automatic one; if none can be given, 0 comes back.
  std::int16_t next(char kind) {
    std::int16_t id = 0;
    QVE_GVNT(id, kind);
    return id;
  }

  EventIdCounters counters{};
};

TEST_F(EventIdTest, ANewPanelStartsEachKindAtTheStartOfItsRange) {
  EXPECT_EQ(next(kMenuEventId), 1);
  EXPECT_EQ(next(kControlEventId), 5001);
  EXPECT_EQ(next(kContextMenuEventId), 7001);
  EXPECT_EQ(next(kMenuEventId), 2);
  EXPECT_EQ(next(kControlEventId), 5002);
  std::int16_t id = 0;
  QVE_GVNT(id, 'x');
  EXPECT_EQ(id, 0) << "a kind without a range gives no id";
}

// The ids are stored after the constructor has pointed at the panel and are still counted, so the
// highest id is looked up when an id is asked for. List and tree views share one range: 5200 is
// the highest of 5003, 5200 and 5100, which gives 5201.
TEST_F(EventIdTest, TheCountersStartFromTheHighestIdOfEachRangeOnThePanel) {
  for (std::int16_t id : {10, 20, 1200}) menuId(id);
  menuId(7005, kMenuPanelContext);
  listView({5003}, {5200});
  treeView(5100, 0, -3);
  EXPECT_EQ(next(kMenuEventId), 21) << "1200 lies outside the menu range";
  EXPECT_EQ(next(kControlEventId), 5201);
  EXPECT_EQ(next(kContextMenuEventId), 7006);
}

// The ids 999 and 7999 are the last of their ranges, so the next one starts over at the beginning.
// When 2 is then stored by hand, the counter standing at 1 must skip it and give 3.
TEST_F(EventIdTest, EachRangeEndsWhereOtherIdsBegin) {
  menuId(999);
  menuId(7999, kMenuControlContext);
  listView({9000}, {});
  EXPECT_EQ(next(kMenuEventId), 1) << "after 999 the menu ids start again at the first free one";
  EXPECT_EQ(next(kContextMenuEventId), 7001) << "a context menu never gets 8003 or 8010";
  EXPECT_EQ(next(kControlEventId), 5001) << "a list-view id of 9000 does not take the control ids with it";
  menuId(2);
  EXPECT_EQ(next(kMenuEventId), 3) << "an id already used is passed over";
}

TEST_F(EventIdTest, ListAndTreeViewIdsEndBelowTheSelectorReturns) {
  listView({}, {5998});
  EXPECT_EQ(next(kControlEventId), 5999);
  EXPECT_EQ(next(kControlEventId), 5001) << "6000 on are the selectors' returns, never an automatic id";
}

TEST_F(EventIdTest, AFullRangeGivesNoIdAndSaysSo) {
  // Fills all 999 places of the context-menu range, so that starting over finds no free id either.
  for (int id = 7001; id <= 7999; ++id) menuId(static_cast<std::int16_t>(id), kMenuControlContext);
  BoxWatcher watcher;
  std::int16_t id = 0;
  QVE_GVNT(id, kContextMenuEventId);
  EXPECT_EQ(id, 0);
  ASSERT_TRUE(watcher.waitFor(1));
  expectOneBox(watcher, "QVEDIT CANNOT COMPLY", "Every event id from 7001 to 7999 is in use on this panel.");
  EXPECT_EQ(next(kMenuEventId), 1) << "the other ranges are not affected";
}

TEST_F(EventIdTest, ADuplicateIsKeptOrReplacedAsTheUserAnswers) {
  struct Call {
    std::string panel;
    std::string shown;
    std::int16_t option;
  };
  struct Case {
    const char* what;
    std::vector<std::int16_t> answers;  // events returned by the scripted panel, in turn
    std::int16_t expected;
  };
  const Case cases[] = {
      {"Duplicates OK keeps the id", {kDuplicatesOk}, 5},
      {"Auto takes the next menu id", {kDuplicateAuto}, 8},
      {"closing the window shows the dialog again", {kWindowClosed, 1001, kDuplicatesOk}, 5},
  };
  // The first 5 sits on an element of another kind than the one being edited and still counts as
  // its duplicate.
  menuId(5, kMenuPushButton);
  menuId(7);
  menuId(5);  // the element being edited, already stored with the id the user typed
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<Call> calls;
    std::size_t answer = 0;
    // Stands in for the panel call: it notes each call and uses up an answer just when the panel
    // is shown and waits. The event text is copied with its length of five digits.
    setDialogCall([&](std::string_view panel, void* data, std::int16_t option) -> std::int16_t {
      const auto* d = static_cast<const DuplicateEventPanel*>(data);
      calls.push_back({std::string(panel), std::string(d->DUPLICATE_EVENT, 5), option});
      return option == kShowAndWait ? c.answers[answer++] : 0;
    });
    // Clears the counters so that each case counts afresh; otherwise the answer to Auto would
    // depend on the cases before it.
    counters = {};
    std::int16_t id = 5;
    QVE_GVNT(id, kMenuEventId);
    EXPECT_EQ(id, c.expected);
    // One call per answer plus a last one that closes the window. The third case makes four calls,
    // because neither the closed window nor event 1001 settles the question.
    ASSERT_EQ(calls.size(), c.answers.size() + 1);
    for (std::size_t k = 0; k < calls.size(); ++k) {
      EXPECT_EQ(calls[k].panel, "PQVEMNU2");
      EXPECT_EQ(calls[k].shown, "00005");
      EXPECT_EQ(calls[k].option, k + 1 < calls.size() ? kShowAndWait : kCloseWindow);
    }
  }
}

// Two events of the same list view share 5004. The highest id is 5009, so the replacement is 5010.
TEST_F(EventIdTest, ThePreservingEntryReplacesADuplicateWithoutAsking) {
  bool asked = false;
  setDialogCall([&](std::string_view, void*, std::int16_t) -> std::int16_t {
    asked = true;
    return kDuplicatesOk;
  });
  listView({5004, 5004}, {5009});
  std::int16_t id = 5004;
  QVE_GVNT_PRESERVE(id, kControlEventId);
  EXPECT_EQ(id, 5010);
  EXPECT_FALSE(asked);
}

// The id 12 is found once, which is the edited element itself, 300 is not on the panel, and -4 is
// there twice but negative. The scripted answer would replace the id, so a dialog shown by mistake
// would also change the result.
TEST_F(EventIdTest, AnIdUsedOnceOrANegativeIdStaysWithoutADialog) {
  bool asked = false;
  setDialogCall([&](std::string_view, void*, std::int16_t) -> std::int16_t {
    asked = true;
    return kDuplicateAuto;
  });
  menuId(12);
  menuId(-4);
  menuId(-4);
  for (std::int16_t given : {12, -4, 300}) {
    std::int16_t id = given;
    QVE_GVNT(id, kMenuEventId);
    EXPECT_EQ(id, given);
  }
  EXPECT_FALSE(asked);
}

TEST_F(EventIdTest, TwoPanelsCountTheirIdsApart) {
  menuId(40);
  EXPECT_EQ(next(kMenuEventId), 41);
  auto other = newPanelModel();
  initialiseEmptyPanel(*other);
  EventIdCounters otherCounters{};
  PanelModel& o = *other;
  QVE_GVNT_POINT(o.file, o.header, o.strings, o.pool, o.controls, o.definitions, o.heap, o.pages, o.menus,
                 otherCounters);
  EXPECT_EQ(next(kMenuEventId), 1);
  // Going back gives 42 and not 41: the id 41 was handed out but not stored on the panel, so the
  // fixture's counters alone remember it. It also points away from the second panel before that
  // one is destroyed.
  point();
  EXPECT_EQ(next(kMenuEventId), 42);
}

}  // namespace
}  // namespace qv::test
