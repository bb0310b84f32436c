// Property sheets and wizards through the panel call: the sheet QV_PS makes of a type-5 panel, its
// start page, its kind, the frame procedure QV_20M and the page cells behind it.
#include "runtime/frames/property_sheet.h"

#include <gtest/gtest.h>
#include <windows.h>
#include <commctrl.h>
#include <prsht.h>

#include <cstring>
#include <string>

#include "runtime/display/display_state.h"
#include "runtime/entries.h"
#include "tests/runtime/frames/frame_support.h"
#include "tests/support/child_process.h"
#include "tests/support/display_panels.h"
#include "tests/support/event_log_reader.h"
#include "tests/support/traced_run.h"
#include "tests/support/user_actions.h"
#include "tests/support/loop_probe.h"

namespace {

using qv::test::mainPanel;
using qv::test::pump;
using qv::test::TestPanel;
namespace DO = qv::DisplayOption;
namespace PT = qv::PanelType;

// A sheet of three pages with one edit field on each page.
qv::builder::BuiltPanel sheetPanel(std::uint32_t flags = 0, std::int16_t privateStyles = 0) {
  // The flags travel in the panel's style word and the private styles in its definition header.
  // The fields share one position because each sits on a page of its own, and field n is on page
  // n, which the start page cases rely on.
  qv::builder::PanelBuilder b(PT::kPropertySheet, "PSHEET");
  b.title({"Customer sheet"}).size(180, 100).style(flags);
  b.page({"General"});
  b.page({"Address"});
  b.page({"Notes"});
  for (std::uint16_t page = 1; page <= 3; ++page)
    b.control(qv::ControlType::kEdit).at(10, 10, 80, 12).field(10).page(page);
  b.adjust([privateStyles](qv::PanelDefinitionHeader& h) { h.P2_PRIVATE_STYLES = privateStyles; });
  return b.build();
}

// The built definition is kept beside the panel because attributes() reads its offsets from the
// header. It is declared first since p is constructed from it.
struct Sheet {
  qv::builder::BuiltPanel built;
  TestPanel p;
  explicit Sheet(qv::builder::BuiltPanel b) : built(std::move(b)), p(built) {
    p.p1().WORKING_SET = 1;
    p.p1().X_POSITION = 30;
    p.p1().Y_POSITION = 30;
  }
  // The five attribute bytes of field n in panel-1.
  char* attributes(int field) {
    // Fields count from 1 and take five bytes each: field 1 starts at the offset itself, field 3
    // ten bytes further on.
    return p.panel1.data() + built.header().PANEL_1_OFFSETS.OFFSET_1_FIELD_ATTRIBUTES + (field - 1) * 5;
  }
  // The flags start two bytes after the fixed part of panel-1, one byte per page: page 1 at +2,
  // page 3 at +4.
  char& pageFlag(int page) {
    return p.panel1[qv::kPanel1FixedLength + 2 + static_cast<std::size_t>(page - 1)];
  }
};

// Null means that the sheet has no current page, the state its buttons leave it in until a page is
// selected again.
HWND currentPage(HWND sheet) {
  return reinterpret_cast<HWND>(SendMessageA(sheet, PSM_GETCURRENTPAGEHWND, 0, 0));
}

// Asks the tab control, whose index is 0-based: page 2 of the panel gives 1.
int currentIndex(HWND sheet) {
  const HWND tabs = reinterpret_cast<HWND>(SendMessageA(sheet, PSM_GETTABCONTROL, 0, 0));
  return static_cast<int>(SendMessageA(tabs, TCM_GETCURSEL, 0, 0));
}

// The cells keep window handles as 32-bit numbers, so handles are narrowed the same way before
// comparing.
std::uint32_t item(HWND w) {
  return static_cast<std::uint32_t>(reinterpret_cast<std::uintptr_t>(w));
}

// Window cells count from 1, unlike the page cells. The result points into the shared display
// state, so writing through it changes what the runtime sees; it is null when no cell holds the
// window.
qv::WindowCell* cellOf(HWND window) {
  qv::DisplayState& s = qv::displayState();
  for (int i = 1; i <= qv::kWindowCells; ++i)
    if (s.cell(i).WC_HWND == item(window)) return &s.cell(i);
  return nullptr;
}

// Compares the handle value alone, so it can still be asked about a sheet that has been destroyed.
// Free cells are skipped because an old owner might remain in them.
int pageCellsOf(HWND sheet) {
  int pages = 0;
  for (int i = 0; i < qv::kPageCells; ++i) {
    const qv::WindowCell& pc = qv::pageCell(i);
    if (pc.WC_WINDOW_KIND != qv::WindowKind::kFree && pc.WC_OWNER_HWND == item(sheet)) ++pages;
  }
  return pages;
}

// Each test starts with a main panel already on display. Tests close their own sheets; the main
// panel is closed here if its window still exists.
class SheetPanel : public testing::Test {
 protected:
  qv::test::BoxReporter boxes;
  TestPanel main = mainPanel("PSMAIN");
  void SetUp() override { ASSERT_EQ(main.call(DO::kDisplayAndReturn), 0); }
  void TearDown() override {
    if (IsWindow(main.window())) main.call(DO::kClose);
  }
};

TEST_F(SheetPanel, ShowsTheSheetWithItsPagesAndFrameProcedure) {
  Sheet s(sheetPanel());
  ASSERT_EQ(s.p.call(DO::kDisplayAndReturn), 0);
  const HWND w = s.p.window();
  ASSERT_TRUE(IsWindow(w));
  pump(100);
  EXPECT_TRUE(IsWindowVisible(w));
  // A find result of 0 asks for the caption to begin with the title and tolerates anything that
  // follows it.
  EXPECT_EQ(qv::test::windowText(w).find("Customer sheet"), 0u);
  const HWND tabs = reinterpret_cast<HWND>(SendMessageA(w, PSM_GETTABCONTROL, 0, 0));
  EXPECT_EQ(SendMessageA(tabs, TCM_GETITEMCOUNT, 0, 0), 3);
  // The sheet's window procedure must be the runtime's frame procedure. Storing its address in a
  // LONG relies on a 32-bit process.
  EXPECT_EQ(GetWindowLongA(w, GWL_WNDPROC), reinterpret_cast<LONG>(&QV_20M));
  const qv::WindowCell* c = cellOf(w);
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(c->WC_WINDOW_KIND, qv::WindowKind::kPropertySheet);
  EXPECT_EQ(c->WC_SHEET_KIND, 'P');
  EXPECT_EQ(c->WC_PANEL_4_LENGTH, 30) << "three fields of 10 bytes";
  int number = 0;
  for (int i = 0; i < qv::kPageCells; ++i) {
    const qv::WindowCell& pc = qv::pageCell(i);
    // The page cells of this sheet need not be neighbours, but in table order they must carry page
    // numbers 1, 2 and 3 and each point back to the sheet's cell.
    if (pc.WC_WINDOW_KIND == qv::WindowKind::kFree || pc.WC_OWNER_HWND != item(w)) continue;
    ++number;
    EXPECT_EQ(pc.WC_SHEET_CELL, static_cast<std::uint32_t>(reinterpret_cast<std::uintptr_t>(c)));
    EXPECT_EQ(pc.WC_PAGE_NUMBER, number);
  }
  EXPECT_EQ(number, 3);
  s.p.call(DO::kClose);
  EXPECT_FALSE(IsWindow(w));
  EXPECT_EQ(pageCellsOf(w), 0) << "closing the sheet frees its page cells";
}

TEST_F(SheetPanel, OpensOnThePageOfTheFirstErrorThenOfTheCursor) {
  struct Case {
    const char* name;
    char first[3];  // first attribute byte of the fields on pages 1 to 3
    char lockedPage;
    int activeField;
    int expectedIndex;
  };
  // The order of preference is an 'E' field, then a 'C' field, then the active field id, then page
  // 1. In the third case page 3 is locked, so its error does not count and the cursor on page 2
  // gives index 1. In the fourth, field 3 lies on page 3 and gives index 2.
  const Case cases[] = {
      {"error on 3 beats cursor on 2", {' ', 'C', 'E'}, 0, 0, 2},
      {"cursor on 2", {' ', 'C', ' '}, 0, 0, 1},
      {"error on a locked page is passed over", {' ', 'C', 'E'}, 3, 0, 1},
      {"the active field id when nothing is marked", {' ', ' ', ' '}, 0, 3, 2},
      {"nothing marked: page 1", {' ', ' ', ' '}, 0, 0, 0},
  };
  for (const Case& k : cases) {
    Sheet s(sheetPanel());
    for (int f = 1; f <= 3; ++f) s.attributes(f)[0] = k.first[f - 1];
    // lockedPage is a page number held in a char, with 0 for none; it is not a digit character.
    if (k.lockedPage != 0) s.pageFlag(k.lockedPage) = 'L';
    // Zero leaves the active field unset, so the attribute bytes alone decide.
    s.p.p1().ACTIVE_FIELD_ID = static_cast<std::int16_t>(k.activeField);
    ASSERT_EQ(s.p.call(DO::kDisplayAndReturn), 0) << k.name;
    pump(50);
    EXPECT_EQ(currentIndex(s.p.window()), k.expectedIndex) << k.name;
    s.p.call(DO::kClose);
  }
}

TEST_F(SheetPanel, AWizardIsAWizardUnlessShownInSheetMode) {
  {
    Sheet s(sheetPanel(PSH_WIZARD));
    ASSERT_EQ(s.p.call(DO::kDisplayAndReturn), 0);
    pump(50);
    ASSERT_NE(cellOf(s.p.window()), nullptr);
    EXPECT_EQ(cellOf(s.p.window())->WC_SHEET_KIND, 'W');
    EXPECT_NE(GetDlgItem(s.p.window(), 0x3024), nullptr) << "the wizard's Next button";
    s.p.call(DO::kClose);
  }
  {
    // The same wizard definition as above; the display option alone turns it into a property sheet
    // with an OK button.
    Sheet s(sheetPanel(PSH_WIZARD));
    ASSERT_EQ(s.p.call(DO::kSetPropertySheetMode), 0);
    pump(50);
    ASSERT_NE(cellOf(s.p.window()), nullptr);
    EXPECT_EQ(cellOf(s.p.window())->WC_SHEET_KIND, 'P');
    EXPECT_EQ(GetDlgItem(s.p.window(), 0x3024), nullptr) << "no Next button on a property sheet";
    EXPECT_NE(GetDlgItem(s.p.window(), IDOK), nullptr);
    s.p.call(DO::kClose);
  }
}

TEST_F(SheetPanel, AWindowStyleInTheSheetFlagsMakesAPlainSheet) {
  // These window styles make 0x80C80000, which contains neither PSH_WIZARD (0x20) nor PSH_MODELESS
  // (0x400). The sheet must still come up modeless and of kind 'P'.
  Sheet s(sheetPanel(WS_POPUP | WS_CAPTION | WS_SYSMENU));
  ASSERT_EQ(s.p.call(DO::kDisplayAndReturn), 0);
  pump(50);
  ASSERT_TRUE(IsWindow(s.p.window())) << "the sheet is modeless whatever the word holds";
  EXPECT_EQ(cellOf(s.p.window())->WC_SHEET_KIND, 'P');
  s.p.call(DO::kClose);
}

// What the buttons of a modeless sheet leave behind: the sheet stays, without a current page,
// until the page is selected again, which is why the pages post PSM_SETCURSEL.
TEST_F(SheetPanel, ModelessSheetStaysAfterItsButtonsAndTakesItsPageBack) {
  constexpr WPARAM kFinishButton = 0x3025;
  struct Case {
    std::uint32_t flags;
    WPARAM button;
    const char* name;
  };
  for (const Case& k :
       {Case{0, IDOK, "OK"}, Case{0, IDCANCEL, "Cancel"}, Case{PSH_WIZARD, kFinishButton, "Finish"}}) {
    Sheet s(sheetPanel(k.flags));
    ASSERT_EQ(s.p.call(DO::kDisplayAndReturn), 0);
    const HWND w = s.p.window();
    pump(50);
    // Finish belongs to the last page, so the wizard is moved to index 2 before the button is
    // pressed.
    if (k.button == kFinishButton) {
      SendMessageA(w, PSM_SETCURSEL, 2, 0);
      pump(30);
    }
    // Sent and not posted, so the sheet has dealt with the click before the checks below run.
    SendMessageA(w, WM_COMMAND, MAKEWPARAM(k.button, BN_CLICKED), 0);
    EXPECT_TRUE(IsWindow(w)) << k.name << ": a modeless sheet is not destroyed by its buttons";
    EXPECT_EQ(currentPage(w), nullptr) << k.name << ": the sheet has finished with its page";
    // Posted as the page routines do it, which lets the sheet finish its button handling first;
    // pump then delivers it.
    PostMessageA(w, PSM_SETCURSEL, 0, 0);
    pump(100);
    EXPECT_NE(currentPage(w), nullptr) << k.name << ": selecting the page again brings it back";
    s.p.call(DO::kClose);
    EXPECT_FALSE(IsWindow(w)) << k.name;
  }
}

TEST_F(SheetPanel, FrameReportsItsDeactivationOnlyIntoAnEmptySlot) {
  Sheet s(sheetPanel());
  ASSERT_EQ(s.p.call(DO::kDisplayAndReturn), 0);
  const HWND w = s.p.window();
  pump(50);
  qv::WindowCell* c = cellOf(w);
  ASSERT_NE(c, nullptr);
  qv::RuntimeGlobalData& g = qv::displayState().globals;
  // A blank fresh flag and a zeroed event slot are both needed for a deactivation to be reported.
  // The three parts below change one of these conditions at a time.
  c->WC_FRESH_FLAG = ' ';
  std::memset(&g.PENDING_EVENT, 0, sizeof g.PENDING_EVENT);
  // WM_NCACTIVATE with FALSE tells the frame that it is losing activation.
  SendMessageA(w, WM_NCACTIVATE, FALSE, 0);
  EXPECT_EQ(g.PENDING_EVENT.MESSAGE, 0x660);
  EXPECT_EQ(g.PENDING_EVENT.EVENT_ID, qv::EventId::kInactivated);
  EXPECT_EQ(g.PENDING_EVENT.EVENT_KIND, qv::EventKind::kInternal);
  EXPECT_EQ(g.PENDING_EVENT.CELL_NUMBER, c->WC_CELL_NUMBER);
  EXPECT_EQ(g.PENDING_EVENT.WORKING_SET, 1);

  // MESSAGE still holds 0x660 from the first report, so the slot counts as taken. The 77 is a
  // marker that a second report would overwrite.
  g.PENDING_EVENT.EVENT_ID = 77;  // another event waits: the deactivation is dropped
  SendMessageA(w, WM_NCACTIVATE, FALSE, 0);
  EXPECT_EQ(g.PENDING_EVENT.EVENT_ID, 77);

  std::memset(&g.PENDING_EVENT, 0, sizeof g.PENDING_EVENT);
  // The slot is empty again, so the flag is the one thing that can hold the report back.
  c->WC_FRESH_FLAG = 'C';  // just made: no inactivation
  SendMessageA(w, WM_NCACTIVATE, FALSE, 0);
  EXPECT_EQ(g.PENDING_EVENT.MESSAGE, 0);

  // Activation is looked for elsewhere: the event id in the sheet's own panel-1, and the panel
  // name and working set in the globals.
  SendMessageA(w, WM_NCACTIVATE, TRUE, 0);
  EXPECT_EQ(s.p.p1().EVENT_ID, qv::EventId::kActivated);
  EXPECT_EQ(std::string(g.ACTIVATING_PANEL_NAME, 6), "PSHEET");
  EXPECT_EQ(g.ACTIVATING_WORKING_SET, 1);
  // Clears the slot so that no event made by this test is still pending when the sheet closes.
  std::memset(&g.PENDING_EVENT, 0, sizeof g.PENDING_EVENT);
  s.p.call(DO::kClose);
}

TEST_F(SheetPanel, DefaultPushButtonIsRefusedOnlyWhenThePanelAsks) {
  // Either private style bit is enough by itself, so each is tried alone, next to a panel with
  // neither.
  for (const std::int16_t styles : {std::int16_t{0}, std::int16_t{0x800}, std::int16_t{0x4000}}) {
    Sheet s(sheetPanel(0, styles));
    ASSERT_EQ(s.p.call(DO::kDisplayAndReturn), 0);
    pump(50);
    // DM_GETDEFID answers with DC_HASDEFID in the high word and the button's id in the low word.
    // An answer of 0 therefore means that there is no default button.
    const LRESULT answer = SendMessageA(s.p.window(), DM_GETDEFID, 0, 0);
    if (styles == 0) {
      EXPECT_EQ(HIWORD(answer), DC_HASDEFID) << "the sheet keeps its standard default button";
    } else {
      EXPECT_EQ(answer, 0) << styles;
    }
    s.p.call(DO::kClose);
  }
}

TEST(SheetCallback, ClearsTheVisibleStyleInBothTemplateForms) {
  DLGTEMPLATE plain{};
  // In the plain template the style is the first member, and the callback must clear WS_VISIBLE
  // while leaving the other bits alone.
  plain.style = WS_VISIBLE | WS_POPUP | DS_MODALFRAME;
  EXPECT_EQ(QV_20MC(nullptr, PSCB_PRECREATE, reinterpret_cast<LPARAM>(&plain)), 0);
  EXPECT_EQ(plain.style, static_cast<DWORD>(WS_POPUP | DS_MODALFRAME));

  // The words 1 and 0xFFFF mark an extended template. Help id and extended style take words 2 to
  // 5, so the style is the 32-bit value at word 6. It is copied with memcpy because the buffer is
  // an array of 16-bit words.
  std::uint16_t extended[16] = {1, 0xFFFF};
  const DWORD style = WS_VISIBLE | WS_CAPTION;
  std::memcpy(&extended[6], &style, sizeof style);
  EXPECT_EQ(QV_20MC(nullptr, PSCB_PRECREATE, reinterpret_cast<LPARAM>(extended)), 0);
  DWORD after = 0;
  std::memcpy(&after, &extended[6], sizeof after);
  EXPECT_EQ(after, static_cast<DWORD>(WS_CAPTION));

  DLGTEMPLATE untouched{};
  untouched.style = WS_VISIBLE;
  EXPECT_EQ(QV_20MC(nullptr, PSCB_INITIALIZED, reinterpret_cast<LPARAM>(&untouched)), 0);
  EXPECT_EQ(untouched.style, static_cast<DWORD>(WS_VISIBLE)) << "only the call before creation changes it";
}

// ---- Remembered position -----------------------------------------------------------------------

constexpr char kCompany[] = "QvTests";
constexpr char kApplication[] = "Sheets";
// Set in the private styles of the main panel as well as in those of the sheet.
constexpr std::int16_t kRememberPosition = 0x20;

// A main panel whose keys give the runtime a registry path, asking for placements to be kept.
TestPanel keyedMain() {
  qv::builder::PanelBuilder b(PT::kMain, "PSKMAIN");
  b.title({"Main"}).size(500, 400).style(WS_OVERLAPPEDWINDOW);
  b.adjust([](qv::PanelDefinitionHeader& h) { h.P2_PRIVATE_STYLES = kRememberPosition; });
  TestPanel p(b.build());
  p.globals().MULTIPLE_INSTANCE = 'Y';
  // The key fields are filled with blanks and the names copied without their terminating zero, so
  // what follows a name is padding.
  std::memset(p.globals().COMPANY_NAME_KEY, ' ', sizeof p.globals().COMPANY_NAME_KEY);
  std::memset(p.globals().APPLICATION_NAME_KEY, ' ', sizeof p.globals().APPLICATION_NAME_KEY);
  std::memcpy(p.globals().COMPANY_NAME_KEY, kCompany, std::strlen(kCompany));
  std::memcpy(p.globals().APPLICATION_NAME_KEY, kApplication, std::strlen(kApplication));
  p.p1().WIDTH = 500;
  p.p1().HEIGHT = 400;
  return p;
}

TEST(PropertySheetPosition, IsRestoredAndWrittenOncePerMove) {
  qv::test::BoxReporter boxes;
  const std::string key = qv::test::savedStateKey(kCompany, kApplication);
  // Stored before any panel is shown, because the sheet takes its position from the registry when
  // it is created. Left 140 and top 110 differ from the 30, 30 that Sheet puts in panel-1, so a
  // match proves that the stored place won.
  WINDOWPLACEMENT stored{};
  stored.length = sizeof stored;
  stored.showCmd = SW_SHOWNORMAL;
  stored.rcNormalPosition = RECT{140, 110, 500, 400};
  qv::test::setRegistryValue(key, "PSHEET", &stored, sizeof stored);

  TestPanel main = keyedMain();
  ASSERT_EQ(main.call(DO::kDisplayAndReturn), 0);
  Sheet s(sheetPanel(0, kRememberPosition));
  ASSERT_EQ(s.p.call(DO::kDisplayAndReturn), 0);
  const HWND w = s.p.window();
  pump(50);
  RECT r{};
  GetWindowRect(w, &r);
  EXPECT_EQ(r.left, 140);
  EXPECT_EQ(r.top, 110);
  EXPECT_EQ(cellOf(w)->WC_POSITION_SAVED, 'Y');

  // Removing the value makes a write visible: if it is back after WM_EXITSIZEMOVE, the frame wrote
  // it. The sheet has not moved since it was restored, so nothing may appear.
  qv::test::deleteRegistryValue(key, "PSHEET");
  SendMessageA(w, WM_EXITSIZEMOVE, 0, 0);
  EXPECT_TRUE(qv::test::registryValue(key, "PSHEET").empty()) << "released without a move";
  // The zero width and height are ignored because of SWP_NOSIZE; the sheet just moves to 200, 150.
  SetWindowPos(w, nullptr, 200, 150, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
  SendMessageA(w, WM_EXITSIZEMOVE, 0, 0);
  const auto saved = qv::test::registryValue(key, "PSHEET");
  ASSERT_EQ(saved.size(), sizeof(WINDOWPLACEMENT));
  WINDOWPLACEMENT after{};
  std::memcpy(&after, saved.data(), sizeof after);
  EXPECT_EQ(after.rcNormalPosition.left, 200);
  EXPECT_EQ(after.rcNormalPosition.top, 150);
  // The value is deleted once more without moving the sheet. That nothing is written although the
  // registry is empty shows that the frame does not compare with the stored value but with a place
  // it remembers itself.
  qv::test::deleteRegistryValue(key, "PSHEET");
  SendMessageA(w, WM_EXITSIZEMOVE, 0, 0);
  EXPECT_TRUE(qv::test::registryValue(key, "PSHEET").empty()) << "the same place is written once";
  s.p.call(DO::kClose);
  main.call(DO::kClose);
}

// ---- Trace -----------------------------------------------------------------------------------

QV_CHILD_CASE(traced_sheet) {
  // Runs in a child process so that its trace can be read as a whole. Exit codes 10 to 12 tell
  // which panel call failed.
  qv::test::BoxReporter boxes;
  TestPanel main = mainPanel("PSTMAIN");
  if (main.call(DO::kDisplayAndReturn) != 0) return 10;
  Sheet s(sheetPanel());
  // Puts the cursor mark on page 2, so the sheet opens at index 1, the value the trace must name.
  s.attributes(2)[0] = 'C';
  if (s.p.call(DO::kDisplayAndReturn) != 0) return 11;
  // Shown again: the update reaches the sheet's page; and every page made so far hears it through
  // QV_PSUP (the sheet makes a page when it is first shown).
  if (s.p.call(DO::kDisplayAndReturn) != 0) return 12;
  // Index 2 brings up the last page in addition to the start page at index 1. Two pages have been
  // made when QV_PSUP runs, which gives the two forward lines counted by the test.
  SendMessageA(s.p.window(), PSM_SETCURSEL, 2, 0);
  QV_PSUP(s.p.window());
  s.p.call(DO::kClose);
  main.call(DO::kClose);
  return 0;
}

TEST(PropertySheetTrace, NamesTheParentTheStartPageTheSizeTheForwardsAndTheFreedCells) {
  // Runs the child case of that name and returns its exit state together with the trace lines it
  // wrote. The name must match the case above.
  const qv::test::TracedRun traced = qv::test::runTraced("traced_sheet");
  const qv::test::ChildResult& r = traced.result;
  ASSERT_TRUE(r.finished);
  EXPECT_EQ(r.exitCode, 0u);
  const auto lines = traced.lines;
  const auto parent = qv::test::withLabel(lines, "PropSheet Parent:     (hWndParent)");
  ASSERT_EQ(parent.size(), 1u);
  EXPECT_EQ(parent[0].routine.substr(0, 5), "QV_PS");
  const auto start = qv::test::withLabel(lines, "The active page is:         (Page)");
  ASSERT_EQ(start.size(), 1u);
  // A numeric value begins with a sign and ten digits, so the first 11 characters hold the number
  // and the rest is left out of the comparison.
  EXPECT_EQ(start[0].value(1).substr(0, 11), "+0000000001") << "the cursor field's page 2, 0-based";
  const auto size = qv::test::withLabel(lines, "dlgCX/dlgCY");
  ASSERT_EQ(size.size(), 1u);
  // The trace must show the 180 by 100 that sheetPanel gives as the panel's size, not the size of
  // the finished window.
  EXPECT_EQ(size[0].value(1).substr(0, 11), "+0000000180");
  EXPECT_EQ(size[0].value(2).substr(0, 11), "+0000000100");
  EXPECT_EQ(qv::test::withLabel(lines, "Cell use        (hProp/First/Last)").size(), 1u);
  EXPECT_EQ(qv::test::withLabel(lines, "Modified styles:   (Style/StyleEx)").size(), 1u);
  const auto parts = qv::test::withLabel(lines, "PS Dialog  (Menu/Class/Title/Font)");
  ASSERT_EQ(parts.size(), 1u) << "the sheet's own template";
  // The values follow the order in the label, Menu/Class/Title/Font, so the font is the fourth.
  EXPECT_NE(parts[0].value(4).substr(0, 11), "+0000000000") << "the sheet's dialog has a font of its own";
  const auto face = qv::test::withLabel(lines, "PS Dialog              (Font name)");
  ASSERT_EQ(face.size(), 1u);
  EXPECT_NE(face[0].value(1).find_first_not_of(' '), std::string::npos) << "and names it";
  // All three page cells are reset at closing, including that of the first page, which was never
  // shown in this run.
  EXPECT_EQ(qv::test::withLabel(lines, "RESET CELL                  (Cell)").size(), 3u) << "one per page";
  EXPECT_GE(qv::test::withLabel(lines, "Fwd msg QV_PSSM   (hPS/hPage/Cell)").size(), 1u);
  EXPECT_EQ(qv::test::withLabel(lines, "Forward msg QV_PSUP     (hPS/Page)").size(), 2u)
      << "pages 1 and 3 were shown";
  const auto activated = qv::test::withLabel(lines, "Notify: PSN_SETACTIVE");
  ASSERT_FALSE(activated.empty()) << "the pages name the notifications they get";
  EXPECT_EQ(activated[0].routine.substr(0, 6), "QV_20P");
}

}  // namespace

namespace {

// The sheet's buttons through the waiting panel call: the page notifications report them, and the
// sheet stays on its page after OK and Cancel.
QV_CHILD_CASE(sheet_buttons_through_the_loop) {
  qv::test::BoxReporter boxes;
  TestPanel main = mainPanel("PSLMAIN");
  if (main.call(DO::kDisplayAndReturn) != 0) return 10;
  struct Step {
    std::uint32_t flags;
    int page;
    int button;
    std::int16_t event;
  };
  // Pages are 0-based here. Finish is pressed on the last page and must reach the caller as the
  // same event as OK.
  const Step steps[] = {{0, 0, PSBTN_OK, qv::EventId::kPropertySheetOk},
                        {0, 1, PSBTN_CANCEL, qv::EventId::kPropertySheetCancel},
                        {PSH_WIZARD, 2, PSBTN_FINISH, qv::EventId::kPropertySheetOk}};
  // Goes up by one after each step: an unexpected event ends with 20, 21 or 22, and a sheet that
  // left its page with 30 or 31.
  int code = 20;
  for (const Step& step : steps) {
    Sheet s(sheetPanel(step.flags));
    if (s.p.call(DO::kDisplayAndReturn) != 0) return 11;
    const HWND w = s.p.window();
    SendMessageA(w, PSM_SETCURSEL, static_cast<WPARAM>(step.page), 0);
    qv::test::LoopProbe probe;
    // The action waits until the panel call's loop is running before it posts the button press, so
    // that the waiting call receives it. The lambda uses probe, w and step by reference, so
    // finish() has to come before they go out of scope.
    qv::test::UserActions user({{0, [&] {
      probe.untilLoopRuns(w);
      PostMessageA(w, PSM_PRESSBUTTON, static_cast<WPARAM>(step.button), 0);
    }}});
    // kDisplay waits for the user and returns the event, unlike the kDisplayAndReturn call that
    // put the sheet on the screen.
    const std::int16_t event = s.p.call(DO::kDisplay);
    user.finish();
    if (event != step.event) return code;
    // Finish is left out of the check that the sheet stays. For OK and Cancel the sheet is shown
    // again and messages are pumped, so that a posted page selection has taken effect before the
    // index is read.
    if (step.button != PSBTN_FINISH) {
      s.p.call(DO::kDisplayAndReturn);
      pump(50);
      if (!IsWindow(w) || currentIndex(w) != step.page) return code + 10;
    }
    s.p.call(DO::kClose);
    ++code;
  }
  main.call(DO::kClose);
  return 0;
}

// Runs once the panel window hands its sheet notifications to the page routines.
TEST(PropertySheetLoop, ButtonsReachTheWaitingCallAndTheSheetStays) {
  const auto r = qv::test::runChild("sheet_buttons_through_the_loop");
  // Checked first, because a button event that never arrives leaves the child waiting and its exit
  // code would mean nothing.
  ASSERT_TRUE(r.finished) << "a panel call kept waiting";
  EXPECT_EQ(r.exitCode, 0u)
      << "20 + the step whose event did not come back, 30 + the step that left its page";
}

}  // namespace
