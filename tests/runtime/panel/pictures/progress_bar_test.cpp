// The progress control of a panel: the position its field asks for, the first display, and the
// moves a later panel call makes (or does not make) on the control.
#include "runtime/panel/pictures/progress_bar.h"

#include <windows.h>
// The common controls need the definitions of windows.h first.
#include <commctrl.h>
#include <gtest/gtest.h>

#include <string>

#include "tests/support/child_process.h"
#include "tests/support/event_log_reader.h"
#include "tests/support/picture_window.h"
#include "tests/support/trace_values.h"
#include "tests/support/traced_run.h"

namespace {

using qv::test::MessageRecorder;
using qv::test::PictureWindow;

struct PositionCase {
  const char* field;
  int position;
};

TEST(ProgressPosition, FollowsTheFirstThreeCharactersOfTheField) {
  // Only three digits at the start give a number: a blank, letter or sign among them, or a shorter
  // field, gives 0. Later characters are not read, so "0420" counts as 042 and gives 42. Values
  // above 100 stop at 100, as "150" does.
  const PositionCase cases[] = {
      {"050", 50}, {"000", 0}, {"100", 100}, {"099", 99}, {"150", 100}, {"999", 100}, {"5  ", 0},
      {"05 ", 0},  {"ABC", 0}, {"-10", 0},   {"5", 0},    {"", 0},      {"0420", 42}, {"100XYZ", 100},
  };
  for (const PositionCase& c : cases)
    EXPECT_EQ(qv::progressPosition(c.field), c.position) << '"' << c.field << '"';
}

// The static text comes first, so the bar is control 2, the number the tests pass to setField and
// site. Its field is three characters long, as much as a position uses.
qv::builder::BuiltPanel progressPanel() {
  qv::builder::PanelBuilder b(qv::PanelType::kPopup, "PPROG");
  b.control(qv::ControlType::kStaticText).at(5, 5, 40, 10);
  b.control(qv::ControlType::kProgress).at(10, 20, 120, 12).style(WS_CHILD | WS_VISIBLE).field(3);
  return b.build();
}

// Twice the numbers the builder gets for the bar: 10, 20, 120, 12 become 20, 40, 240, 24. Since
// right and bottom hold a size here, the real rectangle is compared by its differences.
constexpr RECT kBar{20, 40, 240, 24};  // x, y, width, height

int position(HWND bar) {
  return static_cast<int>(SendMessageA(bar, PBM_GETPOS, 0, 0));
}

TEST(ProgressBar, IsCreatedAtTheSiteAndShowsItsField) {
  PictureWindow w(progressPanel());
  w.setField(2, "050");
  qv::WindowContext c = w.context();
  const HWND bar = qv::createProgressBar(w.trace, c, w.site(2, kBar));
  ASSERT_NE(bar, nullptr);
  char name[64] = {};
  GetClassNameA(bar, name, sizeof name);
  EXPECT_STREQ(name, "msctls_progress32");
  EXPECT_EQ(GetParent(bar), w.window());
  EXPECT_EQ(GetDlgCtrlID(bar), 102);
  const RECT r = qv::test::placeInParent(bar);
  EXPECT_EQ(r.left, 20);
  EXPECT_EQ(r.top, 40);
  EXPECT_EQ(r.right - r.left, 240);
  EXPECT_EQ(r.bottom - r.top, 24);
  EXPECT_EQ(position(bar), 50);
  // With FALSE as its first parameter PBM_GETRANGE returns the upper limit.
  EXPECT_EQ(SendMessageA(bar, PBM_GETRANGE, FALSE, 0), 100) << "the default range 0 to 100";
}

TEST(ProgressBar, MovesByTheDifferenceOnlyWhenTheFieldChanged) {
  PictureWindow w(progressPanel());
  w.setField(2, "050");
  qv::WindowContext c = w.context();
  const qv::ControlSite site = w.site(2, kBar);
  const HWND bar = qv::createProgressBar(w.trace, c, site);
  ASSERT_NE(bar, nullptr);
  // Keep the field as it was displayed, so that the fill below finds no change. The loop does this
  // after each fill too, so each step is compared with the one before.
  w.keepPanel4Copy();
  MessageRecorder recorder(bar);

  // The panel is shown again with the same value: nothing reaches the control.
  qv::fillProgressBar(w.trace, c, site, bar);
  EXPECT_TRUE(recorder.between(WM_USER, WM_USER + 0xFF).empty());

  struct Step {
    const char* field;
    int delta;
    int position;
  };
  // Each step starts where the last one ended: 50 to 20 is -30, 20 to the capped 100 is 80, and
  // 100 to 0 is -100. The last field differs from "ABC" but also means 0, so the position is asked
  // for and no move follows.
  const Step steps[] = {{"020", -30, 20}, {"150", 80, 100}, {"ABC", -100, 0}, {"7  ", 0, 0}};
  for (const Step& s : steps) {
    recorder.clear();
    w.setField(2, s.field);
    qv::fillProgressBar(w.trace, c, site, bar);
    w.keepPanel4Copy();
    // Taken before position() is called, because that sends a PBM_GETPOS of its own, which would
    // be recorded as well.
    const auto sent = recorder.between(WM_USER, WM_USER + 0xFF);
    ASSERT_FALSE(sent.empty()) << s.field;
    EXPECT_EQ(sent[0].message, static_cast<UINT>(PBM_GETPOS)) << s.field;
    if (s.delta == 0) {
      EXPECT_EQ(sent.size(), 1u) << s.field << ": no move for no difference";
    } else {
      ASSERT_EQ(sent.size(), 2u) << s.field;
      EXPECT_EQ(sent[1].message, static_cast<UINT>(PBM_DELTAPOS)) << s.field;
      EXPECT_EQ(static_cast<int>(sent[1].wparam), s.delta) << s.field;
    }
    EXPECT_EQ(position(bar), s.position) << s.field;
  }
}

// The first display moves the new bar from 0 to the field's value with one step.
QV_CHILD_CASE(tracedProgressSetUp) {
  PictureWindow w(progressPanel());
  w.setField(2, "075");
  qv::WindowContext c = w.context();
  return qv::createProgressBar(w.trace, c, w.site(2, kBar)) != nullptr ? 0 : 1;
}

TEST(ProgressBar, TracesItsPositionAndStep) {
  const qv::test::TracedRun traced = qv::test::runTraced("tracedProgressSetUp");
  const qv::test::ChildResult& r = traced.result;
  ASSERT_TRUE(r.finished);
  ASSERT_EQ(r.exitCode, 0u);
  const auto lines = qv::test::withLabel(traced.lines, "Progress bar     (Position/Delta)");
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].routine.substr(0, 6), "QV_20P");
  // Value 1 is the position before the move and value 2 the step, so a new bar that goes to 75 is
  // traced as 0 and 75.
  EXPECT_EQ(lines[0].value(1), qv::test::numberShown(0, 20));
  EXPECT_EQ(lines[0].value(2), qv::test::numberShown(75));
}

}  // namespace
