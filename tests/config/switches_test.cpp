// QVCONFIG's command line as a batch file gives it: each switch run as a process of its own over a
// folder of server files, with the run mode it leaves at +265 of settings record 1 read afterwards;
// "/?" shows the switches' help and touches neither the registry nor a file.
#include <gtest/gtest.h>

#include "tests/config/config_tool.h"
#include "tests/support/box_watcher.h"
#include "tests/support/program_windows.h"

namespace qv::test {
namespace {

class Switches : public ::testing::Test {
 protected:
  void SetUp() override {
    makeServerFiles(folder, defaultSettings());
    setLocation(folder.dir.path() + "\\");
  }
  void TearDown() override { clearLocation(); }

  CioFolder folder{"qv_config_switches"};
};

TEST_F(Switches, EachSwitchStoresItsRunModeWithoutAWindow) {
  struct Case {
    const char* tail;
    char runMode;
  } cases[] = {
      {"/dt", '4'}, {"/D/T", '4'}, {"/ct", '4'}, {"/D", '2'},  {"/DX/", '2'}, {"/KT", '5'},
      {"/k", '1'},  {"/KO", '1'},  {"/XO", '3'}, {"/O", '3'},
  };
  for (const Case& c : cases) {
    // Each run starts from a mode no switch gives, so that the one it stores shows.
    Settings s = defaultSettings();
    s.r1.CFG_RUN_MODE = '9';
    ASSERT_EQ(folder.cfg("03", 1, s), "00");
    ASSERT_EQ(folder.cfg("11", 1, s), "00");
    folder.cfg("04", 1, s);
    RunningTool tool(c.tail);
    ASSERT_TRUE(tool.ok());
    BoxWatcher boxes(tool.processId(), IDCANCEL, true);
    EXPECT_EQ(tool.exitCode(), 0) << c.tail << " did not end by itself";
    EXPECT_TRUE(boxes.seen().empty()) << c.tail << " showed a box";
    EXPECT_EQ(storedSettings(folder).r1.CFG_RUN_MODE, c.runMode) << c.tail;
  }
}

TEST_F(Switches, WithoutASlashTheSheetOpensAndCancelStoresNothing) {
  RunningTool tool("-D");
  ASSERT_TRUE(tool.ok());
  ASSERT_NE(tool.sheet(), nullptr) << "-D is no switch: the settings sheet";
  tool.pressSheet(IDCANCEL);
  EXPECT_EQ(tool.exitCode(), 0);
  EXPECT_EQ(storedSettings(folder).r1.CFG_RUN_MODE, '3');
}

TEST_F(Switches, TheHelpShowsTheSwitchesAndTouchesNoRegistryValueAndNoFile) {
  CioFolder empty("qv_config_switch_help");
  const std::string before = empty.dir.path() + "\\";
  setLocation(before);
  RunningTool tool("/?");
  ASSERT_TRUE(tool.ok());
  const HWND help = tool.window("Command Line Switches");
  ASSERT_NE(help, nullptr);
  EXPECT_NE(descendantOfClass(help, "Static", nullptr), nullptr);
  bool listed = false;
  for (HWND w = GetWindow(help, GW_CHILD); w != nullptr; w = GetWindow(w, GW_HWNDNEXT))
    listed = listed || shownText(w).find("QVCONFIG /KT = Terminate running jobs and") != std::string::npos;
  EXPECT_TRUE(listed) << "the block of switches";
  clickButton(descendantOfClass(help, "Button", "Exit"));
  EXPECT_EQ(tool.exitCode(), 0);
  EXPECT_EQ(location(), before);
  EXPECT_FALSE(ScratchDirectory::exists(empty.database())) << "no file was made";
}

}  // namespace
}  // namespace qv::test
