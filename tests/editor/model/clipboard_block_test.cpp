// Clipboard blocks made from a panel and pasted into one: the bytes of a small block, an empty
// selection, languages carried over, a list view with long list data, menu runs of push buttons
// and context menus, menu branches pasted into a blind menu and as a branch, and the codes of a
// block of the wrong kind, a cut block and a copy that does not fit its room.
#include <algorithm>
#include <set>

#include "editor/model/store_results.h"
#include "tests/editor/model/box_check.h"
#include "tests/editor/model/clip_fixture.h"
#include "tests/support/guarded_area.h"

namespace qv::test {
namespace {

// Sets up controls and menu elements in the panel m, copies them into a block, pastes the block
// into the second panel or back into m, and checks the bytes, strings, ids and links that result.
// Controls travel through copyControls and paste, menu branches through copyBranch and pasteMenu;
// both pastes first make the receiving panel current with its own id counters. The block is the
// one thing passed from copy to paste, so a test can take it apart with itemsOf, cut it short or
// hand it to the wrong entry. New controls and elements are numbered in the order they arrive,
// which is why the checks use fixed numbers.
void append(std::vector<std::uint8_t>& bytes, std::initializer_list<int> values) {
  for (int v : values) bytes.push_back(static_cast<std::uint8_t>(v));
}

TEST_F(ClipTest, OneEditControlMakesTheseBytesAndLandsOnThePastePoint) {
  ASSERT_EQ(put(kClassTitle, 1, "Titre", 2), kDone);  // a second language
  const int n = selected(kTypeEdit, 40, 16);
  ASSERT_EQ(put(kClassFieldHelp, 1, "Hi", 1), kDone);
  // Taken before the handle is set, because the block must hold the record without it. The
  // selection flag and the position 40, 16 are already in the record and are expected in the block
  // unchanged.
  ControlRecord copied = control(m.controls, n);
  control(m.controls, n).FONT_ENTRY.FNT_HFONT = 0x1234;  // a handle of this run only

  const std::vector<std::uint8_t> block = copyControls(m);
  // The total of 449 is 24 for the header, 6 + 403 for the control, 6 + 3 for "Hi" with its
  // closing zero, and 6 + 1 for the empty text of language 2.
  std::vector<std::uint8_t> expected;
  append(expected, {'Q', 'V', 'C', 'L'});
  append(expected, {0xC1, 0x01, 0, 0});          // total length 449
  append(expected, {3, 0, 0, 0});                // items
  append(expected, {2, 0, 0, 0});                // languages
  append(expected, {40, 0, 0, 0, 16, 0, 0, 0});  // smallest X and Y
  append(expected, {10, 0, 0x93, 1, 0, 0});      // control item of 403 bytes, font handle zero
  const std::vector<std::uint8_t> record = bytesOf(&copied, sizeof copied);
  expected.insert(expected.end(), record.begin(), record.end());
  append(expected, {'T', 0, 3, 0, 0, 0, 'H', 'i', 0});  // field help, language 1
  // An item carries a tag and a length but no language number, so its place in the group tells the
  // language. That is why an empty text still needs its item.
  append(expected, {'T', 0, 1, 0, 0, 0, 0});            // language 2: empty
  // The size entry gives 3 bytes more than the copy writes. The comparison stops at 449 for that
  // reason.
  EXPECT_EQ(clipSize(m), 452);
  ASSERT_EQ(block.size(), 452u);
  EXPECT_EQ(std::vector<std::uint8_t>(block.begin(), block.begin() + 449), expected);

  EXPECT_EQ(paste(target, block, {100, 100}), kDone);
  ASSERT_EQ(target.header.P2_CONTROL_COUNT, 1);
  const ControlRecord& pasted = control(target.controls, 1);
  EXPECT_EQ(pasted.P2_C_CONTROL_TYPE, kTypeEdit);
  // The paste point replaces the smallest position of the block: 40 - 40 + 100 for X and 16 - 16 +
  // 100 for Y.
  EXPECT_EQ(pasted.P2_C_X, 100u);
  EXPECT_EQ(pasted.P2_C_Y, 100u);
  EXPECT_EQ(pasted.P2_C_ATTRIB_NUMB, 1);
  EXPECT_EQ(text(target, kClassFieldHelp, 1), "Hi");
  // The panel gains the second language although the one text pasted in it is empty.
  EXPECT_EQ(target.header.P2_LANGUAGE_COUNT, 2);
}

TEST_F(ClipTest, NothingSelectedGivesTheHeaderAloneAndPastesNothing) {
  // Added without CTL_SELECTED set, so the panel has a control but the copy has nothing to take.
  addControl(kTypeEdit);
  EXPECT_EQ(clipSize(m), 27);
  const std::vector<std::uint8_t> block = copyControls(m);
  const ClipboardBlockHeader h = headerOf(block);
  EXPECT_EQ(std::string(h.MAGIC, 4), "QVCL");
  EXPECT_EQ(h.TOTAL_LENGTH, 24);
  EXPECT_EQ(h.ITEM_COUNT, 0);
  EXPECT_EQ(h.LANGUAGE_COUNT, 1);
  // With no control to lower them, both minimums keep the value they start from.
  EXPECT_EQ(h.SMALLEST_X, 99999999);
  EXPECT_EQ(h.SMALLEST_Y, 99999999);
  // The whole model is compared byte by byte, so a changed count, string or heap byte would show
  // as well as a new control.
  const std::vector<std::uint8_t> before = bytesOf(&target, sizeof target);
  EXPECT_EQ(paste(target, block, {5, 5}), kDone);
  EXPECT_EQ(bytesOf(&target, sizeof target), before);
}

TEST_F(ClipTest, ThreeLanguagesPastedIntoOneEndWithThree) {
  const int label = selected(kTypeStaticText, 10, 20);
  const int edit = selected(kTypeEdit, 30, 5);
  const char* labels[] = {"One", "Un", "Eins"};
  const char* helps[] = {"Help", "Aide", "Hilfe"};
  for (int l = 1; l <= 3; ++l) {
    ASSERT_EQ(put(kClassLabel, label, labels[l - 1], l), kDone);
    ASSERT_EQ(put(kClassFieldHelp, control(m.controls, edit).P2_C_ATTRIB_NUMB, helps[l - 1], l), kDone);
  }
  const std::vector<std::uint8_t> block = copyControls(m);
  // The strings come control by control, with the languages in order inside each group: places 0
  // to 2 are the label, 3 to 5 the field help. Places 2 and 5 are thus the third language.
  std::vector<ParsedItem> strings;
  for (const ParsedItem& item : itemsOf(block))
    if (item.tag == 'S' || item.tag == 'T') strings.push_back(item);
  ASSERT_EQ(strings.size(), 6u) << "one group of three items for each control";
  // The length of 5 takes in the closing zero, which is part of the item's data.
  EXPECT_EQ(strings[2].text(), std::string("Eins", 5));
  EXPECT_EQ(strings[5].text(), std::string("Hilfe", 6));

  ASSERT_EQ(paste(target, block, {0, 0}), kDone);
  EXPECT_EQ(target.header.P2_LANGUAGE_COUNT, 3);
  for (int l = 1; l <= 3; ++l) {
    EXPECT_EQ(text(target, kClassLabel, 1, l), labels[l - 1]);
    EXPECT_EQ(text(target, kClassFieldHelp, control(target.controls, 2).P2_C_ATTRIB_NUMB, l), helps[l - 1]);
  }
  // The smallest X, 10, comes from the label and the smallest Y, 5, from the edit control. The
  // label goes to 10 - 10 = 0 and 20 - 5 = 15, the edit control to 30 - 10 = 20 and 5 - 5 = 0, so
  // the distance between them is kept.
  EXPECT_EQ(control(target.controls, 1).P2_C_X, 0u) << "smallest X of the group";
  EXPECT_EQ(control(target.controls, 2).P2_C_X, 20u);
  EXPECT_EQ(control(target.controls, 1).P2_C_Y, 15u);
  EXPECT_EQ(control(target.controls, 2).P2_C_Y, 0u);
}

// A list view of three columns whose list data passes 32767 bytes, with a labelled control after it.
TEST_F(ClipTest, AListViewWithLongListDataGetsNewTitlesAndIdsAndWhatFollowsIsRead) {
  ListViewDefinition v{};
  v.HEAD.LIST_MAX_ITEMS = 800;
  v.LVEW_KEY_LNGTH = 4;
  for (int k = 0; k < 3; ++k) {
    v.LVEW_COLUMN[k].LVEW_COL_LNGTH = 10;
    v.LVEW_COLUMN[k].LVEW_COL_EVENT = static_cast<std::int16_t>(5005 + k);
  }
  v.LVEW_COLUMNS = 3;
  v.LVEW_EVNT_GET = 5001, v.LVEW_EVNT_STRT = 5002, v.LVEW_EVNT_COL1 = 5003, v.LVEW_EVNT_SELL = 5004;
  const int view = selected(kTypeListView, 0, 0, bytesOf(&v, sizeof v));
  const int after = selected(kTypeStaticText, 0, 200);
  ASSERT_EQ(put(kClassLabel, after, "After"), kDone);
  // Read back from the panel because v has no string numbers for its columns; the titles below are
  // put under the numbers found in the stored definition.
  const ListDefinition source = list(view);
  const char* titles[] = {"Alpha", "Beta", "Gamma"};
  for (int k = 0; k < 3; ++k)
    ASSERT_EQ(put(kClassExtra, source.LIST_VIEW.LVEW_COLUMN[k].LVEW_COL_STRNG, titles[k]), kDone);
  const int length = source.HEAD.LIST_LENGTH;
  // Past the largest signed 16-bit number, so a length cut to 16 bits anywhere on the way would
  // spoil the data or lose the place of the label that follows.
  ASSERT_GT(length, 32767);
  for (int i = 0; i < length; ++i)
    m.heap.BYTES[source.HEAD.LIST_OFFSET + i] = static_cast<std::uint8_t>(i * 7);

  const std::vector<std::uint8_t> block = copyControls(m);
  const auto items = itemsOf(block);
  ASSERT_EQ(std::count_if(items.begin(), items.end(), [](const ParsedItem& i) { return i.tag == 30; }), 1);
  // Pasted into the panel it came from, so the ids and strings of the original are still in use
  // and the copies must get others. The originals are controls 1 and 2, the copies 3 and 4.
  ASSERT_EQ(paste(m, block, {0, 300}), kDone);

  ASSERT_EQ(m.header.P2_CONTROL_COUNT, 4);
  const ListDefinition pasted = list(3);
  // Starts with the seven ids of the original view. An insert that fails means a pasted id repeats
  // one of those or another id of the copy.
  std::set<int> ids = {5001, 5002, 5003, 5004, 5005, 5006, 5007};
  for (std::int16_t id : {pasted.LIST_VIEW.LVEW_EVNT_GET, pasted.LIST_VIEW.LVEW_EVNT_STRT,
                          pasted.LIST_VIEW.LVEW_EVNT_COL1, pasted.LIST_VIEW.LVEW_EVNT_SELL}) {
    EXPECT_TRUE(ids.insert(id).second) << "view id " << id << " is not new";
    EXPECT_GT(id, 5000);
  }
  ASSERT_EQ(pasted.LIST_VIEW.LVEW_COLUMNS, 3);
  for (int k = 0; k < 3; ++k) {
    const ListViewColumn& c = pasted.LIST_VIEW.LVEW_COLUMN[k];
    EXPECT_TRUE(ids.insert(c.LVEW_COL_EVENT).second) << "column " << k + 1;
    // A title under the same number would be shared, and a change to one view's title would then
    // change the other's.
    EXPECT_NE(c.LVEW_COL_STRNG, source.LIST_VIEW.LVEW_COLUMN[k].LVEW_COL_STRNG);
    EXPECT_EQ(text(m, kClassExtra, c.LVEW_COL_STRNG), titles[k]);
  }
  ASSERT_EQ(pasted.HEAD.LIST_LENGTH, length);
  // The original's offset was noted before the paste, so this also relies on the paste leaving the
  // first list data where it was.
  EXPECT_TRUE(std::equal(m.heap.BYTES + pasted.HEAD.LIST_OFFSET,
                         m.heap.BYTES + pasted.HEAD.LIST_OFFSET + length,
                         m.heap.BYTES + source.HEAD.LIST_OFFSET));
  // The label comes behind the long list data in the block, so finding it whole shows that the
  // reader stepped over that data by the right length.
  EXPECT_EQ(text(m, kClassLabel, 4), "After");
  // The view's Y of 0 is the smallest, so the label goes to 200 - 0 + 300 = 500.
  EXPECT_EQ(control(m.controls, 4).P2_C_Y, 500u);
}

TEST_F(ClipTest, APushButtonTakesItsOneElementWithANewIdAndLinksItToTheNewButton) {
  const int button = selected(kTypePushButton, 8, 8);
  ASSERT_EQ(put(kClassLabel, button, "&OK"), kDone);
  const int e = addElement(m, kMenuPushButton, '1', 5, button, "OK", "Confirms");
  addElement(m, kMenuPushButton, '1', 6, 0, "Other");  // not part of the button's run
  // Naming the button as owner in addElement is what links the control to the element; the second
  // element has owner 0 and gets no link.
  ASSERT_EQ(control(m.controls, button).P2_C_MENU_ELEMENT, e);

  const std::vector<std::uint8_t> block = copyControls(m);
  const auto items = itemsOf(block);
  EXPECT_EQ(std::count_if(items.begin(), items.end(), [](const ParsedItem& i) { return i.tag == 'Y'; }), 1);
  ASSERT_EQ(paste(m, block, {100, 8}), kDone);

  ASSERT_EQ(m.header.P2_CONTROL_COUNT, 2);
  ASSERT_EQ(m.header.P2_MENU_ITEM_COUNT, 3);
  const MenuElement& pasted = element(m.menus, 3);
  // The link runs both ways, and both ends must be renumbered: control 2 points to element 3, and
  // element 3 names control 2 as its owner.
  EXPECT_EQ(control(m.controls, 2).P2_C_MENU_ELEMENT, 3);
  EXPECT_EQ(pasted.OWNER_CONTROL, 2);
  EXPECT_EQ(pasted.P2_ME_TYPE, kMenuPushButton);
  // The block returns to the same panel, where 5 and 6 are taken, so the id from the block cannot
  // be kept.
  EXPECT_TRUE(pasted.P2_ME_ID >= 1 && pasted.P2_ME_ID <= 999 && pasted.P2_ME_ID != 5 && pasted.P2_ME_ID != 6)
      << pasted.P2_ME_ID;
  EXPECT_EQ(text(m, kClassMenuText, 3), "OK");
  EXPECT_EQ(text(m, kClassTooltip, 3), "Confirms");
  EXPECT_EQ(text(m, kClassLabel, 2), "&OK");
  EXPECT_EQ(control(m.controls, button).P2_C_MENU_ELEMENT, e) << "the first button keeps its element";
}

TEST_F(ClipTest, AContextMenuKeepsItsShapeWithNewContextIdsOnTheNewControl) {
  const int edit = selected(kTypeEdit, 0, 0);
  // Just the first element names the control; the two after it have owner 0 and still belong to
  // its menu. A push button differs here, as its run is a single element.
  addElement(m, kMenuControlContext, '1', 7001, edit, "Sort");
  addElement(m, kMenuControlContext, '2', 7002, 0, "Up");
  addElement(m, kMenuControlContext, '1', 7003, 0, "Clear");
  // The level 2 element behind it makes "Sort" the head of a submenu, and such an element has id
  // 0.
  element(m.menus, 1).P2_ME_ID = 0;  // it opens the submenu
  const std::vector<std::uint8_t> block = copyControls(m);
  ASSERT_EQ(paste(target, block), kDone);

  ASSERT_EQ(target.header.P2_MENU_ITEM_COUNT, 3);
  EXPECT_EQ(control(target.controls, 1).P2_C_MENU_ELEMENT, 1);
  const char levels[] = {'1', '2', '1'};
  const char* texts[] = {"Sort", "Up", "Clear"};
  for (int e = 1; e <= 3; ++e) {
    const MenuElement& el = element(target.menus, e);
    EXPECT_EQ(el.P2_ME_TYPE, kMenuControlContext) << e;
    EXPECT_EQ(el.P2_ME_LEVEL, levels[e - 1]) << e;
    EXPECT_EQ(el.P2_ME_TOOLBAR, 1) << e;
    EXPECT_EQ(text(target, kClassMenuText, e), texts[e - 1]);
  }
  EXPECT_EQ(element(target.menus, 1).OWNER_CONTROL, 1);
  EXPECT_EQ(element(target.menus, 1).P2_ME_ID, 0) << "a submenu has no id";
  EXPECT_TRUE(element(target.menus, 1).P2_ME_FLAGS & kMenuPopupFlag);
  for (int e : {2, 3}) EXPECT_GT(element(target.menus, e).P2_ME_ID, 7000) << e;
}

// File(1) New(2) Open(2) Sub(2) SubItem(3) in the menu bar, File and Sub opening submenus, and an
// Edit menu behind them.
class MenuBranchTest : public ClipTest {
 protected:
  // The order of the calls gives the numbers the tests use as roots: File is 1, New 2, Open 3, Sub
  // 4, Sub Item 5 and Edit 6. New alone has a tooltip.
  MenuBranchTest() {
    addElement(m, kMenuBar, '1', 0, 0, "&File");
    addElement(m, kMenuBar, '2', 11, 0, "&New", "New panel");
    addElement(m, kMenuBar, '2', 12, 0, "&Open");
    addElement(m, kMenuBar, '2', 0, 0, "&Sub");
    addElement(m, kMenuBar, '3', 14, 0, "Sub &Item");
    addElement(m, kMenuBar, '1', 15, 0, "&Edit");
  }
};

TEST_F(MenuBranchTest, ABranchEndsAtTheFirstElementNoDeeperThanItsRoot) {
  // Each element gives three items, a 'Y' item and then its text and tooltip, even where the
  // tooltip is empty. File with its four elements makes 15, and the branch stops at Edit, which is
  // at level 1 again.
  EXPECT_EQ(itemsOf(copyBranch(m, 1)).size(), 5u * 3) << "File and its four elements, each with two strings";
  const auto sub = itemsOf(copyBranch(m, 4));
  ASSERT_EQ(sub.size(), 2u * 3) << "Sub and Sub Item, not Edit";
  // Place 3 is where the second element starts, and place 4 is its text of 9 characters with the
  // closing zero.
  EXPECT_EQ(sub[3].tag, 'Y');
  EXPECT_EQ(sub[4].text(), std::string("Sub &Item", 10));
  // Root 0 names no element, so the block is a bare header of 24 bytes in a buffer of 27.
  const std::vector<std::uint8_t> none = copyBranch(m, 0);
  EXPECT_EQ(none.size(), 27u);
  EXPECT_EQ(headerOf(none).ITEM_COUNT, 0);
}

TEST_F(MenuBranchTest, IntoABlindMenuOnlyElementsWithIdsComeAsAFlatList) {
  addElement(target, kMenuBlind, '1', 20, 0, "F1");
  const std::vector<std::uint8_t> block = copyBranch(m, 1);
  // File and Sub have id 0 and are left out, so three of the five elements follow F1. Their levels
  // 2, 2 and 3 all become '1'.
  ASSERT_EQ(pasteMenu(target, block, 1, 'S', kMenuBlind), kDone);

  ASSERT_EQ(target.header.P2_MENU_ITEM_COUNT, 4);
  const char* texts[] = {"F1", "&New", "&Open", "Sub &Item"};
  std::set<int> ids;
  for (int e = 1; e <= 4; ++e) {
    const MenuElement& el = element(target.menus, e);
    EXPECT_EQ(text(target, kClassMenuText, e), texts[e - 1]);
    EXPECT_EQ(el.P2_ME_TYPE, kMenuBlind) << e;
    EXPECT_EQ(el.P2_ME_LEVEL, '1') << e;
    EXPECT_TRUE(ids.insert(el.P2_ME_ID).second) << e;
  }
  EXPECT_EQ(element(target.menus, 2).P2_ME_ID, 11) << "the first keeps an id the panel does not have";
  EXPECT_EQ(text(target, kClassTooltip, 2), "New panel");
}

TEST_F(MenuBranchTest, AsABranchOfAnElementTheLevelsKeepTheirSteps) {
  addElement(target, kMenuBar, '1', 0, 0, "&Edit");
  addElement(target, kMenuBar, '2', 11, 0, "Cu&t");
  addElement(target, kMenuBar, '1', 30, 0, "&Help");
  const std::vector<std::uint8_t> block = copyBranch(m, 1);
  // The branch goes behind Cut, the last element under Edit, and before Help. File moves from
  // level 1 to 2, and the other four move down by the same one step, so Sub Item goes from 3 to 4.
  ASSERT_EQ(pasteMenu(target, block, 1, 'B', kMenuBar), kDone);

  const char* texts[] = {"&Edit", "Cu&t", "&File", "&New", "&Open", "&Sub", "Sub &Item", "&Help"};
  const char levels[] = {'1', '2', '2', '3', '3', '3', '4', '1'};
  ASSERT_EQ(target.header.P2_MENU_ITEM_COUNT, 8);
  for (int e = 1; e <= 8; ++e) {
    EXPECT_EQ(text(target, kClassMenuText, e), texts[e - 1]) << e;
    EXPECT_EQ(element(target.menus, e).P2_ME_LEVEL, levels[e - 1]) << texts[e - 1];
  }
  EXPECT_EQ(element(target.menus, 3).P2_ME_ID, 0) << "File opens a submenu";
  EXPECT_EQ(element(target.menus, 6).P2_ME_ID, 0) << "so does Sub";
  EXPECT_TRUE(element(target.menus, 6).P2_ME_FLAGS & kMenuPopupFlag);
  for (int e : {4, 5, 7}) {
    // New arrives with id 11, which Cut already has in this panel, so New has to take another.
    EXPECT_NE(element(target.menus, e).P2_ME_ID, 11) << "the panel's Cut keeps its id alone";
    EXPECT_GT(element(target.menus, e).P2_ME_ID, 0);
  }
}

TEST_F(ClipTest, ABlockOfTheOtherKindOrNoneChangesNothing) {
  selected(kTypeEdit, 0, 0);
  addElement(m, kMenuBar, '1', 3, 0, "&File");
  const std::vector<std::uint8_t> controls = copyControls(m);
  const std::vector<std::uint8_t> menu = copyBranch(m, 1);
  const std::vector<std::uint8_t> before = bytesOf(&target, sizeof target);
  // Each entry accepts its own kind of block, so the two blocks are handed over crosswise. The
  // empty span in the third call is too short to hold a header at all.
  EXPECT_EQ(paste(target, menu), kWrongBlock);
  EXPECT_EQ(pasteMenu(target, controls, 0, 'B', kMenuBar), kWrongBlock);
  EXPECT_EQ(paste(target, {}), kWrongBlock);
  EXPECT_EQ(bytesOf(&target, sizeof target), before);
}

TEST_F(ClipTest, ACutBlockKeepsWhatWasPastedBeforeTheCut) {
  const int first = selected(kTypeStaticText, 0, 0);
  const int second = selected(kTypeStaticText, 0, 40);
  ASSERT_EQ(put(kClassLabel, first, "First"), kDone);
  ASSERT_EQ(put(kClassLabel, second, "Second"), kDone);
  const std::vector<std::uint8_t> block = copyControls(m);
  // That is 24 for the header, 6 + 403 for the control and 6 + 6 for "First" with its closing
  // zero, 445 in all. Adding 3 cuts inside the 6-byte header of the second control's item, and
  // adding 100 cuts inside its record.
  const std::size_t secondItem = 24 + 409 + 12;  // behind the first control and its label
  for (std::size_t end : {secondItem + 3, secondItem + 100}) {
    // Emptied for each cut, as the first control stays in the panel and would otherwise raise the
    // count in the second round.
    initialiseEmptyPanel(target);
    EXPECT_EQ(paste(target, std::span(block).first(end)), kBlockCut) << end;
    ASSERT_EQ(target.header.P2_CONTROL_COUNT, 1) << end;
    EXPECT_EQ(text(target, kClassLabel, 1), "First");
  }
}

TEST_F(ClipTest, ACopyThatDoesNotFitItsRoomSaysSoAndWritesNothingPastIt) {
  const int n = selected(kTypeStaticText, 0, 0);
  ASSERT_EQ(put(kClassLabel, n, std::string(300, 'x')), kDone);
  GuardedArea guard(1);
  // Exactly 100 bytes with the guard's canary, so a write outside the room can be seen afterwards.
  std::uint8_t* room = guard.place(100);
  BoxWatcher watcher;
  EXPECT_EQ(QVE_COPY_TO_CLIP(m.file, m.header, m.strings, m.pool, m.controls, m.definitions, m.heap, m.pages,
                             m.menus, std::span(room, 100)),
            kBlockOverrun);
  // The 740 is what the full block needs, 24 + 409 + 6 + 301, and not what was written: the copy
  // keeps counting after the room has run out.
  expectOneBox(watcher, "BUFFER OVERRUN IN QVE-CLIP", "Requested 000000100 Used 000000740");
  EXPECT_NE(watcher.seen()[0].text.find("MEMORY INTEGRITY COMPROMISED"), std::string::npos);
  EXPECT_NE(watcher.seen()[0].text.find("PRESS OK, This panel will be saved."), std::string::npos);
  EXPECT_TRUE(guard.canaryIntact());
  // After the header 76 bytes are left, too few for the control item of 409, so the total stays at
  // the header alone.
  EXPECT_EQ(headerOf(std::span(room, 100)).TOTAL_LENGTH, 24) << "the header says what was written";
}

}  // namespace
}  // namespace qv::test
