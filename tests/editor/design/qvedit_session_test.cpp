// The editing session on the real QVEDIT.exe, driven as its user drives it: a tail's copybook in
// its design window, the Open dialog with three files, the working sets the trace shows, Save over
// the copybook (proven by the host's COBOL compiler), the unsaved-changes question on Exit, and
// the last Close ending the session. Until the design window has a menu bar of its own, the
// commands go to the frame as menu commands.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>
#include <vector>

#include "common/fixed_text.h"
#include "tests/editor/design/saved_panels.h"
#include "tests/editor/dialogs/dialog_run.h"
#include "tests/editor/shell/editor_run.h"
#include "tests/editor/tools/index_window.h"
#include "tests/support/bounded_wait.h"
#include "tests/support/box_watcher.h"
#include "tests/support/copybook_proof.h"
#include "tests/support/dialog_driver.h"
#include "tests/support/event_log_reader.h"
#include "tests/support/scratch_directory.h"
#include "tests/support/whole_file.h"

namespace qv::test {
namespace {

const std::map<std::string, std::string> kTraced = {{"QV", "9F"}};
constexpr int kFileNameBox = 0x47c;  // of the open dialog
constexpr std::int16_t kOpen = 353, kSave = 354, kClose = 339, kExit = 356, kPanelIndex = 401;
constexpr std::int16_t kMainNew = 3, kMainPanelIndex = 34;  // the main window's "&New" and "Panel Index"
constexpr int kAppearancePage = 1;  // of the panel properties sheet

const CopybookProof& proof() {
  static const CopybookProof p("session_qvedit");
  return p;
}



std::string titleOf(HWND w) {
  char text[256] = {};
  GetWindowTextA(w, text, sizeof text);
  return text;
}

BOOL CALLBACK collectDesignWindow(HWND w, LPARAM found) {
  char name[16] = {};
  GetClassNameA(w, name, sizeof name);
  if (std::string(name) == "QV_11P") reinterpret_cast<std::vector<HWND>*>(found)->push_back(w);
  return TRUE;
}

// The design windows inside the main window's client, by their class.
std::vector<HWND> designWindows(HWND main) {
  std::vector<HWND> found;
  EnumChildWindows(main, collectDesignWindow, reinterpret_cast<LPARAM>(&found));
  return found;
}

// The main window once it waits with one design window in it; null when that does not come.
HWND withOneDesignWindow(EditorRun& editor) {
  HWND main = nullptr;
  const bool shown = waitUntil([&] {
    main = editor.main(500);
    return main != nullptr && designWindows(main).size() == 1;
  }, kEditorWait);
  return shown ? main : nullptr;
}

// The working sets the controller's trace gave its opened entries since the cursor.
std::vector<long> openedSets(const EventLogCursor& cursor) {
  std::vector<long> sets;
  for (const LogLine& l : withLabel(cursor.newLines(), "Open panel (Entry/Set)")) sets.push_back(std::stol(l.value(2)));
  return sets;
}

std::vector<long> controllerReturns(const EventLogCursor& cursor) {
  std::vector<long> operations;
  for (const LogLine& l : withLabel(cursor.newLines(), "Return  QVE-EDIT (Op/Stat)"))
    if (l.caller.rfind("QVEDIT", 0) == 0) operations.push_back(std::stol(l.value(1)));
  return operations;
}

class EditingSession : public ::testing::Test {
 protected:
  void SetUp() override {
    clearEditorKey();
    folder = proof().folder();
    profile = folder + "SESSION.INI";
    writeWhole(profile, "[FILELOCATIONS]\r\nPanelSource=" + folder + "\r\n[FILES]\r\nExtension=COB\r\n");
    setEditorValue("ProfileSettings", "ProfileName01", profile);
    setEditorValue("ProfileSettings", "ProfileShow", "L" + today());
  }
  std::string folder, profile;
};

TEST_F(EditingSession, ATailOpensItsCopybookAndTheOpenDialogOpensSeveral) {
  for (const char* name : {"PTAIL", "PTWO", "PTHREE", "PFOUR", "PFIVE"}) writePanel(folder, name);
  const EventLogCursor cursor;
  EditorRun editor(folder + "PTAIL.COB", kTraced);
  ASSERT_TRUE(editor.dismissSplash());
  const HWND main = withOneDesignWindow(editor);
  ASSERT_NE(main, nullptr) << "no design window";
  EXPECT_EQ(titleOf(designWindows(main)[0]), upper(folder + "PTAIL.COB"));
  EXPECT_EQ(openedSets(cursor), std::vector<long>{1});

  // Three files of the Open dialog: three windows more, working sets 2, 3 and 4.
  {
    DialogDriver open([&](HWND d) { setControlText(dialogControl(d, kFileNameBox, "Edit"), "\"PTWO.COB\" \"PTHREE.COB\" \"PFOUR.COB\""); },
                      IDOK, editor.processId());
    ASSERT_TRUE(editor.choose(kOpen, [&] { return open.handled(); })) << "no open dialog";
    EXPECT_EQ(open.title(), "Open QVEDIT Panel Copybook");
  }
  ASSERT_TRUE(waitUntil([&] { return designWindows(main).size() == 4; }, kEditorWait)) << designWindows(main).size();
  EXPECT_EQ(openedSets(cursor), (std::vector<long>{1, 2, 3, 4}));

  // Close one, open one: the new window's working set is 5, never one given before.
  ASSERT_TRUE(editor.choose(kClose, [&] { return designWindows(main).size() == 3; }));
  {
    DialogDriver open([&](HWND d) { setControlText(dialogControl(d, kFileNameBox, "Edit"), "PFIVE.COB"); }, IDOK,
                      editor.processId());
    ASSERT_TRUE(editor.choose(kOpen, [&] { return open.handled(); }));
  }
  ASSERT_TRUE(waitUntil([&] { return designWindows(main).size() == 4; }, kEditorWait));
  EXPECT_EQ(openedSets(cursor), (std::vector<long>{1, 2, 3, 4, 5}));

  // Exit over unchanged panels asks nothing and ends the editor.
  BoxWatcher boxes(editor.processId(), IDCANCEL);
  ASSERT_TRUE(editor.choose(kExit, [&] { return editor.program().exitCode(0) != -1; }));
  EXPECT_EQ(editor.program().exitCode(kEditorWait), 0);
  EXPECT_TRUE(boxes.seen().empty()) << boxes.seen()[0].title;
}

// Save writes the copybook anew (the compiler proves it) beside its backup; the last Close ends
// the session with operation 10 and the main window waits again.
TEST_F(EditingSession, SaveWritesTheCopybookAndTheLastCloseEndsTheSession) {
  writePanel(folder, "PSAVE");
  const std::string before = ScratchDirectory::read(folder + "PSAVE.COB");
  const EventLogCursor cursor;
  EditorRun editor(folder + "PSAVE.COB", kTraced);
  ASSERT_TRUE(editor.dismissSplash());
  const HWND main = withOneDesignWindow(editor);
  ASSERT_NE(main, nullptr) << "no design window";
  const HWND first = designWindows(main)[0];
  ASSERT_TRUE(editor.choose(kSave, [&] { return ScratchDirectory::exists(folder + "PSAVE.BAK"); })) << "no save";
  EXPECT_EQ(ScratchDirectory::read(folder + "PSAVE.BAK"), before);
  ASSERT_TRUE(waitUntil([&] {
    const std::vector<HWND> w = designWindows(main);
    return w.size() == 1 && w[0] != first && editor.main(0) != nullptr;
  }, kEditorWait)) << "the window was not made anew";
  proof().compiles("PSAVE.COB");
  ASSERT_TRUE(editor.choose(kClose, [&] { return designWindows(main).empty(); }));
  ASSERT_TRUE(waitUntil([&] { return !controllerReturns(cursor).empty(); }, kEditorWait));
  EXPECT_EQ(controllerReturns(cursor), std::vector<long>{10});
  EXPECT_EQ(editor.exitByMenu(), 0);
}

// A panel whose window was moved has changed: Exit asks, and Cancel on it leaves the panel open.
TEST_F(EditingSession, ExitAsksAboutAChangedPanelAndCancelKeepsItOpen) {
  writePanel(folder, "PMOVED");
  EditorRun editor(folder + "PMOVED.COB", kTraced);
  ASSERT_TRUE(editor.dismissSplash());
  const HWND main = withOneDesignWindow(editor);
  ASSERT_NE(main, nullptr) << "no design window";
  const HWND window = designWindows(main)[0];
  SetWindowPos(window, nullptr, 160, 120, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  {
    BoxWatcher boxes(editor.processId(), IDCANCEL);
    ASSERT_TRUE(editor.choose(kExit, [&] { return !boxes.seen().empty(); })) << "no question";
    EXPECT_EQ(boxes.seen()[0].title, "UNSAVED CHANGES !");
    EXPECT_NE(boxes.seen()[0].text.find("Do you want to save panel PMOVED?"), std::string::npos) << boxes.seen()[0].text;
  }
  ASSERT_TRUE(waitUntil([&] { return editor.main(500) != nullptr; }, kEditorWait));
  EXPECT_EQ(designWindows(main).size(), 1u) << "Cancel closed the panel";
  {
    BoxWatcher boxes(editor.processId(), IDNO);
    ASSERT_TRUE(editor.choose(kExit, [&] { return editor.program().exitCode(0) != -1; }));
    EXPECT_EQ(boxes.seen().size(), 1u);
  }
  EXPECT_EQ(editor.program().exitCode(kEditorWait), 0);
  EXPECT_EQ(ScratchDirectory::exists(folder + "PMOVED.BAK"), false) << "No saved the panel";
}

// Exit over three changed panels asks for each in turn: No closes the first without saving, Cancel
// on the second ends the Exit and leaves it and the third open.
TEST_F(EditingSession, ExitOverThreeChangedPanelsStopsAtACancel) {
  for (const char* name : {"PEXIT1", "PEXIT2", "PEXIT3"}) writePanel(folder, name);
  EditorRun editor(folder + "PEXIT1.COB", kTraced);
  ASSERT_TRUE(editor.dismissSplash());
  const HWND main = withOneDesignWindow(editor);
  ASSERT_NE(main, nullptr) << "no design window";
  {
    DialogDriver open([&](HWND d) { setControlText(dialogControl(d, kFileNameBox, "Edit"), "\"PEXIT2.COB\" \"PEXIT3.COB\""); },
                      IDOK, editor.processId());
    ASSERT_TRUE(editor.choose(kOpen, [&] { return open.handled(); }));
  }
  ASSERT_TRUE(waitUntil([&] { return designWindows(main).size() == 3 && editor.main(0) != nullptr; }, kEditorWait));
  int x = 40;
  for (HWND w : designWindows(main)) SetWindowPos(w, nullptr, x += 30, 90, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  {
    DialogDriver no({}, IDNO, editor.processId());
    ASSERT_TRUE(editor.choose(kExit, [&] { return no.handled(); })) << "no question";
    EXPECT_EQ(no.title(), "UNSAVED CHANGES !");
    ASSERT_TRUE(no.waitClosed());
  }
  {
    DialogDriver cancel({}, IDCANCEL, editor.processId());
    ASSERT_TRUE(waitUntil([&] { return cancel.handled(); }, kEditorWait)) << "no second question";
  }
  ASSERT_TRUE(waitUntil([&] { return editor.main(500) != nullptr && designWindows(main).size() == 2; }, kEditorWait))
      << designWindows(main).size();
  EXPECT_TRUE(editor.program().running()) << "the editor ended";
  for (const char* name : {"PEXIT1", "PEXIT2", "PEXIT3"})
    EXPECT_FALSE(ScratchDirectory::exists(folder + name + ".BAK")) << name << " was saved";
  BoxWatcher boxes(editor.processId(), IDNO);
  ASSERT_TRUE(editor.choose(kExit, [&] { return editor.program().exitCode(0) != -1; }));
  EXPECT_EQ(boxes.seen().size(), 2u);
}

// A panel another session may be editing (its companion file holds that session's line): the
// warning before it opens and again before a save, which goes to Save As; a name beginning with a
// digit is refused and the dialog comes again; the other session's companion file stays.
TEST_F(EditingSession, APanelInUseElsewhereIsWarnedOfAndSavedUnderANewName) {
  writePanel(folder, "PINUSE");
  const std::string companion = folder + "PINUSE.TXT";
  const std::string other = "++++> Edit started on  20260101 at 10:00:00 by ELSEWHERE\r\n";
  ASSERT_TRUE(writeWhole(companion, other));
  DeleteFileA((folder + "PCOPY.COB").c_str());
  EditorRun editor(folder + "PINUSE.COB", kTraced);
  ASSERT_TRUE(editor.dismissSplash());
  const HWND warning = editor.waiting("  WARNING !!!!!");
  ASSERT_NE(warning, nullptr) << "no in-use warning";
  ASSERT_TRUE(pressButton(warning, "Ok, I've been warned"));
  const HWND main = withOneDesignWindow(editor);
  ASSERT_NE(main, nullptr) << "no design window";
  {
    DialogDriver first([&](HWND d) { setControlText(dialogControl(d, kFileNameBox, "Edit"), folder + "1BAD.COB"); },
                       IDOK, editor.processId());
    HWND again = nullptr;
    ASSERT_TRUE(editor.choose(kSave, [&] { return (again = editor.waiting("  WARNING !!!!!", 0)) != nullptr; }));
    ASSERT_TRUE(pressButton(again, "Ok, I've been warned"));
    ASSERT_TRUE(waitUntil([&] { return first.handled(); }, kEditorWait)) << "no Save As dialog";
    EXPECT_EQ(first.title(), "Save QV Panel Copybook As");
    // The dialog takes a while to close over a full folder; the next driver must not take it.
    ASSERT_TRUE(first.waitClosed());
  }
  {
    // The refusal's box, answered as the dialog driver answers a dialog, so that no watcher of
    // boxes can take the Save As dialog that comes after it for a box.
    std::string text;
    DialogDriver refusal([&](HWND box) { text = controlText(GetDlgItem(box, 0xFFFF)); }, IDOK, editor.processId());
    ASSERT_TRUE(waitUntil([&] { return refusal.handled(); }, kEditorWait)) << "the name was not refused";
    EXPECT_NE(text.find("Panel Name must beging with alpha character."), std::string::npos) << text;
    ASSERT_TRUE(refusal.waitClosed());
  }
  {
    DialogDriver second([&](HWND d) { setControlText(dialogControl(d, kFileNameBox, "Edit"), folder + "PCOPY.COB"); },
                        IDOK, editor.processId());
    ASSERT_TRUE(waitUntil([&] { return second.handled(); }, kEditorWait)) << "the dialog did not come again";
  }
  ASSERT_TRUE(waitUntil([&] { return ScratchDirectory::exists(folder + "PCOPY.COB"); }, kEditorWait));
  EXPECT_FALSE(ScratchDirectory::exists(folder + "1BAD.COB"));
  proof().compiles("PCOPY.COB");
  EXPECT_TRUE(waitUntil([&] {
    const std::vector<HWND> w = designWindows(main);
    return w.size() == 1 && titleOf(w[0]) == upper(folder + "PCOPY.COB");
  }, kEditorWait)) << "the window was not made anew from the new copybook";
  EXPECT_EQ(editor.exitByMenu(), 0);
  EXPECT_EQ(ScratchDirectory::read(companion).rfind(other, 0), 0u) << "the other session's companion file went";
}

// The panel index from the main window and from a design window: a pick opens its panel in a
// design window at once and brings the index back, until it is cancelled; the panel stays open.
TEST_F(EditingSession, ThePanelIndexOpensEachPickUntilCancelled) {
  const std::string panels = folder + "INDEX\\";
  CreateDirectoryA(panels.c_str(), nullptr);
  DeleteFileA((panels + "W-QVINDX").c_str());
  for (const char* name : {"PIDXA", "PIDXB"}) writePanel(panels, name);
  writeWhole(profile, "[FILELOCATIONS]\r\nPanelSource=" + panels + "\r\n[FILES]\r\nExtension=COB\r\n");
  const EventLogCursor cursor;
  EditorRun editor({}, kTraced);
  ASSERT_TRUE(editor.dismissSplash());
  const HWND main = editor.main();
  ASSERT_NE(main, nullptr);
  ASSERT_TRUE(editor.choose(kMainPanelIndex, [] { return windowTitled("Panel Index") != nullptr; })) << "no index";
  const IndexWindow first = IndexWindow::shown();
  ASSERT_NE(first.list, nullptr);
  EXPECT_TRUE(waitUntil([&] { return first.count() == "000000002"; }, 10000)) << first.count();
  first.clickTitle(0);  // by the name, the other way round: PIDXB first
  first.doubleClickFirstRow();
  const IndexWindow again = IndexWindow::shown(first.dialog);
  ASSERT_NE(again.list, nullptr);
  ASSERT_EQ(designWindows(main).size(), 1u) << "the pick was not shown at once";
  EXPECT_EQ(titleOf(designWindows(main)[0]), upper(panels + "PIDXB.COB"));
  again.press("Cancel");
  ASSERT_NE(withOneDesignWindow(editor), nullptr) << "the cancelled index closed the panel";

  // From the design window: the index again, and its Cancel leaves the open panel as it was.
  ASSERT_TRUE(editor.choose(kPanelIndex, [] { return windowTitled("Panel Index") != nullptr; })) << "no index";
  const IndexWindow third = IndexWindow::shown();
  ASSERT_NE(third.list, nullptr);
  EXPECT_EQ(third.count(), "000000002");
  third.press("Cancel");
  ASSERT_NE(withOneDesignWindow(editor), nullptr);
  EXPECT_EQ(titleOf(designWindows(main)[0]), upper(panels + "PIDXB.COB"));
  EXPECT_EQ(openedSets(cursor), std::vector<long>{1});
  BoxWatcher boxes(editor.processId(), IDCANCEL);
  ASSERT_TRUE(editor.choose(kExit, [&] { return editor.program().exitCode(0) != -1; }));
  EXPECT_EQ(editor.program().exitCode(kEditorWait), 0);
  EXPECT_TRUE(boxes.seen().empty()) << boxes.seen()[0].title;
}

// New asks for the panel's properties: a cancelled sheet makes nothing; after OK the new panel's
// window shows its title, and Save asks for a name and writes a copybook the compiler takes.
TEST_F(EditingSession, NewMakesAPanelFromItsPropertiesAndSavesItUnderAName) {
  DeleteFileA((folder + "PNEW.COB").c_str());
  const EventLogCursor cursor;
  EditorRun editor({}, kTraced);
  ASSERT_TRUE(editor.dismissSplash());
  const HWND main = editor.main();
  ASSERT_NE(main, nullptr);
  HWND sheet = nullptr;
  ASSERT_TRUE(editor.choose(kMainNew, [&] { return (sheet = editor.waiting("Panel Properties", 0)) != nullptr; }));
  ASSERT_TRUE(endSheet(sheet, IDCANCEL));
  ASSERT_TRUE(waitUntil([&] { return !controllerReturns(cursor).empty(); }, kEditorWait));
  EXPECT_TRUE(designWindows(main).empty()) << "a cancelled sheet made a panel";

  ASSERT_NE(editor.main(), nullptr);
  ASSERT_TRUE(editor.choose(kMainNew, [&] { return (sheet = editor.waiting("Panel Properties", 0)) != nullptr; }));
  const HWND page = showPage(sheet, kAppearancePage);
  ASSERT_NE(page, nullptr);
  typeInto(page, editBeside(page, "Title"), "Orders of the day");
  ASSERT_TRUE(endSheet(sheet, IDOK));
  ASSERT_NE(withOneDesignWindow(editor), nullptr) << "no design window for the new panel";
  EXPECT_EQ(titleOf(designWindows(main)[0]), "Orders of the day");
  {
    DialogDriver saveAs([&](HWND d) { setControlText(dialogControl(d, kFileNameBox, "Edit"), folder + "PNEW.COB"); },
                        IDOK, editor.processId());
    ASSERT_TRUE(editor.choose(kSave, [&] { return saveAs.handled(); })) << "no Save As dialog for an untitled panel";
    EXPECT_EQ(saveAs.title(), "Save QV Panel Copybook As");
  }
  ASSERT_TRUE(waitUntil([&] { return ScratchDirectory::exists(folder + "PNEW.COB"); }, kEditorWait));
  proof().compiles("PNEW.COB");
  EXPECT_NE(ScratchDirectory::read(folder + "PNEW.COB").find("Orders of the day"), std::string::npos);
  EXPECT_TRUE(waitUntil([&] {
    const std::vector<HWND> w = designWindows(main);
    return w.size() == 1 && titleOf(w[0]) == upper(folder + "PNEW.COB");
  }, kEditorWait)) << "the window was not made anew from the new copybook";
  BoxWatcher boxes(editor.processId(), IDCANCEL);
  EXPECT_EQ(editor.exitByMenu(), 0);
  EXPECT_TRUE(boxes.seen().empty()) << "the saved panel still counted as changed";
}

}  // namespace
}  // namespace qv::test
