// The tab order's table over the panel model: which controls take part, a panel of 2000 controls
// (the list full at 999 lines, every control behind the clicked ones all the same), picks of
// arrays and of controls picked before.
#include <gtest/gtest.h>

#include <string>

#include "editor/design/tab_order_list.h"
#include "editor/model/control_records.h"
#include "editor/model/current_panel.h"
#include "editor/model/panel_model.h"
#include "runtime/records/panel_definition.h"
#include "tools/panelforge/panel_forge.h"

namespace qv::test {
namespace {

// The tests build panels with a PanelForge and run the tab order's table directly on the forge's
// model. recordsOf hands over pointers to the model's parts, not copies, so the forge has to stay
// alive as long as a list uses them. What the list does shows up in two places: the texts that
// lines() still offers, and the order keys in the control records, which keyOf reads back.
// Controls are counted from 1 here.
model::PanelRecords recordsOf(model::PanelModel& m) {
  return {&m.file, &m.header, &m.strings, &m.pool, &m.controls, &m.definitions, &m.heap, &m.pages, &m.menus};
}

std::int16_t keyOf(model::PanelModel& m, int n) { return model::control(m.controls, n).CTL_ORDER_KEY; }

TEST(TabOrderList, ControlsTakePartByFocusButtonOrMnemonic) {
  forge::PanelForge f(PanelType::kPopup, "PPART", "Part");
  struct Row {
    int control;
    bool takesPart;
    const char* why;
  };
  // A braced list is evaluated from left to right, so the controls are created in the order of the
  // rows, and each row keeps the number its forge call returned.
  const Row rows[] = {
      {f.edit(1, {10, 10, 40, 10}, "F-EDIT", 8), true, "a data control"},
      {f.pushButton({10, 30, 40, 14}, "Go", 101, "PUSH-GO"), true, "a push button"},
      {f.staticText({10, 50, 40, 10}, "&Label"), true, "a label with a mnemonic"},
      {f.staticText({10, 60, 40, 10}, "Label"), false, "a label without one"},
      {f.staticText({10, 70, 40, 10}, "&Raw", 0x80), false, "a label that shows its '&'"},
      {f.groupBox({60, 10, 60, 40}, "&Group"), true, "a group box with a mnemonic"},
      {f.groupBox({60, 60, 60, 40}, "Group"), false, "a group box without one"},
      {f.horizontalLine({10, 90, 40, 2}), false, "a line"},
  };
  const model::PanelRecords r = recordsOf(f.model());
  for (const Row& row : rows) EXPECT_EQ(design::takesTabPart(r, row.control), row.takesPart) << row.why;
  // The list: the tab stops by their names, push buttons and labels by their texts.
  const design::TabOrderList list(r);
  // Four of the eight rows take part, and they are listed in table order.
  EXPECT_EQ(list.lines(), (std::vector<std::string>{"F-EDIT", "Go", "&Label", "&Group"}));
}

TEST(TabOrderList, APanelOfTwoThousandControlsKeepsEveryControlBehindTheClickedOnes) {
  forge::PanelForge f(PanelType::kPopup, "PMANY", "Many");
  constexpr int kControls = 2000;
  for (int n = 1; n <= kControls; ++n) {
    char name[16];
    std::snprintf(name, sizeof name, "F-%04d", n);
    ASSERT_EQ(f.edit(n, {(n % 40) * 10, (n / 40) * 12, 8, 10}, name, 1), n);
  }
  model::PanelModel& m = f.model();
  ASSERT_EQ(m.header.P2_CONTROL_COUNT, kControls);
  // The keys start as 1 to 2000, so a key changed by the list can be told from one it left alone.
  for (int n = 1; n <= kControls; ++n) model::control(m.controls, n).CTL_ORDER_KEY = static_cast<std::int16_t>(n);
  design::TabOrderList list(recordsOf(m));
  EXPECT_EQ(list.lines().size(), 999u) << "the list keeps its 999 lines";
  EXPECT_EQ(list.lines().back(), "F-0999");
  for (int n : {1, 999, 1000, 2000}) EXPECT_EQ(keyOf(m, n), n + 1000) << n;

  EXPECT_FALSE(list.pick(1500)) << "a control past the list's lines cannot be picked";
  EXPECT_EQ(keyOf(m, 1500), 2500);
  EXPECT_TRUE(list.pick(7));
  EXPECT_TRUE(list.pick(3));
  EXPECT_FALSE(list.pick(7)) << "picked before";
  EXPECT_FALSE(list.pick(0));
  EXPECT_FALSE(list.pick(kControls + 1));
  EXPECT_EQ(keyOf(m, 7), 1);
  EXPECT_EQ(keyOf(m, 3), 2);
  EXPECT_EQ(list.lines().size(), 997u);
  // With 3 and 7 gone the lines begin F-0001, F-0002, F-0004.
  EXPECT_EQ(list.lines()[2], "F-0004");
}

TEST(TabOrderList, AnArrayElementNumbersItsWholeArrayInTableOrder) {
  forge::PanelForge f(PanelType::kPopup, "PARRAY", "Array");
  f.edit(1, {10, 10, 40, 10}, "F-ONE", 8);
  f.beginArray("ROWS", 3, 1, 1);
  f.edit(2, {10, 30, 40, 10}, "F-ROW", 8);
  f.edit(3, {10, 42, 40, 10}, "F-ROW-02-01", 8);
  f.edit(4, {10, 54, 40, 10}, "F-ROW-03-01", 8);
  f.endArray();
  model::PanelModel& m = f.model();
  design::TabOrderList list(recordsOf(m));
  // The pick names the middle element, yet numbering starts at the array's first control, 2.
  ASSERT_TRUE(list.pick(3));
  EXPECT_EQ(keyOf(m, 2), 1);
  EXPECT_EQ(keyOf(m, 3), 2);
  EXPECT_EQ(keyOf(m, 4), 3);
  EXPECT_FALSE(list.pick(4)) << "numbered with its array";
  EXPECT_EQ(list.lines(), (std::vector<std::string>{"F-ONE"}));
}

}  // namespace
}  // namespace qv::test
