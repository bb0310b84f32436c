// The panel builder: what a description promises is held against the model it makes (field
// numbers as given, one to n; push buttons with their events; accelerators found by their names),
// and a description that breaks a promise is refused with the reason instead of saved.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "common/fixed_text.h"
#include "editor/model/control_table.h"
#include "editor/model/control_types.h"
#include "editor/model/list_records.h"
#include "editor/model/list_segments.h"
#include "editor/model/menu_table.h"
#include "editor/model/string_records.h"
#include "editor/model/string_store.h"
#include "runtime/records/panel_definition.h"
#include "tools/panelforge/dialog_layout.h"
#include "tools/panelforge/panel_forge.h"

namespace qv::test {
namespace {

using forge::DialogLayout;
using forge::PanelForge;

TEST(PanelForge, FieldsKeepTheNumbersTheDescriptionGivesThem) {
  PanelForge f(PanelType::kPopup, "PTEST", "A test");
  DialogLayout d;
  // Field 2 is made before field 1 on purpose. The returned values find the controls in the
  // model's table, while P2_C_ATTRIB_NUMB must hold the number given, whatever the order of the
  // calls.
  const int second = f.edit(2, d.field(10), "TEST-SECOND", 10);
  const int first = f.edit(1, d.field(5), "TEST-FIRST", 5);
  const int button = f.pushButton(d.buttons(1, 8)[0], "OK", 7, "OK", true, true);
  // The message is evaluated only when the assertion fails, so front() is not called on the empty
  // error list of a good panel.
  ASSERT_TRUE(f.finish()) << f.errors().front();
  model::PanelModel& m = f.model();
  EXPECT_EQ(model::control(m.controls, second).P2_C_ATTRIB_NUMB, 2);
  EXPECT_EQ(model::control(m.controls, first).P2_C_ATTRIB_NUMB, 1);
  // A button's event is not in its control record: the record holds the index of a menu element,
  // and that element carries the event 7 and the switch flag. An index of 0 ends the test before
  // it is used for a lookup.
  const int e = model::control(m.controls, button).P2_C_MENU_ELEMENT;
  ASSERT_GT(e, 0);
  EXPECT_EQ(model::element(m.menus, e).P2_ME_ID, 7);
  EXPECT_EQ(model::element(m.menus, e).SWITCH_FLAG, 'Y');
  EXPECT_EQ(trimmed(m.header.PHR_PANEL_NAME), "PTEST");
}

// A description that breaks a promise is refused by finish() with its reason, before anything is
// saved; a panel the save would refuse says so with the save's status and box, without waiting.
TEST(PanelForge, ABrokenPromiseIsRefusedWithItsReason) {
  // Each describe is a plain function pointer, so the lambdas can capture nothing and work only on
  // the forge handed to them. The reason needs to be only a part of the error text.
  struct Case {
    const char* name;
    void (*describe)(PanelForge&);
    const char* reason;
  } cases[] = {
      {"a gap in the field numbers",
       [](PanelForge& f) {
         // Two fields must carry the numbers 1 and 2, so the 3 falls outside the range the reason
         // names.
         f.edit(1, {8, 8, 40, 12}, "GAP-ONE", 4);
         f.edit(3, {8, 24, 40, 12}, "GAP-THREE", 4);
       },
       "numbered 1 to 2"},
      {"an unknown key", [](PanelForge& f) { f.accelerator("Ctrl+Nothing", 9, "NOTHING"); }, "Ctrl+Nothing"},
      {"two buttons with one event",
       [](PanelForge& f) {
         f.pushButton({8, 8, 40, 14}, "One", 5, "ONE");
         f.pushButton({8, 28, 40, 14}, "Two", 5, "TWO");
       },
       "button TWO reports event 5, as button ONE does"},
      {"a hot return's id",
       [](PanelForge& f) { f.pushButton({8, 8, 40, 14}, "Hot", 1001, "HOT"); }, "reports event 1001, outside"},
      {"a runtime event's id", [](PanelForge& f) { f.menu('1', 8003, "Close", "CLOSE"); }, "reports event 8003"},
      {"a selector's id",
       [](PanelForge& f) {
         f.selector(1, {8, 8, 40, 14}, "PICK", 8);
         f.pushButton({8, 28, 40, 14}, "Go", 6001, "GO");
       },
       "or a selector's"},
      {"two keys with one event",
       [](PanelForge& f) {
         f.accelerator("Ctrl+A", 7, "KEY-ONE");
         f.accelerator("Ctrl+B", 7, "KEY-TWO");
       },
       "key KEY-TWO reports event 7, as key KEY-ONE does"},
      {"items below an item that opens no menu",
       [](PanelForge& f) {
         // MENU-FILE leaves out the 0x10 that the next two cases pass for an item that opens a
         // menu, yet an item of level 2 follows it.
         f.menu('1', 0, "&File", "MENU-FILE");
         f.menu('2', 2, "&Open", "MENU-OPEN");
       },
       "MENU-FILE has items below it"},
      {"a menu with no items", [](PanelForge& f) { f.menu('1', 0, "&File", "MENU-FILE", 0x10); },
       "opens a menu with no items"},
      {"a level skipped",
       [](PanelForge& f) {
         // This time the item does open a menu, but the next one goes from level 1 straight to
         // level 3, with no level 2 between them.
         f.menu('1', 0, "&File", "MENU-FILE", 0x10);
         f.menu('3', 2, "&Open", "MENU-OPEN");
       },
       "MENU-OPEN is at level 3 below an item of level 1"},
      {"a context submenu with no items",
       [](PanelForge& f) {
         // The context menu hangs on the list box, so its calls take the control number that
         // listBox returned. Delete is added to the list's menu and not below Relocate, which
         // leaves the submenu empty.
         const int list = f.listBox(1, {8, 8, 80, 40}, "CTX-LIST", 5, 10);
         f.contextSubmenu(list, "Relocate", "CTX-MOVE");
         f.contextItem(list, 7001, "Delete", "CTX-DELETE");
       },
       "CTX-MOVE opens a menu with no items"},
      {"a list without a data type", [](PanelForge& f) { f.listBox(1, {8, 8, 80, 40}, "NO-TYPE", 5, 10, '\0'); },
       "gives its entries no data type"},
      {"a place the layout does not give",
       [](PanelForge& f) {
         // FIRST takes 5 bytes from offset 0 of panel-4, so SECOND begins at +5 and the stated 4
         // contradicts the layout.
         f.edit(1, {8, 8, 40, 12}, "FIRST", 5);
         f.edit(2, {8, 24, 40, 12}, "SECOND", 5);
         f.panel4At(2, 4);
       },
       "field 2 SECOND lies at panel-4 +5, not at the stated +4"},
      {"radio buttons of a group apart",
       [](PanelForge& f) {
         // The groups come in the order 1, 2, 1: the third button returns to group 1 after group 2
         // has begun, and a group's buttons must follow one another.
         f.radioButton(1, {8, 8, 40, 10}, "ONE-A", "A", 1);
         f.radioButton(2, {8, 20, 40, 10}, "TWO-A", "A", 2);
         f.radioButton(3, {8, 32, 40, 10}, "ONE-B", "B", 1);
       },
       "ONE-B of group 1 lies apart"},
      {"an array of other occurrences",
       [](PanelForge& f) {
         // The array announces 3 occurrences of 1 field, which needs 3 fields before endArray(),
         // and only 2 are made.
         f.beginArray("ROWS", 3, 1, 1);
         f.edit(1, {8, 8, 40, 12}, "ROW-ONE", 4);
         f.edit(2, {8, 24, 40, 12}, "ROW-TWO", 4);
         f.endArray();
       },
       "holds 2 fields, not 3 occurrences of 1"},
      {"a panel wider than a window", [](PanelForge& f) { f.size(12000, 100); }, "beyond the 9999 dialog units"},
      {"a field's help before its field is made",
       [](PanelForge& f) {
         // Help for field 2 comes before the field exists, and the count then ends at 3 for two
         // fields. A field's help therefore has to follow the call that makes the field.
         f.edit(1, {8, 8, 40, 12}, "FIRST", 4);
         f.fieldHelp(2, "The second");
         f.edit(2, {8, 24, 40, 12}, "SECOND", 4);
       },
       "the panel counts 3 fields for its 2"},
      // What the save itself refuses comes back from the forge with the save's status and box.
      {"a panel-4 above the runtime's limit",
       [](PanelForge& f) {
         // Forty fields of 1000 bytes make a panel-4 of 40000 bytes. The field numbers run 1 to 40
         // without a gap, so the refusal comes from the size alone.
         for (int k = 1; k <= 40; ++k) f.edit(k, {8, 8, 40, 12}, "BIG-" + std::to_string(k), 1000);
       },
       "(status 33)"},
  };
  // Each case gets a forge of its own, so no error of one description can satisfy the next. EXPECT
  // lets the remaining cases run after a failure.
  for (const Case& c : cases) {
    PanelForge f(PanelType::kPopup, "PREFUSE", "Refused");
    c.describe(f);
    EXPECT_FALSE(f.finish()) << c.name;
    std::string all;
    // The errors are joined because a description may raise several, and the expected reason need
    // not be the first.
    for (const std::string& e : f.errors()) all += e + "\n";
    EXPECT_NE(all.find(c.reason), std::string::npos) << c.name << ": " << all;
  }
}

TEST(PanelForge, AListViewAndMaskedFieldsCarryWhatTheDescriptionGives) {
  PanelForge f(PanelType::kPopup, "PLIST", "Lines");
  // The row's size is made from the key length 6 and the column widths 10 and 9. The last two
  // values of Amount come back below as its column type and its flags.
  const int list = f.listView(1, {8, 8, 200, 100}, "TEST-LINES", 20, 6, {{"Item", 10}, {"Amount", 9, 60, 2, 2}},
                              {.getRows = 101, .firstRows = 102, .firstColumnEdited = 103, .editInPlace = true});
  const int amount = f.numberEdit(2, {8, 120, 60, 12}, "TEST-AMOUNT", 7, 2, {0x20});
  const int date = f.dateEdit(3, {8, 136, 60, 12}, "TEST-DATE", {0xA0});
  ASSERT_TRUE(f.finish()) << f.errors().front();
  model::PanelModel& m = f.model();
  model::ListDefinition d;
  model::HeapRecords heap{m.header, m.controls, m.definitions, m.heap};
  const model::ControlRecord& r = model::control(m.controls, list);
  // The definition lies apart from the control record and is copied into d, with the length that
  // belongs to the control's type. Everything below reads d, so a failure has to end the test
  // here.
  ASSERT_TRUE(model::storedDefinition(heap, r, model::capabilitiesOf(r.P2_C_CONTROL_TYPE).EDITOR_BLOCK_LENGTH, d));
  const model::ListViewDefinition& v = d.LIST_VIEW;
  EXPECT_EQ(v.LVEW_COLUMNS, 2);
  EXPECT_EQ(v.HEAD.LIST_MAX_ITEMS, 20);
  // The sum is 35 bytes: 10 for the fixed row head, 6 for the key given to listView, then 10 for
  // Item and 9 for Amount.
  EXPECT_EQ(v.HEAD.LIST_ITEM_SIZE, 10 + 6 + 10 + 9) << "the row head, the key and the columns";
  EXPECT_EQ(v.LVEW_EVNT_GET, 101);
  EXPECT_EQ(v.LVEW_EVNT_STRT, 102);
  EXPECT_EQ(v.LVEW_EVNT_COL1, 103);
  // Unlike the three events, editInPlace is kept in the control's window style and not in the
  // list's definition.
  EXPECT_NE(r.P2_C_STYLE & 0x200, 0u) << "LVS_EDITLABELS: the first column is edited in place";
  EXPECT_EQ(v.LVEW_COLUMN[1].LVEW_COL_TYPE, 2) << "two decimals";
  EXPECT_EQ(v.LVEW_COLUMN[1].LVEW_COL_FLAGS, 2) << "aligned right";
  // A column holds only the number of its heading, and the text is found in the string store under
  // the extra class.
  EXPECT_EQ(model::stringText(m.header, m.strings, m.pool, model::kClassExtra, v.LVEW_COLUMN[0].LVEW_COL_STRNG), "Item");
  EXPECT_EQ(model::stringText(m.header, m.strings, m.pool, model::kClassExtra, v.LVEW_COLUMN[1].LVEW_COL_STRNG),
            "Amount");
  const model::ControlRecord& a = model::control(m.controls, amount);
  // The length 7 counts all digits, decimals included: with 2 decimals, 5 digits remain before the
  // V.
  EXPECT_EQ(trimmed(a.CTL_PICTURE), "9(5)V9(2)");
  EXPECT_EQ(a.P2_C_DATA_TYPE, 2);
  EXPECT_EQ(a.CTL_EDIT_OPTIONS[0], 0x20);
  const model::ControlRecord& t = model::control(m.controls, date);
  EXPECT_EQ(t.P2_C_DATA_TYPE, 'N');
  // Where char is signed, 0xA0 reads as -96 and would not equal 160, hence the cast. The 0x20
  // above fits either way.
  EXPECT_EQ(static_cast<std::uint8_t>(t.CTL_EDIT_OPTIONS[0]), 0xA0);
}

TEST(PanelForge, ARefusedSaveNamesItsBoxAndItsStatus) {
  PanelForge f(PanelType::kPopup, "PHUGE", "Too large");
  for (int k = 1; k <= 40; ++k) f.edit(k, {8, 8, 40, 12}, "BIG-" + std::to_string(k), 1000);
  EXPECT_FALSE(f.finish());
  std::string all;
  for (const std::string& e : f.errors()) all += e + "\n";
  // The save's refusal must come through whole: the box with its status, the assurance that
  // nothing was written, and the size worked out from 40 times 1000 bytes.
  EXPECT_NE(all.find("QVEDIT CANNOT COMPLY: QVE-SAVE-Status 33"), std::string::npos) << all;
  EXPECT_NE(all.find("Nothing was written."), std::string::npos) << all;
  EXPECT_NE(all.find("panel-4 area would be 40000 bytes"), std::string::npos) << all;
}

// What a description leaves open is settled as users expect: a key's name in any case is the
// table's, a list's entries are text, a popup without a place stands over the middle of its owner.
TEST(PanelForge, WhatADescriptionLeavesOpenIsSettled) {
  PanelForge f(PanelType::kPopup, "POPEN", "Open settings");
  const int key = f.accelerator("ctrl+a", 7, "CTRL-A");
  const int list = f.listBox(1, {8, 8, 80, 40}, "FRUIT", 5, 10);
  ASSERT_TRUE(f.finish()) << f.errors().front();
  model::PanelModel& m = f.model();
  // The key was given in lower case, but the stored text has the spelling of the key table.
  EXPECT_EQ(model::stringText(m.header, m.strings, m.pool, model::kClassMenuText, key, 1), "Ctrl+A");
  model::ListBoxDefinition d;
  // P2_C_CTRL_OFFSET counts bytes into the definitions area. Copying the record out avoids relying
  // on its alignment there.
  std::memcpy(&d, m.definitions.BYTES + model::control(m.controls, list).P2_C_CTRL_OFFSET, sizeof d);
  // Leaving the data type out gives 'A', whereas an explicit '\0' is refused, as the case NO-TYPE
  // above shows.
  EXPECT_EQ(d.LIST_DATA_TYPE, 'A');
  EXPECT_NE(m.header.P2_STYLE & 0x800, 0) << "DS_CENTER";

  PanelForge placed(PanelType::kPopup, "PPLACED", "Placed");
  placed.position(40, 30);
  ASSERT_TRUE(placed.finish()) << placed.errors().front();
  EXPECT_EQ(placed.model().header.P2_STYLE & 0x800, 0) << "a place of its own";
  // This panel has no position either, so the missing style bit shows that the panel's type
  // decides as well as the place.
  PanelForge main(PanelType::kMain, "PMAIN", "Main");
  ASSERT_TRUE(main.finish()) << main.errors().front();
  EXPECT_EQ(main.model().header.P2_STYLE & 0x800, 0) << "only popups are centred";
}

TEST(PanelForge, TheLayoutPlacesRowsBelowEachOtherAndSizesThePanel) {
  // The 8 is the margin: it is the x of the first item and is added again after the last one in
  // width() and height().
  DialogLayout d(8);
  const forge::Place label = d.text(10);
  const forge::Place field = d.field(20, 5);
  d.nextRow();
  const forge::Place below = d.field(4);
  EXPECT_EQ(label.x, 8);
  EXPECT_EQ(field.x, label.x + label.cx + DialogLayout::kGap);
  EXPECT_EQ(field.cy, DialogLayout::kFieldHeight + 5 * DialogLayout::kLine) << "the list drops below";
  // A row advances by the height of the closed field. The space for the five list lines overlaps
  // the next row, as the check after this one confirms.
  EXPECT_GE(below.y, field.y + DialogLayout::kFieldHeight) << "the next row is below the field, not its list";
  EXPECT_LT(below.y, field.y + field.cy);
  // The width follows the row that reaches farthest right, here the first with its 20-character
  // field, while the height follows the last row.
  EXPECT_EQ(d.width(), field.x + field.cx + 8);
  EXPECT_EQ(d.height(), below.y + below.cy + 8);
}

}  // namespace
}  // namespace qv::test
