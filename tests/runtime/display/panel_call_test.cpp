// The panel call QV32: areas that cannot be written are refused untouched, the run mode comes
// from the command line once, and a popup closed after its base panel answers at once.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "runtime/entries.h"
#include "tests/support/child_process.h"
#include "tests/support/display_panels.h"
#include "tests/support/event_log_reader.h"
#include "tests/support/panel_areas.h"
#include "tests/support/traced_run.h"

namespace {

using qv::test::ChildOptions;
using qv::test::GuardedPage;
using qv::test::PanelAreas;
using qv::test::TestPanel;
namespace DO = qv::DisplayOption;
namespace PT = qv::PanelType;

TEST(PanelCall, RefusesEachUnwritableAreaWithoutChangingAnything) {
  for (int readOnly = 0; readOnly < 4; ++readOnly) {
    PanelAreas a("POP1", 2, 1, DO::kDisplay);
    a.p1().EVENT_ID = 1234;
    char* areas[4] = {a.panel1, a.panel2, a.panel3, a.panel4};
    GuardedPage page;
    std::memcpy(page.data(), areas[readOnly], 64);
    page.makeReadOnly();
    areas[readOnly] = page.data();
    const PanelAreas before = a;
    QV32(areas[0], areas[1], areas[2], areas[3]);
    EXPECT_EQ(std::memcmp(&before, &a, sizeof a), 0) << "area " << readOnly + 1 << " read-only";
    EXPECT_EQ(reinterpret_cast<qv::Panel1Fixed*>(areas[0])->EVENT_ID, 1234);
  }
}

TEST(PanelCall, RefusesAPanel1ShorterThanTheFixedPart) {
  PanelAreas a("SHORT", 2);
  GuardedPage page;
  char* panel1 = page.data() + GuardedPage::kSize - 100;  // the next page is not accessible
  std::memcpy(panel1, a.panel1, 100);
  reinterpret_cast<qv::Panel1Fixed*>(panel1)->EVENT_ID = 77;
  QV32(panel1, a.panel2, a.panel3, a.panel4);
  EXPECT_EQ(reinterpret_cast<qv::Panel1Fixed*>(panel1)->EVENT_ID, 77);
}

TEST(PanelCall, HandsALocalCallToTheDisplayManager) {
  qv::test::BoxReporter boxes;
  TestPanel main = qv::test::mainPanel("PCALL");
  main.p1().EVENT_ID = 1234;
  EXPECT_EQ(main.call(DO::kDisplayAndReturn), qv::EventId::kAutoReturn);
  EXPECT_EQ(main.p1().DISPLAY_OPTION, DO::kDisplay);
  EXPECT_TRUE(IsWindow(main.window()));
  main.call(DO::kClose);
}

// Closing a popup of the base panel's working set answers 8901 at once; closing the base panel
// itself, a main panel or a popup of another set goes to the display manager, which closes the
// base panel's window (and answers 8901 for the main window that gets the activation back) and
// answers 0 for panels it has no window of.
TEST(PanelCall, ClosesPopupsOfTheBasePanelsSetAtOnce) {
  qv::test::BoxReporter boxes;
  std::map<std::string, TestPanel> panels;
  panels["MAIN"] = qv::test::mainPanel("MAIN");
  panels["BASE"] = qv::test::childPanel(PT::kBase, "BASE", 1, WS_CHILD);
  panels["POP1"] = qv::test::childPanel(2, "POP1", 1);
  panels["POP2"] = qv::test::childPanel(2, "POP2", 2);
  panels["MDIM"] = qv::test::childPanel(PT::kMdiMain, "MDIM", 1);
  struct Step {
    const char* name;
    std::int16_t option;
    std::int16_t event;
  };
  const Step steps[] = {
      {"MAIN", DO::kDisplayAndReturn, 0},
      {"BASE", DO::kDisplayAndReturn, 0},
      {"POP1", DO::kClose, 8901},
      {"POP1", DO::kClose, 8901},
      {"MDIM", DO::kClose, 0},
      {"BASE", DO::kDisplayAndReturn, 0},
      {"BASE", DO::kClose, 8901},
      {"POP2", DO::kClose, 0},
      {"MAIN", DO::kClose, 0},
  };
  HWND base = nullptr;
  for (const Step& s : steps) {
    TestPanel& p = panels[s.name];
    if (s.name == std::string("BASE")) base = p.window() ? p.window() : base;
    p.p1().EVENT_ID = -1;
    EXPECT_EQ(p.call(s.option), s.event) << s.name << " option " << s.option;
    EXPECT_EQ(p.p1().DISPLAY_OPTION,
              s.name == std::string("MAIN") && s.option == DO::kClose ? DO::kDisplayAndReturn : DO::kDisplay);
  }
  EXPECT_FALSE(IsWindow(base));
}

// Two panel calls; the trace tells which path each took.
QV_CHILD_CASE(two_calls) {
  TestPanel a = qv::test::mainPanel("APP1");
  TestPanel b = qv::test::childPanel(2, "APP2", 3);
  const int first = a.call(DO::kDisplayAndReturn);
  const int second = b.call(DO::kDisplayAndReturn);
  return first == 0 && second == 0 ? 0 : 1;
}

struct PathCase {
  const char* arguments;
  const char* routine;
  const char* label;
  std::string values;  // the start of the value fields
};

class RunPath : public testing::TestWithParam<PathCase> {};

TEST_P(RunPath, IsChosenFromTheCommandLineOnce) {
  const PathCase& c = GetParam();
  qv::test::EventLogCursor cursor;
  const auto r = qv::test::runChild("two_calls", qv::test::withEnvironment({{"QV", "9F"}}, c.arguments));
  ASSERT_TRUE(r.finished);
  EXPECT_EQ(r.exitCode, 0u);
  const auto lines = cursor.newLines();
  const auto paths = qv::test::withLabel(lines, c.label);
  ASSERT_EQ(paths.size(), 2u) << "both calls take the same path";
  for (const auto& l : paths) {
    EXPECT_EQ(l.routine, c.routine);
    EXPECT_EQ(l.values.substr(0, c.values.size()), c.values);
  }
  const auto returning = qv::test::withLabel(lines, "Returning from QV32 (pan/set/event)");
  ASSERT_EQ(returning.size(), 2u);
  EXPECT_EQ(returning[1].values.substr(0, 50), "APP2                +0000000003    +0000000000    ");
}

INSTANTIATE_TEST_SUITE_P(
    CommandLines, RunPath,
    testing::Values(PathCase{"", "QV32L   ", "Objects:   (Brush/Cursor/Font/Mem)", ""},
                    PathCase{"QV_PORT:0", "QV32L   ", "Objects:   (Brush/Cursor/Font/Mem)", ""}));

// A server job whose status link cannot be opened: its session starts once and stays down, the
// first call returns at once and the second gets the shutdown answer.
TEST(PanelCall, AServerJobWithoutItsStatusLinkAnswersShutdown) {
  qv::test::EventLogCursor cursor;
  const auto r = qv::test::runChild("two_calls", qv::test::withEnvironment({{"QV", "9F"}}, "qv_sock:12345678900001"));
  ASSERT_TRUE(r.finished);
  EXPECT_EQ(r.exitCode, 1u) << "the second call answers 8010";
  const auto lines = cursor.newLines();
  const auto start = qv::test::withLabel(lines, "Session start (Mode/Link)");
  ASSERT_EQ(start.size(), 1u);
  EXPECT_EQ(start[0].routine, "QV32    ");
  EXPECT_EQ(start[0].values.substr(0, 21), "R                   d");
  const auto returning = qv::test::withLabel(lines, "Returning from QV32 (pan/set/event)");
  ASSERT_EQ(returning.size(), 1u);
  EXPECT_EQ(returning[0].values.substr(0, 50), "APP2                +0000000003    +0000008010    ");
}

QV_CHILD_CASE(read_only_panel4) {
  PanelAreas a("APP1", 2);
  GuardedPage page;
  page.makeReadOnly();
  QV32(a.panel1, a.panel2, a.panel3, page.data());
  return 0;
}

TEST(PanelCall, TracesTheRefusedArea) {
  const qv::test::TracedRun traced = qv::test::runTraced("read_only_panel4");
  ASSERT_TRUE(traced.result.finished);
  const auto lines = traced.lines;
  const auto refused = qv::test::withLabel(lines, "Can't write to P4 buffer.");
  ASSERT_EQ(refused.size(), 1u);
  EXPECT_EQ(refused[0].value(1), "aborting..          ");
  EXPECT_TRUE(qv::test::withLabel(lines, "Returning from QV32").empty());
}

}  // namespace
