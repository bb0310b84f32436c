// The bars of a panel window shown through the panel call: its own status bar with the panel's
// cells, the message in its destination, the panel's message boxes and their answers, tool-tip
// texts and scroll bars.
#include "runtime/panel/bars/panel_bars.h"

#include <gtest/gtest.h>
#include <windows.h>
// The common controls need the definitions of windows.h first.
#include <commctrl.h>

#include <cstring>
#include <string>
#include <vector>

#include "runtime/display/display_state.h"
#include "tests/support/box_watcher.h"
#include "tests/support/child_process.h"
#include "tests/support/display_panels.h"

namespace {

using qv::test::BoxWatcher;
using qv::test::TestPanel;
namespace DO = qv::DisplayOption;
namespace CT = qv::ControlType;

// Built at the first call and shared by all tests of this process; the calls into qv::bars and the
// window context take it by reference.
qv::ProgramTrace& testTrace() {
  static qv::ProgramTrace trace("QVBARST", "101", QV_BUILD_STAMP);
  return trace;
}

// SB_GETTEXTA counts parts from 0 and the tests count cells from 1. It is given no buffer size, so
// the text must fit in 256 bytes with its end.
std::string cellText(HWND bar, int cell) {
  char text[256] = {};
  SendMessageA(bar, SB_GETTEXTA, cell - 1, reinterpret_cast<LPARAM>(text));
  return text;
}

// The boxes a watcher answered, without the panel dialogs ("Panel ...") it also finds.
std::vector<qv::test::SeenBox> boxesOf(const BoxWatcher& watcher) {
  // popup() titles each panel "Panel " plus its name, and only that prefix is filtered. Box titles
  // such as "Error/PNOMSG" and "Careful now" pass.
  std::vector<qv::test::SeenBox> boxes;
  for (const qv::test::SeenBox& b : watcher.seen()) {
    if (b.title.rfind("Panel ", 0) != 0) boxes.push_back(b);
  }
  return boxes;
}

// Fills the field with blanks and copies the text without a zero byte; the text must not be longer
// than MESSAGE_TEXT, as its length is not checked. An update sets the destination back to 0, so a
// test calls this again before each further message.
void setMessage(TestPanel& p, const std::string& text, std::int16_t destination) {
  std::memset(p.p1().MESSAGE_TEXT, ' ', sizeof p.p1().MESSAGE_TEXT);
  std::memcpy(p.p1().MESSAGE_TEXT, text.data(), text.size());
  p.p1().MESSAGE_DESTINATION = destination;
}

// A popup of set 1 with the given cells; usage-15 cells read the message text.
TestPanel popup(const std::string& name, const std::vector<std::pair<int, int>>& cells) {
  // The controls are numbered in the order they are added: edit, push button, image, text. The
  // tool-tip test relies on that order, and on the edit's 10 characters lying before the image's
  // 12 in panel-4.
  qv::builder::PanelBuilder b(qv::PanelType::kPopup, name);
  b.title({"Panel " + name}).size(300, 200).style(WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME);
  for (const auto& [width, usage] : cells)
    b.statusCell(static_cast<std::uint16_t>(width), static_cast<std::int16_t>(usage));
  // The number of this extra string goes into P2_MSGBOX_EXTRA_STRNG below, which makes "Careful
  // now" the title of the custom message box.
  const int caption = b.extraString({"Careful now"});
  b.control(CT::kEdit).at(5, 5, 60, 12).field(10).help({"Type the name"});
  const int button = b.menu({.type = '8', .id = 40, .text = {"&Go"}});
  b.control(CT::kPushButton).at(5, 20, 40, 14).menuElement(static_cast<std::uint16_t>(button));
  b.toolTip(button, {"Start it"});
  b.control(CT::kStaticImage).at(5, 40, 20, 20).field(12).help({"."});
  b.control(CT::kStaticText).at(5, 70, 40, 10).label({"Label"});
  b.adjust([caption](qv::PanelDefinitionHeader& h) {
    // The status bar's data is taken from this offset in panel-1. Pointing it at MESSAGE_TEXT lets
    // a test fill the usage-15 cells through setMessage().
    h.PANEL_1_OFFSETS.OFFSET_1_STATUSBAR_DEF = offsetof(qv::Panel1Fixed, MESSAGE_TEXT);
    h.P2_MSGBOX_EXTRA_STRNG = static_cast<std::int16_t>(caption);
  });
  TestPanel p(b.build());
  p.p1().WORKING_SET = 1;
  p.p1().WIDTH = 300;
  p.p1().HEIGHT = 200;
  return p;
}

// The main window and one popup shown with "display and return"; each case works on the popup's
// window context as the panel window's handlers get it.
class PanelBars : public testing::Test {
 protected:
  // Moves the panel into the fixture, so that it outlives the test body and TearDown can close it.
  // The checks sit in open() because ASSERT macros need a function that returns void.
  TestPanel& show(TestPanel&& built) {
    shown = std::move(built);
    open(shown);
    return shown;
  }
  void open(TestPanel& p) {
    ASSERT_EQ(main.call(DO::kDisplayAndReturn), 0);
    p.call(DO::kDisplayAndReturn);
    ASSERT_TRUE(IsWindow(p.window()));
    // Takes the popup's window context as for a message, with WM_NULL because no real message is
    // handled. TearDown gives it back with leaveWindow().
    context = qv::enterWindow(testTrace(), p.window(), WM_NULL, 0, 0);
    ASSERT_NE(context.cell, nullptr);
    qv::bars::createOwnStatusBar(testTrace(), context);
    bar = reinterpret_cast<HWND>(static_cast<std::uintptr_t>(context.cell->WC_STATUSBAR_HWND));
    ASSERT_TRUE(IsWindow(bar));
  }
  void update() { qv::bars::updateMessage(testTrace(), context); }
  // Undoes open() in reverse: the status bar goes while the context is still held, then the
  // context, then the popup, and the main window last. The guards cover a test that stopped early,
  // with no cell, no panel built or a window already gone.
  void TearDown() override {
    if (context.cell != nullptr) {
      qv::bars::destroyOwnStatusBar(testTrace(), context);
      qv::leaveWindow(testTrace(), context);
    }
    if (!shown.panel1.empty() && IsWindow(shown.window())) shown.call(DO::kClose);
    if (IsWindow(main.window())) main.call(DO::kClose);
  }

