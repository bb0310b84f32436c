// The editing session on the real QVEDIT.exe, driven as its user drives it: a tail's copybook in
// its design window, the Open dialog with three files, the working sets the trace shows, Save over
// the copybook (proven by the host's COBOL compiler), the unsaved-changes question on Exit, and
// the last Close ending the session. Until the design window has a menu bar of its own, the
// commands go to the frame as menu commands.
#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "common/fixed_text.h"
#include "tests/editor/design/design_windows.h"
#include "tests/editor/design/saved_panels.h"
#include "tests/editor/dialogs/dialog_run.h"
#include "tests/editor/shell/editor_run.h"
#include "tests/editor/tools/index_window.h"
#include "tests/support/bounded_wait.h"
#include "tests/support/box_watcher.h"
#include "tests/support/copybook_proof.h"
#include "tests/support/dialog_driver.h"
#include "tests/support/event_log_reader.h"
#include "tests/support/loop_mark.h"
#include "tests/support/program_windows.h"
#include "tests/support/scratch_directory.h"
#include "tests/support/started_program.h"
#include "tests/support/whole_file.h"

namespace qv::test {
namespace {

const std::map<std::string, std::string> kTraced = {{"QV", "9F"}};
constexpr int kFileNameBox = 0x47c;  // of the open dialog
constexpr std::int16_t kOpen = 353, kSave = 354, kClose = 339, kExit = 356, kPanelIndex = 401, kProperties = 386,
                         kFieldOrder = 361, kMainMenus = 345, kSelectProfile = 415;
constexpr std::int16_t kMainOpen = 2, kMainNew = 3, kMainPanelIndex = 34;  // the main window's "&New" and "Panel Index"
constexpr int kAppearancePage = 1;  // of the panel properties sheet

const CopybookProof& proof() {
  static const CopybookProof p("session_qvedit");
  return p;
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
    folder = proof().folder();
    profile = useSessionProfile(folder);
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
  const bool ended = editor.choose(kExit, [&] { return editor.program().exitCode(0) != -1; });
  EXPECT_TRUE(boxes.seen().empty()) << boxes.seen()[0].title << " " << boxes.seen()[0].text;
  ASSERT_TRUE(ended) << "still shown: " << shownWindows(editor.processId()) << "\n" << lastLines(cursor.newLines(), 40);
  EXPECT_EQ(editor.program().exitCode(kEditorWait), 0);
}

// The MDI client numbers its children from 100 on, in the order they stand, and lists them so in
// the "&Window" menu; choosing an entry sends the main window that id. Each choice makes that
// panel's window the active one and its panel the current one, which a Save proves: only its
// copybook gets a .BAK. A choice may come while the editor is still in calls that do not wait
// (showing the windows it opened): the change of window reaches it all the same.
TEST_F(EditingSession, TheWindowMenuListsTheDesignWindowsByTheirIdsAndActivatesTheOneChosen) {
  const char* names[] = {"PWINA", "PWINB", "PWINC"};
  for (const char* name : names) writePanel(folder, name);
  std::map<std::string, std::string> traced = kTraced;
  traced["QV32L"] = "9F";  // says when the change of window has reached the editor
  EditorRun editor(folder + "PWINA.COB", traced);
  ASSERT_TRUE(editor.dismissSplash());
  const HWND main = withOneDesignWindow(editor);
  ASSERT_NE(main, nullptr) << "no design window";
  {
    DialogDriver open([&](HWND d) { setControlText(dialogControl(d, kFileNameBox, "Edit"), "\"PWINB.COB\" \"PWINC.COB\""); },
                      IDOK, editor.processId());
    ASSERT_TRUE(editor.choose(kOpen, [&] { return open.handled(); })) << "no open dialog";
  }
  ASSERT_TRUE(waitUntil([&] { return designWindows(main).size() == 3 && editor.main(0) != nullptr; }, kEditorWait));
  const HWND client = FindWindowExA(main, nullptr, "MDIClient", nullptr);
  ASSERT_NE(client, nullptr);
  const auto active = [&] { return reinterpret_cast<HWND>(SendMessageA(client, WM_MDIGETACTIVE, 0, 0)); };
  const auto windowOf = [&](const std::string& name) -> HWND {
    for (HWND w : designWindows(main))
      if (titleOf(w) == upper(folder + name + ".COB")) return w;
    return nullptr;
  };
  // The window list's ids: one for each design window, 100 on without a gap.
  const auto listedIds = [&] {
    std::vector<long> ids;
    for (HWND w : designWindows(main)) ids.push_back(static_cast<long>(GetWindowLongPtrA(w, GWLP_ID)));
    std::sort(ids.begin(), ids.end());
    return ids;
  };
  const std::vector<long> kListed{100, 101, 102};
  EXPECT_EQ(listedIds(), kListed);

  const auto chosen = [&](const std::string& name) {
    const HWND w = windowOf(name);
    if (w == nullptr) return false;
    const long id = static_cast<long>(GetWindowLongPtrA(w, GWLP_ID));
    const EventLogCursor cursor;
    if (editor.main() == nullptr) return false;
    PostMessageA(main, WM_COMMAND, static_cast<WPARAM>(id), 0);
    EXPECT_TRUE(waitUntil([&] { return active() == w; }, kEditorWait)) << name << " (" << id << ") not active";
    // A Save taken before the change of window has reached the editor would save the panel left.
    EXPECT_TRUE(waitUntil([&] {
      for (const LogLine& l : withLabel(cursor.newLines(), ":Panel gaining focus:"))
        if (!l.value(2).empty() && std::stol(l.value(2)) != 0) return true;
      return false;
    }, kEditorWait)) << "the change of window was not returned to the editor";
    EXPECT_TRUE(editor.choose(kSave, [&] {
      for (const char* n : names)
        if (ScratchDirectory::exists(folder + n + ".BAK")) return true;
      return false;
    })) << "nothing saved";
    bool only = true;
    for (const char* n : names) {
      const bool saved = ScratchDirectory::exists(folder + n + ".BAK");
      EXPECT_EQ(saved, name == n) << n << (saved ? " was saved" : " was not saved") << " when " << name << " was chosen";
      only = only && saved == (name == n);
      DeleteFileA((folder + n + ".BAK").c_str());
    }
    // The saved panel's window is made anew; the list numbers the three windows again.
    EXPECT_TRUE(waitUntil([&] {
      const HWND now = windowOf(name);
      return now != nullptr && now != w && active() == now && designWindows(main).size() == 3 && editor.main(0) != nullptr;
    }, kEditorWait)) << name << " not shown again";
    EXPECT_EQ(listedIds(), kListed);
    return only;
  };
  EXPECT_TRUE(chosen("PWINA"));
  EXPECT_TRUE(chosen("PWINB"));
  EXPECT_TRUE(chosen("PWINC"));
  EXPECT_TRUE(chosen("PWINA"));
  EXPECT_EQ(editor.exitByMenu(), 0);
}

// A copybook whose text is changed at its first occurrence of `from`: `cut` characters from there
// are replaced by `to`.
void changeCopybook(const std::string& path, const std::string& from, std::size_t cut, const std::string& to) {
  std::string text = ScratchDirectory::read(path);
  const std::size_t at = text.find(from);
  ASSERT_NE(at, std::string::npos) << from;
  text.replace(at, cut, to);
  ASSERT_TRUE(writeWhole(path, text));
}

// Files the loader refuses, chosen together in the Open dialog: each says why in its box and opens
// nothing; the panel open before stays the only one.
TEST_F(EditingSession, ARefusedFileSaysWhyAndOpensNothing) {
  writePanel(folder, "PGOOD");
  writePanel(folder, "PLATER");
  changeCopybook(folder + "PLATER.COB", "Packer Rev: 30", 14, "Packer Rev: 31");
  writePanel(folder, "PBROKEN");
  changeCopybook(folder + "PBROKEN.COB", "X'F7FF", 14, "X'F7FFFFFFFF7F");
  ASSERT_TRUE(writeWhole(folder + "PNOTONE.COB", "       IDENTIFICATION DIVISION.\r\n       PROGRAM-ID. PNOTONE.\r\n"));
  EditorRun editor(folder + "PGOOD.COB", kTraced);
  ASSERT_TRUE(editor.dismissSplash());
  const HWND main = withOneDesignWindow(editor);
  ASSERT_NE(main, nullptr) << "no design window";
  {
    DialogDriver open([&](HWND d) {
      setControlText(dialogControl(d, kFileNameBox, "Edit"), "\"PLATER.COB\" \"PBROKEN.COB\" \"PNOTONE.COB\"");
    }, IDOK, editor.processId());
    ASSERT_TRUE(editor.choose(kOpen, [&] { return open.handled(); })) << "no open dialog";
    ASSERT_TRUE(open.waitClosed());
  }
  BoxWatcher boxes(editor.processId(), IDOK);
  ASSERT_TRUE(boxes.waitFor(3)) << boxes.seen().size();
  const char* const reasons[] = {"Panel requires a later version of the editor...",
                                 "Panel appears to be corrupted can not load..", "That does not appear to be a panel..."};
  for (int k = 0; k < 3; ++k) {
    const SeenBox box = boxes.seen()[k];
    EXPECT_NE(box.text.find(reasons[k]), std::string::npos) << box.title << ": " << box.text;
  }
  ASSERT_NE(withOneDesignWindow(editor), nullptr);
  EXPECT_EQ(titleOf(designWindows(main)[0]), upper(folder + "PGOOD.COB"));
  EXPECT_EQ(editor.exitByMenu(), 0);
  EXPECT_EQ(boxes.seen().size(), 3u) << "Exit asked about the panel that stayed";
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

// A radio button in no group: Save asks first whether to save the panel with it; Cancel saves
// nothing, OK saves. The close asks again and goes on whatever the answer.
TEST_F(EditingSession, AnIncompleteControlIsAskedAboutBeforeTheSave) {
  writePanel(folder, "PRADIO", PanelType::kPopup,
             [](PanelMaker& p) { p.radio({100, 10, 60, 12}, "PAY-CARD", "Card", 0); });
  DeleteFileA((folder + "PRADIO.BAK").c_str());
  EditorRun editor(folder + "PRADIO.COB", kTraced);
  ASSERT_TRUE(editor.dismissSplash());
  const HWND main = withOneDesignWindow(editor);
  ASSERT_NE(main, nullptr) << "no design window";
  const HWND first = designWindows(main)[0];
  {
    BoxWatcher boxes(editor.processId(), IDCANCEL);
    ASSERT_TRUE(editor.choose(kSave, [&] { return !boxes.seen().empty(); })) << "no question";
    EXPECT_EQ(boxes.seen()[0].title, "INCOMPLETE DEFINITION !");
    const std::string text = boxes.seen()[0].text;
    EXPECT_NE(text.find("Selected controls need further definition..."), std::string::npos) << text;
    EXPECT_NE(text.find("Radio button not \"grouped\", use menu/group."), std::string::npos) << text;
    EXPECT_NE(text.find("Save panel PRADIO with errors ?"), std::string::npos) << text;
  }
  ASSERT_NE(withOneDesignWindow(editor), nullptr);
  EXPECT_EQ(designWindows(main)[0], first);
  EXPECT_FALSE(ScratchDirectory::exists(folder + "PRADIO.BAK")) << "Cancel saved the panel";
  {
    BoxWatcher boxes(editor.processId(), IDOK);
    ASSERT_TRUE(editor.choose(kSave, [&] { return ScratchDirectory::exists(folder + "PRADIO.BAK"); })) << "no save";
    EXPECT_EQ(boxes.seen().size(), 1u);
  }
  ASSERT_TRUE(waitUntil([&] {
    const std::vector<HWND> w = designWindows(main);
    return w.size() == 1 && w[0] != first && editor.main(0) != nullptr;
  }, kEditorWait)) << "the window was not made anew";
  proof().compiles("PRADIO.COB");
  BoxWatcher boxes(editor.processId(), IDCANCEL);
  EXPECT_EQ(editor.exitByMenu(), 0);
  ASSERT_EQ(boxes.seen().size(), 1u) << "the saved panel still counted as changed";
  EXPECT_EQ(boxes.seen()[0].title, "INCOMPLETE DEFINITION !");
}

// The panel dialogs over an open panel: the field order lists its two fields, the menu editor
// comes and goes; the properties' Cancel changes nothing, a title typed and OK changes the panel,
// whose save writes that title.
TEST_F(EditingSession, ThePanelDialogsWorkOnTheOpenPanel) {
  writePanel(folder, "PPROPS");
  EditorRun editor(folder + "PPROPS.COB", kTraced);
  ASSERT_TRUE(editor.dismissSplash());
  const HWND main = withOneDesignWindow(editor);
  ASSERT_NE(main, nullptr) << "no design window";
  const HWND window = designWindows(main)[0];
  HWND order = nullptr;
  ASSERT_TRUE(editor.choose(kFieldOrder, [&] { return (order = editor.waiting("Reorder Fields in Copybook", 0)) != nullptr; }))
      << "no field order dialog";
  EXPECT_TRUE(waitUntil([&] { return listBoxCount(listBoxOf(order, 0)) == 2; }, kEditorWait)) << "not the panel's fields";
  ASSERT_TRUE(clickUntil(buttonOf(order, "Cancel"), [&] { return !IsWindow(order); }));
  ASSERT_NE(withOneDesignWindow(editor), nullptr);
  HWND menus = nullptr;
  ASSERT_TRUE(editor.choose(kMainMenus, [&] { return (menus = editor.waiting("Menu Definitions", 0)) != nullptr; }))
      << "no menu editor";
  ASSERT_TRUE(clickUntil(buttonOf(menus, "Cancel"), [&] { return !IsWindow(menus); }));
  ASSERT_NE(withOneDesignWindow(editor), nullptr);
  HWND sheet = nullptr;
  ASSERT_TRUE(editor.choose(kProperties, [&] { return (sheet = editor.waiting("Panel Properties", 0)) != nullptr; }))
      << "no properties sheet";
  ASSERT_TRUE(endSheet(sheet, IDCANCEL));
  ASSERT_NE(withOneDesignWindow(editor), nullptr);
  EXPECT_EQ(designWindows(main)[0], window) << "a cancelled sheet made the window anew";

  ASSERT_TRUE(editor.choose(kProperties, [&] { return (sheet = editor.waiting("Panel Properties", 0)) != nullptr; }));
  const HWND page = showPage(sheet, kAppearancePage);
  ASSERT_NE(page, nullptr);
  typeInto(page, editBeside(page, "Title"), "Orders of the night");
  ASSERT_TRUE(endSheet(sheet, IDOK));
  ASSERT_NE(withOneDesignWindow(editor), nullptr);
  EXPECT_EQ(titleOf(designWindows(main)[0]), upper(folder + "PPROPS.COB")) << "the window keeps naming its file";
  {
    BoxWatcher boxes(editor.processId(), IDYES);
    ASSERT_TRUE(editor.choose(kClose, [&] { return !boxes.seen().empty(); })) << "the new title was no change";
    EXPECT_EQ(boxes.seen()[0].title, "UNSAVED CHANGES !");
  }
  ASSERT_TRUE(waitUntil([&] { return designWindows(main).empty() && editor.main(0) != nullptr; }, kEditorWait));
  proof().compiles("PPROPS.COB");
  EXPECT_NE(ScratchDirectory::read(folder + "PPROPS.COB").find("Orders of the night"), std::string::npos);
  EXPECT_EQ(editor.exitByMenu(), 0);
}

// An add-in the profile starts with the editor: asked about first, naming the profile and the
// program; No skips it for the run (a second session asks nothing), Yes starts it and is kept, so
// that the next run starts it without a question.
TEST_F(EditingSession, AProfilesAddInStartsOnlyOnceTheUserAgreed) {
  const std::string recorder = besideTest("RECORDER.exe");
  const std::string record = folder + "ADDIN.TXT";
  DeleteFileA(record.c_str());
  profile = useSessionProfile(folder, {}, "[TOOLS]\r\nAddIn1=ON\r\n[ADDINS]\r\nAddIn1=" + recorder + "\r\n");
  writePanel(folder, "PADDIN");
  std::map<std::string, std::string> environment = kTraced;
  environment["QV_RECORDER_FILE"] = record;
  {
    EditorRun editor(folder + "PADDIN.COB", environment);
    HWND main = nullptr;
    {
      BoxWatcher boxes(editor.processId(), IDNO);
      ASSERT_TRUE(editor.dismissSplash());
      main = withOneDesignWindow(editor);
      ASSERT_NE(main, nullptr) << "no design window";
      ASSERT_EQ(boxes.seen().size(), 1u) << "no question before the add-in's start";
      const SeenBox question = boxes.seen()[0];
      EXPECT_EQ(question.title, "QVE-EDIT-Add-in");
      EXPECT_NE(question.text.find(upper(profile)), std::string::npos) << question.text;
      EXPECT_NE(question.text.find(upper(recorder)), std::string::npos) << question.text;
    }
    ASSERT_TRUE(editor.choose(kClose, [&] { return designWindows(main).empty(); }));
    {
      // The next session of the run: its first box is the Open dialog, no question before it.
      DialogDriver open([&](HWND d) { setControlText(dialogControl(d, kFileNameBox, "Edit"), "PADDIN.COB"); }, IDOK,
                        editor.processId());
      ASSERT_TRUE(editor.choose(kMainOpen, [&] { return open.handled(); }));
      EXPECT_EQ(open.title(), "Open QVEDIT Panel Copybook") << "the second session of the run asked again";
    }
    ASSERT_NE(withOneDesignWindow(editor), nullptr);
    EXPECT_EQ(editor.exitByMenu(), 0);
  }
  EXPECT_FALSE(ScratchDirectory::exists(record)) << "No started the add-in";
  EXPECT_TRUE(editorValues("AddInStarts").empty()) << "No was kept";
  {
    EditorRun editor(folder + "PADDIN.COB", environment);
    BoxWatcher boxes(editor.processId(), IDYES);
    ASSERT_TRUE(editor.dismissSplash());
    ASSERT_NE(withOneDesignWindow(editor), nullptr);
    ASSERT_TRUE(waitUntil([&] { return ScratchDirectory::exists(record); }, kEditorWait)) << "Yes did not start it";
    EXPECT_EQ(boxes.seen().size(), 1u);
    EXPECT_EQ(editor.exitByMenu(), 0);
  }
  EXPECT_EQ(ScratchDirectory::read(record), "\"" + upper(recorder) + "\"\r\n") << "not started by its path alone";
  const std::map<std::string, std::string> kept = editorValues("AddInStarts");
  ASSERT_EQ(kept.size(), 1u);
  EXPECT_EQ(kept.begin()->second.rfind(upper(profile) + "|" + upper(recorder), 0), 0u) << kept.begin()->second;
  DeleteFileA(record.c_str());
  EditorRun editor(folder + "PADDIN.COB", environment);
  BoxWatcher boxes(editor.processId(), IDCANCEL);
  ASSERT_TRUE(editor.dismissSplash());
  ASSERT_NE(withOneDesignWindow(editor), nullptr);
  ASSERT_TRUE(waitUntil([&] { return ScratchDirectory::exists(record); }, kEditorWait)) << "the kept Yes did not start it";
  EXPECT_TRUE(boxes.seen().empty()) << "asked again: " << boxes.seen()[0].text;
  EXPECT_EQ(editor.exitByMenu(), 0);
}

// Select Profile from a design window: "Use No Profile" shows in the main window's title at once,
// while the panel stays open.
TEST_F(EditingSession, SelectProfileNamesTheProfileInTheTitleAtOnce) {
  constexpr int kUseNone = 104;  // the selector's "Use No Profile"
  writePanel(folder, "PSELECT");
  EditorRun editor(folder + "PSELECT.COB", kTraced);
  ASSERT_TRUE(editor.dismissSplash());
  const HWND main = withOneDesignWindow(editor);
  ASSERT_NE(main, nullptr) << "no design window";
  EXPECT_NE(titleOf(main).find(" (using profile "), std::string::npos) << titleOf(main);
  HWND selector = nullptr;
  ASSERT_TRUE(editor.choose(kSelectProfile, [&] { return (selector = editor.waiting(kSelectorTitle, 0)) != nullptr; }))
      << "no profile selector";
  click(controlById(selector, kUseNone));
  ASSERT_TRUE(untilLoopWaits(selector));
  ASSERT_TRUE(pressButton(selector, "OK"));
  ASSERT_TRUE(waitUntil([&] { return titleOf(main) == kMainTitle; }, kEditorWait)) << titleOf(main);
  ASSERT_NE(withOneDesignWindow(editor), nullptr) << "the panel did not stay open";
  EXPECT_EQ(editor.exitByMenu(), 0);
}

// The panel index from the main window and from a design window: a pick opens its panel in a
// design window at once and brings the index back, until it is cancelled; the panel stays open.
TEST_F(EditingSession, ThePanelIndexOpensEachPickUntilCancelled) {
  const std::string panels = folder + "INDEX\\";
  CreateDirectoryA(panels.c_str(), nullptr);
  DeleteFileA((panels + "W-QVINDX").c_str());
  for (const char* name : {"PIDXA", "PIDXB"}) writePanel(panels, name);
  useSessionProfile(folder, panels);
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
  again.cancel();
  ASSERT_NE(withOneDesignWindow(editor), nullptr) << "the cancelled index closed the panel";

  // From the design window: the index again, and its Cancel leaves the open panel as it was.
  ASSERT_TRUE(editor.choose(kPanelIndex, [] { return windowTitled("Panel Index") != nullptr; })) << "no index";
  const IndexWindow third = IndexWindow::shown();
  ASSERT_NE(third.list, nullptr);
  EXPECT_EQ(third.count(), "000000002");
  third.cancel();
  ASSERT_NE(withOneDesignWindow(editor), nullptr);
  EXPECT_EQ(titleOf(designWindows(main)[0]), upper(panels + "PIDXB.COB"));
  EXPECT_EQ(openedSets(cursor), std::vector<long>{1});
  BoxWatcher boxes(editor.processId(), IDCANCEL);
  const bool ended = editor.choose(kExit, [&] { return editor.program().exitCode(0) != -1; });
  EXPECT_TRUE(boxes.seen().empty()) << boxes.seen()[0].title << " " << boxes.seen()[0].text;
  ASSERT_TRUE(ended) << "still shown: " << shownWindows(editor.processId()) << "\n" << lastLines(cursor.newLines(), 40);
  EXPECT_EQ(editor.program().exitCode(kEditorWait), 0);
}

// New asks for the panel's properties: a cancelled sheet makes nothing; after OK the new panel's
// window shows its title, and Save asks for a name and writes a copybook the compiler takes. Beside
// that panel a second New refuses a main window type as soon as it is chosen.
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

  // A second New beside the open panel: a main window type is refused as it is chosen, before the
  // rest of the sheet is filled in, and the type shown goes back.
  {
    constexpr std::int16_t kDesignNew = 352;
    BoxWatcher notices(editor.processId(), IDOK);
    ASSERT_TRUE(editor.choose(kDesignNew, [&] { return (sheet = editor.waiting("Panel Properties", 0)) != nullptr; }));
    const HWND standardMain = buttonOf(sheet, "Standard Main");
    ASSERT_NE(standardMain, nullptr);
    ASSERT_TRUE(clickUntil(standardMain, [&] { return !notices.seen().empty(); })) << "no notice as the type was chosen";
    EXPECT_NE(notices.seen()[0].text.find("You can not edit another panel while"), std::string::npos);
    EXPECT_TRUE(waitUntil([&] { return SendMessageA(standardMain, BM_GETCHECK, 0, 0) == BST_UNCHECKED; }, kEditorWait))
        << "the main type stays chosen";
    ASSERT_TRUE(IsWindow(sheet));
    ASSERT_TRUE(endSheet(sheet, IDCANCEL));
    ASSERT_TRUE(waitUntil([&] { return designWindows(main).size() == 1 && editor.main(0) != nullptr; }, kEditorWait));
  }
  BoxWatcher boxes(editor.processId(), IDCANCEL);
  EXPECT_EQ(editor.exitByMenu(), 0);
  EXPECT_TRUE(boxes.seen().empty()) << "the saved panel still counted as changed";
}

}  // namespace
}  // namespace qv::test
