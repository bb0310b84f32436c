// The help text editor QVE-HELP and the font effects dialog QVE-FEFF driven from outside through
// DIALOGCALL over a copybook fixture of two languages with data fields, a static text, a push
// button and a menu item: the panel's help keyed "AT", a control's new help number kept, the link
// list paged, the save question, Apply then Cancel, deletion, a read-only help file; the slant and
// weight of a control's font. Saved copybooks are read back and proved by the compiler.
// Screenshots go to build/artefacts/editor/.
#include <gtest/gtest.h>
#include <windows.h>

#include <commctrl.h>

#include <string>
#include <vector>

#include "editor/model/control_table.h"
#include "runtime/records/panel_definition.h"
#include "tests/editor/dialogs/dialog_run.h"
#include "tests/editor/shell/editor_run.h"
#include "tests/support/bounded_wait.h"
#include "tests/support/box_watcher.h"
#include "tests/support/copybook_proof.h"
#include "tests/support/remote_controls.h"

#ifndef QV_ARTEFACT_FOLDER
#error "QV_ARTEFACT_FOLDER names the folder the screenshots are kept in"
#endif

namespace qv::test {
namespace {

constexpr const char* kTitle = "Help Edit Screen";
constexpr const char* kEffects = "Font Effects";

const CopybookProof& proof() {
  static const CopybookProof p("helptexts");
  return p;
}

std::vector<HWND> children(HWND window, const char* cls, const char* text = nullptr) {
  std::vector<HWND> found;
  for (HWND c = FindWindowExA(window, nullptr, cls, text); c != nullptr; c = FindWindowExA(window, c, cls, text))
    found.push_back(c);
  return found;
}

bool visible(HWND w) { return w != nullptr && IsWindowVisible(w); }

// What the call said, for a failure's message.
std::string said(const DialogRun& run) {
  std::string all;
  for (const std::string& line : run.lines()) all += "[" + line + "]";
  return all;
}

// The dialog's controls as the user finds them.
struct HelpWindow {
  explicit HelpWindow(const DialogRun& r) : run(r), dialog(r.waiting(kTitle)) {
    for (HWND e : children(dialog, "Edit"))
      if ((GetWindowLongA(e, GWL_STYLE) & ES_MULTILINE) != 0) text = e;
    // The two selectors show "None" or the number of the text they name.
    std::vector<HWND> selectors;
    for (HWND b : children(dialog, "Button")) {
      const std::string t = textOf(b);
      if (t == "None" || (t.size() == 4 && t.find_first_not_of("0123456789") == std::string::npos)) selectors.push_back(b);
    }
    if (selectors.size() == 2) prepend = selectors[0], append = selectors[1];
    links = listViewOf(dialog);
    bar = FindWindowExA(dialog, nullptr, STATUSCLASSNAMEA, nullptr);
  }
  bool shows(const std::string& wanted) const {
    return waitUntil([&] { return textOf(text) == wanted; }, kDialogWait);
  }
  void type(const std::string& t) const {
    typeInto(dialog, text, t);
    waitUntil([&] { return textOf(text) == t; });
    focusOn(dialog, editBeside(dialog, "Additional Help URL:"));  // leaving the text reports the change
    untilLoopWaits(dialog);
  }
  bool ended() const { return waitUntil([&] { return !IsWindow(dialog); }, kDialogWait); }

  const DialogRun& run;
  HWND dialog;
  HWND text = nullptr, prepend = nullptr, append = nullptr, links = nullptr, bar = nullptr;
};

struct HelpEditor : testing::Test {
  HelpEditor() : folder("qv-help-" + std::to_string(GetCurrentProcessId())) {}
  std::string path() const { return folder.path() + "\\"; }

