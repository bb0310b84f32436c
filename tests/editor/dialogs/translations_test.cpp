// The translation task QVE-TRAN driven from outside through DIALOGCALL over copybook fixtures of
// two and of ten languages: the slot walk, Apply, Done, a language added, refused and deleted; the
// saved copybook read back with its languages and strings and proved by the compiler.
// Screenshots go to build/artefacts/editor/.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>

#include "common/fixed_text.h"
#include "editor/model/string_store.h"
#include "runtime/records/menu_commands.h"
#include "runtime/records/panel_definition.h"
#include "tests/editor/dialogs/dialog_run.h"
#include "tests/editor/dialogs/mouse_input.h"
#include "tests/editor/shell/editor_run.h"
#include "tests/support/bounded_wait.h"
#include "tests/support/box_watcher.h"
#include "tests/support/copybook_proof.h"

#ifndef QV_ARTEFACT_FOLDER
#error "QV_ARTEFACT_FOLDER names the folder the screenshots are kept in"
#endif

namespace qv::test {
namespace {

constexpr const char* kTitle = "Language Translation";
// The deletion window is waited for under this title too, so the title alone does not tell adding
// from deleting; the command sent just before does.
constexpr const char* kAddition = "Language Addition";

// Built on the first call and shared by the tests of this process. Two tests save a panel named
// TRANS, so each passes its own file name to proveCompiles and neither overwrites the other's
// copybook.
const CopybookProof& proof() {
  static const CopybookProof p("translations");
  return p;
}

// Languages count from 1, and 1 is the primary one. The tests read class '1', the panel title, and
// class '4', the help of a field.
std::string text(model::PanelModel& m, char cls, int number, int language) {
  return model::stringText(m.header, m.strings, m.pool, cls, number, language);
}

std::string languageName(const model::PanelModel& m, int language) {
  return std::string(trimmed(m.header.LANGUAGE_NAMES[language - 1]));
}

// The edits of the dialog by their field: the slot beside "String", the two texts under their labels.
struct TranslationWindow {
  // The handles are looked up once, so the dialog must already be up with its controls, and an
  // instance is of no use after that dialog closes.
  explicit TranslationWindow(HWND d)
      : dialog(d),
        slot(editBeside(d, "String")),
        primary(editBelow("This is the primary language string")),
        translation(editBelow("Enter your translation of the above string in the space below")),
        use(editBeside(d, "String is used for:")) {}

  HWND editBelow(const std::string& label) const {
    // The caption has to match in full. GW_HWNDNEXT then gives the sibling that follows the label
    // in Z order, so this relies on each edit coming directly after its label. A missing label
    // gives null.
    HWND l = FindWindowExA(dialog, nullptr, "Static", label.c_str());
    return l == nullptr ? nullptr : GetWindow(l, GW_HWNDNEXT);
  }
  // The dialog shows slot n with these texts.
  bool shows(const std::string& n, const std::string& first, const std::string& second) const {
    // The three texts are compared in one poll, so a dialog caught halfway through a step, with
    // the new slot but the old translation, does not pass.
    return waitUntil([&] { return textOf(slot) == n && textOf(primary) == first && textOf(translation) == second; },
                     kDialogWait);
  }

  // dialog must stay first: members are initialised in the order of declaration, and editBelow
  // reads dialog while primary and translation are being set.
  HWND dialog, slot, primary, translation, use;
};

struct Translations : testing::Test {
  // The process id keeps test processes that run side by side out of each other's fixtures.
  Translations() : folder("qv-translations-" + std::to_string(GetCurrentProcessId())) {}
  std::string path() const { return folder.path() + "\\"; }