  TestPanel main = qv::test::mainPanel("PBMAIN");
  TestPanel shown;
  qv::WindowContext context;
  HWND bar = nullptr;
};

TEST_F(PanelBars, LaysTheCellsOutAndRecordsTheLastCellOfEachUsage) {
  TestPanel& p = show(popup("PLAYOUT", {{3, 0}, {10, 7}, {5, 8}, {10, 15}, {5, 15}, {8, 13}, {10, 14}}));
  ASSERT_TRUE(qv::bars::layOutCells(testTrace(), context));
  int edges[16] = {};
  ASSERT_EQ(SendMessageA(bar, SB_GETPARTS, 16, reinterpret_cast<LPARAM>(edges)), 7);
  // The width of one character depends on the font, so it is derived from cell 2, the first with a
  // width that counts: its right edge is 10 characters. The other edges are then checked as
  // multiples, 10 + 5 = 15 for cell 3 and 10 + 5 + 10 + 5 + 8 + 10 = 48 for cell 7.
  const int cw = edges[1] / 10;
  ASSERT_GT(cw, 0);
  // SB_GETPARTS reports -1 for a part that extends to the right border of the bar.
  EXPECT_EQ(edges[0], -1) << "a cell of usage 0 reaches the border";
  EXPECT_EQ(edges[2], 15 * cw) << "the others are summed without it";
  EXPECT_EQ(edges[6], 48 * cw);
  EXPECT_EQ(qv::bars::cellForUsage(*context.cell, 7), 2);
  EXPECT_EQ(qv::bars::cellForUsage(*context.cell, 15), 5) << "the last cell of a usage wins";
  EXPECT_EQ(qv::bars::cellForUsage(*context.cell, 3), 0);

  // Sixteen characters for two usage-15 cells of 10 and 5: the first takes A to J, the second goes
  // on with K to O, and P finds no room.
  setMessage(p, "ABCDEFGHIJKLMNOP", 2);
  update();
  EXPECT_EQ(cellText(bar, 2), "ABCDEFGHIJKLMNOP");
  EXPECT_EQ(cellText(bar, 3), "ABCDEFGHIJKLMNOP") << "usage 8 takes the program's message too";
  EXPECT_EQ(cellText(bar, 4), "ABCDEFGHIJ");
  EXPECT_EQ(cellText(bar, 5), "KLMNO");
  // Time and date change from run to run, so only their length and separators are checked. The
  // lengths are asserted first because the indexing below needs them.
  const std::string time = cellText(bar, 6), date = cellText(bar, 7);
  ASSERT_EQ(time.size(), 8u);
  EXPECT_EQ(time[2], ':');
  EXPECT_EQ(time[5], ':');
  ASSERT_EQ(date.size(), 10u);
  EXPECT_EQ(date[2], '/');
  EXPECT_EQ(date[5], '/');
  // The update has used the message up: destination 0 means that none is waiting.
  EXPECT_EQ(p.p1().MESSAGE_DESTINATION, 0);
}

TEST_F(PanelBars, PutsTheMessageIntoTheLastOfTwoMessageCellsOnly) {
  // Both cells have usage 7, and one cell number is kept for a usage. The later cell replaces the
  // earlier one, which stays empty.
  TestPanel& p = show(popup("PTWO", {{10, 7}, {10, 7}}));
  setMessage(p, "Second", 1);
  update();
  EXPECT_EQ(cellText(bar, 1), "");
  EXPECT_EQ(cellText(bar, 2), "Second");
}

TEST_F(PanelBars, KeepsAPersistentMessageThroughMenuCommandsUntilCleared) {
  TestPanel& p = show(popup("PPERSIST", {{20, 7}, {20, 3}}));
  // Destination 61 makes the message persistent: besides the cell, its text is kept in
  // WC_PERSISTENT_TEXT, from which the first 10 characters are compared.
  setMessage(p, "Stays here", 61);
  update();
  EXPECT_EQ(cellText(bar, 1), "Stays here");
  EXPECT_EQ(std::string(context.cell->WC_PERSISTENT_TEXT, 10), "Stays here");
  qv::bars::setCellText(testTrace(), context, 2, "Bad value");
  // The clearing that a menu command does respects a persistent message; clearMessageCells() below
  // removes it as well.
  qv::bars::clearMessageCellsForCommand(testTrace(), context);
  EXPECT_EQ(cellText(bar, 1), "Stays here") << "a menu command leaves a persistent message";
  qv::bars::clearMessageCells(testTrace(), context);
  EXPECT_EQ(cellText(bar, 1), "");
  EXPECT_EQ(cellText(bar, 2), "");
  setMessage(p, "Passing", 1);
  update();
  EXPECT_EQ(cellText(bar, 2), "") << "error cells are cleared at every update";
}

// The boxes run in a child process, watched from outside: a watcher inside the process would
// talk to the panel dialog's thread while that thread waits for the watcher to stop.
QV_CHILD_CASE(panel_box) {
  // Plays one box and reports through the exit code: 0 or the answer's event when all went well, 1
  // when the popup was not enabled and active after the box, 2 when the message destination was
  // not reset. QV_BOX selects the box.
  TestPanel main = qv::test::mainPanel("PBMAIN");
  main.call(DO::kDisplayAndReturn);
  char kind[8] = {};
  GetEnvironmentVariableA("QV_BOX", kind, sizeof kind);
  const bool standard = kind[0] == 'S';
  // The standard case gets a single cell of usage 3, which takes errors but not messages, so the
  // message has to go to a box.
  TestPanel p = popup(standard ? "PNOMSG" : "PBOX", {{20, standard ? 3 : 7}});
  p.call(DO::kDisplayAndReturn);
  qv::WindowContext context = qv::enterWindow(testTrace(), p.window(), WM_NULL, 0, 0);
  qv::bars::createOwnStatusBar(testTrace(), context);
  int code = 0;
  if (standard) {
    setMessage(p, "Nowhere to go", 2);
    qv::bars::updateMessage(testTrace(), context);
  } else {
    setMessage(p, "Go on?", 0);
    // For a custom box the two bytes of the destination are characters, not a number: "25" stands
    // for icon '2' and buttons '5'. They overwrite the 0 that setMessage() has just stored.
    std::memcpy(&p.p1().MESSAGE_DESTINATION, kind, 2);
    code = qv::bars::customMessageBox(testTrace(), context, qv::bars::MessageOwner::PanelWindow);
    // After the box the popup takes input again and is the active window.
    if (!IsWindowEnabled(p.window()) || GetActiveWindow() != p.window()) code = 1;
  }
  if (p.p1().MESSAGE_DESTINATION != 0) code = 2;
  qv::leaveWindow(testTrace(), context);
  p.call(DO::kClose);
  main.call(DO::kClose);
  return code;
}

struct BoxRun {
  int exitCode = -1;
  std::vector<qv::test::SeenBox> boxes;
};

// The watcher needs the child's process id, so the child starts first, and the watcher then
// presses the given button in that process. A child that does not finish leaves the exit code at
// -1, which no case expects.
BoxRun runBox(const std::string& kind, int press) {
  qv::test::ChildProcess child("panel_box", qv::test::withEnvironment({{"QV_BOX", kind}}));
  BoxWatcher watcher(child.processId(), press);
  const qv::test::ChildResult result = child.wait();
  BoxRun run;
  if (result.finished) run.exitCode = static_cast<int>(result.exitCode);
  run.boxes = boxesOf(watcher);
  return run;
}

TEST(PanelBox, ShowsAMessageWithoutAMessageCellInTheStandardBox) {
  const BoxRun run = runBox("S", IDOK);
  EXPECT_EQ(run.exitCode, 0);
  ASSERT_EQ(run.boxes.size(), 1u);
  EXPECT_EQ(run.boxes[0].title, "Error/PNOMSG");
  EXPECT_NE(run.boxes[0].text.find("Nowhere to go"), std::string::npos);
}

// The two characters for QV_BOX, the button the watcher presses and the event expected back as the
// child's exit code.
struct BoxCase {
  const char* choice;
  int press;
  int event;
};

class CustomPanelBox : public testing::TestWithParam<BoxCase> {};

TEST_P(CustomPanelBox, ReturnsTheAnswerEventAndLeavesThePopupActive) {
  const BoxCase k = GetParam();
  const BoxRun run = runBox(k.choice, k.press);
  EXPECT_EQ(run.exitCode, k.event);
  ASSERT_EQ(run.boxes.size(), 1u);
  EXPECT_EQ(run.boxes[0].title, "Careful now");
}

// Each button pressed exists in its box: "25" offers Yes, No and Cancel and is answered No, "31"
// offers OK, and "17" offers Abort, Retry and Ignore.
INSTANTIATE_TEST_SUITE_P(Answers, CustomPanelBox,
                         testing::Values(BoxCase{"25", IDNO, 8054}, BoxCase{"31", IDOK, 8055},
                                         BoxCase{"17", IDRETRY, 8056}));

TEST(PanelBox, MapsTheCharactersToStylesAndTheResultsToEvents) {
  EXPECT_EQ(qv::bars::customBoxStyle('2', '5'), MB_ICONQUESTION | MB_YESNOCANCEL);
  EXPECT_EQ(qv::bars::customBoxStyle('3', '1'), MB_ICONERROR | MB_OK);
  // '6' and a blank as the first character give no icon. '6' and '7' as the second both give
  // Abort, Retry and Ignore, and an unknown one such as 'x' falls back to OK.
  EXPECT_EQ(qv::bars::customBoxStyle('6', '6'), MB_ABORTRETRYIGNORE);
  EXPECT_EQ(qv::bars::customBoxStyle('0', '7'), MB_ICONINFORMATION | MB_ABORTRETRYIGNORE);
  EXPECT_EQ(qv::bars::customBoxStyle('1', 'x'), MB_ICONWARNING | MB_OK);
  EXPECT_EQ(qv::bars::customBoxStyle(' ', '3'), MB_RETRYCANCEL);
  // A result without an event gives 0, both for the 0 of a box that could not be shown and for a
  // button such as 10 that these styles do not offer.
  const std::pair<int, int> answers[] = {{IDOK, 8055},    {IDCANCEL, 8051}, {IDABORT, 8050},
                                         {IDRETRY, 8056}, {IDIGNORE, 8053}, {IDYES, 8058},
                                         {IDNO, 8054},    {0, 0},           {10, 0}};
  for (const auto& [result, event] : answers) EXPECT_EQ(qv::bars::answerEvent(result), event) << result;
}

TEST_F(PanelBars, GivesTheHelpOfTheControlAsItsToolTip) {
  TestPanel& p = show(popup("PTIPS", {}));
  // The image's value is its file name.
  const auto* image = reinterpret_cast<const qv::PanelDefinitionHeader*>(p.panel2.data());
  (void)image;
  // The image's field follows the edit's 10 characters, so it starts at offset 10; the name is
  // padded with blanks to its 12 characters.
  std::memcpy(p.panel4.data() + 10, "logo.bmp    ", 12);
  std::vector<HWND> controls;
  // Stand-alone child windows with the ids 101 to 105 take the place of the panel's controls, as
  // the lookup starts from a window handle. Ids 101 to 104 match the four controls of popup(), and
  // 105 matches none.
  for (int id = 101; id <= 105; ++id) {
    controls.push_back(CreateWindowA("STATIC", "", WS_CHILD, 0, 0, 5, 5, p.window(),
                                     reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), nullptr, nullptr));
  }
  // The edit gives its help, the button its menu element's tip, the image with the help "." its
  // field's value without the padding, and the text without help an empty string. The null marks
  // the unknown control, for which lpszText must stay as it was.
  const char* expected[] = {"Type the name", "Start it", "logo.bmp", "", nullptr};
  for (std::size_t i = 0; i < controls.size(); ++i) {
    NMTTDISPINFOA info{};
    info.hdr.code = TTN_NEEDTEXTA;
    // idFrom carries the control's window handle, not its id, as for tools registered by window.
    info.hdr.idFrom = reinterpret_cast<UINT_PTR>(controls[i]);
    char untouched[] = "untouched";
    info.lpszText = untouched;
    qv::bars::toolTipText(testTrace(), context, info);
    EXPECT_STREQ(info.lpszText, expected[i] ? expected[i] : "untouched") << "control " << i + 1;
    DestroyWindow(controls[i]);
  }
}

