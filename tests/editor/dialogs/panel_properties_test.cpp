// The panel properties sheet as the editing session calls it, driven from outside: each case has
// DIALOGCALL open the sheet over a copybook fixture (or a new panel), acts on its pages as the user
// does, ends it, and reads back what was saved: the header's words and values, the strings, the
// cells. Every saved copybook goes to the COBOL proof; screenshots of every page and dialog go to
// build/artefacts/editor/.
#include <gtest/gtest.h>
#include <windows.h>
// After windows.h, which they need.
#include <commctrl.h>
#include <prsht.h>

#include <string>

#include "common/fixed_text.h"
#include "editor/generator/save_request.h"
#include "editor/generator/save_status.h"
#include "editor/model/string_store.h"
#include "runtime/records/panel_definition.h"
#include "tests/editor/dialogs/dialog_run.h"
#include "tests/editor/shell/editor_run.h"
#include "tests/support/bounded_wait.h"
#include "tests/support/box_watcher.h"
#include "tests/support/copybook_proof.h"
#include "tests/support/display_panels.h"
#include "tests/support/remote_controls.h"

#ifndef QV_ARTEFACT_FOLDER
#error "QV_ARTEFACT_FOLDER names the folder the screenshots are kept in"
#endif

namespace qv::test {
namespace {

constexpr const char* kSheet = "Panel Properties";
// The values are the pages' positions in the sheet, counted from 0, as showPage takes them; a page
// added to the sheet in between has to be added here in the same place.
enum Page { kTypePage, kAppearancePage, kSizePage, kBehaviourPage, kCellsPage, kSheetPage, kMainPage };

const CopybookProof& proof() {
  static const CopybookProof p("panel_properties");
  return p;
}

// The saved copybook must compile.
void proveCompiles(const DialogRun& run, const std::string& name) {
  // The copybook has to be written before it can be compiled, and both steps go by the same name.
  // The tests call this after run.finished().
  proof().write(name + ".cpy", run.copybookText());
  proof().compiles(name + ".cpy");
}

// A popup of the order entry: caption and system menu, centred, two fields, two status-bar cells.
void orderForm(const ScratchDirectory& folder) {
  forge::PanelForge f(PanelType::kPopup, "ORDERS", "Order entry");
  // The words expected in the tests below are worked out from these: the style holds WS_SYSMENU
  // (0x80000), and the extended and private styles are set in the model directly.
  f.style(0x10C80800).size(200, 120);
  f.model().header.P2_STYLE_EX = 0x101;
  f.model().header.P2_PRIVATE_STYLES = 0xA0;
  f.staticText({8, 8, 40, 8}, "Customer");
  f.edit(1, {50, 6, 80, 12}, "ORD-CUSTOMER", 20);
  f.staticText({8, 24, 40, 8}, "Amount");
  f.edit(2, {50, 22, 80, 12}, "ORD-AMOUNT", 9);
  // Size first, then usage: 30 wide with usage 3, shown as Error Messages, and 12 wide with usage
  // 13, shown as Time from System Clock.
  f.statusCell(30, 3);
  f.statusCell(12, 13);
  f.pushButton({8, 90, 50, 14}, "OK", 1, "OK", true);
  saveFixture(folder.path() + "\\", f);
}

// A property sheet of five pages, a control on each.
void pagedSheet(const ScratchDirectory& folder) {
  forge::PanelForge f(PanelType::kPropertySheet, "PAGES", "Five pages");
  const char* titles[] = {"First", "Second", "Third", "Fourth", "Fifth"};
  for (int p = 0; p < 5; ++p) {
    f.onPage(f.page(titles[p]));
    f.edit(p + 1, {8, 8, 80, 12}, std::string("PG-FIELD-") + std::to_string(p + 1), 10);
  }
  f.size(200, 120);
  saveFixture(folder.path() + "\\", f);
}

struct PanelProperties : testing::Test {
  PanelProperties() : folder("qv-panel-properties-" + std::to_string(GetCurrentProcessId())) {}
  ScratchDirectory folder;
};

TEST_F(PanelProperties, EveryPageShownTheCellsEditedAndTheMessageBoxTitleCutAtItsGap) {
  orderForm(folder);
  DialogRun run(folder, "ORDERS", "panl");
  const HWND sheet = run.waiting(kSheet);
  ASSERT_NE(sheet, nullptr);
  const char* const shots[] = {"PQVEPAN1-1", "PQVEPAN1-2", "PQVEPAN1-3", "PQVEPAN1-4",
                               "PQVEPAN1-5", "PQVEPAN1-6", "PQVEPAN1-7"};
  for (int p = 0; p < 7; ++p) {
    // The seven pages are shown once before anything is changed, so a page that cannot be opened
    // stops the test here, and the screenshots show the fixture's values.
    ASSERT_NE(showPage(sheet, p), nullptr) << p;
    EXPECT_TRUE(keepScreenshot(QV_ARTEFACT_FOLDER, shots[p]));
  }
  HWND page = showPage(sheet, kTypePage);
  EXPECT_TRUE(waitUntil([&] { return isChecked(buttonOf(page, "Popup dialog box")); }, kDialogWait));
  EXPECT_FALSE(IsWindowEnabled(buttonOf(page, "Standard Main"))) << "an existing popup cannot become a main panel";
  EXPECT_FALSE(IsWindowVisible(buttonOf(page, "MDI Window"))) << "no TALVEN";
  page = showPage(sheet, kAppearancePage);
  EXPECT_EQ(textOf(editBeside(page, "Title")), "Order entry");
  EXPECT_TRUE(isChecked(buttonOf(page, "System menu and X button")));
  EXPECT_FALSE(isChecked(buttonOf(page, "No title bar")));
  EXPECT_TRUE(isChecked(buttonOf(page, "Raised appearance")));
  HWND description = controlsOf(page, "Edit").back();
  EXPECT_EQ(textOf(description), "Order entry") << "a blank description shows the title";

  // The cells: item 14 on row 3, item 12 on row 1, a width refused and one taken.
  page = showPage(sheet, kCellsPage);
  const HWND cells = listViewOf(page);
  // The list shows 20 rows though the panel uses two cells; the third row therefore reads Cell Not
  // used.
  ASSERT_TRUE(waitUntil([&] { return itemCount(cells) == 20; }, kDialogWait)) << itemCount(cells);
  EXPECT_EQ(cellText(cells, 0, 2), "Error Messages");
  EXPECT_EQ(cellText(cells, 1, 2), "Time from System Clock");
  EXPECT_EQ(cellText(cells, 2, 2), "Cell Not used");
  // Row 2 is the third cell. Item 14 gives it a field of the panel's own, named after the panel
  // and the cell number, and it is saved as usage 15. Item 12, chosen for the first cell below, is
  // saved as usage 13.
  EXPECT_TRUE(chooseFromRowMenu(run.processId(), cells, 2, 14, [&] { return cellText(cells, 2, 2) == "ORDERS-SB-CELL-03"; }))
      << cellText(cells, 2, 2);
  EXPECT_TRUE(chooseFromRowMenu(run.processId(), cells, 0, 12, [&] { return cellText(cells, 0, 2) == "Time from System Clock"; }))
      << cellText(cells, 0, 2);
  // Widths are shown with three digits. The entry x7 is refused and the cell goes back to 012; 25
  // is taken and shown as 025.
  editFirstColumn(cells, 1, "x7");
  EXPECT_TRUE(waitUntil([&] { return cellText(cells, 1, 0) == "012"; }, kDialogWait)) << "refused, kept: " << cellText(cells, 1, 0);
  editFirstColumn(cells, 1, "25");
  EXPECT_TRUE(waitUntil([&] { return cellText(cells, 1, 0) == "025"; }, kDialogWait)) << cellText(cells, 1, 0);
  EXPECT_TRUE(keepScreenshot(QV_ARTEFACT_FOLDER, "PQVEPAN1-cells-edited"));

  // The message box's title, cut at its gap of nine spaces.
  page = showPage(sheet, kBehaviourPage);
  const HWND messageBox = buttonOf(page, "Enable customized message boxes");
  ASSERT_TRUE(clickUntil(messageBox, [&] { return IsWindowEnabled(editBeside(page, "Title")); }));
  // The two spaces after Orders stay in the title; the run of nine ends it, and what follows is
  // not stored.
  typeInto(page, editBeside(page, "Title"), "Orders  of the day" + std::string(9, ' ') + "not this");
  ASSERT_TRUE(untilLoopWaits(sheet));
  ASSERT_TRUE(endSheet(sheet, IDOK));
  ASSERT_EQ(run.finished(), 0);
  EXPECT_TRUE(run.said("result O")) << run.lines().front();
  EXPECT_TRUE(run.said("save 0"));

  const auto m = run.saved();
  const model::PanelHeaderRecord& h = m->header;
  EXPECT_EQ(h.P2_TYPE, PanelType::kPopup);
  EXPECT_EQ(static_cast<std::uint32_t>(h.P2_STYLE), 0x10C80800u) << "the popup's words as it had them";
  EXPECT_EQ(h.P2_STYLE_EX, 0x101);
  EXPECT_EQ(h.P2_PRIVATE_STYLES, 0x4A0) << "its own status bar too";
  EXPECT_EQ(h.P2_STATUSBAR_CELLS, 3) << "the third cell now in use";
  EXPECT_EQ(h.STATUS_BAR_CELLS[0].CELL_USAGE, 13);
  EXPECT_EQ(h.STATUS_BAR_CELLS[1].CELL_SIZE, 25);
  EXPECT_EQ(h.STATUS_BAR_CELLS[2].CELL_USAGE, 15);
  // The header keeps the number of an extra string, not the title itself. 0 means no title, so the
  // number is checked before the string is read with it.
  ASSERT_GT(h.P2_MSGBOX_EXTRA_STRNG, 0);
  EXPECT_EQ(model::stringText(m->header, m->strings, m->pool, model::kClassExtra, h.P2_MSGBOX_EXTRA_STRNG),
            "Orders  of the day");
  proveCompiles(run, "ORDERS");
}

TEST_F(PanelProperties, CancelAndTheCloseBoxKeepTheModel) {
  orderForm(folder);
  // Taken before the runs so that the file can be compared whole: a save that changed a single
  // character would show.
  const std::string before = ScratchDirectory::read(folder.file("ORDERS.COB"));
  for (const bool closeBox : {false, true}) {
    SCOPED_TRACE(closeBox ? "the close box" : "Cancel");
    DialogRun run(folder, "ORDERS", "panl");
    const HWND sheet = run.waiting(kSheet);
    ASSERT_NE(sheet, nullptr);
    HWND page = showPage(sheet, kTypePage);
    // A change has to be made first. If the sheet were ended untouched, an equal file would not
    // show that the change was thrown away.
    ASSERT_TRUE(clickUntil(buttonOf(page, "Embedded"), [&] { return isChecked(buttonOf(page, "Embedded")); }));
    ASSERT_TRUE(untilLoopWaits(sheet));
    if (closeBox) {
      PostMessageA(sheet, WM_SYSCOMMAND, SC_CLOSE, 0);
      ASSERT_TRUE(waitUntil([&] { return !IsWindow(sheet); }, kDialogWait));
    } else {
      ASSERT_TRUE(endSheet(sheet, IDCANCEL));
    }
    ASSERT_EQ(run.finished(), 0);
    EXPECT_TRUE(run.said("result C"));
    EXPECT_EQ(ScratchDirectory::read(folder.file("ORDERS.COB")), before) << "nothing saved";
  }
}

// A close box clicked as soon as the sheet shows, while the call that sets its mode still runs:
// that call returns the user's close, and the dialog ends on it instead of waiting again.
TEST_F(PanelProperties, TheCloseBoxClickedAsTheSheetShowsEndsIt) {
  orderForm(folder);
  const std::string before = ScratchDirectory::read(folder.file("ORDERS.COB"));
  for (int round = 0; round < 3; ++round) {
    SCOPED_TRACE(round);
    DialogRun run(folder, "ORDERS", "panl");
    HWND sheet = nullptr;
    // The window is taken as soon as it can be seen, without waiting for the dialog's loop, so
    // that the close arrives early. It is posted once and not repeated: a lost close must fail the
    // test.
    ASSERT_TRUE(waitUntil([&] { return (sheet = FindWindowA(nullptr, kSheet)) != nullptr && IsWindowVisible(sheet); }, kDialogWait));
    PostMessageA(sheet, WM_SYSCOMMAND, SC_CLOSE, 0);
    ASSERT_TRUE(waitUntil([&] { return !IsWindow(sheet); }, kDialogWait)) << "the close was lost";
    ASSERT_EQ(run.finished(), 0);
    EXPECT_TRUE(run.said("result C"));
    EXPECT_EQ(ScratchDirectory::read(folder.file("ORDERS.COB")), before) << "nothing saved";
  }
}

TEST_F(PanelProperties, ANewPanelOfProfileType9StartsAsABasePanelWithItsDefaults) {
  // No fixture is written: the run makes the panel itself, from the profile type 9 passed as its
  // argument.
  DialogRun run(folder, "NEWBASE", "new", "9");
  const HWND sheet = run.waiting(kSheet);
  ASSERT_NE(sheet, nullptr);
  HWND page = showPage(sheet, kTypePage);
  EXPECT_TRUE(isChecked(buttonOf(page, "Base (standard)")));
  EXPECT_TRUE(IsWindowEnabled(buttonOf(page, "Standard Main"))) << "a new panel may take any offered type";
  ASSERT_TRUE(endSheet(sheet, IDOK));
  ASSERT_EQ(run.finished(), 0);
  EXPECT_TRUE(run.said("profile-type 1")) << "the profile's value corrected";
  EXPECT_TRUE(run.said("type 1"));
  const auto m = run.saved();
  EXPECT_EQ(static_cast<std::uint32_t>(m->header.P2_STYLE), 0x10800000u);
  EXPECT_EQ(m->header.P2_STYLE_EX, 0x208);
  EXPECT_EQ(m->header.P2_PRIVATE_STYLES, 0x20);
  proveCompiles(run, "NEWBASE");
}

TEST_F(PanelProperties, WithoutTalvenAnMdiWindowBecomesAPopupAndAnMdiMainAStandardMain) {
  // The two cases give the type at the start, the name, and the type expected after OK. Opening
  // the sheet and clicking OK is enough to change the type; no button is clicked.
  for (const auto& [type, name, becomes] : {std::tuple{PanelType::kMdiChild, "MDIWIN", PanelType::kPopup},
                                            std::tuple{PanelType::kMdiMain, "MDIMAIN", PanelType::kMain}}) {
    SCOPED_TRACE(name);
    forge::PanelForge f(type, name, "An MDI panel");
    f.size(200, 120);
    saveFixture(folder.path() + "\\", f);
    DialogRun run(folder, name, "panl");
    const HWND sheet = run.waiting(kSheet);
    ASSERT_NE(sheet, nullptr);
    const HWND page = showPage(sheet, kTypePage);
    EXPECT_TRUE(isChecked(buttonOf(page, becomes == PanelType::kPopup ? "Popup dialog box" : "Standard Main")));
    ASSERT_TRUE(endSheet(sheet, IDOK));
    ASSERT_EQ(run.finished(), 0);
    EXPECT_EQ(run.saved()->header.P2_TYPE, becomes);
    proveCompiles(run, name);
  }
  // The loop has already saved MDIMAIN as a Standard Main. This run therefore looks only at which
  // types are offered with TALVEN set to Y, and ends with Cancel.
  DialogRun run(folder, "MDIMAIN", "panl", "", {{"TALVEN", "Y"}});
  const HWND sheet = run.waiting(kSheet);
  ASSERT_NE(sheet, nullptr);
  const HWND page = showPage(sheet, kTypePage);
  EXPECT_TRUE(IsWindowVisible(buttonOf(page, "MDI Main"))) << "TALVEN offers the MDI types";
  EXPECT_TRUE(IsWindowVisible(buttonOf(page, "MDI Window")));
  ASSERT_TRUE(endSheet(sheet, IDCANCEL));
  EXPECT_EQ(run.finished(), 0);
}

TEST_F(PanelProperties, ThePageCountIsClampedAndLoweringItDeletesTheLastTitles) {
  pagedSheet(folder);
  DialogRun run(folder, "PAGES", "panl");
  const HWND sheet = run.waiting(kSheet);
  ASSERT_NE(sheet, nullptr);
  const HWND page = showPage(sheet, kSheetPage);
  const HWND count = editBeside(page, "Number of pages");
  const HWND pages = listViewOf(page);
  EXPECT_TRUE(waitUntil([&] { return itemCount(pages) == 5; }, kDialogWait)) << itemCount(pages);
  EXPECT_TRUE(keepScreenshot(QV_ARTEFACT_FOLDER, "PQVEPAN1-6-pages"));
  ASSERT_EQ(itemCount(pages), 5);
  EXPECT_EQ(cellText(pages, 3, 0), "Fourth");
  // The count is taken as the field is left; the list follows it.
  for (const auto& [typed, shown, rows] : {std::tuple{"1", "2", 2}, std::tuple{"40", "32", 32}, std::tuple{"3", "3", 3}}) {
    // The count is kept between 2 and 32: 1 becomes 2, 40 becomes 32, and 3 stays.
    typeInto(page, count, typed);
    const DWORD start = GetTickCount();
    while (itemCount(pages) != rows && GetTickCount() - start < kDialogWait) {
      // The field is read when it loses the focus. If the list has not followed within two
      // seconds, the focus goes back to the field so that it can be left once more, until
      // kDialogWait is over.
      focusOn(page, pages);
      // rows is a structured binding, which a lambda can capture directly only from C++20 on; the
      // capture with an initializer avoids that.
      waitUntil([&, rows = rows] { return itemCount(pages) == rows; }, 2000);
      if (itemCount(pages) != rows) focusOn(page, count);
    }
    EXPECT_EQ(itemCount(pages), rows) << typed;
    EXPECT_EQ(textOf(count), shown) << typed;
  }
  editFirstColumn(pages, 1, "Renamed");
  EXPECT_TRUE(waitUntil([&] { return cellText(pages, 1, 0) == "Renamed"; }, kDialogWait)) << cellText(pages, 1, 0);
  ASSERT_TRUE(untilLoopWaits(sheet));
  ASSERT_TRUE(endSheet(sheet, IDOK));
  ASSERT_EQ(run.finished(), 0);
  const auto m = run.saved();
  EXPECT_EQ(m->header.P2_PAGE_COUNT, 3);
  EXPECT_EQ(model::stringText(m->header, m->strings, m->pool, model::kClassPageTitle, 2), "Renamed");
  // The count passed through 2 before it ended at 3, and page 3 still has its title. Lowering the
  // count must therefore not lose titles while the sheet is open; the count at OK settles which
  // go, and Fourth is gone.
  EXPECT_EQ(model::stringText(m->header, m->strings, m->pool, model::kClassPageTitle, 3), "Third");
  EXPECT_EQ(model::stringText(m->header, m->strings, m->pool, model::kClassPageTitle, 4), "") << "deleted";
  proveCompiles(run, "PAGES");
}

TEST_F(PanelProperties, TheCellsReorderedKeepTheirWidthsAndUsages) {
  forge::PanelForge f(PanelType::kPopup, "CELLS", "Twenty cells");
  const std::int16_t usages[] = {3, 4, 6, 13, 14};
  // The widths run from 10 to 29, so a width alone tells which cell it was, while the five usages
  // repeat. This lets the test see that width and usage move together.
  for (int k = 0; k < 20; ++k) f.statusCell(10 + k, usages[k % 5]);
  f.size(200, 120);
  saveFixture(folder.path() + "\\", f);
  DialogRun run(folder, "CELLS", "panl");
  const HWND sheet = run.waiting(kSheet);
  ASSERT_NE(sheet, nullptr);
  const HWND page = showPage(sheet, kCellsPage);
  ASSERT_TRUE(clickUntil(buttonOf(page, "Reorder cells in status bar..."),
                         [&] { return windowTitled("Status Bar Cell Resequence", run.processId()) != nullptr; }));
  const HWND order = run.waiting("Status Bar Cell Resequence");
  ASSERT_NE(order, nullptr);
  const HWND left = listBoxOf(order, 0), right = listBoxOf(order, 1);
  ASSERT_TRUE(waitUntil([&] { return listBoxCount(left) == 20; }, kDialogWait));
  // Rows 4 and 1 are cells 5 and 2. They are marked in that order but placed in list order, so the
  // new order begins 2, 5, 1, 3, 4.
  ASSERT_TRUE(moveMarked(left, {4, 1}, buttonOf(order, "<-->"), [&] { return listBoxCount(right) == 2; }));
  EXPECT_EQ(listBoxCount(left), 18);
  EXPECT_TRUE(keepScreenshot(QV_ARTEFACT_FOLDER, "PQVESSEQ"));
  // The close box shows it again; only Ok or Cancel end it.
  PostMessageA(order, WM_SYSCOMMAND, SC_CLOSE, 0);
  // Lets the posted close be handled first; otherwise the dialog could still be there merely
  // because the message was waiting.
  ASSERT_TRUE(untilLoopWaits(order));
  ASSERT_TRUE(IsWindow(order));
  ASSERT_TRUE(clickUntil(buttonOf(order, "Ok"), [&] { return !IsWindow(order); }));
  ASSERT_TRUE(endSheet(sheet, IDOK));
  ASSERT_EQ(run.finished(), 0);
  const auto m = run.saved();
  const int expected[] = {2, 5, 1, 3, 4, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20};
  for (int k = 0; k < 20; ++k) {
    // expected counts from 1, the arrays from 0. At k = 1 the old cell is 5, so was is 4, the
    // width 10 + 4 = 14 and the usage usages[4], also 14.
    const int was = expected[k] - 1;
    EXPECT_EQ(m->header.STATUS_BAR_CELLS[k].CELL_SIZE, 10 + was) << "position " << k + 1;
    EXPECT_EQ(m->header.STATUS_BAR_CELLS[k].CELL_USAGE, usages[was % 5]) << "position " << k + 1;
  }
  proveCompiles(run, "CELLS");
}

TEST_F(PanelProperties, TheCellDialogOfADoubleClickAndTheMessageBoxTitleDeletedWhenUnchecked) {
  forge::PanelForge f(PanelType::kPopup, "BOXES", "Message boxes");
  f.edit(1, {8, 8, 60, 12}, "BOX-FIELD", 10);
  f.statusCell(30, 3);
  f.statusCell(12, 13);
  // extraString stores the title, and what it returns is handed on as the message box's title.
  // This is the panel's one extra string, which matters for the count checked at the end.
  f.messageBoxTitle(f.extraString("Orders"));
  f.size(120, 60);
  saveFixture(folder.path() + "\\", f);
  DialogRun run(folder, "BOXES", "panl");
  const HWND sheet = run.waiting(kSheet);
  ASSERT_NE(sheet, nullptr);
  HWND page = showPage(sheet, kCellsPage);
  const HWND cells = listViewOf(page);
  ASSERT_TRUE(waitUntil([&] { return itemCount(cells) == 20; }, kDialogWait));
  HWND cell = nullptr;
  // Posts the messages of a real double click: down, up, double click, up. One that opens no
  // dialog is given again, up to five times, with the row's place read anew; the loop ends once
  // the dialog is found.
  for (int attempt = 0; attempt < 5 && cell == nullptr; ++attempt) {
    const RECT r = itemRect(cells, 1);
    const LPARAM at = MAKELPARAM(r.left + 20, (r.top + r.bottom) / 2);
    PostMessageA(cells, WM_LBUTTONDOWN, MK_LBUTTON, at);
    PostMessageA(cells, WM_LBUTTONUP, 0, at);
    PostMessageA(cells, WM_LBUTTONDBLCLK, MK_LBUTTON, at);
    PostMessageA(cells, WM_LBUTTONUP, 0, at);
    waitUntil([&] { return (cell = windowTitled("Select Status Bar Cell Sizes.", run.processId())) != nullptr; }, 2000);
  }
  ASSERT_NE(cell, nullptr) << "no cell dialog";
  ASSERT_TRUE(untilLoopWaits(cell));
  EXPECT_TRUE(isChecked(buttonOf(cell, "Time from System Clock")));
  EXPECT_TRUE(keepScreenshot(QV_ARTEFACT_FOLDER, "PQVEPAN2"));
  typeInto(cell, controlsOf(cell, "Edit").front(), "7");
  click(buttonOf(cell, "Keyboard Shift States"));
  ASSERT_TRUE(waitUntil([&] { return isChecked(buttonOf(cell, "Keyboard Shift States")); }, kDialogWait));
  ASSERT_TRUE(clickUntil(buttonOf(cell, "OK"), [&] { return !IsWindow(cell); }));
  EXPECT_TRUE(waitUntil([&] { return cellText(cells, 1, 2) == "Keyboard Shift States"; }, kDialogWait))
      << cellText(cells, 1, 2);
  page = showPage(sheet, kBehaviourPage);
  const HWND messageBox = buttonOf(page, "Enable customized message boxes");
  EXPECT_TRUE(isChecked(messageBox));
  EXPECT_EQ(textOf(editBeside(page, "Title")), "Orders");
  // Unchecking disables the title field, and on OK the string goes with it: the header's number
  // becomes 0 and, as it was the only extra string, so does the count.
  ASSERT_TRUE(clickUntil(messageBox, [&] { return !IsWindowEnabled(editBeside(page, "Title")); }));
  ASSERT_TRUE(untilLoopWaits(sheet));
  ASSERT_TRUE(endSheet(sheet, IDOK));
  ASSERT_EQ(run.finished(), 0);
  const auto m = run.saved();
  EXPECT_EQ(m->header.STATUS_BAR_CELLS[1].CELL_SIZE, 7);
  EXPECT_EQ(m->header.STATUS_BAR_CELLS[1].CELL_USAGE, 11);
  EXPECT_EQ(m->header.P2_MSGBOX_EXTRA_STRNG, 0);
  EXPECT_EQ(m->header.P2_EXTRA_STRING_COUNT, 0) << "the title deleted";
  proveCompiles(run, "BOXES");
}

TEST_F(PanelProperties, AWizardsOptionsAndThePagesReorderedFromTheSheet) {
  pagedSheet(folder);
  DialogRun run(folder, "PAGES", "panl");
  const HWND sheet = run.waiting(kSheet);
  ASSERT_NE(sheet, nullptr);
  const HWND page = showPage(sheet, kSheetPage);
  const HWND finish = buttonOf(page, "Finish on every page");
  EXPECT_FALSE(IsWindowEnabled(finish)) << "a sheet that is no wizard finishes on its last page";
  ASSERT_TRUE(clickUntil(buttonOf(page, "Acts as Wizard"), [&] { return IsWindowEnabled(finish); }));
  // Clicked once and then waited for: a second click on this box would clear it again.
  click(finish);
  ASSERT_TRUE(waitUntil([&] { return isChecked(finish); }, kDialogWait));
  ASSERT_TRUE(clickUntil(buttonOf(page, "Reorder pages"), [&] {
    return windowTitled("Property Sheet / Wizard Page Resequence", run.processId()) != nullptr;
  }));
  const HWND order = run.waiting("Property Sheet / Wizard Page Resequence");
  ASSERT_NE(order, nullptr);
  const HWND current = listBoxOf(order, 0), placed = listBoxOf(order, 1);
  ASSERT_TRUE(waitUntil([&] { return listBoxCount(current) == 5; }, kDialogWait));
  // Row 4 is Fifth. It goes to the front and the other four follow in their old order, so First is
  // page 2 afterwards.
  ASSERT_TRUE(moveMarked(current, {4}, buttonOf(order, "<-->"), [&] { return listBoxCount(placed) == 1; }));
  ASSERT_TRUE(clickUntil(buttonOf(order, "OK"), [&] { return !IsWindow(order); }));
  const HWND pages = listViewOf(page);
  EXPECT_TRUE(waitUntil([&] { return cellText(pages, 0, 0) == "Fifth"; }, kDialogWait)) << cellText(pages, 0, 0);
  EXPECT_TRUE(keepScreenshot(QV_ARTEFACT_FOLDER, "PQVEPAN1-6-reordered"));
  ASSERT_TRUE(untilLoopWaits(sheet));
  ASSERT_TRUE(endSheet(sheet, IDOK));
  ASSERT_EQ(run.finished(), 0);
  const auto m = run.saved();
  // Only the bits 0x10 and 0x20 are of interest here; the mask leaves the other style bits out of
  // the comparison.
  EXPECT_EQ(static_cast<std::uint32_t>(m->header.P2_STYLE) & 0x30u, 0x30u) << "a wizard that finishes on every page";
  EXPECT_EQ(model::stringText(m->header, m->strings, m->pool, model::kClassPageTitle, 1), "Fifth");
  EXPECT_EQ(model::stringText(m->header, m->strings, m->pool, model::kClassPageTitle, 2), "First");
  proveCompiles(run, "PAGES");
}

// The saved panel shown through the runtime in this process, over a main window of its own.
struct ShownPanel {
  // The four areas QV32 works on. It gets their addresses on each call, so the object must stay
  // alive and the vectors unchanged in size until the panel is closed.
  std::vector<char> p1, p3, p4;
  std::vector<std::uint8_t> p2;

