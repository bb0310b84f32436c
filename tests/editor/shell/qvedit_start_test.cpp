// QVEDIT started as its user starts it, one start per command tail: a tail that names a profile
// (".INI" or ".ini" anywhere, quoted or not) takes that profile without a dialog and opens nothing;
// any other tail (".Ini" too) is a panel file, which the editing controller is asked to open
// (operation 2) after the splash; a file that is not there is reported in a box. The main
// window's title names the profile in use, and the exit writes it. A click on the splash ends it.
// Screenshots of the main window go to build/artefacts/editor/.
#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/editor/design/surface_input.h"
#include "tests/editor/shell/editor_run.h"
#include "tests/support/bounded_wait.h"
#include "tests/support/box_watcher.h"
#include "tests/support/event_log_reader.h"
#include "tests/support/scratch_directory.h"

#ifndef QV_ARTEFACT_FOLDER
#error "QV_ARTEFACT_FOLDER names the folder the screenshots are kept in"
#endif

namespace qv::test {
namespace {

// Every program's trace into EVENT.LOG; state 9 everywhere shows no box about the log.
const std::map<std::string, std::string> kTraced = {{"QV", "9F"}};

std::string upper(std::string s) {
  CharUpperBuffA(s.data(), static_cast<DWORD>(s.size()));
  return s;
}

// The editing controller's calls the main program traced since the cursor: their operations.
std::vector<long> controllerCalls(const EventLogCursor& cursor) {
  std::vector<long> operations;
  for (const LogLine& l : withLabel(cursor.newLines(), "Calling QVE-EDIT (Op/Stat)"))
    if (l.caller.rfind("QVEDIT", 0) == 0) operations.push_back(std::stol(l.value(1)));
  return operations;
}

std::string titleOf(HWND w) {
  char text[256] = {};
  GetWindowTextA(w, text, sizeof text);
  return text;
}

class EditorStart : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { folder = new ScratchDirectory("qv_editor_start"); }
  static void TearDownTestSuite() {
    delete folder;
    folder = nullptr;
  }
  void SetUp() override { clearEditorKey(); }
  static ScratchDirectory* folder;
};
ScratchDirectory* EditorStart::folder = nullptr;

// A tail that names a profile: the profile goes to the top of the known profiles without a dialog,
// the title names it, nothing is opened, and the exit writes the profile where the tail named it.
TEST_F(EditorStart, ATailNamingAProfileUsesItWithoutADialogAndOpensNothing) {
  CreateDirectoryA(folder->file("dir.ini").c_str(), nullptr);
  CreateDirectoryA(folder->file("With Blanks").c_str(), nullptr);
  struct Case {
    const char* name;
    std::string tail;
    std::string profile;  // the path the editor uses
  } cases[] = {
      {"upper case", folder->file("START.INI"), folder->file("START.INI")},
      {"lower case, in a folder's name", folder->file("dir.ini\\settings.prf"), folder->file("dir.ini\\settings.prf")},
      {"quoted, with blanks", "\"" + folder->file("With Blanks\\My Profile.INI") + "\"",
       folder->file("With Blanks\\My Profile.INI")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    clearEditorKey();
    DeleteFileA(c.profile.c_str());
    const EventLogCursor cursor;
    EditorRun editor(c.tail, kTraced);
    ASSERT_TRUE(editor.dismissSplash()) << "no splash";
    EXPECT_FALSE(editor.program().shows(kSelectorTitle)) << "the profile selector was shown";
    const HWND main = editor.main();
    ASSERT_NE(main, nullptr);
    EXPECT_EQ(editorValue("ProfileSettings", "ProfileName01"), upper(c.profile));
    EXPECT_EQ(titleOf(main), std::string(kMainTitle) + std::string(12, ' ') + " (using profile " +
                                 upper(c.profile).substr(0, 68) + (c.profile.size() > 68 ? "" : ")"));
    if (std::string(c.name) == "upper case") {
      EXPECT_TRUE(keepScreenshot(QV_ARTEFACT_FOLDER, "QVEMAIN"));
    }
    EXPECT_EQ(editor.exitByMenu(), 0);
    EXPECT_TRUE(controllerCalls(cursor).empty()) << "the controller was called";
    EXPECT_TRUE(ScratchDirectory::exists(c.profile)) << "the exit wrote no profile";
  }
}

// Any other tail is a panel file: after the splash the controller opens it (operation 2). With the
// previous profile taken at start-up there is no dialog before.
TEST_F(EditorStart, ATailNamingACopybookIsOpenedAfterTheSplash) {
  const std::string previous = folder->file("PREVIOUS.INI");
  for (const std::string& tail : {folder->file("ORDERS.COB"), folder->file("panel.Ini")}) {
    SCOPED_TRACE(tail);
    clearEditorKey();
    setEditorValue("ProfileSettings", "ProfileName01", previous);
    setEditorValue("ProfileSettings", "ProfileShow", "L" + today());
    const EventLogCursor cursor;
    EditorRun editor(tail, kTraced);
    // The file is not there: the controller says so in a box, and the session ends.
    BoxWatcher boxes(editor.processId(), IDOK);
    ASSERT_NE(editor.waiting(kSplashTitle), nullptr) << "no splash";
    EXPECT_TRUE(controllerCalls(cursor).empty()) << "the controller was called before the splash";
    ASSERT_TRUE(editor.dismissSplash());
    EXPECT_TRUE(waitUntil([&] { return !controllerCalls(cursor).empty(); }, kEditorWait));
    EXPECT_EQ(controllerCalls(cursor), std::vector<long>{2}) << "one call, to open the tail's file";
    EXPECT_TRUE(boxes.waitFor(1, kEditorWait)) << "the missing file was not reported";
    ASSERT_NE(editor.main(), nullptr);
    EXPECT_FALSE(editor.program().shows(kSelectorTitle));
    EXPECT_EQ(editor.exitByMenu(), 0);
  }
}

// The main window opens where the user left it: its place and size, then its maximised state,
// each kept from one start to the next.
TEST_F(EditorStart, TheMainWindowsPlaceSizeAndMaximisedStateAreKeptAcrossStarts) {
  const std::string profile = folder->file("PLACED.INI");
  const RECT placed{40, 30, 740, 550};
  const auto rectOf = [](HWND w) {
    RECT r{};
    GetWindowRect(w, &r);
    return r;
  };
  const auto at = [&](HWND w) {
    const RECT r = rectOf(w);
    return EqualRect(&placed, &r) != FALSE;
  };
  {
    EditorRun editor(profile);
    ASSERT_TRUE(editor.dismissSplash());
    const HWND main = editor.main();
    ASSERT_NE(main, nullptr);
    SetWindowPos(main, nullptr, placed.left, placed.top, placed.right - placed.left, placed.bottom - placed.top,
                 SWP_NOZORDER);
    ASSERT_TRUE(waitUntil([&] { return at(main); }, kEditorWait));
    EXPECT_EQ(editor.exitByMenu(), 0);
  }
  {
    EditorRun editor(profile);
    ASSERT_TRUE(editor.dismissSplash());
    const HWND main = editor.main();
    ASSERT_NE(main, nullptr);
    const RECT r = rectOf(main);
    EXPECT_TRUE(at(main)) << r.left << "," << r.top << " " << r.right - r.left << "x" << r.bottom - r.top;
    PostMessageA(main, WM_SYSCOMMAND, SC_MAXIMIZE, 0);
    ASSERT_TRUE(waitUntil([&] { return IsZoomed(main) != FALSE; }, kEditorWait));
    EXPECT_EQ(editor.exitByMenu(), 0);
  }
  EditorRun editor(profile);
  ASSERT_TRUE(editor.dismissSplash());
  const HWND main = editor.main();
  ASSERT_NE(main, nullptr);
  EXPECT_TRUE(waitUntil([&] { return IsZoomed(main) != FALSE; }, kEditorWait)) << "not maximised";
  EXPECT_EQ(editor.exitByMenu(), 0);
  clearEditorKey();
}

// A click on the splash ends it there and then, as a key does: its call returns the picture's click,
// not the three-second time-out, and the main window takes the user's next command at once.
TEST_F(EditorStart, AClickOnTheSplashEndsItAndTheMainWindowTakesTheNextCommand) {
  constexpr long kPictureClick = -6001, kTimeOut = 8902;
  constexpr std::int16_t kRevision = 31;
  const EventLogCursor cursor;
  EditorRun editor(folder->file("CLICK.INI"), kTraced);
  const HWND splash = editor.waiting(kSplashTitle);
  ASSERT_NE(splash, nullptr) << "no splash";
  RECT r{};
  GetWindowRect(splash, &r);
  clickOnScreen({(r.left + r.right) / 2, (r.top + r.bottom) / 2});
  ASSERT_TRUE(waitUntil([&] { return !IsWindow(splash); }, kEditorWait)) << "the splash stays";
  const std::vector<long> returned = tracedNumbers(cursor, "GetMessage exiting");
  EXPECT_NE(std::find(returned.begin(), returned.end(), kPictureClick), returned.end()) << "the click was not taken";
  EXPECT_EQ(std::find(returned.begin(), returned.end(), kTimeOut), returned.end()) << "the splash timed out";
  const HWND main = editor.main();
  ASSERT_NE(main, nullptr);
  EXPECT_TRUE(IsWindowEnabled(main));
  BoxWatcher boxes(editor.processId(), IDOK);
  EXPECT_TRUE(editor.choose(kRevision, [&] { return !boxes.seen().empty(); })) << "the main window took no command";
  EXPECT_EQ(editor.exitByMenu(), 0);
}

// The Help menu's three boxes, shown through the main panel: information, OK only, each ended by
// its OK before the next.
TEST_F(EditorStart, TheHelpMenuShowsTheRevisionRuntimeAndAboutBoxes) {
  const std::string profile = folder->file("BOXES.INI");
  EditorRun editor(profile);
  ASSERT_TRUE(editor.dismissSplash());
  ASSERT_NE(editor.main(), nullptr);
  BoxWatcher boxes(editor.processId(), IDOK);
  const struct {
    std::int16_t event;
    const char* title;
    const char* text;
  } cases[] = {
      {31, "Editor Versions:", "Editor Revision 30\rLoader Revision 30\rPacker Revision 16"},
      {32, "Runtime Version:", "GUI Quorvel (QV32.DLL) runtime version "},
      {33, "About GUI Quorvel:", "GUI Quorvel Panel Editor"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.title);
    const std::size_t before = boxes.seen().size();
    ASSERT_TRUE(editor.choose(c.event, [&] { return boxes.seen().size() > before; }));
    const SeenBox box = boxes.seen()[before];
    EXPECT_EQ(box.title, c.title);
    EXPECT_EQ(box.text.rfind(c.text, 0), 0u) << box.text;
    ASSERT_NE(editor.main(), nullptr);
  }
  EXPECT_EQ(editor.exitByMenu(), 0);
}

}  // namespace
}  // namespace qv::test
