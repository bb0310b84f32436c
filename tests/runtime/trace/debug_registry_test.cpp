// The debug registry: where a program's debug state comes from, the slot shared by instances of
// one window procedure, and the refusal once 99 programs are registered.
#include <gtest/gtest.h>

#include <string>

#include "runtime/entries.h"
#include "tests/support/box_watcher.h"
#include "tests/support/child_process.h"
#include "tests/support/records.h"

namespace {

using qv::test::ChildOptions;
using qv::test::programBlock;

// Exit code: the registered state and the two characters of the log switch.
QV_CHILD_CASE(register_one) {
  // The program name is also the name of the environment variable that RegistrationState sets for
  // this child, so the state returned by QX_DB can be traced back to that value.
  DebugBlock block = programBlock("QVTEST1");
  QX_DB(&block);
  char sw[2];
  QX_DB_GET_LOG_SWITCH(sw);
  // A first registration leaves the flag at 'N' and hands out a number from 1 up. The failure
  // codes 1 and 2 cannot be mistaken for a result, because a state digit such as '0' (0x30)
  // shifted by 16 is far larger.
  if (block.REGISTRATION_FLAG != 'N' || block.REGISTRATION_NUMBER < 1) return 1;
  if (std::string(block.REGISTERED_DATE, 12) != "DEC 21, 2026" || std::string(block.REGISTERED_TIME, 5) != "10.20")
    return 2;
  // State '3' with switch "3F" packs to 0x333346. The cast stops a negative char in sw[1] from
  // setting the higher bytes.
  return (block.DEBUG_STATE << 16) | (sw[0] << 8) | static_cast<unsigned char>(sw[1]);
}

struct StateCase {
  const char* own;  // QVTEST1
  const char* qv;   // QV
  char state;
  const char* logSwitch;
};

class RegistrationState : public testing::TestWithParam<StateCase> {};

TEST_P(RegistrationState, ComesFromTheProgramsVariableThenQv) {
  const StateCase& c = GetParam();
  ChildOptions options;
  options.environment = {{"QVTEST1", c.own}, {"QV", c.qv}};
  const auto r = qv::test::runChild("register_one", options);
  ASSERT_TRUE(r.finished);
  // Stops here on the child's codes 1 and 2, which hold no packed characters to take apart below.
  ASSERT_GT(r.exitCode, 2u) << "registration fields not set";
  EXPECT_EQ(static_cast<char>(r.exitCode >> 16), c.state);
  EXPECT_EQ(static_cast<char>((r.exitCode >> 8) & 0xFF), c.logSwitch[0]);
  EXPECT_EQ(static_cast<char>(r.exitCode & 0xFF), c.logSwitch[1]);
}

// The state is the first character of the deciding value, and the switch is that value padded with
// a blank to two characters. With "4" and "7" both given, QV's "7" wins.
INSTANTIATE_TEST_SUITE_P(Environment, RegistrationState,
                         testing::Values(StateCase{"", "", '0', "0N"},           // neither set
                                         StateCase{"4", "", '4', "4 "},          // the program's own
                                         StateCase{"4", "7", '7', "7 "},         // QV decides
                                         StateCase{"", "  ", '0', "0N"},         // blank is not set
                                         StateCase{"", "3F", '3', "3F"},         // append mode
                                         StateCase{"5f", "", '5', "5f"}));

TEST(DebugRegistry, InstancesOfOneWindowProcedureShareTheirSlot) {
  DebugBlock first = programBlock("QV_20P00");
  DebugBlock second = programBlock("QV_20P01");
  QX_DB(&first);
  QX_DB(&second);
  EXPECT_EQ(first.REGISTRATION_FLAG, 'N');
  EXPECT_EQ(second.REGISTRATION_NUMBER, first.REGISTRATION_NUMBER);
  EXPECT_EQ(second.DEBUG_STATE, first.DEBUG_STATE);
  EXPECT_EQ(second.REGISTRATION_FLAG, 'Y') << "served by its number from its next call on";

  // A value that no registration gave out: the next call must overwrite it from the shared slot,
  // which it now finds by number.
  second.DEBUG_STATE = 'x';
  QX_DB(&second);
  EXPECT_EQ(second.DEBUG_STATE, first.DEBUG_STATE);

  DebugBlock other = programBlock("QV_20S00");
  QX_DB(&other);
  EXPECT_NE(other.REGISTRATION_NUMBER, first.REGISTRATION_NUMBER) << "only QV_nnP ids share";
}

// 99 programs fill the table; the 100th is refused at each call and the others keep working.
QV_CHILD_CASE(fill_registry) {
  DebugBlock blocks[99];
  for (int i = 0; i < 99; ++i) {
    blocks[i] = programBlock("PROG" + std::to_string(i), '0');
    QX_DB(&blocks[i]);
    // Numbers follow the order of registration, so PROG0 gets 1 and PROG98 gets 99.
    if (blocks[i].REGISTRATION_FLAG != 'N' || blocks[i].REGISTRATION_NUMBER != i + 1) return 10;
  }
  DebugBlock late = programBlock("LATE");
  QX_DB(&late);
  QX_DB(&late);
  // Flag 'Y' with number 0 marks a refused program. Two calls are made so that the parent can
  // count two boxes.
  if (late.REGISTRATION_FLAG != 'Y' || late.REGISTRATION_NUMBER != 0) return 11;
  // A fresh block with a known name must find its old slot even in a full table: PROG42 was the
  // 43rd to register.
  DebugBlock again = programBlock("PROG42");
  QX_DB(&again);
  if (again.REGISTRATION_NUMBER != 43) return 12;
  return 0;
}

TEST(DebugRegistry, TheHundredthProgramIsRefusedWithABox) {
  qv::test::ChildProcess child("fill_registry", qv::test::withEnvironment({{"QV", ""}}));
  ASSERT_TRUE(child.started());
  // The watcher needs the child's process id, so the child has to be started first.
  qv::test::BoxWatcher watcher(child.processId());
  const auto r = child.wait();
  ASSERT_TRUE(r.finished) << "the child hung; boxes seen: " << watcher.seen().size();
  EXPECT_EQ(r.exitCode, 0u);
  const auto boxes = watcher.seen();
  ASSERT_EQ(boxes.size(), 2u) << "one box at each refused call";
  for (const auto& box : boxes) {
    EXPECT_EQ(box.title, "QV_DB Fatal error");
    EXPECT_NE(box.text.find("Program name table limit exceeded!"), std::string::npos) << box.text;
    EXPECT_NE(box.text.find("Over 100 program entries."), std::string::npos) << box.text;
  }
}

}  // namespace
