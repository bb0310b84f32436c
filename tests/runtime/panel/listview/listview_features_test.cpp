// The list view's columns and saved widths, its selection kept by key, the double click, column
// click and first-column edit events, rows in colours of their own, and the loop traps that stop an
// application which answers its requests with nothing.
#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>

#include "tests/runtime/panel/listview/keyed_file_app.h"
#include "tests/support/box_watcher.h"
#include "tests/support/canvas.h"
#include "tests/support/posted_clicks.h"

namespace {

using namespace qv::test::lv;
namespace DO = qv::DisplayOption;

constexpr char kSavedState[] = "Software\\QvTests\\ListViews\\GUI Quorvel\\Saved State";

class ListViewFeatures : public testing::Test {
 protected:
  qv::test::BoxWatcher boxes{0, IDOK};
  Areas main = mainWindow("PLFMAIN");
  void SetUp() override {
    auto& g = *reinterpret_cast<qv::MainPanelGlobals*>(main.panel4.data());
    std::memset(g.COMPANY_NAME_KEY, ' ', sizeof g.COMPANY_NAME_KEY);
    std::memset(g.APPLICATION_NAME_KEY, ' ', sizeof g.APPLICATION_NAME_KEY);
    std::memcpy(g.COMPANY_NAME_KEY, "QvTests", 7);
    std::memcpy(g.APPLICATION_NAME_KEY, "ListViews", 9);
    ASSERT_EQ(main.call(DO::kDisplayAndReturn), 0);
  }
  void TearDown() override {
    if (IsWindow(main.window())) main.call(DO::kClose);
  }
};

int dialogUnits(HWND dialog, int units) {
  RECT r{0, 0, units, 0};
  MapDialogRect(dialog, &r);
  return r.right;
}

std::string heading(HWND w, int c, int* format) {
  char text[64] = {};
  LVCOLUMNA col{};
  col.mask = LVCF_TEXT | LVCF_FMT;
  col.pszText = text;
  col.cchTextMax = sizeof text;
  SendMessageA(w, LVM_GETCOLUMNA, static_cast<WPARAM>(c), reinterpret_cast<LPARAM>(&col));
  *format = col.fmt & LVCFMT_JUSTIFYMASK;
  return text;
}

void saveWidths(std::int16_t count, std::int16_t first) {
  unsigned char value[53] = {};
  std::memcpy(value, &count, 2);
  for (int c = 0; c < 3; ++c) {
    const std::int16_t w = static_cast<std::int16_t>(first + 10 * c);
    std::memcpy(value + 23 + 2 * c, &w, 2);
  }
  HKEY k = nullptr;
  ASSERT_EQ(
      RegCreateKeyExA(HKEY_CURRENT_USER, kSavedState, 0, nullptr, 0, KEY_SET_VALUE, nullptr, &k, nullptr),
      ERROR_SUCCESS);
  RegSetValueExA(k, "PLIST0703", 0, REG_BINARY, value, sizeof value);
  RegCloseKey(k);
}

TEST_F(ListViewFeatures, ColumnsTakeTheirHeadingsAlignmentWidthsAndCellTexts) {
  ListApp app({}, 10);
  app.showFirst(10);
  const HWND w = app.listView();
  int format = -1;
  EXPECT_EQ(heading(w, 0, &format), "Name");
  EXPECT_EQ(format, LVCFMT_LEFT);
  EXPECT_EQ(heading(w, 1, &format), "Key");
  EXPECT_EQ(format, LVCFMT_CENTER);
  EXPECT_EQ(heading(w, 2, &format), "Amount");
  EXPECT_EQ(format, LVCFMT_RIGHT);
  EXPECT_EQ(SendMessageA(w, LVM_GETCOLUMNWIDTH, 0, 0), dialogUnits(app.popup.window(), 80));
  EXPECT_EQ(SendMessageA(w, LVM_GETCOLUMNWIDTH, 1, 0), dialogUnits(app.popup.window(), 40));
  EXPECT_EQ(itemText(w, 3, 0), "Name 3");
  EXPECT_EQ(itemText(w, 3, 1), "K0000003");
  EXPECT_EQ(itemText(w, 3, 2), "         9");
  EXPECT_EQ(SendMessageA(w, LVM_GETEXTENDEDLISTVIEWSTYLE, 0, 0) & LVS_EX_FULLROWSELECT, LVS_EX_FULLROWSELECT);
  app.popup.call(DO::kClose);
}

TEST_F(ListViewFeatures, SavedWidthsCountOnlyForTheSameNumberOfColumns) {
  struct Case {
    std::int16_t savedColumns;
    int expectedFirst;  // dialog units
  };
  for (const Case c : {Case{3, 120}, Case{2, 80}, Case{4, 80}}) {
    saveWidths(c.savedColumns, 120);
    ListOptions o;
    o.savedWidths = true;
    ListApp app(o, 10);
    app.showFirst(10);
    EXPECT_EQ(SendMessageA(app.listView(), LVM_GETCOLUMNWIDTH, 0, 0),
              dialogUnits(app.popup.window(), c.expectedFirst))
        << c.savedColumns;
    if (c.savedColumns == 3) {
      EXPECT_EQ(SendMessageA(app.listView(), LVM_GETCOLUMNWIDTH, 2, 0), dialogUnits(app.popup.window(), 140));
    }
    app.popup.call(DO::kClose);
  }
  RegDeleteKeyA(HKEY_CURRENT_USER, kSavedState);
}

// The selected state as the list view asks for it when it paints the item.
bool selected(HWND w, int item) {
  char text[64];
  LVITEMA i{};
  i.mask = LVIF_TEXT | LVIF_STATE;
  i.iItem = item;
  i.stateMask = LVIS_SELECTED;
  i.pszText = text;
  i.cchTextMax = sizeof text;
  ask(w, LVM_GETITEMA, 0, reinterpret_cast<LPARAM>(&i));
  return (i.state & LVIS_SELECTED) != 0;
}

TEST_F(ListViewFeatures, ARowHandedOverSelectedStaysSelectedByKeyAcrossReloads) {
  ListApp app({}, 1000);
  app.fill(0, 40);
  app.file.writeRow(app.list.row(6), 5, 'S');
  app.popup.call(DO::kDisplayAndReturn);
  EXPECT_EQ(app.list.sel1(), "K0000005");
  EXPECT_EQ(app.list.sel2(), "K0000005");
  EXPECT_EQ(app.list.selectionIndex(), 1);
  EXPECT_EQ(std::string(app.popup.panel4.data(), 9), "000000001");
  withUser(app, [&](HWND w) {
    settledPage(app, w);
    EXPECT_TRUE(selected(w, 5));
    EXPECT_FALSE(selected(w, 6));
    for (int i = 0; i < 12; ++i) {  // beyond the 300 cached records: the cache reloads
      pageDown(w);
      settledPage(app, w);
    }
    std::vector<int> page;
    for (int i = 0; i < 30 && (page.empty() || page.front() > 0); ++i) {  // and back: reloaded again
      pageUp(w);
      page = settledPage(app, w);
    }
    ASSERT_EQ(page.front(), 0);
    const int five = 5 - page.front() + static_cast<int>(ask(w, LVM_GETTOPINDEX));
    EXPECT_TRUE(selected(w, five));
    EXPECT_FALSE(selected(w, five + 1));
  });
  EXPECT_EQ(app.list.sel1(), "K0000005");
  app.popup.call(DO::kClose);
}

// A control command (DISPLAY-OPTION -n) asks list view n for its selection: the call returns it
// with the list view's selection event at once.
TEST_F(ListViewFeatures, AControlCommandReturnsTheSelectionWithItsEvent) {
  ListApp app({}, 1000);
  app.fill(0, 40);
  app.file.writeRow(app.list.row(8), 7, 'S');
  app.popup.call(DO::kDisplayAndReturn);
  std::memset(app.popup.panel3.data() + 13 + 3 * kKey, ' ', 2 * kKey);  // the selection range, cleared
  EXPECT_EQ(app.popup.call(-1), kSelect);
  EXPECT_EQ(app.list.sel1(), "K0000007");
  EXPECT_EQ(app.list.sel2(), "K0000007");
  EXPECT_EQ(std::string(app.popup.panel4.data(), 9), "000000001") << "one selection range";
  app.popup.call(DO::kClose);
}

// The application starts the list anew ('R' in -INIT): the cache and the items are dropped and
// the rows handed over with the request are all the list holds.
TEST_F(ListViewFeatures, AResetRequestStartsTheListAgainFromTheRowsHandedOver) {
  ListApp app({}, 1000);
  app.showFirst();
  const HWND w = app.listView();
  ASSERT_GT(SendMessageA(w, LVM_GETITEMCOUNT, 0, 0), 5);
  const KeyedFile small(5);
  for (int r = 1; r <= app.options.rows; ++r) std::memset(app.list.row(r), 0, kRow);
  for (int i = 0; i < 5; ++i) small.writeRow(app.list.row(i + 1), i);
  putKey(app.list.row(1), "K0000900");  // a first record of its own
  app.list.init() = 'R';
  EXPECT_EQ(app.popup.call(DO::kDisplayAndReturn), 0);
  EXPECT_EQ(app.list.init(), '\0') << "the request is taken";
  EXPECT_EQ(SendMessageA(w, LVM_GETITEMCOUNT, 0, 0), 5);
  EXPECT_EQ(itemText(w, 0, 1), "K0000900");
  EXPECT_EQ(itemText(w, 4, 1), "K0000004");
  app.popup.call(DO::kClose);
}

// A point inside the row, where a click on it lands.
LPARAM pointOfRow(HWND w, int row) {
  RECT item{LVIR_BOUNDS, 0, 0, 0};
  ask(w, LVM_GETITEMRECT, row, reinterpret_cast<LPARAM>(&item));
  return MAKELPARAM(item.left + 20, (item.top + item.bottom) / 2);
}

TEST_F(ListViewFeatures, DoubleClickAndColumnClickReturnTheirEvents) {
  ListApp app({}, 10);
  app.showFirst(10);
  withUser(app, [&](HWND w) {
    settledPage(app, w);
    const LPARAM at = pointOfRow(w, 3);
    qv::test::postClick(w, at);
    qv::test::waitUntil([&] { return (ask(w, LVM_GETITEMSTATE, 3, LVIS_SELECTED) & LVIS_SELECTED) != 0; });
    const int before = app.calls;
    qv::test::postSecondClick(w, at);
    qv::test::waitUntil([&] { return app.calls > before && app.inCall; });  // its event returned
    const HWND header = reinterpret_cast<HWND>(ask(w, LVM_GETHEADER));
    RECT second{};
    ask(header, HDM_GETITEMRECT, 1, reinterpret_cast<LPARAM>(&second));
    const LPARAM on = MAKELPARAM((second.left + second.right) / 2, (second.top + second.bottom) / 2);
    const int clicked = app.calls;
    qv::test::postClick(header, on);
    qv::test::waitUntil([&] { return app.calls > clicked && app.inCall; });
  });
  ASSERT_GE(app.others.size(), 2u);
  EXPECT_EQ(app.others[0], -kSelect);
  EXPECT_EQ(app.others[1], kClickKey);
  app.popup.call(DO::kClose);
}

TEST_F(ListViewFeatures, DoubleClickReturnsTheRecordsKeyAndFirstColumn) {
  ListApp app({}, 10);
  app.showFirst(10);
  std::string sel1, rec1;
  HWND w = app.listView();
  qv::test::UserActions user({{0, [&] {
    settledPage(app, w);
    const LPARAM at = pointOfRow(w, 3);
    qv::test::postClick(w, at);
    qv::test::waitUntil([&] { return (ask(w, LVM_GETITEMSTATE, 3, LVIS_SELECTED) & LVIS_SELECTED) != 0; });
    qv::test::postSecondClick(w, at);
  }}}, 90000);
  const std::int16_t event = app.run();
  user.finish();
  EXPECT_EQ(event, -kSelect);
  EXPECT_EQ(app.list.sel1(), "K0000003");
  EXPECT_EQ(app.list.sel2(), "K0000003");
  EXPECT_EQ(app.list.rec1(), "Name 3              ");
  EXPECT_EQ(std::string(app.popup.panel4.data(), 9), "000000001");
  app.popup.call(DO::kClose);
}

// The first row has the focus from the start, so the control reports no change of its state when
// it is clicked; the double click on it returns it all the same.
TEST_F(ListViewFeatures, TheFocusedFirstRowIsSelectedByAClickAndReturnedByADoubleClick) {
  ListApp app({}, 10);
  app.showFirst(10);
  HWND w = app.listView();
  qv::test::UserActions user({{0, [&] {
    settledPage(app, w);
    const LPARAM at = pointOfRow(w, 0);
    qv::test::postDoubleClick(w, at);
  }}}, 90000);
  const std::int16_t event = app.run();
  user.finish();
  EXPECT_EQ(event, -kSelect);
  EXPECT_EQ(app.list.sel1(), "K0000000");
  EXPECT_EQ(app.list.sel2(), "K0000000");
  app.popup.call(DO::kClose);
}

TEST_F(ListViewFeatures, AnEditedFirstColumnReturnsItsEventAndACancelledEditNone) {
  ListOptions o;
  o.style |= LVS_EDITLABELS;
  ListApp app(o, 10);
  app.showFirst(10);
  HWND w = app.listView();
  qv::test::UserActions user({{0, [&] {
    settledPage(app, w);
    clickFirstLine(w);
    const HWND escaped = reinterpret_cast<HWND>(ask(w, LVM_EDITLABELA, 1, 0));
    ask(escaped, WM_KEYDOWN, VK_ESCAPE, 1);
    qv::test::waitUntil([&] { return IsWindow(escaped) == FALSE; });
    const HWND edit = reinterpret_cast<HWND>(ask(w, LVM_EDITLABELA, 2, 0));
    ask(edit, WM_SETTEXT, 0, reinterpret_cast<LPARAM>("Changed"));
    ask(edit, WM_KEYDOWN, VK_RETURN, 1);
  }}}, 90000);
  const std::int16_t event = app.run();
  user.finish();
  EXPECT_EQ(event, kEdited);
  EXPECT_EQ(app.list.sel1(), "K0000002");
  EXPECT_EQ(app.list.rec1(), "Changed             ");
  EXPECT_EQ(itemText(w, 2, 0), "Changed");
  app.popup.call(DO::kClose);
}

TEST_F(ListViewFeatures, TheSeventhIdenticalGetNextShowsTheLoopTrapAndClosesTheWindow) {
  ListApp app({}, 1000);
  app.showFirst();
  app.silent = true;
  HWND w = app.listView();
  qv::test::UserActions user({{0, [&] {
    settledPage(app, w);
    pageDown(w);
  }}}, 90000);
  const std::int16_t event = app.run(50);
  user.finish();
  EXPECT_EQ(event, 8003);
  int getNext = 0;
  for (const auto& r : app.log) getNext += r.event == kGet && r.what == "K0000039";
  EXPECT_EQ(getNext, 6);
  ASSERT_TRUE(boxes.waitFor(1, 3000));
  const auto box = boxes.seen().back();
  EXPECT_EQ(box.title, "GUI Quorvel detected an error in how your program handles events from panel PLIST");
  EXPECT_NE(box.text.find("in response to five consecutive, identical GET-NEXT events."), std::string::npos);
  app.popup.call(DO::kClose);
}

// After a jump to the end the application stops answering: scrolling back up asks for the
// records before the first one cached, again and again, until the trap closes the window.
TEST_F(ListViewFeatures, TheSeventhIdenticalGetPriorShowsTheLoopTrapAndClosesTheWindow) {
  ListApp app({}, 1000);
  app.showFirst();
  HWND w = app.listView();
  qv::test::UserActions user({{0, [&] {
    settledPage(app, w);
    clickFirstLine(w);
    key(w, VK_END);
    settledPage(app, w);
    app.silent = true;
    pageUp(w);
    pageUp(w);
  }}}, 90000);
  const std::int16_t event = app.run(200);
  user.finish();
  EXPECT_EQ(event, 8003);
  ASSERT_FALSE(app.log.empty());
  int identical = 0;
  for (auto r = app.log.rbegin(); r != app.log.rend() && r->event == -kGet && r->what == app.log.back().what;
       ++r)
    ++identical;
  EXPECT_EQ(identical, 6) << "six identical GET-PRIOR requests were posted";
  ASSERT_TRUE(boxes.waitFor(1, 3000));
  EXPECT_NE(boxes.seen().back().text.find("in response to five consecutive, identical GET-PRIOR events."),
            std::string::npos);
  app.popup.call(DO::kClose);
}

TEST_F(ListViewFeatures, TheTwelfthIdenticalStartAtShowsItsLoopTrapAndReturnsNothing) {
  ListApp app({}, 1000);
  app.showFirst();
  app.silent = true;
  HWND w = app.listView();
  std::atomic<bool> trapped{false};
  std::thread user([&] {
    settledPage(app, w);
    clickFirstLine(w);
    key(w, VK_END);  // a jump to the end, never answered
    trapped = boxes.waitFor(1, 20000);
    PostMessageA(app.popup.window(), WM_SYSCOMMAND, SC_CLOSE, 0);
  });
  std::int16_t event = 0;
  for (int calls = 0; calls < 200; ++calls) {
    event = app.popup.call(DO::kDisplay);
    if (!app.answer(event)) break;
  }
  user.join();
  ASSERT_TRUE(trapped);
  EXPECT_EQ(event, qv::EventId::kCloseWindow) << "the trap itself returns no event";
  // The requests before the trap: the last ones ask for the same place again and again.
  int identical = 0;
  for (auto r = app.log.rbegin(); r != app.log.rend() && r->event == kStart && r->what == app.log.back().what;
       ++r)
    ++identical;
  EXPECT_EQ(identical, 11) << "eleven identical START-AT requests were posted";
  EXPECT_NE(boxes.seen().back().text.find("10 consecutive, identical START-AT events."), std::string::npos);
  app.popup.call(DO::kClose);
}

// A row's own colours (bytes 1 and 2 of its cell: background and text, numbers of the panel's
// colour table) paint that row only; a row without them keeps the list view's colours.
TEST_F(ListViewFeatures, ARowWithColoursOfItsOwnIsPaintedInThem) {
  ListOptions o;
  o.colours = true;
  ListApp app(o, 1000);
  app.fill(0, o.rows);
  app.list.row(1)[1] = 1;  // red background
  app.list.row(1)[2] = 2;  // blue text
  app.popup.call(DO::kDisplayAndReturn);
  const HWND w = app.listView();
  RECT client{};
  GetClientRect(w, &client);
  qv::test::graphics::Canvas canvas(client.right, client.bottom);
  SendMessageA(w, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(canvas.dc()), PRF_CLIENT | PRF_ERASEBKGND);
  // A point of each row's first column right of its short text.
  auto cellPoint = [&](int item) {
    RECT r{LVIR_LABEL, 0, 0, 0};
    SendMessageA(w, LVM_GETITEMRECT, static_cast<WPARAM>(item), reinterpret_cast<LPARAM>(&r));
    return POINT{r.right - 4, (r.top + r.bottom) / 2};
  };
  const POINT first = cellPoint(0), second = cellPoint(1);
  EXPECT_EQ(canvas.pixel(first.x, first.y), RGB(255, 0, 0)) << "the coloured row's background";
  EXPECT_EQ(canvas.pixel(second.x, second.y), GetSysColor(COLOR_WINDOW)) << "the next row keeps the list's";
  app.popup.call(DO::kClose);
}

TEST_F(ListViewFeatures, LargeIconsPreloadTheWholeFileWithGetNext) {
  ListApp app({}, 1000);
  app.showFirst();
  const HWND w = app.listView();
  app.list.view() = '4';  // the view it has: nothing changes
  app.popup.call(DO::kDisplayAndReturn);
  EXPECT_EQ(GetWindowLongA(w, GWL_STYLE) & LVS_TYPEMASK, LVS_REPORT);
  app.list.view() = '1';
  qv::test::UserActions user({{0, [&] {
    qv::test::waitUntil([&] { return SendMessageA(w, LVM_GETITEMCOUNT, 0, 0) == 1000; }, 20000);
    // Every request answered: the call waits and no answer came for a while.
    qv::test::waitUntil([&] { return app.inCall && GetTickCount() - app.lastAnswer >= 200; });
    PostMessageA(app.popup.window(), WM_SYSCOMMAND, SC_CLOSE, 0);
  }}}, 90000);
  const std::int16_t event = app.run(200);
  user.finish();
  std::string asked;
  for (const auto& r : app.log) asked += std::to_string(r.event) + ":" + r.what + " ";
  EXPECT_EQ(event, 8003) << asked;
  EXPECT_EQ(GetWindowLongA(w, GWL_STYLE) & LVS_TYPEMASK, LVS_ICON);
  EXPECT_EQ(SendMessageA(w, LVM_GETITEMCOUNT, 0, 0), 1000);
  ASSERT_FALSE(app.log.empty());
  for (const auto& r : app.log) EXPECT_EQ(r.event, kGet) << r.what;
  EXPECT_EQ(itemText(w, 999, 1), "K0000999");
  app.popup.call(DO::kClose);
}

// The update that a request for more rows interrupts refreshes only the list view: the other
// fields wait for the next update, which shows every one of them again.
TEST_F(ListViewFeatures, AnUpdateThatAsksForRowsLeavesTheFieldsToTheNextWhichRefillsThemAll) {
  ListOptions o;
  o.editLength = 10;
  ListApp app(o, 1000);
  app.showFirst();
  const HWND edit = GetDlgItem(app.popup.window(), 102);
  ASSERT_NE(edit, nullptr);
  char* field = app.popup.panel4.data() + 9;
  const auto shown = [&] {
    char text[32] = {};
    GetWindowTextA(edit, text, sizeof text);
    return std::string(text);
  };

  std::memcpy(field, "CHANGED   ", 10);
  std::memcpy(app.list.scrollKey(), "K0000500", kKey);  // not cached: the update asks for it
  EXPECT_EQ(app.popup.call(DO::kDisplayAndReturn), kGet);
  EXPECT_EQ(app.list.getFromKey(), "K0000500");
  EXPECT_EQ(shown(), "") << "the list view's request ends the update before the fields";

  // The answers may bring more requests (the rows before the key, too); each update that asks
  // again still leaves the fields alone.
  std::int16_t event = kGet;
  for (int round = 0; event != 0 && round < 10; ++round) {
    ASSERT_TRUE(app.answer(event)) << event;
    event = app.popup.call(DO::kDisplayAndReturn);
    if (event != 0) {
      EXPECT_EQ(shown(), "") << "round " << round;
    }
  }
  EXPECT_EQ(event, 0);
  EXPECT_EQ(shown(), "CHANGED") << "the next update refills every field, changed since or not";

  SetWindowTextA(edit, "TYPED");
  EXPECT_EQ(app.popup.call(DO::kDisplayAndReturn), 0);
  EXPECT_EQ(shown(), "TYPED") << "and the one after refills only the fields that changed";
  app.popup.call(DO::kClose);
}

}  // namespace
