// The page order, field order and tooltip dialogs as the editing session calls them, driven from
// outside through DIALOGCALL over copybook fixtures: the rows marked as clicks mark them, moved,
// and the dialog ended; the saved copybook read back (page titles and the pages of the controls,
// field numbers with their help, tooltips) and proved by the compiler. Screenshots go to
// build/artefacts/editor/.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>

#include "common/fixed_text.h"
#include "editor/model/control_table.h"
#include "editor/model/string_store.h"
#include "runtime/records/panel_definition.h"
#include "tests/editor/dialogs/dialog_run.h"
#include "tests/editor/shell/editor_run.h"
#include "tests/support/bounded_wait.h"
#include "tests/support/box_watcher.h"
#include "tests/support/copybook_proof.h"

#ifndef QV_ARTEFACT_FOLDER
#error "QV_ARTEFACT_FOLDER names the folder the screenshots are kept in"
#endif

namespace qv::test {
namespace {

// Built by the first call and kept until the program ends, so the tests of this file share one
// proof.
const CopybookProof& proof() {
  static const CopybookProof p("model_dialogs");
  return p;
}

void proveCompiles(const DialogRun& run, const std::string& name) {
  proof().write(name + ".cpy", run.copybookText());
  proof().compiles(name + ".cpy");
}

// The control of that data name in a model.
const model::ControlRecord* named(const model::PanelModel& m, const std::string& name) {
  // Control numbers count from 1 while CONTROLS counts from 0, hence c - 1. Data names are
  // fixed-width text and are trimmed before the comparison. The pointer returned points into m and
  // is good only as long as m is; a name not found gives nullptr.
  for (int c = 1; c <= m.header.P2_CONTROL_COUNT; ++c) {
    const model::ControlRecord& r = m.controls.CONTROLS[c - 1];
    if (trimmed(r.CTL_DATA_NAME) == name) return &r;
  }
  return nullptr;
}

// Looks the help up by field number and not by control, so after a reorder it tells which text now
// lies under a number.
std::string help(model::PanelModel& m, int field) {
  return model::stringText(m.header, m.strings, m.pool, model::kClassFieldHelp, field);
}

struct ModelDialogs : testing::Test {
  ModelDialogs() : folder("qv-model-dialogs-" + std::to_string(GetCurrentProcessId())) {}
  std::string path() const { return folder.path() + "\\"; }
  ScratchDirectory folder;
};

TEST_F(ModelDialogs, PagesOneAndThreeMovedFirstTakeTheirTitlesAndControlsAlong) {
  forge::PanelForge f(PanelType::kPropertySheet, "PAGES", "Five pages");
  const char* titles[] = {"First", "Second", "Third    cut here", "Fourth", "Fifth"};
  for (int p = 0; p < 5; ++p) {
    f.onPage(f.page(titles[p]));
    f.edit(p + 1, {8, 8, 80, 12}, "PG-FIELD-" + std::to_string(p + 1), 10);
  }
  f.size(200, 120);
  saveFixture(path(), f);
  DialogRun run(folder, "PAGES", "pseq");
  const HWND dialog = run.waiting("Property Sheet / Wizard Page Resequence");
  ASSERT_NE(dialog, nullptr);
  const HWND current = listBoxOf(dialog, 0), placed = listBoxOf(dialog, 1);
  ASSERT_TRUE(waitUntil([&] { return listBoxCount(current) == 5; }, kDialogWait));
  // Rows count from 0, so {2, 0} marks Third and First, in that order. They are still expected as
  // First, Third: the moved rows keep the order of the list, not that of the clicks. The three
  // rows not moved follow them, giving First, Third, Second, Fourth, Fifth.
  ASSERT_TRUE(moveMarked(current, {2, 0}, buttonOf(dialog, "<-->"), [&] { return listBoxCount(placed) == 2; }));
  EXPECT_EQ(listBoxCount(current), 3);
  EXPECT_TRUE(keepScreenshot(QV_ARTEFACT_FOLDER, "PQVEPSEQ"));
  ASSERT_TRUE(clickUntil(buttonOf(dialog, "OK"), [&] { return !IsWindow(dialog); }));
  ASSERT_EQ(run.finished(), 0);
  auto m = run.saved();
  const char* order[] = {"First", "Third", "Second", "Fourth", "Fifth"};
  for (int k = 0; k < 5; ++k)
    EXPECT_EQ(model::stringText(m->header, m->strings, m->pool, model::kClassPageTitle, k + 1), order[k]) << k + 1;
  const int pageOf[] = {1, 3, 2, 4, 5};  // the new page of the field of old page n
  // pageOf is the inverse of order: Second, old page 2, now stands third, so pageOf[1] is 3, and
  // PG-FIELD-2 must have moved to page 3 with its title.
  for (int n = 1; n <= 5; ++n) {
    const model::ControlRecord* c = named(*m, "PG-FIELD-" + std::to_string(n));
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->P2_C_PSPAGEID, pageOf[n - 1]) << "the field of old page " << n;
  }
  proveCompiles(run, "PAGES");
}

// Two fields, an array of two occurrences of two fields, and a field above them all, each with
// its help.
void orderedFields(const std::string& folder) {
  forge::PanelForge f(PanelType::kPopup, "FIELDS", "Field order");
  f.edit(1, {8, 8, 60, 12}, "OR-NAME", 10);
  f.edit(2, {8, 40, 60, 12}, "OR-CITY", 10);
  f.beginArray("ORDER-LINE", 2, 1, 2);
  for (int k = 1; k <= 2; ++k) {
    // Only the second occurrence gets a suffix: k = 1 gives LINE-ITEM, k = 2 gives
    // LINE-ITEM-02-01. The tests look the controls up by these exact names.
    const std::string suffix = k == 1 ? "" : "-0" + std::to_string(k) + "-01";
    const std::int32_t y = 10 + 10 * k;
    // Occurrence k takes field numbers 1 + 2k and 2 + 2k: 3 and 4 for the first, 5 and 6 for the
    // second, which leaves 7 for OR-NOTE.
    f.edit(1 + 2 * k, {8, y, 40, 8}, "LINE-ITEM" + suffix, 8);
    f.edit(2 + 2 * k, {60, y, 20, 8}, "LINE-QTY" + suffix, 3);
  }
  f.endArray();
  // Last by number but topmost on the panel (y 4, against 8 for OR-NAME), so the order by number
  // and the order by position differ and the tests can tell them apart.
  f.edit(7, {100, 4, 60, 12}, "OR-NOTE", 10);
  for (int n = 1; n <= 7; ++n) f.fieldHelp(n, "help " + std::to_string(n));
  f.size(200, 80);
  saveFixture(folder, f);
}

// The field number and the help now under it, of each named field.
void expectNumbers(model::PanelModel& m, const std::vector<std::pair<std::string, int>>& numbers) {
  for (const auto& [name, number] : numbers) {
    const model::ControlRecord* c = named(m, name);
    // An ASSERT in a helper returns from the helper only. The test that called it goes on, so a
    // missing field is reported and the names after it in the list go unchecked.
    ASSERT_NE(c, nullptr) << name;
    EXPECT_EQ(c->P2_C_ATTRIB_NUMB, number) << name;
  }
}

TEST_F(ModelDialogs, AFieldOfAnArrayMovesTheWholeArrayAndTheHelpFollowsItsField) {
  orderedFields(path());
  DialogRun run(folder, "FIELDS", "ordr");
  const HWND dialog = run.waiting("Reorder Fields in Copybook");
  ASSERT_NE(dialog, nullptr);
  const HWND left = listBoxOf(dialog, 0), right = listBoxOf(dialog, 1);
  ASSERT_TRUE(waitUntil([&] { return listBoxCount(left) == 7; }, kDialogWait));
  // Row 6 is OR-NOTE and row 3 is LINE-QTY, one field of the array. Marking it takes all four
  // array fields along, so five rows arrive on the right (4 + 1) and OR-NAME and OR-CITY remain on
  // the left.
  ASSERT_TRUE(moveMarked(left, {6, 3}, buttonOf(dialog, ">"), [&] { return listBoxCount(right) == 5; }));
  EXPECT_EQ(listBoxCount(left), 2);
  EXPECT_TRUE(keepScreenshot(QV_ARTEFACT_FOLDER, "PQVEORDR"));
  // The close box does not end the dialog.
  PostMessageA(dialog, WM_SYSCOMMAND, SC_CLOSE, 0);
  // Waits until the posted close has been dealt with. Without this the IsWindow check could pass
  // while the message was still in the queue.
  ASSERT_TRUE(untilLoopWaits(dialog));
  ASSERT_TRUE(IsWindow(dialog));
  ASSERT_TRUE(clickUntil(buttonOf(dialog, "OK"), [&] { return !IsWindow(dialog); }));
  ASSERT_EQ(run.finished(), 0);
  auto m = run.saved();
  expectNumbers(*m, {{"LINE-ITEM", 1}, {"LINE-QTY", 2}, {"LINE-ITEM-02-01", 3}, {"LINE-QTY-02-01", 4},
                     {"OR-NOTE", 5}, {"OR-NAME", 6}, {"OR-CITY", 7}});
  // helps[n - 1] is the text expected under new number n. LINE-ITEM went from 3 to 1, so number 1
  // now has help 3; OR-NAME went from 1 to 6 and took help 1 there.
  const char* helps[] = {"help 3", "help 4", "help 5", "help 6", "help 7", "help 1", "help 2"};
  for (int n = 1; n <= 7; ++n) EXPECT_EQ(help(*m, n), helps[n - 1]) << "field " << n;
  proveCompiles(run, "FIELDS");
}

TEST_F(ModelDialogs, ResetToPhysicalKeepsTheArrayTogetherAndCancelChangesNothing) {
  orderedFields(path());
  {
    // This run has a block of its own so that it is gone before the second run opens the same
    // copybook, which Cancel must have left with the fixture's numbers and help.
    DialogRun run(folder, "FIELDS", "ordr");
    const HWND dialog = run.waiting("Reorder Fields in Copybook");
    ASSERT_NE(dialog, nullptr);
    const HWND left = listBoxOf(dialog, 0);
    ASSERT_TRUE(waitUntil([&] { return listBoxCount(left) == 7; }, kDialogWait));
    ASSERT_TRUE(moveMarked(left, {1}, buttonOf(dialog, ">"), [&] { return listBoxCount(left) == 6; }));
    ASSERT_TRUE(clickUntil(buttonOf(dialog, "Cancel"), [&] { return !IsWindow(dialog); }));
    ASSERT_EQ(run.finished(), 0);
    auto m = run.saved();
    expectNumbers(*m, {{"OR-NAME", 1}, {"OR-CITY", 2}, {"LINE-ITEM", 3}, {"OR-NOTE", 7}});
    EXPECT_EQ(help(*m, 2), "help 2");
  }
  DialogRun run(folder, "FIELDS", "ordr");
  const HWND dialog = run.waiting("Reorder Fields in Copybook");
  ASSERT_NE(dialog, nullptr);
  const HWND right = listBoxOf(dialog, 1);
  ASSERT_TRUE(clickUntil(buttonOf(dialog, "Reset copybook to physical."), [&] { return listBoxCount(right) == 7; }));
  ASSERT_TRUE(clickUntil(buttonOf(dialog, "OK"), [&] { return !IsWindow(dialog); }));
  ASSERT_EQ(run.finished(), 0);
  // Tops from the fixture: OR-NOTE 4, OR-NAME 8, the array rows 20 and 30, OR-CITY 40. Within a
  // row LINE-ITEM at x 8 comes before LINE-QTY at x 60.
  auto m = run.saved();
  // Top to bottom, the array as one block where its first field stands.
  expectNumbers(*m, {{"OR-NOTE", 1}, {"OR-NAME", 2}, {"LINE-ITEM", 3}, {"LINE-QTY", 4}, {"LINE-ITEM-02-01", 5},
                     {"LINE-QTY-02-01", 6}, {"OR-CITY", 7}});
  EXPECT_EQ(help(*m, 1), "help 7");
  proveCompiles(run, "FIELDS");
}

TEST_F(ModelDialogs, ATooltipIsStoredUpToItsGapAndCancelHandsBackTheOneStored) {
  forge::PanelForge f(PanelType::kPopup, "TIPS", "Tooltips");
  f.edit(1, {8, 8, 60, 12}, "TIP-ONE", 10);
  f.edit(2, {8, 24, 60, 12}, "TIP-TWO", 10);
  f.fieldHelp(1, "first");
  f.fieldHelp(2, "Old tip");
  f.size(120, 60);
  saveFixture(path(), f);
  {
    DialogRun run(folder, "TIPS", "tips", "2");
    const HWND dialog = run.waiting("ToolTip Help");
    ASSERT_NE(dialog, nullptr);
    const HWND edit = controlsOf(dialog, "Edit").front();
    EXPECT_EQ(textOf(edit), "Old tip");
    EXPECT_TRUE(keepScreenshot(QV_ARTEFACT_FOLDER, "PQVETIPS"));
    // Gaps of two, three and six spaces belong to the tooltip; the run of seven ends it, and what
    // follows is dropped.
    typeInto(dialog, edit, "Keep  these   six      gap" + std::string(7, ' ') + "not this");
    ASSERT_TRUE(clickUntil(buttonOf(dialog, "OK"), [&] { return !IsWindow(dialog); }));
    ASSERT_EQ(run.finished(), 0);
    auto m = run.saved();
    EXPECT_EQ(help(*m, 2), "Keep  these   six      gap");
    EXPECT_EQ(help(*m, 1), "first");
    proveCompiles(run, "TIPS");
  }
  // Starts from the copybook the first run saved, so the text handed back on Cancel is the new one
  // and not Old tip.
  DialogRun run(folder, "TIPS", "tipsreturn", "-2");
  const HWND dialog = run.waiting("ToolTip Help");
  ASSERT_NE(dialog, nullptr);
  ASSERT_TRUE(clickUntil(buttonOf(dialog, "Cancel"), [&] { return !IsWindow(dialog); }));
  ASSERT_EQ(run.finished(), 0);
  EXPECT_TRUE(run.said("returned Keep  these   six      gap")) << "a negative number names the same field";
}

TEST_F(ModelDialogs, APanelOfMoreDataFieldsThanAListHoldsOpensNoFieldOrder) {
  // More data fields than a saved panel can hold: the editor's model takes them before a save.
  forge::PanelForge f(PanelType::kPopup, "MANY", "517 fields");
  // The fixture has a single field; the run itself brings the panel to 517, one more than the 516
  // the message allows.
  f.edit(1, {8, 8, 8, 8}, "MANY-1", 1);
  f.size(120, 60);
  saveFixture(path(), f);
  DialogRun run(folder, "MANY", "ordrmany");
  BoxWatcher answered(run.processId(), IDOK);
  ASSERT_TRUE(answered.waitFor(1, kDialogWait)) << "no message";
  EXPECT_NE(answered.seen().front().text.find("at most 516 fields"), std::string::npos) << answered.seen().front().text;
  ASSERT_EQ(run.finished(), 0);
  EXPECT_TRUE(run.said("controls 517"));
}

TEST_F(ModelDialogs, ATooltipTheStoreHasNoRoomForIsReportedAndTheDialogStaysWithTheText) {
  forge::PanelForge f(PanelType::kPopup, "FULL", "Full store");
  f.edit(1, {8, 8, 60, 12}, "FULL-ONE", 10);
  f.fieldHelp(1, "short");
  f.size(120, 60);
  saveFixture(path(), f);
  DialogRun run(folder, "FULL", "tipsfull", "1");
  const HWND dialog = run.waiting("ToolTip Help");
  ASSERT_NE(dialog, nullptr);
  const HWND edit = controlsOf(dialog, "Edit").front();
  const std::string longTip(200, 'L');
  typeInto(dialog, edit, longTip);
  {
    BoxWatcher boxes(run.processId(), IDOK);
    // Clicked once, not with clickUntil: the dialog is meant to stay, and a repeated click would
    // raise the message again.
    click(buttonOf(dialog, "OK"));
    ASSERT_TRUE(boxes.waitFor(1, kDialogWait)) << "no message";
    EXPECT_NE(boxes.seen().front().text.find("no room left for this tooltip"), std::string::npos)
        << boxes.seen().front().text;
  }
  ASSERT_TRUE(untilLoopWaits(dialog));
  EXPECT_TRUE(IsWindow(dialog)) << "the dialog stays";
  EXPECT_EQ(textOf(edit), longTip) << "with the user's text";
  ASSERT_TRUE(clickUntil(buttonOf(dialog, "Cancel"), [&] { return !IsWindow(dialog); }));
  ASSERT_EQ(run.finished(), 0);
  EXPECT_TRUE(run.said("tip short")) << "the stored tooltip unchanged";
}

}  // namespace
}  // namespace qv::test
