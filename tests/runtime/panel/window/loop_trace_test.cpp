// The trace of a waiting panel call: the time-out requested and fired, the loop's end, and the
// panel window's report of the event it posted and of a second event it dropped.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>
#include <vector>

#include "tests/support/child_process.h"
#include "tests/support/display_panels.h"
#include "tests/support/event_log_reader.h"
#include "tests/support/traced_run.h"

namespace {

namespace DO = qv::DisplayOption;

// Runs in a child process whose trace the test below reads. The order of the panel calls matters:
// main opens first and the popup after it, which the test expects in cell 2, and the fourth call
// to return has to be the one that timed out.
QV_CHILD_CASE(timed_out_popup) {
  qv::test::TestPanel main = qv::test::mainPanel("PLTMAIN");
  qv::builder::PanelBuilder b(qv::PanelType::kPopup, "PLTPOP");
  b.title({"Panel PLTPOP"}).size(160, 90).style(WS_POPUP | WS_CAPTION | WS_SYSMENU).timeout('2', 1);
  qv::test::TestPanel popup(b.build());
  popup.p1().WORKING_SET = 1;
  popup.p1().WIDTH = 160;
  popup.p1().HEIGHT = 90;
  main.call(DO::kDisplayAndReturn);
  popup.call(DO::kDisplayAndReturn);
  // Two close boxes before the display manager looks again: the second finds the slot full.
  SendMessageA(popup.window(), WM_SYSCOMMAND, SC_CLOSE, 0);
  SendMessageA(popup.window(), WM_SYSCOMMAND, SC_CLOSE, 0);
  // Collects the first close box's event, so the waiting display that follows ends by its
  // one-second time-out and not by a leftover close.
  const int closed = popup.call(DO::kDisplayAndReturn);
  const int timedOut = popup.call(DO::kDisplay);
  popup.call(DO::kClose);
  main.call(DO::kClose);
  return closed == qv::EventId::kCloseWindow && timedOut == qv::EventId::kTimeout ? 0 : 1;
}

TEST(LoopTrace, NamesTheTimeOutTheLoopsEndAndThePostedAndDroppedEvents) {
  const qv::test::TracedRun traced = qv::test::runTraced("timed_out_popup");
  const qv::test::ChildResult& r = traced.result;
  ASSERT_TRUE(r.finished);
  EXPECT_EQ(r.exitCode, 0u);
  const auto lines = traced.lines;
  const std::string blank15(15, ' ');
  auto values = [&](const std::string& label) {
    std::vector<std::string> v;
    // The 65 characters are the first four columns: 20 for the first and 15 for each of the other
    // three.
    for (const auto& l : qv::test::withLabel(lines, label)) v.push_back(l.values.substr(0, 65));
    return v;
  };
  const auto requested = qv::test::withLabel(lines, "Timer Requested1(sec/Type/LOC/name");
  ASSERT_EQ(requested.size(), 1u) << "one waiting display of a type-2 panel";
  EXPECT_EQ(requested[0].values.substr(0, 65),
            "+0000000001         2              +0000000001    PLTPOP         ");
  EXPECT_EQ(qv::test::withLabel(lines, "Timer fired").size(), 1u);
  EXPECT_EQ(values("GetMessage exiting     (Event/Int)"),
            (std::vector<std::string>{"+0000008902         +0000000001    " + blank15 + blank15,
                                      "+0000008901         +0000000001    " + blank15 + blank15}))
      << "the time-out, then the close of the popup, which returns the main window's 8901";
  const auto posted = qv::test::withLabel(lines, "Global msg:  (hWnd/Cell/Set/Event)");
  ASSERT_FALSE(posted.empty());
  EXPECT_EQ(posted[0].routine.substr(0, 6), "QV_20P");
  EXPECT_EQ(posted[0].value(2).substr(0, 11), "+0000000002") << "the popup's cell";
  // Values count from 1 in the order of the label, so 2 is the cell and 4 the event.
  EXPECT_EQ(posted[0].value(4).substr(0, 11), "+0000008003");
  const auto dropped = qv::test::withLabel(lines, "Pending (hWnd/Cell/Set/Event/Pend)");
  ASSERT_EQ(dropped.size(), 1u);
  EXPECT_EQ(dropped[0].value(4).substr(0, 11), "+0000008003");
  // The dropped and the waiting event are both closes, so the two columns show the same 8003.
  EXPECT_EQ(dropped[0].value(5).substr(0, 11), "+0000008003");
  const auto commands = qv::test::withLabel(lines, "WM_SYSCOMMAND");
  // One matching line from the panel window is enough, wherever it stands among the lines with
  // this label.
  bool panelLine = false;
  for (const auto& l : commands)
    panelLine = panelLine || (l.routine.substr(0, 6) == "QV_20P" && l.value(5) == "PLTPOP   0001  ");
  EXPECT_TRUE(panelLine) << "the panel window's message line names the panel and its working set";
  const auto returning = values(":Returning from QV32");
  ASSERT_GE(returning.size(), 4u);
  // Index 3 is the fourth call: main and popup displayed, the close collected, then the wait that
  // timed out. The 35 characters are the first two columns, 20 and 15.
  EXPECT_EQ(returning[3].substr(0, 35), "Timer fired         +0000008902    ");
}

}  // namespace
