// The selection and grouping commands over a panel model: what the rubber band marks, the radio
// groups' numbers and tab stops, the bind numbers over a long session, the group-box contents in
// both modes, the locks of array elements, and Next and Previous Control at the table's ends.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "editor/design/design_record.h"
#include "editor/design/window/selection_commands.h"
#include "editor/model/control_records.h"
#include "tools/panelforge/panel_forge.h"

namespace qv::design {
namespace {

constexpr std::int32_t kTabStop = 0x10000;

struct Fixture {
  explicit Fixture(forge::PanelForge& f) : m(f.model()) {
    design = std::make_unique<DesignRecord>();
    design->DR_NEXT_RADIO_GROUP = 9001;
  }
  Marked marked() {
    return {model::panelRecords(m.file, m.header, m.strings, m.pool, m.controls, m.definitions, m.heap, m.pages, m.menus),
            design.get(), 0};
  }
  model::ControlRecord& c(int n) { return model::control(m.controls, n); }
  void mark(std::initializer_list<int> ns) {
    clearMarks(marked());
    for (int n : ns) setMark(marked(), n, 'Y');
  }
  bool marked(int n) { return c(n).CTL_SELECTED == 'Y'; }
  int band(std::int16_t event, forge::Place at, std::uint16_t page = 0) {
    model::ControlRecord& b = design->DR_DESIGN_STATE.DS_CONTROL_COPY;
    b.P2_C_X = static_cast<std::uint32_t>(at.x);
    b.P2_C_Y = static_cast<std::uint32_t>(at.y);
    b.P2_C_CXDLGUNITS = at.cx;
    b.P2_C_CYDLGUNITS = at.cy;
    b.P2_C_PSPAGEID = page;
    markBand(marked(), event);
    int count = 0;
    for (int n = 1; n <= m.header.P2_CONTROL_COUNT; ++n) count += marked(n) ? 1 : 0;
    return count;
  }
  std::string command(std::int16_t event) {
    std::string notice;
    EXPECT_TRUE(selectionCommand(marked(), event, nullptr, notice)) << event;
    return notice;
  }
  model::PanelModel& m;
  std::unique_ptr<DesignRecord> design;
};

TEST(SelectionCommands, TheBandMarksOnlyWhatLiesWhollyInsideOnItsPage) {
  forge::PanelForge f(PanelType::kPopup, "PBAND", "Band");
  f.staticText({10, 10, 40, 10}, "A");  // 1
  f.staticText({60, 10, 40, 10}, "B");  // 2
  f.staticText({10, 40, 40, 10}, "C");  // 3
  Fixture x(f);
  // Part of A inside: nothing; the edges exactly A's: A, with its corner as the anchors.
  EXPECT_EQ(x.band(8221, {0, 0, 30, 30}), 0);
  EXPECT_EQ(x.band(8221, {10, 10, 40, 10}), 1);
  EXPECT_TRUE(x.marked(1));
  EXPECT_EQ(x.design->DR_DESIGN_STATE.DS_SELECTION_LEFT, 10);
  // With Ctrl the marks stay and the anchors are the new control's alone.
  EXPECT_EQ(x.band(8222, {55, 5, 50, 20}), 2);
  EXPECT_EQ(x.design->DR_DESIGN_STATE.DS_SELECTION_LEFT, 60);
  // Without Ctrl only what the band holds; a band of another page holds nothing here.
  EXPECT_EQ(x.band(8221, {0, 35, 60, 20}), 1);
  EXPECT_TRUE(x.marked(3));
  EXPECT_EQ(x.band(8221, {0, 0, 200, 200}, 2), 0);
}

TEST(SelectionCommands, ARadioGroupKeepsTheTabStopOnTheNearestButtons) {
  forge::PanelForge f(PanelType::kPopup, "PRADIO", "Radio");
  f.radioButton(1, {20, 60, 40, 10}, "R1", "1", 1, kTabStop);
  f.radioButton(2, {80, 60, 40, 10}, "R2", "2", 2, kTabStop);
  f.radioButton(3, {20, 76, 40, 10}, "R3", "3", 3, kTabStop);
  f.radioButton(4, {80, 76, 40, 10}, "R4", "4", 4, kTabStop);
  f.radioButton(5, {75, 100, 40, 10}, "E1", "5", 5);
  f.radioButton(6, {35, 120, 40, 10}, "E2", "6", 6);
  f.staticText({0, 0, 10, 10}, "T");  // 7: marked, not a radio button, nearest of all
  Fixture x(f);
  x.mark({1, 2, 3, 4, 7});
  x.command(41);
  for (int n = 1; n <= 4; ++n) {
    EXPECT_EQ(x.c(n).CTL_GROUP_NUMBER, 9001) << n;
    EXPECT_EQ((x.c(n).P2_C_STYLE & kTabStop) != 0, n == 1) << n;
  }
  EXPECT_EQ(x.c(7).CTL_GROUP_NUMBER, 0);
  x.mark({5, 6});
  x.command(41);
  for (int n : {5, 6}) {
    EXPECT_EQ(x.c(n).CTL_GROUP_NUMBER, 9000) << n;
    EXPECT_NE(x.c(n).P2_C_STYLE & kTabStop, 0) << "equally near " << n;
  }
  EXPECT_EQ(x.design->DR_NEXT_RADIO_GROUP, 8999);
  x.command(42);
  EXPECT_EQ(x.c(5).CTL_GROUP_NUMBER, 0);
  EXPECT_EQ(x.c(1).CTL_GROUP_NUMBER, 9001);
}

TEST(SelectionCommands, BindNumbersCountOnPastZeroAndNumbersInUse) {
  forge::PanelForge f(PanelType::kPopup, "PBIND", "Bind");
  f.staticText({10, 10, 40, 10}, "A");
  f.staticText({60, 10, 40, 10}, "B");
  f.staticText({10, 40, 40, 10}, "C");
  Fixture x(f);
  x.mark({1, 2});
  x.command(349);
  EXPECT_EQ(model::bindGroupOf(x.c(1)), 1);
  x.command(349);
  EXPECT_EQ(model::bindGroupOf(x.c(2)), 2);
  for (int k = 3; k <= 255; ++k) x.command(349);
  EXPECT_EQ(model::bindGroupOf(x.c(1)), 255);
  // The one-byte counter wraps; 0 is no group and is passed over.
  x.command(349);
  EXPECT_EQ(model::bindGroupOf(x.c(1)), 1);
  // A number another control's group holds is passed over too.
  model::bindGroupOf(x.c(3)) = 2;
  x.command(349);
  EXPECT_EQ(model::bindGroupOf(x.c(1)), 3);
  x.command(350);
  EXPECT_EQ(model::bindGroupOf(x.c(1)), 0);
  EXPECT_EQ(model::bindGroupOf(x.c(3)), 2);
}

TEST(SelectionCommands, AGroupBoxBindsWhatItFrames) {
  forge::PanelForge f(PanelType::kPopup, "PBOX", "Box");
  const int box = f.groupBox({10, 10, 100, 60}, "Box");
  const int inside = f.staticText({20, 25, 40, 10}, "In");
  const int edge = f.staticText({60, 60, 50, 10}, "Edge");  // on the box's corner
  const int across = f.staticText({90, 30, 40, 10}, "Across");
  const int inner = f.groupBox({150, 10, 100, 60}, "Outer");
  f.groupBox({160, 25, 40, 30}, "Inner");
  const int boxed = f.staticText({210, 25, 30, 10}, "T");
  Fixture x(f);
  x.mark({across});
  bindBoxContents(x.marked(), box, 'A');
  EXPECT_TRUE(x.marked(box) && x.marked(inside) && x.marked(edge));
  EXPECT_FALSE(x.marked(across));
  const std::uint8_t group = model::bindGroupOf(x.c(box));
  EXPECT_NE(group, 0);
  EXPECT_EQ(model::bindGroupOf(x.c(inside)), group);
  EXPECT_EQ(model::bindGroupOf(x.c(edge)), group);
  EXPECT_EQ(model::bindGroupOf(x.c(across)), 0);
  // Placed around another box, a box binds nothing by itself; asked for, it binds all it frames.
  bindBoxContents(x.marked(), inner, 'A');
  EXPECT_EQ(model::bindGroupOf(x.c(inner)), 0);
  EXPECT_FALSE(x.marked(inner) || x.marked(boxed));
  bindBoxContents(x.marked(), inner, 'M');
  EXPECT_NE(model::bindGroupOf(x.c(inner)), 0);
  EXPECT_EQ(model::bindGroupOf(x.c(boxed)), model::bindGroupOf(x.c(inner)));
}

TEST(SelectionCommands, ArrayElementsAreNeitherLockedNorUnlocked) {
  forge::PanelForge f(PanelType::kPopup, "PLOCK", "Lock");
  f.staticText({10, 10, 40, 10}, "A");
  f.staticText({60, 10, 40, 10}, "B");
  Fixture x(f);
  model::arrayOf(x.c(2)) = 1;
  x.mark({1, 2});
  EXPECT_EQ(x.command(347), "Cannot lock Array Elements.");
  EXPECT_TRUE(model::isLocked(x.c(1)));
  EXPECT_FALSE(model::isLocked(x.c(2)));
  EXPECT_EQ(x.command(348), "Cannot unlock Array Elements.");
  EXPECT_FALSE(model::isLocked(x.c(1)));
  x.mark({1});
  EXPECT_EQ(x.command(347), "");
}

TEST(SelectionCommands, UndoPutsTheMarkedControlsBack) {
  forge::PanelForge f(PanelType::kPopup, "PUNDO", "Undo");
  f.staticText({10, 10, 40, 10}, "A");
  f.staticText({60, 10, 40, 10}, "B");
  Fixture x(f);
  for (int n : {1, 2}) x.c(n).CTL_UNDO_POSITION = {1, 2, 3, 4};
  x.mark({1});
  x.command(407);
  EXPECT_EQ(static_cast<int>(x.c(1).P2_C_X), 1);
  EXPECT_EQ(x.c(1).P2_C_CXDLGUNITS, 40);
  x.command(408);
  EXPECT_EQ(x.c(1).P2_C_CYDLGUNITS, 4);
  EXPECT_EQ(static_cast<int>(x.c(2).P2_C_X), 60) << "an unmarked control moved";
}

TEST(SelectionCommands, NextAndPreviousControlGoRoundTheTable) {
  forge::PanelForge f(PanelType::kPopup, "PSTEP", "Step");
  f.staticText({10, 10, 40, 10}, "A");
  f.staticText({60, 10, 40, 10}, "B");
  f.staticText({10, 40, 40, 10}, "C");
  Fixture x(f);
  const auto onlyMarked = [&](int n) {
    for (int k = 1; k <= 3; ++k)
      if (x.marked(k) != (k == n)) return false;
    return x.design->DR_DESIGN_STATE.DS_CONTROL_INDEX == n;
  };
  x.mark({3});
  x.command(417);
  EXPECT_TRUE(onlyMarked(1)) << "Next on the last goes to the first";
  x.command(417);
  EXPECT_TRUE(onlyMarked(2));
  x.command(418);
  EXPECT_TRUE(onlyMarked(1));
  x.mark({});
  x.command(418);
  EXPECT_TRUE(onlyMarked(3)) << "Previous with none marked goes to the last";
}

}  // namespace
}  // namespace qv::design