  explicit ShownPanel(model::PanelModel& m) {
    const generator::TestBuild t = generator::buildTest(m);
    // EXPECT and not ASSERT: an ASSERT returns a value from the function, which a constructor does
    // not allow.
    EXPECT_EQ(t.status, generator::kSaveDone);
    p1 = t.areas.panel1;
    p2 = t.image;
    p3 = t.areas.panel3;
    p4 = t.areas.panel4;
  }
  // Reads the start of the panel 1 area as its fixed record. It is a view into p1 and not a copy,
  // so what a call writes there is seen at once.
  Panel1Fixed& fixed() { return *reinterpret_cast<Panel1Fixed*>(p1.data()); }
  // The handle is kept in the record as a number; it is worth reading only after a call has shown
  // the panel.
  HWND window() { return reinterpret_cast<HWND>(static_cast<std::uintptr_t>(fixed().HWND)); }
  void call(std::int16_t option) {
    // The option travels inside the panel 1 area, so it has to be set before the call.
    fixed().DISPLAY_OPTION = option;
    QV32(p1.data(), p2.data(), p3.data(), p4.data());
  }
};

TEST_F(PanelProperties, TheWordsTheOptionsGiveAreTheWordsTheSavedPanelShowsWith) {
  orderForm(folder);
  DialogRun run(folder, "ORDERS", "panl");
  const HWND sheet = run.waiting(kSheet);
  ASSERT_NE(sheet, nullptr);
  const HWND page = showPage(sheet, kAppearancePage);
  for (const char* option : {"System menu and X button", "Always on top", "Static edge look"}) {
    const HWND box = buttonOf(page, option);
    // The three boxes do not start alike: the system menu is on and is switched off, the other two
    // are switched on. So the test waits for a change from the state read before the click.
    const bool was = isChecked(box);
    click(box);
    ASSERT_TRUE(waitUntil([&] { return isChecked(box) != was; }, kDialogWait)) << option;
  }
  ASSERT_TRUE(untilLoopWaits(sheet));
  ASSERT_TRUE(endSheet(sheet, IDOK));
  ASSERT_EQ(run.finished(), 0);
  auto m = run.saved();
  EXPECT_EQ(static_cast<std::uint32_t>(m->header.P2_STYLE), 0x10C00800u) << "no system menu";
  // 0x101 with WS_EX_TOPMOST (0x8) and WS_EX_STATICEDGE (0x20000) gives 0x20109. In the style,
  // 0x10C80800 without WS_SYSMENU (0x80000) is 0x10C00800.
  EXPECT_EQ(m->header.P2_STYLE_EX, 0x20109) << "on top and a static edge";
  proveCompiles(run, "ORDERS");

  BoxReporter boxes;
  TestPanel main = mainPanel("PMAIN");
  // The main panel is shown first and closed last, since the saved popup is displayed over it.
  main.call(DisplayOption::kDisplayAndReturn);
  ShownPanel shown(*m);
  shown.call(DisplayOption::kDisplayAndReturn);
  ASSERT_NE(shown.window(), nullptr);
  const LONG style = GetWindowLongA(shown.window(), GWL_STYLE), extended = GetWindowLongA(shown.window(), GWL_EXSTYLE);
  // WS_CAPTION is two bits, WS_BORDER and WS_DLGFRAME, so the masked value is compared with the
  // whole of it; a result other than zero would not prove a caption.
  EXPECT_EQ(style & WS_CAPTION, WS_CAPTION);
  EXPECT_EQ(style & WS_SYSMENU, 0);
  EXPECT_NE(extended & WS_EX_STATICEDGE, 0);
  EXPECT_TRUE(keepScreenshot(QV_ARTEFACT_FOLDER, "ORDERS-as-saved"));
  shown.call(DisplayOption::kClose);
  main.call(DisplayOption::kClose);
}

}  // namespace
}  // namespace qv::test
