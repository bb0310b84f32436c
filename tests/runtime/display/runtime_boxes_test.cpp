// The display manager's version box and event-log prompt, each shown in a child process whose
// box a watcher answers.
#include "runtime/display/runtime_boxes.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <cstring>
#include <string>

#include "common/fixed_text.h"
#include "runtime/entries.h"
#include "tests/support/box_watcher.h"
#include "tests/support/child_process.h"

namespace {

// State and image are static, so the image pointer stays valid after the return. Each child case
// runs in its own process and starts from a fresh copy. The image bytes not set here stay zero,
// and the version box test expects a Main panel with working set 0000 from them.
qv::DisplayState& preparedState() {
  static qv::DisplayState s;
  static std::uint8_t image[306] = {};
  const std::int16_t structureType = -9, type = 6;
  std::memcpy(image, &structureType, 2);
  std::memcpy(image + 10, &type, 2);
  s.image = image;
  qv::setText(s.active.name, "PBOXES");
  return s;
}

QV_CHILD_CASE(version_box) {
  qv::versionBox(preparedState());
  return 0;
}

// The prompt with the debug state and log mode given; returns the log mode afterwards, or 1 when
// a changed mode did not reach the debug registry.
int prompt(char mode) {
  qv::DisplayState& s = preparedState();
  s.logSwitch[0] = '5';
  s.logSwitch[1] = mode;
  qv::logSwitchPrompt(s);
  char now[2] = {};
  QX_DB_GET_LOG_SWITCH(now);
  // The registry is compared only when the prompt changed the mode. The result 1 cannot be
  // mistaken for a mode, as the modes used here are printable characters.
  if (s.logSwitch[1] != mode && now[1] != s.logSwitch[1]) return 1;
  return s.logSwitch[1];
}

QV_CHILD_CASE(log_prompt_while_logging) {
  return prompt('F');
}
QV_CHILD_CASE(log_prompt_while_not_logging) {
  return prompt(' ');
}

QV_CHILD_CASE(log_prompt_while_debugging_is_off) {
  qv::DisplayState& s = preparedState();
  // Set directly rather than through prompt(), which would put the debug state to '5'.
  s.logSwitch[0] = '0';
  qv::logSwitchPrompt(s);
  return 0;
}

struct Answered {
  qv::test::ChildResult result;
  std::vector<qv::test::SeenBox> boxes;
};

// Runs one child case and has the watcher press the given button in its box. The list of boxes is
// read only after the wait for the child, so it covers the child's whole run.
Answered answer(const char* child, int button) {
  qv::test::ChildProcess p(child);
  qv::test::BoxWatcher watcher(p.processId(), button);
  Answered a{p.wait(), {}};
  a.boxes = watcher.seen();
  return a;
}

TEST(VersionBox, NamesTheRuntimeAndThePanel) {
  const Answered a = answer("version_box", IDOK);
  ASSERT_TRUE(a.result.finished) << "the box stayed open";
  // Has to stop the test on failure, because the lines below index the first box.
  ASSERT_EQ(a.boxes.size(), 1u);
  EXPECT_EQ(a.boxes[0].title, "GUI Quorvel Version Information");
  // rfind with position 0 matches only at the start, so whatever follows this prefix in the text
  // is left open.
  EXPECT_EQ(a.boxes[0].text.rfind("Runtime:\tQV32.DLL V2.5.520\t(Supports level 0009)", 0), 0u)
      << a.boxes[0].text;
  EXPECT_NE(a.boxes[0].text.find("This panel is a Main (Working-set 0000). \r\r\tGUI Quorvel runtime"),
            std::string::npos)
      << a.boxes[0].text;
}

TEST(LogPrompt, AsksToContinueOrToStartTheLog) {
  struct Case {
    const char* child;
    int button;
    const char* text;
    char modeAfter;
  };
  // Only two answers change the mode: No while logging turns 'F' into 'N', and Yes while not
  // logging turns the blank into 'Y'. The other two must leave it as it was.
  const Case cases[] = {
      {"log_prompt_while_logging", IDNO, "The log is currently active; do you want to CONTINUE logging?",
       'N'},
      {"log_prompt_while_logging", IDYES, "The log is currently active; do you want to CONTINUE logging?",
       'F'},
      {"log_prompt_while_not_logging", IDYES, "The log is currently inactive; START the event log?", 'Y'},
      {"log_prompt_while_not_logging", IDNO, "The log is currently inactive; START the event log?", ' '},
  };
  for (const Case& c : cases) {
    const Answered a = answer(c.child, c.button);
    ASSERT_TRUE(a.result.finished) << c.child;
    ASSERT_EQ(a.boxes.size(), 1u) << c.child;
    EXPECT_EQ(a.boxes[0].title, "GUI Quorvel System Debugging Log");
    EXPECT_EQ(a.boxes[0].text.rfind(c.text, 0), 0u) << a.boxes[0].text;
    // The child's exit code is the mode itself, so 'N' arrives as 78. A 1 from a registry mismatch
    // equals none of the expected modes and fails here.
    EXPECT_EQ(static_cast<char>(a.result.exitCode), c.modeAfter) << c.child << " answered " << c.button;
  }
  // The button matters only if a box appears after all: the watcher then has an answer for it, and
  // the check for no boxes reports it.
  const Answered off = answer("log_prompt_while_debugging_is_off", IDOK);
  ASSERT_TRUE(off.result.finished);
  EXPECT_TRUE(off.boxes.empty()) << "no prompt while the debug state is '0'";
}

}  // namespace
