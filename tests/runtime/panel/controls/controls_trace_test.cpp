// The trace lines of the controls of a traced application: the set-up and the read-back of a
// changed edit, as the event log shows them.
#include <gtest/gtest.h>
#include <windows.h>

#include "tests/runtime/panel/controls/control_panels.h"
#include "tests/support/box_watcher.h"
#include "tests/support/child_process.h"
#include "tests/support/event_log_reader.h"
#include "tests/support/trace_values.h"

namespace {

namespace CT = qv::ControlType;
namespace DO = qv::DisplayOption;
using qv::test::numberShown;
using qv::test::padded;

// Runs in a child process, and its exit code tells the parent whether the field held the typed
// text: 0 if it did, 1 if not.
QV_CHILD_CASE(edit_read_back) {
  qv::test::TestPanel main = qv::test::mainPanel("PTMAIN");
  std::memcpy(main.panel3.data(), "-}R+09", 6);
  main.call(DO::kDisplayAndReturn);
  qv::builder::PanelBuilder b = qv::test::popupBuilder("PTRACE");
  b.control(CT::kEdit).at(5, 5, 80, 12).style(qv::test::kEditStyle).field(5, 'A');
  b.control(CT::kEdit).at(5, 25, 80, 12).style(qv::test::kEditStyle).field(5, 'A');
  qv::test::Popup p(b);
  p.setField(1, "OLD");
  p.show();
  // Text goes into the first edit alone. The second stays as it was set up, which is why the
  // parent expects a single comparison line for two controls.
  qv::test::typeAndLeave(p.window(), p.control(1), "NEW", p.control(2));
  // The field is five characters long, so the three typed letters are stored with two blanks after
  // them.
  const bool stored = p.fieldText(1) == "NEW  ";
  p.panel().call(DO::kClose);
  main.call(DO::kClose);
  return stored ? 0 : 1;
}

TEST(ControlsTrace, TheSetUpAndTheReadBackOfAChangedEdit) {
  // Made before the child starts and read after it has ended, so that the child's lines fall
  // between the two.
  qv::test::EventLogCursor cursor;
  qv::test::ChildProcess child("edit_read_back", qv::test::withEnvironment({{"QV", "9F"}}));
  qv::test::BoxWatcher watcher(child.processId());
  const auto r = child.wait();
  ASSERT_TRUE(r.finished);
  EXPECT_EQ(r.exitCode, 0u);
  const auto lines = cursor.newLines();

  const auto created = qv::test::withLabel(lines, "Create controls:      (Count)");
  ASSERT_EQ(created.size(), 1u);
  EXPECT_EQ(created[0].routine.substr(0, 6), "QV_20P");
  EXPECT_EQ(created[0].value(1), numberShown(2, 20));

  const auto compared = qv::test::withLabel(lines, "Comp Screen/mem (scr/lngS mem/lngM)");
  ASSERT_EQ(compared.size(), 1u) << "only the changed text is compared to the end";
  EXPECT_EQ(compared[0].value(1), padded("NEW", 20));
  // Both lengths are 3, the letters without the blanks that fill the five-character field.
  EXPECT_EQ(compared[0].value(2), numberShown(3));
  EXPECT_EQ(compared[0].value(3), padded("OLD", 15));
  EXPECT_EQ(compared[0].value(4), numberShown(3));
  EXPECT_EQ(compared[0].value(5), padded("Modified!", 15));
  EXPECT_EQ(qv::test::withLabel(lines, "FIELD-GET-CONTENTS(2)").size(), 1u);
}

}  // namespace