  // Two languages; fields 1 and 2, a static text (control 3, no help number), a push button
  // (control 4) and a menu item; control 5 shows its text in a font of its own.
  void fixture() {
    forge::PanelForge f(PanelType::kPopup, "HELPS", "Helped");
    f.languages({"ENGLISH", "GERMAN"});
    f.text('1', 1, "Hilfe", 2);
    f.edit(1, {8, 8, 60, 12}, "HS-NAME", 10);
    f.edit(2, {8, 24, 60, 12}, "HS-CITY", 10);
    f.staticText({8, 40, 60, 8}, "Label");
    f.pushButton({8, 52, 40, 14}, "Go", 1, "GO");
    const int styled = f.staticText({8, 70, 60, 10}, "Styled");
    f.font(styled, "Arial", 14, 400);
    model::control(f.model().controls, styled).FONT_ENTRY.FNT_ESCAPEMENT = 455;
    f.menu('1', 101, "&Do", "DO-IT");
    f.size(120, 90);
    saveFixture(path(), f);
  }
  void proveCompiles(const DialogRun& run, const std::string& name) {
    proof().write(name + ".cpy", run.copybookText());
    proof().compiles(name + ".cpy");
  }
  ScratchDirectory folder;
};

TEST_F(HelpEditor, PanelHelpIsKeyedATAndAControlWithoutANumberKeepsTheNewOne) {
  fixture();
  {
    DialogRun run(folder, "HELPS", "help", "0,0");
    HelpWindow w(run);
    ASSERT_NE(w.dialog, nullptr);
    ASSERT_NE(w.text, nullptr);
    EXPECT_FALSE(visible(w.prepend));
    EXPECT_FALSE(visible(w.append));
    EXPECT_FALSE(visible(w.links));
    EXPECT_TRUE(waitUntil([&] { return statusPartText(w.bar, 0) == "Panel Help for HELPS"; })) << statusPartText(w.bar, 0);
    const HWND language = children(w.dialog, WC_COMBOBOXA).empty() ? nullptr : children(w.dialog, WC_COMBOBOXA)[0];
    EXPECT_TRUE(visible(language));
    w.type("The panel's own help.");
    EXPECT_TRUE(keepScreenshot(QV_ARTEFACT_FOLDER, "PQVEHELP"));
    ASSERT_TRUE(clickUntil(buttonOf(w.dialog, "OK"), [&] { return !IsWindow(w.dialog); }));
    ASSERT_EQ(run.finished(), 0);
    EXPECT_TRUE(run.said("changed Y")) << said(run);
    EXPECT_TRUE(run.said("record 00 21 - [      ] [      ] Panel")) << said(run);
    EXPECT_NE(run.copybookText().find("The panel's own help."), std::string::npos);
    proveCompiles(run, "HELPAT");
  }
  // Five controls and two menu elements (the menu item's and the push button's): the counter starts
  // at 7, so the static text's number is 8.
  DialogRun run(folder, "HELPS", "help", "3,0");
  HelpWindow w(run);
  ASSERT_NE(w.dialog, nullptr);
  EXPECT_TRUE(visible(w.prepend));
  w.type("Help of a label.");
  ASSERT_TRUE(clickUntil(buttonOf(w.dialog, "OK"), [&] { return !IsWindow(w.dialog); }));
  ASSERT_EQ(run.finished(), 0);
  EXPECT_TRUE(run.said("number 8")) << said(run);
  EXPECT_TRUE(run.said("changed Y")) << said(run);
  EXPECT_NE(run.copybookText().find("Help of a label."), std::string::npos);
  EXPECT_NE(run.copybookText().find("The panel's own help."), std::string::npos);
  proveCompiles(run, "HELPFT");
}

TEST_F(HelpEditor, TheLinkListPagesLeavesTheItemOutAndTheChosenRowBecomesTheLink) {
  fixture();
  // Records 1 to 21 of fields: 20 besides control 1's own, 19 on the first page after "NONE".
  DialogRun run(folder, "HELPS", "help", "1,0,21");
  HelpWindow w(run);
  ASSERT_NE(w.dialog, nullptr);
  ASSERT_TRUE(w.shows("Seed text 1"));
  // The list takes the text's place in the dialog made anew.
  click(w.prepend);
  ASSERT_TRUE(waitUntil([&] { return !IsWindow(w.dialog); }, kDialogWait));
  HelpWindow list(run);
  ASSERT_NE(list.dialog, nullptr);
  EXPECT_FALSE(visible(list.text));
  ASSERT_TRUE(visible(list.links));
  ASSERT_TRUE(waitUntil([&] { return itemCount(list.links) == 21 && untilLoopWaits(list.dialog); }, kDialogWait))
      << itemCount(list.links);
  std::vector<std::string> names;
  for (int k = 0; k < itemCount(list.links); ++k) names.push_back(cellText(list.links, k, 0));
  std::vector<std::string> expected{"NONE"};
  for (int n = 2; n <= 21; ++n) expected.push_back("SEED-" + std::to_string(n));
  EXPECT_EQ(names, expected);
  EXPECT_TRUE(keepScreenshot(QV_ARTEFACT_FOLDER, "PQVEHELP-links"));
  // The row of SEED-20, the last of the first page and the first of the second, double-clicked.
  ListView_EnsureVisible(list.links, 19, FALSE);
  for (int attempt = 0; attempt < 5 && IsWindow(list.dialog); ++attempt) {
    const RECT r = itemRect(list.links, 19);
    const LPARAM at = MAKELPARAM(r.left + 20, (r.top + r.bottom) / 2);
    PostMessageA(list.links, WM_LBUTTONDOWN, MK_LBUTTON, at);
    PostMessageA(list.links, WM_LBUTTONUP, 0, at);
    PostMessageA(list.links, WM_LBUTTONDBLCLK, MK_LBUTTON, at);
    PostMessageA(list.links, WM_LBUTTONUP, 0, at);
    waitUntil([&] { return !IsWindow(list.dialog); }, 3000);
  }
  ASSERT_FALSE(IsWindow(list.dialog));
  HelpWindow back(run);
  ASSERT_NE(back.dialog, nullptr);
  EXPECT_TRUE(visible(back.text));
  EXPECT_EQ(textOf(back.text), "Seed text 1");
  EXPECT_EQ(textOf(back.prepend), "0020");
  ASSERT_TRUE(clickUntil(buttonOf(back.dialog, "OK"), [&] { return !IsWindow(back.dialog); }));
  ASSERT_EQ(run.finished(), 0);
  EXPECT_TRUE(run.said("record 00 11 - [FT0020] [      ] HS-NAME")) << said(run);
}

TEST_F(HelpEditor, NoReloadsApplyThenCancelSaysChangedAndAFailedWriteIsToldWithoutIt) {
  fixture();
  {
    DialogRun run(folder, "HELPS", "help", "2,0");
    HelpWindow w(run);
    ASSERT_NE(w.dialog, nullptr);
    BoxWatcher boxes(run.processId(), IDNO);
    w.type("First");
    ASSERT_TRUE(clickUntil(buttonOf(w.dialog, "Apply"), [&] { return statusPartText(w.bar, 1) == "0005 Bytes."; }))
        << statusPartText(w.bar, 1);
    untilLoopWaits(w.dialog);
    w.type("Second");
    click(buttonOf(w.dialog, "Cancel"));
    ASSERT_TRUE(boxes.waitFor(1));
    EXPECT_NE(boxes.seen()[0].text.find("Do you want to Save these changes?"), std::string::npos);
    ASSERT_TRUE(w.shows("First"));  // No: the stored text again
    ASSERT_TRUE(clickUntil(buttonOf(w.dialog, "Cancel"), [&] { return !IsWindow(w.dialog); }));
    ASSERT_EQ(run.finished(), 0);
    EXPECT_TRUE(run.said("changed Y")) << said(run);
    EXPECT_TRUE(run.said("record 00 5 - [      ] [      ] HS-CITY")) << said(run);
  }
  {
    // Deleting after "Are you sure?": the record is marked, the request says so.
    DialogRun run(folder, "HELPS", "help", "2,0");
    HelpWindow w(run);
    ASSERT_NE(w.dialog, nullptr);
    ASSERT_TRUE(w.shows("First"));
    BoxWatcher boxes(run.processId(), IDOK);
    click(buttonOf(w.dialog, "Delete This Help"));
    ASSERT_TRUE(boxes.waitFor(1));
    EXPECT_NE(boxes.seen()[0].text.find("Are you sure?"), std::string::npos);
    ASSERT_TRUE(w.ended());
    ASSERT_EQ(run.finished(), 0);
    EXPECT_TRUE(run.said("changed Y")) << said(run);
    EXPECT_TRUE(run.said("record 00 5 D [      ] [      ] HS-CITY")) << said(run);
  }
  // A help file that cannot be opened for writing (a folder of its name: the tests run as root, to
  // whom a read-only file is writable): OK tells the status and stays; nothing says changed.
  const std::string file = path() + "QVEHELP.DAT";
  ASSERT_TRUE(DeleteFileA(file.c_str()));
  ASSERT_TRUE(CreateDirectoryA(file.c_str(), nullptr));
  DialogRun run(folder, "HELPS", "help", "1,0");
  HelpWindow w(run);
  ASSERT_NE(w.dialog, nullptr);
  BoxWatcher boxes(run.processId(), std::vector<int>{IDOK, IDNO});
  w.type("Never kept");
  ASSERT_TRUE(clickUntil(buttonOf(w.dialog, "OK"), [&] { return !boxes.seen().empty(); }));
  EXPECT_NE(boxes.seen()[0].text.find("could not be written: file status"), std::string::npos) << boxes.seen()[0].text;
  untilLoopWaits(w.dialog);
  EXPECT_TRUE(IsWindow(w.dialog));
  EXPECT_EQ(textOf(w.text), "Never kept");
  ASSERT_TRUE(clickUntil(buttonOf(w.dialog, "Cancel"), [&] { return !IsWindow(w.dialog); }));
  RemoveDirectoryA(file.c_str());
  ASSERT_EQ(run.finished(), 0);
  EXPECT_TRUE(run.said("changed N")) << said(run);
}

TEST_F(HelpEditor, FontEffectsStoreTheSlantAndWeightInRangeAndNoFontShowsNothing) {
  fixture();
  {
    DialogRun run(folder, "HELPS", "feff", "1");  // a field without a font of its own
    ASSERT_EQ(run.finished(), 0);
    EXPECT_TRUE(run.said("escapement 0")) << said(run);
  }
  struct Case {
    const char* slant;
    const char* weight;
    const char* escapement;
    const char* stored;
  } cases[] = {{nullptr, nullptr, "escapement 450", "weight 400"},  // 455 shows 45, kept as 450
               {"361", "100", "escapement 450", "weight 400"},   // both out of range: kept
               {"-360", "1000", "escapement -3600", "weight 1000"},
               {"360", "1001", "escapement 3600", "weight 1000"}};
  for (const Case& c : cases) {
    DialogRun run(folder, "HELPS", "feff", "5");
    const HWND d = run.waiting(kEffects);
    ASSERT_NE(d, nullptr);
    const HWND slant = editBeside(d, "Text Line Slant"), weight = editBeside(d, "Custom Boldness");
    if (c.slant == nullptr) {
      EXPECT_TRUE(waitUntil([&] { return textOf(slant).find("45") != std::string::npos; })) << textOf(slant);
      EXPECT_TRUE(keepScreenshot(QV_ARTEFACT_FOLDER, "PQVEFEFF"));
    } else {
      typeInto(d, slant, c.slant);
      typeInto(d, weight, c.weight);
      waitUntil([&] { return textOf(weight) == c.weight; });
    }
    ASSERT_TRUE(clickUntil(buttonOf(d, "OK"), [&] { return !IsWindow(d); }));
    ASSERT_EQ(run.finished(), 0);
    EXPECT_TRUE(run.said(c.escapement)) << c.escapement;
    EXPECT_TRUE(run.said(c.stored)) << c.stored;
    auto m = run.saved();
    EXPECT_EQ(std::to_string(model::control(m->controls, 5).FONT_ENTRY.FNT_ESCAPEMENT), std::string(c.escapement).substr(11));
  }
  // The close box leaves the entry and closes the window before the call returns.
  DialogRun run(folder, "HELPS", "feff", "5");
  const HWND d = run.waiting(kEffects);
  ASSERT_NE(d, nullptr);
  PostMessageA(d, WM_SYSCOMMAND, SC_CLOSE, 0);
  ASSERT_EQ(run.finished(), 0);
  EXPECT_TRUE(run.said("escapement 3600")) << said(run);
  EXPECT_FALSE(IsWindow(d));
}

}  // namespace
}  // namespace qv::test