  // Title, an empty label, a field's help, in English and German.
  void twoLanguages() {
    // The last argument of text is the language, so the German strings go in as language 2 beside
    // the English ones given by the constructor and fieldHelp. The empty static text is there to
    // give the walk a string it must pass over.
    forge::PanelForge f(PanelType::kPopup, "TRANS", "Orders");
    f.languages({"ENGLISH", "GERMAN"});
    f.text('1', 1, "Bestellungen", 2);
    f.staticText({8, 8, 60, 8}, "");
    f.edit(1, {8, 20, 60, 12}, "TR-NAME", 10);
    f.fieldHelp(1, "Type the name");
    f.text('4', 1, "Den Namen eingeben", 2);
    f.size(120, 60);
    saveFixture(path(), f);
  }
  void proveCompiles(const DialogRun& run, const std::string& name) {
    proof().write(name + ".cpy", run.copybookText());
    proof().compiles(name + ".cpy");
  }
  ScratchDirectory folder;
};

TEST_F(Translations, TheWalkSkipsEmptyStringsApplyStoresAndStepsOnAndDoneKeepsTheNames) {
  twoLanguages();
  DialogRun run(folder, "TRANS", "tran");
  const HWND dialog = run.waiting(kTitle);
  ASSERT_NE(dialog, nullptr);
  TranslationWindow w(dialog);
  ASSERT_TRUE(w.shows("1", "Orders", "Bestellungen"));  // the last language is the target
  EXPECT_EQ(textOf(w.use), "Panel Title");
  // Next skips the empty label and comes to the help; Next again wraps to slot 1.
  ASSERT_TRUE(clickUntil(buttonOf(dialog, "Next"), [&] { return textOf(w.primary) == "Type the name"; }));
  EXPECT_EQ(textOf(w.translation), "Den Namen eingeben");
  EXPECT_EQ(textOf(w.use), "Field Help Text");
  ASSERT_TRUE(clickUntil(buttonOf(dialog, "Next"), [&] { return textOf(w.slot) == "1"; }));
  ASSERT_TRUE(clickUntil(buttonOf(dialog, "Previous"), [&] { return textOf(w.primary) == "Orders"; }));
  // An edited translation holds Next; Apply stores it and steps on.
  ASSERT_TRUE(typeByMouse(w.translation, "Auftraege", [&] { return textOf(w.translation) == "Auftraege"; }));
  // Nothing is expected to change, so there is no condition to wait for. The test lets the message
  // loop go idle first; otherwise the check could read the edit before Next was handled.
  click(buttonOf(dialog, "Next"));
  untilLoopWaits(dialog);
  EXPECT_EQ(textOf(w.translation), "Auftraege");
  // The primary text turning into the help shows the step, since the title and the help are the
  // two strings here that are not empty.
  ASSERT_TRUE(clickUntil(buttonOf(dialog, "Apply"), [&] { return textOf(w.primary) == "Type the name"; }));
  EXPECT_TRUE(keepScreenshot(QV_ARTEFACT_FOLDER, "PQVETRAN"));
  ASSERT_TRUE(clickUntil(buttonOf(dialog, "Done"), [&] { return !IsWindow(dialog); }));
  ASSERT_EQ(run.finished(), 0);
  EXPECT_TRUE(run.said("result O"));
  auto m = run.saved();
  EXPECT_EQ(text(*m, '1', 1, 2), "Auftraege");
  // Apply must write to the target language alone: the primary title and the help translation,
  // which was never edited, come back as the fixture had them.
  EXPECT_EQ(text(*m, '1', 1, 1), "Orders");
  EXPECT_EQ(text(*m, '4', 1, 2), "Den Namen eingeben");
  EXPECT_EQ(languageName(*m, 1), "ENGLISH");
  EXPECT_EQ(languageName(*m, 2), "GERMAN");
  proveCompiles(run, "TRANS");
}

TEST_F(Translations, AnAddedLanguageGetsItsTitleAndADuplicateOrTooLongNameIsRefusedInItsField) {
  twoLanguages();
  DialogRun run(folder, "TRANS", "tran");
  const HWND dialog = run.waiting(kTitle);
  ASSERT_NE(dialog, nullptr);
  // The watcher starts before the first click that can raise a box, so that none is missed.
  BoxWatcher boxes(run.processId());
  click(buttonOf(dialog, "Add New Language"));
  const HWND add = run.waiting(kAddition);
  ASSERT_NE(add, nullptr);
  const HWND name =
      GetWindow(FindWindowExA(add, nullptr, "Static", "Name of new Lanugage (Legal COBOL word)"), GW_HWNDNEXT);
  ASSERT_NE(name, nullptr);
  // TRANS-LANGUAGE- leaves 15 characters of the 30.
  const char* refused[] = {"GERMAN", "ABCDEFGHIJKLMNOP"};
  // GERMAN is already language 2. The other name has 16 letters, one more than the 15 that remain
  // after the 15 characters of TRANS-LANGUAGE-.
  for (std::size_t k = 0; k < std::size(refused); ++k) {
    ASSERT_TRUE(typeByMouse(name, refused[k], [&] { return textOf(name) == refused[k]; }));
    click(buttonOf(add, "OK"));
    // The watcher's count runs on over both rounds, so round k waits for k + 1 boxes. The addition
    // window must survive each refusal with the typed name still in its field.
    ASSERT_TRUE(boxes.waitFor(k + 1)) << refused[k];
    EXPECT_TRUE(IsWindow(add));
    EXPECT_EQ(textOf(name), refused[k]);
  }
  const auto seen = boxes.seen();
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_NE(seen[0].text.find("Duplicate ..."), std::string::npos) << seen[0].text;
  EXPECT_NE(seen[1].text.find("room for 15"), std::string::npos) << seen[1].text;
  ASSERT_TRUE(typeByMouse(name, "FRENCH", [&] { return textOf(name) == "FRENCH"; }));
  EXPECT_TRUE(keepScreenshot(QV_ARTEFACT_FOLDER, "PQVETRN1"));
  ASSERT_TRUE(clickUntil(buttonOf(add, "OK"), [&] { return !IsWindow(add); }));
  TranslationWindow w(dialog);
  // The title made for a new language is its name followed by "Title?".
  ASSERT_TRUE(w.shows("1", "Orders", "FRENCHTitle?"));  // the new last language, slot 1
  ASSERT_TRUE(clickUntil(buttonOf(dialog, "Done"), [&] { return !IsWindow(dialog); }));
  ASSERT_EQ(run.finished(), 0);
  auto m = run.saved();
  EXPECT_EQ(m->header.P2_LANGUAGE_COUNT, 3);
  // The new language is appended as number 3, so German keeps number 2 and its strings.
  EXPECT_EQ(languageName(*m, 3), "FRENCH");
  EXPECT_EQ(text(*m, '1', 1, 3), "FRENCHTitle?");
  EXPECT_EQ(text(*m, '1', 1, 2), "Bestellungen");
  proveCompiles(run, "TRANS3");
}

TEST_F(Translations, ATranslationTheStoreHasNoRoomForIsReportedAndApplyDoesNotStepOn) {
  twoLanguages();
  DialogRun run(folder, "TRANS", "tranfull");
  const HWND dialog = run.waiting(kTitle);
  ASSERT_NE(dialog, nullptr);
  BoxWatcher boxes(run.processId());
  TranslationWindow w(dialog);
  ASSERT_TRUE(w.shows("1", "Orders", "Bestellungen"));
  const std::string longer(150, 'b');
  ASSERT_TRUE(typeByMouse(w.translation, longer, [&] { return textOf(w.translation) == longer; }));
  // A plain click, because success here means that the dialog stays where it is; the box is the
  // sign that Apply was handled.
  click(buttonOf(dialog, "Apply"));
  ASSERT_TRUE(boxes.waitFor(1));
  EXPECT_NE(boxes.seen()[0].text.find("no room left for this text"), std::string::npos) << boxes.seen()[0].text;
  // Once the box is dealt with, the loop must be idle before the slot is read, or a late step to
  // the next string would go unnoticed.
  untilLoopWaits(dialog);
  EXPECT_EQ(textOf(w.slot), "1");
  EXPECT_EQ(textOf(w.translation), longer);
  ASSERT_TRUE(clickUntil(buttonOf(dialog, "Done"), [&] { return !IsWindow(dialog); }));
  ASSERT_EQ(run.finished(), 0);
  EXPECT_TRUE(run.said("result O"));
}

TEST_F(Translations, AnEleventhLanguageIsRefusedAndADeletedLanguageEndsTheTask) {
  forge::PanelForge f(PanelType::kPopup, "TEN", "Ten");
  f.languages({"L-ONE", "L-TWO", "L-THREE", "L-FOUR", "L-FIVE", "L-SIX", "L-SEVEN", "L-EIGHT", "L-NINE", "L-TEN"});
  // Language 1 has its title "Ten" from the constructor. The others carry their number, so the
  // text shows which language a string came from after the deletion.
  for (int l = 2; l <= 10; ++l) f.text('1', 1, "Ten " + std::to_string(l), l);
  f.edit(1, {8, 8, 60, 12}, "TN-NAME", 10);
  f.size(100, 40);
  saveFixture(path(), f);
  DialogRun run(folder, "TEN", "tran");
  const HWND dialog = run.waiting(kTitle);
  ASSERT_NE(dialog, nullptr);
  BoxWatcher boxes(run.processId());
  click(buttonOf(dialog, "Add New Language"));
  ASSERT_TRUE(boxes.waitFor(1));
  EXPECT_NE(boxes.seen()[0].text.find("Max languages reached."), std::string::npos);
  // "Special Options", "Delete Language" (event 7) as the menu item sends it: L-THREE, the second row of the deletion list.
  untilLoopWaits(dialog);
  // A menu choice arrives as WM_COMMAND with a zero high word and a zero lParam. It is posted, not
  // sent, so the test does not block while the deletion window is open.
  PostMessageA(dialog, WM_COMMAND, MAKEWPARAM(kMenuCommandBase + 7, 0), 0);
  const HWND remove = run.waiting(kAddition);
  ASSERT_NE(remove, nullptr);
  const HWND list = listBoxOf(remove, 0);
  // Ten languages give nine rows because the primary one is not offered. Row 0 is therefore L-TWO
  // and row 1 is L-THREE.
  ASSERT_TRUE(waitUntil([&] { return listBoxCount(list) == 9; }, kDialogWait));
  untilLoopWaits(list);
  SendMessageA(list, LB_SETCURSEL, 1, 0);
  // LB_SETCURSEL does not make the list box notify its parent, so the LBN_SELCHANGE a user's click
  // would cause is posted by hand.
  PostMessageA(remove, WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(list), LBN_SELCHANGE), reinterpret_cast<LPARAM>(list));
  untilLoopWaits(list);
  EXPECT_TRUE(keepScreenshot(QV_ARTEFACT_FOLDER, "PQVETRN2"));
  ASSERT_TRUE(clickUntil(buttonOf(remove, "DELETE"), [&] { return !IsWindow(remove); }));
  ASSERT_TRUE(waitUntil([&] { return !IsWindow(dialog); }, kDialogWait));  // the task ended with it
  ASSERT_EQ(run.finished(), 0);
  EXPECT_TRUE(run.said("result O"));
  EXPECT_TRUE(run.said("languages 9"));
  auto m = run.saved();
  EXPECT_EQ(languageName(*m, 2), "L-TWO");
  // The languages behind the deleted one move up with their strings: L-FOUR becomes number 3 and
  // brings its title "Ten 4".
  EXPECT_EQ(languageName(*m, 3), "L-FOUR");
  EXPECT_EQ(text(*m, '1', 1, 3), "Ten 4");
  proveCompiles(run, "TEN");
}

}  // namespace
}  // namespace qv::test
