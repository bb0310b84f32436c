// The tool's start-up as an administrator meets it: a new installation suggests the program's own
// folder and makes the four files with the defaults of a new settings record; the registry's folder
// is taken in its normal form; a file that is missing is asked for; a second copy meets the edit
// lock until the first has saved; a folder too long for the file program is refused.
#include <gtest/gtest.h>

#include "tests/config/config_tool.h"
#include "tests/support/bounded_wait.h"
#include "tests/support/box_watcher.h"
#include "tests/support/program_windows.h"
#include "tests/support/window_names.h"

namespace qv::test {
namespace {

constexpr char kAskTitle[] = "Server Configuration File Creation";

// The text of the question's explanation and of its folder. A box's lines reach it joined by CR.
std::string explanationOf(HWND ask) {
  return shownText(descendantOfClass(ask, "Edit"));
}
std::string folderShownBy(HWND ask) {
  std::string folder;
  for (HWND w = GetWindow(ask, GW_CHILD); w != nullptr; w = GetWindow(w, GW_HWNDNEXT))
    if (className(w) == "Edit") folder = shownText(w);
  return folder;
}

void cancelSheet(RunningTool& tool) {
  tool.pressSheet(IDCANCEL);
  EXPECT_EQ(tool.exitCode(), 0);
}

class StartUp : public ::testing::Test {
 protected:
  void TearDown() override { clearLocation(); }
};

TEST_F(StartUp, ANewInstallationMakesTheFourFilesInTheProgramsFolderWithTheDefaults) {
  // The tool runs from a folder of its own, as installed, which it then suggests.
  ScratchDirectory installed("qv_config_installed");
  ASSERT_TRUE(CopyFileA(besideTest("QVCONFIG.exe").c_str(), installed.file("QVCONFIG.exe").c_str(), FALSE));
  ASSERT_TRUE(CopyFileA(besideTest("QV32.dll").c_str(), installed.file("QV32.dll").c_str(), FALSE));
  clearLocation();
  RunningTool tool("", installed.file("QVCONFIG.exe"));
  ASSERT_TRUE(tool.ok());
  BoxWatcher boxes(tool.processId(), IDCANCEL, true);
  const HWND ask = tool.window(kAskTitle);
  ASSERT_NE(ask, nullptr);
  EXPECT_TRUE(keepScreenshot(QV_ARTEFACT_FOLDER, "PSCASK-new-installation"));
  EXPECT_EQ(explanationOf(ask).rfind("You must specify where configuration files will be saved.\r\n", 0), 0u)
      << explanationOf(ask);
  EXPECT_EQ(folderShownBy(ask), installed.path() + "\\");
  clickButton(descendantOfClass(ask, "Button", "Create new files in the above location"));
  ASSERT_NE(tool.sheet(), nullptr) << "the new files open without a further question";
  cancelSheet(tool);
  EXPECT_TRUE(boxes.seen().empty());
  EXPECT_EQ(location(), installed.path() + "\\");

  RawDatabase db(installed.file("SERVER.DB"));
  EXPECT_EQ(db.column("SELECT name FROM sqlite_master WHERE type = 'table' AND name LIKE 'S%' ORDER BY name"),
            (std::vector<std::string>{"SCONFIG", "SMENUS", "SSERIAL", "SUSERS"}));
  const Settings s = storedSettings(installed.file("SERVER.DB"));
  const std::string r1 = bytesOf(s.r1);
  // The defaults of a new record 1, place by place; every other byte of the three records is X'00'.
  struct Place {
    std::size_t at;
    std::string bytes;
  } places[] = {{0, "00233"},
                {5, "UNKNOWN" + std::string(43, ' ')},
                {55, "UNKNOWN" + std::string(43, ' ')},
                {105, "UNKNOWN" + std::string(113, ' ')},
                {225, "0.0.0.0        "},
                {240, "1875"},
                {265, "3"},
                {277, "000"},
                {281, "0"},
                {287, "00"}};
  std::string expected(387, '\0');
  for (const Place& p : places) expected.replace(p.at, p.bytes.size(), p.bytes);
  EXPECT_EQ(r1, expected);
  EXPECT_EQ(bytesOf(s.r2), std::string(387, '\0'));
  EXPECT_EQ(bytesOf(s.r3), std::string(387, '\0'));
}

TEST_F(StartUp, TheRegistrysFolderIsTakenInItsNormalForm) {
  CioFolder folder("qv_config_normal");
  Settings s = defaultSettings();
  setText(s.r1.CFG_TITLE, "THE NORMAL FORM");
  makeServerFiles(folder, s);
  // A last part with a dot that names a folder is a folder.
  CioFolder dotted("qv_config_normal\\QV.SRV");
  setText(s.r1.CFG_TITLE, "A DOTTED FOLDER");
  makeServerFiles(dotted, s);
  struct Case {
    std::string location, title;
  } cases[] = {
      {folder.dir.path(), "THE NORMAL FORM"},
      {folder.dir.path() + "\\SCONFIG.CFG", "THE NORMAL FORM"},
      {dotted.dir.path(), "A DOTTED FOLDER"},
  };
  for (const Case& c : cases) {
    setLocation(c.location);
    RunningTool tool;
    ASSERT_TRUE(tool.ok());
    BoxWatcher boxes(tool.processId(), IDCANCEL, true);
    ASSERT_NE(tool.sheet(), nullptr) << c.location;
    EXPECT_EQ(shownText(tool.sheetField(1)), c.title) << c.location;
    cancelSheet(tool);
  }
  // A bare drive names no folder: a new installation, with the program's folder suggested.
  setLocation("D:");
  RunningTool tool;
  const HWND ask = tool.window(kAskTitle);
  ASSERT_NE(ask, nullptr);
  EXPECT_EQ(folderShownBy(ask), besideTest(""));
  clickButton(descendantOfClass(ask, "Button", "Cancel"));
  EXPECT_EQ(tool.exitCode(), 0);
  EXPECT_EQ(location(), "D:") << "Cancel stores nothing";
}

TEST_F(StartUp, ASettingsFileWithoutItsRecordAsksAndAMissingUsersFileIsAskedFor) {
  CioFolder folder("qv_config_missing");
  makeServerFiles(folder, defaultSettings());
  {
    RawDatabase db(folder.database());
    db.exec("DELETE FROM SCONFIG; DROP TABLE SUSERS;");
  }
  setLocation(folder.dir.path() + "\\");
  RunningTool tool;
  ASSERT_TRUE(tool.ok());
  const HWND ask = tool.window(kAskTitle);
  ASSERT_NE(ask, nullptr);
  EXPECT_EQ(explanationOf(ask).rfind("Server configuration files were not found in the location specified in the "
                                     "Registry.  Perhaps the files were moved or erased.\r\n",
                                     0),
            0u)
      << explanationOf(ask);
  BoxWatcher boxes(tool.processId(), IDOK);
  clickButton(descendantOfClass(ask, "Button", "Create new files in the above location"));
  ASSERT_NE(tool.sheet(), nullptr);
  ASSERT_EQ(boxes.seen().size(), 1u) << "one question, for the users file";
  EXPECT_EQ(boxes.seen()[0].title, "MISSING FILE:");
  EXPECT_EQ(boxes.seen()[0].text,
            "User File Missing!\rDo you want to create a new file?\rThis is normal when starting the server\rfor the "
            "first time.");
  cancelSheet(tool);
  EXPECT_EQ(std::string(storedSettings(folder).r1.CFG_LISTEN_IP, 15), "0.0.0.0        ") << "a new record 1";
  UserRecord u{};
  EXPECT_EQ(folder.io("01", u), "00") << "the users file was made";
  folder.io("04", u);
}

TEST_F(StartUp, ASecondCopyMeetsTheEditLockAndRetryGoesOnOnceTheFirstIsDone) {
  CioFolder folder("qv_config_locked");
  makeServerFiles(folder, defaultSettings());
  setLocation(folder.dir.path() + "\\");
  // The first copy's lock: settings record 1 read with its lock.
  Settings first{};
  ASSERT_EQ(folder.cfg("03", 1, first), "00");
  ASSERT_EQ(folder.cfg("09", 1, first), "00");
  RunningTool second;
  ASSERT_TRUE(second.ok());
  const auto nextBox = [&](std::size_t known) {
    std::vector<HWND> boxes;
    waitUntil([&] { return (boxes = findBoxes(second.processId())).size() > known; }, kToolWait);
    return boxes.size() > known ? boxes.front() : nullptr;
  };
  HWND box = nextBox(0);
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(boxContents(box).title, "FILE LOCKED:");
  EXPECT_EQ(boxContents(box).text.rfind(
                "Configuration being edited by another\rstation - You can not change settings\rat this time.", 0),
            0u)
      << boxContents(box).text;
  answerBox(box, IDRETRY);
  ASSERT_TRUE(waitUntil([&] { return !IsWindow(box); }, kToolWait));
  box = nextBox(0);
  ASSERT_NE(box, nullptr) << "Retry while the lock is held meets it again";
  first.r1.CFG_RUN_MODE = '2';
  ASSERT_EQ(folder.cfg("11", 1, first), "00");
  folder.cfg("05", 1, first);
  answerBox(box, IDRETRY);
  ASSERT_NE(second.sheet(), nullptr) << "Retry after the first copy was done";
  HWND deny = second.sheetField(10);
  EXPECT_EQ(checkState(deny), BST_CHECKED) << "the second copy reads what the first saved";
  Settings probe{};
  EXPECT_EQ(folder.cfg("09", 1, probe), "9L") << "the second copy now holds the lock";
  second.pressSheet(IDOK);
  EXPECT_EQ(second.exitCode(), 0);
  EXPECT_EQ(folder.cfg("09", 1, probe), "00") << "and released it when it ended";
  folder.cfg("04", 1, probe);
}

TEST_F(StartUp, AFolderLongerThanTheFileProgramTakesIsRefused) {
  const std::string longFolder = "C:\\" + std::string(170, 'F') + "\\";
  setLocation(longFolder);
  RunningTool tool;
  ASSERT_TRUE(tool.ok());
  std::vector<HWND> boxes;
  ASSERT_TRUE(waitUntil([&] { return !(boxes = findBoxes(tool.processId())).empty(); }, kToolWait));
  EXPECT_EQ(boxContents(boxes.front()).text.rfind("The folder of the server files is longer than 160 characters:", 0), 0u)
      << boxContents(boxes.front()).text;
  answerBox(boxes.front(), IDOK);
  const HWND folderDialog = tool.window("GUI Quorvel Network Client Configuration");
  ASSERT_NE(folderDialog, nullptr) << "the folder dialog offers another folder";
  clickButton(descendantOfClass(folderDialog, "Button", "Cancel"));
  EXPECT_EQ(tool.exitCode(), 0);
  EXPECT_EQ(location(), longFolder);
}

// A copy that holds the tool's one instance but shows no window (the mutex and the question atom
// held here, as such a copy holds them): the new start says so in a box instead of ending without
// a word.
TEST_F(StartUp, ACopyWithoutAWindowThatHoldsTheInstanceIsNamedInABox) {
  const HANDLE mutex = CreateMutexA(nullptr, FALSE, "QVCCMAIN");
  ASSERT_NE(mutex, nullptr);
  const ATOM atom = GlobalAddAtomA("GUI Quorvel MAIN: QVCCMAIN ExeFile: QVCONFIG.exe");
  RunningTool tool("/?");
  ASSERT_TRUE(tool.ok());
  BoxWatcher boxes(tool.processId(), IDOK);
  EXPECT_TRUE(boxes.waitFor(1, kToolWait)) << "a box says why the tool does not start";
  if (!boxes.seen().empty()) {
    EXPECT_EQ(boxes.seen()[0].title, "Program already running");
    EXPECT_NE(boxes.seen()[0].text.find("QVCONFIG.exe is already running, without a window."), std::string::npos)
        << boxes.seen()[0].text;
  }
  EXPECT_NE(tool.exitCode(), -1) << "and the start ends";
  GlobalDeleteAtom(atom);
  CloseHandle(mutex);
}

}  // namespace
}  // namespace qv::test