TEST_F(PanelBars, ScrollsAPanelLargerThanItsWindow) {
  TestPanel& p = show(popup("PSCRL", {}));
  // The sizes are written straight into the cell to make the panel larger than the popup's client
  // area in both directions, without building such a panel.
  context.cell->WC_PANEL_WIDTH = 2000;
  context.cell->WC_PANEL_HEIGHT = 1500;
  RECT r{};
  GetClientRect(p.window(), &r);
  qv::bars::adjustScrollBars(testTrace(), context, r.right, r.bottom);
  EXPECT_GT(context.cell->WC_VSCROLL_MAX, 0);
  EXPECT_GT(context.cell->WC_HSCROLL_MAX, 0);
  // A fixed maximum replaces the computed one, which depends on the window's size, so that the
  // steps below have known results: a page moves by 2, from 0 to 2 and back.
  context.cell->WC_VSCROLL_MAX = 25;
  context.cell->WC_VSCROLL_POS = 0;
  qv::bars::scrollPanel(testTrace(), context, WM_VSCROLL, SB_PAGEDOWN);
  EXPECT_EQ(context.cell->WC_VSCROLL_POS, 2);
  qv::bars::scrollPanel(testTrace(), context, WM_VSCROLL, SB_PAGEUP);
  EXPECT_EQ(context.cell->WC_VSCROLL_POS, 0);
  // The thumb asks for position 90, past the maximum, and the position is held at 25.
  qv::bars::scrollPanel(testTrace(), context, WM_VSCROLL, MAKEWPARAM(SB_THUMBTRACK, 90));
  EXPECT_EQ(context.cell->WC_VSCROLL_POS, 25);
  // Now the panel fits. The client area is read again because scroll bars take room from it, and
  // the adjustment must bring the position back from 25 to 0 along with the maximum.
  context.cell->WC_PANEL_WIDTH = context.cell->WC_PANEL_HEIGHT = 10;
  GetClientRect(p.window(), &r);
  qv::bars::adjustScrollBars(testTrace(), context, r.right, r.bottom);
  EXPECT_EQ(context.cell->WC_VSCROLL_MAX, 0);
  EXPECT_EQ(context.cell->WC_VSCROLL_POS, 0);
}

}  // namespace
