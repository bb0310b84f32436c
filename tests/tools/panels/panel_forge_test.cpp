// The panel builder: what a description promises is held against the model it makes (field
// numbers as given, one to n; push buttons with their events; accelerators found by their names),
// and a description that breaks a promise is refused with the reason instead of saved.
#include <gtest/gtest.h>

#include <string>

#include "common/fixed_text.h"
#include "editor/model/control_table.h"
#include "editor/model/control_types.h"
#include "editor/model/list_segments.h"
#include "editor/model/menu_table.h"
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
  const int second = f.edit(2, d.field(10), "TEST-SECOND", 10);
  const int first = f.edit(1, d.field(5), "TEST-FIRST", 5);
  const int button = f.pushButton(d.buttons(1, 8)[0], "OK", 7, "OK", true, true);
  ASSERT_TRUE(f.finish()) << f.errors().front();
  model::PanelModel& m = f.model();
  EXPECT_EQ(model::control(m.controls, second).P2_C_ATTRIB_NUMB, 2);
  EXPECT_EQ(model::control(m.controls, first).P2_C_ATTRIB_NUMB, 1);
  const int e = model::control(m.controls, button).P2_C_MENU_ELEMENT;
  ASSERT_GT(e, 0);
  EXPECT_EQ(model::element(m.menus, e).P2_ME_ID, 7);
  EXPECT_EQ(model::element(m.menus, e).SWITCH_FLAG, 'Y');
  EXPECT_EQ(trimmed(m.header.PHR_PANEL_NAME), "PTEST");
}

TEST(PanelForge, ABrokenPromiseIsRefusedWithItsReason) {
  {
    PanelForge f(PanelType::kPopup, "PGAP", "Fields with a gap");
    f.edit(1, {8, 8, 40, 12}, "GAP-ONE", 4);
    f.edit(3, {8, 24, 40, 12}, "GAP-THREE", 4);
    EXPECT_FALSE(f.finish());
    ASSERT_FALSE(f.errors().empty());
    EXPECT_NE(f.errors().front().find("numbered 1 to 2"), std::string::npos) << f.errors().front();
  }
  {
    PanelForge f(PanelType::kPopup, "PKEY", "An unknown key");
    f.accelerator("Ctrl+Nothing", 9, "NOTHING");
    EXPECT_FALSE(f.finish());
    ASSERT_FALSE(f.errors().empty());
    EXPECT_NE(f.errors().front().find("Ctrl+Nothing"), std::string::npos) << f.errors().front();
  }
}

TEST(PanelForge, AListViewAndMaskedFieldsCarryWhatTheDescriptionGives) {
  PanelForge f(PanelType::kPopup, "PLIST", "Lines");
  const int list = f.listView(1, {8, 8, 200, 100}, "TEST-LINES", 20, 6, {{"Item", 10}, {"Amount", 9, 60, 2, 2}},
                              {101, 102});
  const int amount = f.numberEdit(2, {8, 120, 60, 12}, "TEST-AMOUNT", 7, 2, {0x20});
  const int date = f.dateEdit(3, {8, 136, 60, 12}, "TEST-DATE", {0xA0});
  ASSERT_TRUE(f.finish()) << f.errors().front();
  model::PanelModel& m = f.model();
  model::ListDefinition d;
  model::HeapRecords heap{m.header, m.controls, m.definitions, m.heap};
  const model::ControlRecord& r = model::control(m.controls, list);
  ASSERT_TRUE(model::storedDefinition(heap, r, model::capabilitiesOf(r.P2_C_CONTROL_TYPE).EDITOR_BLOCK_LENGTH, d));
  const model::ListViewDefinition& v = d.LIST_VIEW;
  EXPECT_EQ(v.LVEW_COLUMNS, 2);
  EXPECT_EQ(v.HEAD.LIST_MAX_ITEMS, 20);
  EXPECT_EQ(v.HEAD.LIST_ITEM_SIZE, 10 + 6 + 10 + 9) << "the row head, the key and the columns";
  EXPECT_EQ(v.LVEW_EVNT_GET, 101);
  EXPECT_EQ(v.LVEW_EVNT_STRT, 102);
  EXPECT_EQ(v.LVEW_COLUMN[1].LVEW_COL_TYPE, 2) << "two decimals";
  EXPECT_EQ(v.LVEW_COLUMN[1].LVEW_COL_FLAGS, 2) << "aligned right";
  EXPECT_EQ(model::stringText(m.header, m.strings, m.pool, model::kClassExtra, v.LVEW_COLUMN[0].LVEW_COL_STRNG), "Item");
  EXPECT_EQ(model::stringText(m.header, m.strings, m.pool, model::kClassExtra, v.LVEW_COLUMN[1].LVEW_COL_STRNG),
            "Amount");
  const model::ControlRecord& a = model::control(m.controls, amount);
  EXPECT_EQ(trimmed(a.CTL_PICTURE), "9(5)V9(2)");
  EXPECT_EQ(a.P2_C_DATA_TYPE, 2);
  EXPECT_EQ(a.CTL_EDIT_OPTIONS[0], 0x20);
  const model::ControlRecord& t = model::control(m.controls, date);
  EXPECT_EQ(t.P2_C_DATA_TYPE, 'N');
  EXPECT_EQ(static_cast<std::uint8_t>(t.CTL_EDIT_OPTIONS[0]), 0xA0);
}

TEST(PanelForge, TheLayoutPlacesRowsBelowEachOtherAndSizesThePanel) {
  DialogLayout d(8);
  const forge::Place label = d.text(10);
  const forge::Place field = d.field(20, 5);
  d.nextRow();
  const forge::Place below = d.field(4);
  EXPECT_EQ(label.x, 8);
  EXPECT_EQ(field.x, label.x + label.cx + DialogLayout::kGap);
  EXPECT_EQ(field.cy, DialogLayout::kFieldHeight + 5 * DialogLayout::kLine) << "the list drops below";
  EXPECT_GE(below.y, field.y + DialogLayout::kFieldHeight) << "the next row is below the field, not its list";
  EXPECT_LT(below.y, field.y + field.cy);
  EXPECT_EQ(d.width(), field.x + field.cx + 8);
  EXPECT_EQ(d.height(), below.y + below.cy + 8);
}

}  // namespace
}  // namespace qv::test
